#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "powers/model/FatalityCardsConfigSo.h"

namespace vexium {

// The fatality block of the tooltip: the fatality's name (in the Common tier's white) and its
// description.
class FatalityTooltipDescription : public engine::Component {
public:
    void Populate(const FatalityCardsConfigSo& config);

    // Scene set-up.
    void SetTexts(engine::Text& fatalityName, engine::Text& fatalityDescription) {
        fatalityName_ = fatalityName;
        fatalityDescription_ = fatalityDescription;
    }

private:
    engine::Ref<engine::Text> fatalityName_;
    engine::Ref<engine::Text> fatalityDescription_;
};

} // namespace vexium
