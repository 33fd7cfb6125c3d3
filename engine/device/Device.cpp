#include "engine/device/Device.h"

#include "engine/device/WebUrl.h"
#include "engine/platform/Log.h"

namespace engine {

Device::Device() = default;

Device::~Device() = default;

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    vibrations_.push_back(milliseconds);
    if (backend_) {
        backend_->Vibrate(milliseconds);
    }
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning("Device: refused to open '" + std::string(url) +
                     "': only http and https addresses are opened");
        return false;
    }
    openedUrls_.emplace_back(url);
    if (backend_) {
        backend_->OpenUrl(url);
    }
    return true;
}

void Device::SetClipboardText(std::string text) {
    if (backend_) {
        backend_->SetClipboardText(text);
    }
    clipboard_ = std::move(text);
}

std::string Device::ClipboardText() const {
    if (backend_) {
        if (auto text = backend_->ClipboardText()) {
            return *std::move(text);
        }
    }
    return clipboard_;
}

} // namespace engine
