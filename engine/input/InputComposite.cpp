#include "engine/input/InputComposite.h"

#include "engine/input/InputNames.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> kVectorParts = {"up", "down", "left", "right"};
constexpr std::array<std::string_view, 2> kAxisParts = {"negative", "positive"};
constexpr std::array<std::string_view, 2> kModifierParts = {"modifier", "binding"};

bool Pressed(const InputComposite::PartReading& part) {
    return part.magnitude >= InputValue::kDefaultPressPoint;
}

} // namespace

std::optional<InputComposite> InputComposite::Create(const InputCall& call, std::string& error) {
    const std::string name = ToLowerAscii(call.name);
    if (name == "2dvector" || name == "dpad") {
        InputComposite composite(Kind::Vector2);
        for (const auto& [key, value] : call.parameters) {
            if (key != "mode") {
                error = call.name + " has no parameter '" + key + "'";
                return std::nullopt;
            }
            const std::string mode = ToLowerAscii(value);
            if (mode == "digitalnormalized" || mode == "0") {
                composite.mode_ = Vector2Mode::DigitalNormalized;
            } else if (mode == "digital" || mode == "1") {
                composite.mode_ = Vector2Mode::Digital;
            } else if (mode == "analog" || mode == "2") {
                composite.mode_ = Vector2Mode::Analog;
            } else {
                error =
                    call.name + " has an unknown mode '" + value + "' (DigitalNormalized, Digital or Analog)";
                return std::nullopt;
            }
        }
        return composite;
    }
    if (name == "1daxis" || name == "axis") {
        InputComposite composite(Kind::Axis);
        const std::array<InputNumberParameter, 2> parameters = {
            {{"minvalue", &composite.minValue_}, {"maxvalue", &composite.maxValue_}}};
        if (!ReadInputParameters(call, parameters, error)) {
            return std::nullopt;
        }
        return composite;
    }
    if (name == "onemodifier" || name == "buttonwithonemodifier") {
        if (!call.parameters.empty()) {
            error = call.name + " takes no parameters";
            return std::nullopt;
        }
        return InputComposite(Kind::OneModifier);
    }
    error = "unknown composite '" + call.name + "' (2DVector, 1DAxis or OneModifier)";
    return std::nullopt;
}

std::optional<std::size_t> InputComposite::PartIndex(std::string_view lowerName) const {
    if (kind_ == Kind::OneModifier && lowerName == "button") {
        return 1;
    }
    for (std::size_t i = 0; i < PartCount(); ++i) {
        if (PartName(i) == lowerName) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t InputComposite::PartCount() const {
    switch (kind_) {
    case Kind::Vector2:
        return kVectorParts.size();
    case Kind::Axis:
        return kAxisParts.size();
    case Kind::OneModifier:
        return kModifierParts.size();
    }
    return 0;
}

std::string_view InputComposite::PartName(std::size_t index) const {
    switch (kind_) {
    case Kind::Vector2:
        return kVectorParts.at(index);
    case Kind::Axis:
        return kAxisParts.at(index);
    case Kind::OneModifier:
        return kModifierParts.at(index);
    }
    return {};
}

std::pair<InputValue, float> InputComposite::Evaluate(std::span<const PartReading> parts) const {
    switch (kind_) {
    case Kind::Vector2: {
        const auto amount = [this, &parts](std::size_t i) {
            return mode_ == Vector2Mode::Analog ? parts[i].magnitude : (Pressed(parts[i]) ? 1.0f : 0.0f);
        };
        Vector2 v{amount(3) - amount(2), amount(0) - amount(1)};
        if (mode_ == Vector2Mode::DigitalNormalized) {
            v = v.Normalized();
        }
        return {InputValue::Vector(v), v.Magnitude()};
    }
    case Kind::Axis: {
        const float v = maxValue_ * parts[1].magnitude + minValue_ * parts[0].magnitude;
        return {InputValue::Scalar(v), std::fabs(v)};
    }
    case Kind::OneModifier: {
        const PartReading& binding = parts[1];
        if (!Pressed(parts[0])) {
            return {InputValue::ZeroLike(binding.value), 0.0f};
        }
        return {binding.value, binding.position ? 1.0f : binding.magnitude};
    }
    }
    return {};
}

} // namespace engine
