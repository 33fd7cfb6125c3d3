#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace vexium {

// One chest of the chapter-chest track in the popup's carousel: its condition in short and its
// chapter.
class ChapterRewardItem : public engine::Component {
public:
    // "Clear" for a chapter's last chest, else "{kills} kills"; "Ch. {chapter}".
    void Display(int amountToKill, int chNumber, bool isLastOneInChapter);

    void SetTexts(engine::Text& description, engine::Text& chapterNumber) {
        description_ = &description;
        chapterNumber_ = &chapterNumber;
    }

private:
    engine::Ref<engine::Text> description_;
    engine::Ref<engine::Text> chapterNumber_;
};

} // namespace vexium
