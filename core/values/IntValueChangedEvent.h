#pragma once

#include <string>

namespace vexium {

// What an IntValue change reports: the value before, the value after and the maximum after.
class IntValueChangedEvent {
public:
    IntValueChangedEvent(int previousValue, int newValue, int maxValue)
        : previousValue_(previousValue), newValue_(newValue), maxValue_(maxValue) {}

    int PreviousValue() const { return previousValue_; }
    int NewValue() const { return newValue_; }
    int MaxValue() const { return maxValue_; }

    // "{previous}->{new}".
    std::string ToString() const { return std::to_string(previousValue_) + "->" + std::to_string(newValue_); }

    bool operator==(const IntValueChangedEvent&) const = default;

private:
    int previousValue_;
    int newValue_;
    int maxValue_;
};

} // namespace vexium
