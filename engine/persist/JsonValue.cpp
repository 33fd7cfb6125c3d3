#include "engine/persist/JsonValue.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace engine {

namespace {

std::string TypeName(const nlohmann::json& value) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        return "a whole number";
    }
    if (value.is_number_float()) {
        return "a number";
    }
    if (value.is_string()) {
        return "a text";
    }
    if (value.is_boolean()) {
        return "true or false";
    }
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    return "null";
}

constexpr std::size_t kShownValueBytes = 40;

// A bound as a data file would write it: 0.5, 100, 1e+06.
std::string Shown(double number) {
    std::ostringstream out;
    out << number;
    return out.str();
}

} // namespace

JsonValue::JsonValue(const nlohmann::json& value, std::string path)
    : value_(&value), path_(std::move(path)) {}

std::string JsonValue::Path() const {
    return path_.empty() ? std::string("the top level") : path_;
}

void JsonValue::Fail(const std::string& problem) const {
    throw JsonFieldError(Path(), problem);
}

std::string JsonValue::Described() const {
    std::string shown = value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > kShownValueBytes) {
        shown = shown.substr(0, kShownValueBytes) + "...";
    }
    return TypeName(*value_) + " (" + shown + ")";
}

const nlohmann::json& JsonValue::Require(bool holds, std::string_view expected) const {
    if (!holds) {
        Fail("must be " + std::string(expected) + ", not " + Described());
    }
    return *value_;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    std::optional<JsonValue> member = Find(key);
    if (!member) {
        Fail("has no \"" + std::string(key) + "\"");
    }
    return *std::move(member);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    const nlohmann::json& object = Require(value_->is_object(), "an object");
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    return JsonValue(*found, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

bool JsonValue::Contains(std::string_view key) const {
    return Find(key).has_value();
}

std::vector<JsonValue> JsonValue::Elements() const {
    const nlohmann::json& list = Require(value_->is_array(), "a list");
    std::vector<JsonValue> elements;
    elements.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        elements.emplace_back(list[i], path_ + "[" + std::to_string(i) + "]");
    }
    return elements;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    const nlohmann::json& object = Require(value_->is_object(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& [key, member] : object.items()) {
        members.emplace_back(key, JsonValue(member, path_.empty() ? key : path_ + "." + key));
    }
    return members;
}

int JsonValue::Int() const {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    const std::string expected =
        "a whole number from " + std::to_string(kMin) + " to " + std::to_string(kMax);
    if (value_->is_number_unsigned()) {
        const auto number = value_->get<std::uint64_t>();
        Require(number <= static_cast<std::uint64_t>(kMax), expected);
        return static_cast<int>(number);
    }
    if (value_->is_number_integer()) {
        const auto number = value_->get<std::int64_t>();
        Require(number >= kMin && number <= kMax, expected);
        return static_cast<int>(number);
    }
    if (value_->is_number_float()) {
        // Compared as doubles before any conversion: converting an out-of-range double is undefined.
        const double number = value_->get<double>();
        Require(std::isfinite(number) && number >= kMin && number <= kMax && std::trunc(number) == number,
                expected);
        return static_cast<int>(number);
    }
    Require(false, expected);
    return 0;
}

double JsonValue::Double() const {
    Require(value_->is_number(), "a number");
    const double number = value_->get<double>();
    Require(std::isfinite(number), "a finite number");
    return number;
}

float JsonValue::Float() const {
    const double number = Double();
    Require(std::abs(number) <= std::numeric_limits<float>::max(), "a number that fits a float");
    return static_cast<float>(number);
}

bool JsonValue::Bool() const {
    return Require(value_->is_boolean(), "true or false").get<bool>();
}

std::string JsonValue::String() const {
    return Require(value_->is_string(), "a text").get<std::string>();
}

int JsonValue::IntOr(std::string_view key, int fallback) const {
    const auto member = Find(key);
    return member ? member->Int() : fallback;
}

float JsonValue::FloatOr(std::string_view key, float fallback) const {
    const auto member = Find(key);
    return member ? member->Float() : fallback;
}

bool JsonValue::BoolOr(std::string_view key, bool fallback) const {
    const auto member = Find(key);
    return member ? member->Bool() : fallback;
}

std::string JsonValue::StringOr(std::string_view key, std::string fallback) const {
    const auto member = Find(key);
    return member ? member->String() : std::move(fallback);
}

int JsonValue::IntAtLeast(int min) const {
    const int number = Int();
    if (number < min) {
        Fail("must be " + std::to_string(min) + " or more, not " + std::to_string(number));
    }
    return number;
}

int JsonValue::IntIn(int min, int max) const {
    const int number = Int();
    if (number < min || number > max) {
        Fail("must be from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
             std::to_string(number));
    }
    return number;
}

float JsonValue::FloatAtLeast(float min) const {
    const float number = Float();
    if (!(number >= min)) {
        Fail("must be " + Shown(min) + " or more, not " + Shown(number));
    }
    return number;
}

float JsonValue::FloatIn(float min, float max) const {
    const float number = Float();
    if (!(number >= min && number <= max)) {
        Fail("must be from " + Shown(min) + " to " + Shown(max) + ", not " + Shown(number));
    }
    return number;
}

float JsonValue::FloatAbove(float bound) const {
    const float number = Float();
    if (!(number > bound)) {
        Fail("must be more than " + Shown(bound) + ", not " + Shown(number));
    }
    return number;
}

} // namespace engine
