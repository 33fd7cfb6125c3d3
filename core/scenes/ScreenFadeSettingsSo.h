#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/scenes/ScreenFadeAnimationUnit.h"
#include "core/scenes/ScreenFadeType.h"

#include <utility>

namespace vexium {

// Config asset: how each kind of screen fade plays.
class ScreenFadeSettingsSo {
public:
    using UnitsDictionary = GenericDictionary<ScreenFadeType, ScreenFadeAnimationUnit>;

    ScreenFadeSettingsSo() = default;
    explicit ScreenFadeSettingsSo(UnitsDictionary units) : screenFadeAnimationUnits_(std::move(units)) {}

    bool Contains(ScreenFadeType fadeType) const { return screenFadeAnimationUnits_.ContainsKey(fadeType); }
    // The unit of a kind; throws std::out_of_range for a kind without one.
    const ScreenFadeAnimationUnit& operator[](ScreenFadeType fadeType) const {
        return screenFadeAnimationUnits_[fadeType];
    }

private:
    UnitsDictionary screenFadeAnimationUnits_;
};

} // namespace vexium
