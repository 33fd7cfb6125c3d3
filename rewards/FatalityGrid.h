#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "powers/model/FatalityCardsConfigSo.h"
#include "rewards/AugmentView.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

// One fatality's entry in the run's panels: for a fatality the run has earned, its picture, its
// name and the augments of its recipe; it carries the fatality's config.
class FatalityGrid : public engine::Component {
public:
    // Shows the recipe of these augments (the first one's recipe) with its augments.
    void Render(const std::vector<AugmentType>& augments);

    const FatalityCardsConfigSo* FatalityConfig() const { return fatalityConfig_.get(); }

    // Scene set-up.
    void SetFatalityConfig(std::shared_ptr<const FatalityCardsConfigSo> config) {
        fatalityConfig_ = std::move(config);
    }
    void SetParts(engine::Image& image, engine::Text& nameText,
                  std::vector<engine::Ref<AugmentView>> augmentViews) {
        image_ = image;
        nameText_ = nameText;
        augmentViews_ = std::move(augmentViews);
    }

private:
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> nameText_;
    std::vector<engine::Ref<AugmentView>> augmentViews_;
    std::shared_ptr<const FatalityCardsConfigSo> fatalityConfig_;
};

} // namespace vexium
