#include "core/screens/ScreensSwitcher.h"

#include "core/services/ServicesContainer.h"

#include <utility>

namespace vexium {

void ScreensSwitcher::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    screenBlocker_ = ServicesContainer::GetService<ScreenBlocker>();
}

void ScreensSwitcher::SwitchScreens(UIScreen* fromScreen, UIScreen* toScreen,
                                    std::function<void()> onCompleteTo, std::function<void()> onCompleteFrom,
                                    ScreensTransitionType transitionType, bool useScreenBlocker) {
    auto command = std::make_shared<const ScreenSwitchCommand>(
        fromScreen, toScreen, std::move(onCompleteFrom), std::move(onCompleteTo), transitionType,
        useScreenBlocker);
    if (isSwitching_) {
        screenSwitchCommands_.push_back(std::move(command));
        return;
    }
    CompleteSwitchCommand(std::move(command));
}

void ScreensSwitcher::ChangeBlocker(bool block) {
    // Through the blocker's own count, so a switch never lifts a block another owner holds.
    if (ScreenBlocker* const blocker = screenBlocker_.Get()) {
        blocker->ChangeBlockScreenState(block);
    }
}

void ScreensSwitcher::CompleteSwitchCommand(std::shared_ptr<const ScreenSwitchCommand> command) {
    isSwitching_ = true;
    // The callbacks keep the command alive until the screens have called them.
    const engine::Ref<ScreensSwitcher> self(*this);
    auto fromDone = [self, command] {
        if (command->OnCompleteFromAction()) {
            command->OnCompleteFromAction()();
        }
        if (ScreensSwitcher* const live = self.Get()) {
            live->HandleCompletedScreenAnimation(*command);
        }
    };
    auto toDone = [self, command] {
        if (command->OnCompleteToAction()) {
            command->OnCompleteToAction()();
        }
        if (ScreensSwitcher* const live = self.Get()) {
            live->HandleCompletedScreenAnimation(*command);
        }
    };
    if (command->UseBlocker()) {
        ChangeBlocker(true);
    }

    auto showTo = [command, toDone] {
        if (UIScreen* const to = command->ToScreen()) {
            to->Stop(true);
            to->Show(toDone);
        } else {
            toDone();
        }
    };
    UIScreen* const from = command->FromScreen();
    if (command->TransitionType() == ScreensTransitionType::Parallel) {
        if (from != nullptr) {
            from->Stop(true);
            from->Hide(fromDone);
        } else {
            fromDone();
        }
        showTo();
        return;
    }
    if (from != nullptr) {
        from->Stop(true);
        from->Hide([fromDone, showTo] {
            fromDone();
            showTo();
        });
    } else {
        fromDone();
        showTo();
    }
}

void ScreensSwitcher::HandleCompletedScreenAnimation(const ScreenSwitchCommand& command) {
    ++completionIterations_;
    if (completionIterations_ <= 1) {
        return;
    }
    completionIterations_ = 0;
    isSwitching_ = false;
    if (command.UseBlocker()) {
        ChangeBlocker(false);
    }
    if (!screenSwitchCommands_.empty()) {
        std::shared_ptr<const ScreenSwitchCommand> next = std::move(screenSwitchCommands_.front());
        screenSwitchCommands_.pop_front();
        CompleteSwitchCommand(std::move(next));
    }
}

} // namespace vexium
