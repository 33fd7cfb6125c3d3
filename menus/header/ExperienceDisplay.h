#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "menus/header/HeaderDisplayBase.h"

namespace vexium {

// The header's account level with its experience bar. The count runs over the total experience;
// while it climbs past a level's threshold the shown level steps up and the bar starts again from
// that threshold. The shown level never goes down.
class ExperienceDisplay : public HeaderDisplayBase {
public:
    int ShownLevel() const { return currentLevel_; }

    // Scene set-up: the bar, filled from its start.
    void SetProgressImage(engine::Image& progressImage) { progressImage_ = progressImage; }

protected:
    void OnEnable() override;
    void UpdateDisplay() override;

private:
    int currentLevel_ = 1;
    engine::Ref<engine::Image> progressImage_;
};

} // namespace vexium
