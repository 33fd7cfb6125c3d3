#pragma once

#include "core/values/IntValueChangedEvent.h"
#include "engine/core/Signal.h"

#include <string>

namespace vexium {

// A clamped integer with change events: hero and enemy health and the hero's shield. Its owner
// (the component whose value it is) keeps it; listeners connect to its events and hold the
// connection for as long as they listen.
class IntValue {
public:
    // Stores the value as given (unclamped) and raises nothing; a maximum of 0 means "the value
    // itself".
    IntValue(int value, int maxValue, int minValue, bool isMaxClamped);
    IntValue(const IntValue&) = delete;
    IntValue& operator=(const IntValue&) = delete;

    int Value() const { return value_; }
    // The clamped update: the value is kept at MinValue or above and, when IsMaxClamped, at
    // MaxValue or below. Then DepletedEvent when it equals MinValue, FilledEvent when it is at
    // least MaxValue (clamped or not), and ChangedEvent on every set, also when nothing changed.
    // Each test reads the value and the maximum again after the listeners before it have run.
    void SetValue(int requested);

    int MinValue() const { return minValue_; }
    void SetMinValue(int minValue) { minValue_ = minValue; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int maxValue) { maxValue_ = maxValue; }
    bool IsMaxClamped() const { return isMaxClamped_; }
    void SetIsMaxClamped(bool isMaxClamped) { isMaxClamped_ = isMaxClamped; }

    // Sets every field as given (the value unclamped, a maximum of 0 kept as 0), then raises
    // ChangedEvent with (previous value, new value, maxValue). Neither DepletedEvent nor
    // FilledEvent.
    void Reset(int value, int maxValue, int minValue, bool isMaxClamped);

    engine::Signal<const IntValueChangedEvent&>& ChangedEvent() { return changedEvent_; }
    engine::Signal<IntValue&>& DepletedEvent() { return depletedEvent_; }
    engine::Signal<IntValue&>& FilledEvent() { return filledEvent_; }

    // The value in decimal digits.
    std::string ToString() const { return std::to_string(value_); }

private:
    int value_;
    int minValue_;
    int maxValue_;
    bool isMaxClamped_;
    engine::Signal<const IntValueChangedEvent&> changedEvent_;
    engine::Signal<IntValue&> depletedEvent_;
    engine::Signal<IntValue&> filledEvent_;
};

// Clamped updates by an amount: each sets the value of `a` and returns `a` itself.
IntValue& operator+(IntValue& a, int b);
IntValue& operator-(IntValue& a, int b);
inline IntValue& operator+=(IntValue& a, int b) {
    return a + b;
}
inline IntValue& operator-=(IntValue& a, int b) {
    return a - b;
}

} // namespace vexium
