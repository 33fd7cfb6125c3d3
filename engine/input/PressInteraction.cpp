#include "engine/input/PressInteraction.h"

#include "engine/input/InputNames.h"

#include <array>

namespace engine {

std::optional<std::optional<PressInteraction>> PressInteraction::FromList(std::string_view interactions,
                                                                          std::string& error) {
    const auto calls = InputCall::ParseList(interactions, error);
    if (!calls) {
        return std::nullopt;
    }
    if (calls->empty()) {
        return std::optional<PressInteraction>();
    }
    if (calls->size() > 1) {
        error = "has more than one interaction ('" + std::string(interactions) + "')";
        return std::nullopt;
    }
    const InputCall& call = calls->front();
    if (!EqualsNoCase(call.name, "press")) {
        error = "has an unsupported interaction '" + call.name + "' (only Press is known)";
        return std::nullopt;
    }
    float behavior = 0.0f;
    PressInteraction press;
    const std::array<InputNumberParameter, 2> parameters = {
        {{"behavior", &behavior}, {"presspoint", &press.pressPoint}}};
    if (!ReadInputParameters(call, parameters, error)) {
        return std::nullopt;
    }
    if (behavior != 0.0f && behavior != 1.0f && behavior != 2.0f) {
        error = "has a Press behavior that is not 0, 1 or 2";
        return std::nullopt;
    }
    if (!(press.pressPoint > 0.0f)) {
        error = "has a Press pressPoint that is not above 0";
        return std::nullopt;
    }
    press.behavior = static_cast<PressBehavior>(static_cast<int>(behavior));
    return std::optional<PressInteraction>(press);
}

} // namespace engine
