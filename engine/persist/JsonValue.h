#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A field of a data file that is missing or holds what it must not. The text starts with the field,
// as "weapons[2].level".
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(const std::string& field, const std::string& problem)
        : std::runtime_error(field + ": " + problem), field_(field) {}

    const std::string& Field() const { return field_; }

private:
    std::string field_;
};

// One value of a parsed data file together with where it sits in it, for loaders that read the
// file's fields: every read checks the type and the range (a number that does not fit an int or a
// float is an error, never a silent wrap or undefined conversion) and throws JsonFieldError naming
// the field.
//
//     const JsonValue root(document);
//     for (const JsonValue& weapon : root["weapons"].Elements()) {
//         const int level = weapon["level"].Int();
//     }
class JsonValue {
public:
    // The value must outlive this view and every view taken from it.
    explicit JsonValue(const nlohmann::json& value, std::string path = {});

    // A member that must be there.
    JsonValue operator[](std::string_view key) const;
    // A member that may be left out.
    std::optional<JsonValue> Find(std::string_view key) const;
    bool Contains(std::string_view key) const;
    // The elements of a list.
    std::vector<JsonValue> Elements() const;
    // The members of an object, in the file's key order.
    std::vector<std::pair<std::string, JsonValue>> Members() const;

    // A whole number that fits an int (1.0 is one; 1.5 and 1e72 are not).
    int Int() const;
    // A finite number that fits a float.
    float Float() const;
    // A finite number.
    double Double() const;
    bool Bool() const;
    std::string String() const;

    // Numbers that only make sense within a range (a count, a price, a size, a duration): the field's
    // error names the range. The bounds are inclusive except in FloatAbove.
    int IntAtLeast(int min) const;
    int IntIn(int min, int max) const;
    float FloatAtLeast(float min) const;
    float FloatIn(float min, float max) const;
    // Above `bound`: a size, speed or duration that must be more than 0.
    float FloatAbove(float bound) const;

    // The member's value, or `fallback` when the member is left out.
    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;
    std::string StringOr(std::string_view key, std::string fallback) const;

    // Throws JsonFieldError for this field.
    [[noreturn]] void Fail(const std::string& problem) const;

    const nlohmann::json& Raw() const { return *value_; }
    // "the top level" for the document itself.
    std::string Path() const;

private:
    std::string Described() const;
    const nlohmann::json& Require(bool holds, std::string_view expected) const;

    const nlohmann::json* value_;
    std::string path_;
};

} // namespace engine
