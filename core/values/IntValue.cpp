#include "core/values/IntValue.h"

#include <algorithm>
#include <limits>

namespace vexium {

IntValue::IntValue(int value, int maxValue, int minValue, bool isMaxClamped)
    : value_(value), minValue_(minValue), maxValue_(maxValue == 0 ? value : maxValue),
      isMaxClamped_(isMaxClamped) {}

void IntValue::SetValue(int requested) {
    const int previous = value_;
    const int upperBound = isMaxClamped_ ? maxValue_ : std::numeric_limits<int>::max();
    value_ = requested < minValue_ ? minValue_ : std::min(requested, upperBound);
    if (value_ == minValue_) {
        depletedEvent_.Emit(*this);
    }
    if (value_ >= maxValue_) {
        filledEvent_.Emit(*this);
    }
    changedEvent_.Emit(IntValueChangedEvent(previous, value_, maxValue_));
}

void IntValue::Reset(int value, int maxValue, int minValue, bool isMaxClamped) {
    const int previous = value_;
    isMaxClamped_ = isMaxClamped;
    value_ = value;
    minValue_ = minValue;
    maxValue_ = maxValue;
    changedEvent_.Emit(IntValueChangedEvent(previous, value_, maxValue));
}

IntValue& operator+(IntValue& a, int b) {
    a.SetValue(a.Value() + b);
    return a;
}

IntValue& operator-(IntValue& a, int b) {
    a.SetValue(a.Value() - b);
    return a;
}

} // namespace vexium
