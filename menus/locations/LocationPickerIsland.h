#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace vexium {

// One island of the location picker: drawn in its colours with no lock while its chapter is open,
// greyed out under a lock otherwise.
class LocationPickerIsland : public engine::Component {
public:
    static constexpr engine::Color kLockedTint{0.30980393f, 0.30980393f, 0.30980393f, 1.0f};

    void SetUp(int locationIndex, engine::Image& locationImage, engine::GameObject& lockObject);

protected:
    void OnEnable() override;

private:
    int locationIndex_ = 0;
    engine::Ref<engine::Image> locationImage_;
    engine::Ref<engine::GameObject> lockObject_;
};

} // namespace vexium
