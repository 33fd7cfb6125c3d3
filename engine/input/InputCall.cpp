#include "engine/input/InputCall.h"

#include "engine/input/InputNames.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<float> ParseNumber(std::string_view text) {
    if (EqualsNoCase(text, "true")) {
        return 1.0f;
    }
    if (EqualsNoCase(text, "false")) {
        return 0.0f;
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<InputCall> InputCall::Parse(std::string_view text, std::string& error) {
    text = Trim(text);
    const auto open = text.find('(');
    InputCall call;
    call.name = std::string(Trim(text.substr(0, open)));
    if (call.name.empty() || call.name.find_first_of(")=,;") != std::string::npos) {
        error = "'" + std::string(text) + "' has no name";
        return std::nullopt;
    }
    if (open == std::string_view::npos) {
        return call;
    }
    if (!text.ends_with(')')) {
        error = "'" + std::string(text) + "' has no ')' closing its parameters";
        return std::nullopt;
    }
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    if (Trim(inside).empty()) {
        return call;
    }
    std::string_view rest = inside;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const auto equals = item.find('=');
        const std::string_view key = Trim(item.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trim(item.substr(equals + 1));
        if (equals == std::string_view::npos || key.empty() || value.empty()) {
            error = "'" + std::string(text) + "' has a parameter that is not name=value";
            return std::nullopt;
        }
        call.parameters.emplace_back(ToLowerAscii(key), std::string(value));
        if (comma == std::string_view::npos) {
            break;
        }
        rest = rest.substr(comma + 1);
    }
    return call;
}

std::optional<std::vector<InputCall>> InputCall::ParseList(std::string_view text, std::string& error) {
    std::vector<InputCall> calls;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ',';
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if ((c == ',' || c == ';') && depth <= 0) {
            const std::string_view item = Trim(text.substr(start, i - start));
            start = i + 1;
            if (item.empty()) {
                continue;
            }
            auto call = Parse(item, error);
            if (!call) {
                return std::nullopt;
            }
            calls.push_back(*std::move(call));
        }
        if (depth < 0 || depth > 1) {
            error = "'" + std::string(text) + "' has unbalanced parentheses";
            return std::nullopt;
        }
    }
    if (depth != 0) {
        error = "'" + std::string(text) + "' has unbalanced parentheses";
        return std::nullopt;
    }
    return calls;
}

const std::string* InputCall::Find(std::string_view parameter) const {
    for (const auto& [key, value] : parameters) {
        if (EqualsNoCase(key, parameter)) {
            return &value;
        }
    }
    return nullptr;
}

bool ReadInputParameters(const InputCall& call, std::span<const InputNumberParameter> parameters,
                         std::string& error) {
    for (const auto& [key, value] : call.parameters) {
        const InputNumberParameter* target = nullptr;
        for (const InputNumberParameter& p : parameters) {
            if (p.name == key) {
                target = &p;
            }
        }
        if (target == nullptr) {
            error = call.name + " has no parameter '" + key + "'";
            return false;
        }
        const auto number = ParseNumber(value);
        if (!number) {
            error = call.name + " parameter '" + key + "' is not a number: '" + value + "'";
            return false;
        }
        *target->value = *number;
    }
    return true;
}

} // namespace engine
