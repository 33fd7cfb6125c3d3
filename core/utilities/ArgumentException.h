#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vexium {

// A caller passed an argument the operation cannot work with. Carries the parameter's name.
class ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// An argument outside the values the operation accepts; carries the value as given.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, long long actualValue, const std::string& message)
        : ArgumentException(message, std::move(paramName)), actualValue_(actualValue) {}

    long long ActualValue() const { return actualValue_; }

private:
    long long actualValue_;
};

} // namespace vexium
