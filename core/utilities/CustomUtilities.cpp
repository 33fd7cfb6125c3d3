#include "core/utilities/CustomUtilities.h"

#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cctype>

namespace vexium {

float CustomUtilities::Vector2CrossProduct(engine::Vector2 first, engine::Vector2 second) {
    return first.x * second.y - first.y * second.x;
}

engine::Vector2 CustomUtilities::RandomizeVector2InRadius(engine::Vector2 centerValue, float radius,
                                                          engine::Random& random) {
    const float angle = random.Range(0.0f, 359.9f);
    const float distance = random.Range(0.0f, radius);
    const engine::Vector2 direction = engine::Quaternion::Euler(0.0f, 0.0f, angle) * engine::Vector3::Right();
    return centerValue + direction * distance;
}

engine::Vector2 CustomUtilities::RandomizeVector2(engine::Vector2 minValue, engine::Vector2 maxValue,
                                                  engine::Random& random) {
    const float x = random.Range(minValue.x, maxValue.x);
    const float y = random.Range(minValue.y, maxValue.y);
    return {x, y};
}

int CustomUtilities::ClampLowerValueLimit(int value, int lowerLimit) {
    return lowerLimit < value ? value : lowerLimit;
}

float CustomUtilities::ClampLowerValueLimit(float value, float lowerLimit) {
    return value < lowerLimit ? lowerLimit : value;
}

void CustomUtilities::SetTransparency(engine::Graphic& graphicElement, float percentage) {
    graphicElement.SetAlpha(std::clamp(percentage, 0.0f, 1.0f));
}

bool CustomUtilities::DeactivateRoutine(const engine::Ref<engine::Component>& containsBehaviour,
                                        engine::RoutineHandle& routine) {
    engine::Component* const component = containsBehaviour.Get();
    if (component == nullptr || !routine.IsValid()) {
        return false;
    }
    component->StopRoutine(routine);
    routine = {};
    return true;
}

engine::Vector3 CustomUtilities::ConvertLocalToWorldPos(const engine::Transform* target,
                                                        engine::Vector3 localPosition) {
    if (target == nullptr || target->Parent() == nullptr) {
        return localPosition;
    }
    return target->Parent()->TransformPoint(localPosition);
}

engine::CancellationTokenSource
CustomUtilities::ConstructLinkedCancellation(engine::Component& owner,
                                             std::optional<engine::CancellationTokenSource>& runtimeSource) {
    if (runtimeSource.has_value()) {
        runtimeSource->Cancel();
        runtimeSource->Dispose();
    }
    runtimeSource.emplace();
    return engine::CancellationTokenSource::CreateLinkedTokenSource(
        {runtimeSource->Token(), owner.DestroyCancellationToken()});
}

int CustomUtilities::ToMilliseconds(float seconds) {
    return static_cast<int>(seconds * 1000.0f);
}

bool CustomUtilities::IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace vexium
