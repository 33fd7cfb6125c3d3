/*
 * Writes one carousel chest's condition and chapter as two short labels, such as "50 kills" and
 * "Ch. 2".
 */
#include "popups/chapterchest/ChapterRewardItem.h"

#include "core/utilities/SceneObjectHelpers.h"

#include <string>

namespace vexium {

void ChapterRewardItem::Display(int amountToKill, int chNumber, bool isLastOneInChapter) {
    SetText(description_,
            isLastOneInChapter ? std::string("Clear") : std::to_string(amountToKill) + " kills");
    SetText(chapterNumber_, "Ch. " + std::to_string(chNumber));
}

} // namespace vexium
