#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A named entry with parameters, as interactions, processors and composites are written in an
// input asset: "Press(behavior=2)", "ScaleVector2(x=2,y=2)", "2DVector(mode=Analog)". Lists
// separate entries with commas or semicolons ("StickDeadzone(min=0.2), NormalizeVector2").
struct InputCall {
    std::string name;
    // Parameter names in lower case, values trimmed.
    std::vector<std::pair<std::string, std::string>> parameters;

    static std::optional<InputCall> Parse(std::string_view text, std::string& error);
    // An empty or blank text is an empty list.
    static std::optional<std::vector<InputCall>> ParseList(std::string_view text, std::string& error);

    const std::string* Find(std::string_view parameter) const;
};

// A numeric parameter a call may carry: its lower-case name and where its value goes (left as it
// is when the call does not give it). "true" and "false" read as 1 and 0.
struct InputNumberParameter {
    std::string_view name;
    float* value;
};

// Reads a call's parameters into `parameters`; an unknown parameter or a value that is not a number
// is an error.
bool ReadInputParameters(const InputCall& call, std::span<const InputNumberParameter> parameters,
                         std::string& error);

} // namespace engine
