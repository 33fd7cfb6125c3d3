#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "powers/model/FatalityType.h"

#include <functional>
#include <utility>

namespace vexium {

// A pooled fatality cell of the older card shop's grids; it carries its fatality and a click
// callback and no behaviour of its own.
class FatalityGridCell : public engine::Component, public IPoolComponent {
public:
    FatalityType attachedFatalityType = FatalityType::Destruction;

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    void SetButtonClickedCallback(std::function<void(FatalityType)> callback) {
        buttonClickedCallback_ = std::move(callback);
    }

private:
    std::function<void(FatalityType)> buttonClickedCallback_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
