#include "engine/app/RunSummary.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

#include <cstdio>
#include <map>

namespace engine {

std::string DescribeRun(World& world) {
    const TimeState& time = world.Time();
    char head[200];
    std::snprintf(head, sizeof head,
                  "Ran %llu frames: %.1f s of game time, %.1f s of real time; the active scene is '%s'.\n",
                  static_cast<unsigned long long>(time.FrameCount()), time.Time(), time.UnscaledTime(),
                  world.Scenes().ActiveScene().name.c_str());
    std::string out = head;

    if (const AudioSystem* audio = world.FindSystem<AudioSystem>()) {
        std::map<std::string, int> played;
        for (const AudioPlayEvent& e : audio->History()) {
            ++played[e.clip + (e.muted ? " (muted)" : "")];
        }
        out += "Sounds:";
        if (played.empty()) {
            out += " none";
        }
        for (const auto& [clip, count] : played) {
            out += " " + clip + (count > 1 ? " x" + std::to_string(count) : "");
        }
        out += ".\n";
    }

    out += "On screen:";
    int texts = 0;
    for (const UiDrawItem& item : CollectUiDrawList(world)) {
        if (const auto* text = dynamic_cast<const Text*>(item.graphic);
            text != nullptr && !text->PlainText().empty()) {
            out += " \"" + text->PlainText() + "\"";
            ++texts;
        }
    }
    if (texts == 0) {
        out += " no text";
    }
    out += ".\n";
    return out;
}

} // namespace engine
