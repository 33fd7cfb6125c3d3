#pragma once

#include "core/tweens/TweenUnit.h"
#include "engine/math/Vector.h"

namespace vexium {

// A tween unit with the value its player animates towards. Each kind of player has its own.
class TargetTweenUnit {
public:
    const TweenUnit& AttachedTweenUnit() const { return tweenUnit_; }

protected:
    TargetTweenUnit() = default;
    explicit TargetTweenUnit(TweenUnit tweenUnit) : tweenUnit_(tweenUnit) {}
    ~TargetTweenUnit() = default;

private:
    TweenUnit tweenUnit_;
};

// An alpha from 0 to 1.
class PercentTargetTweenUnit : public TargetTweenUnit {
public:
    PercentTargetTweenUnit() = default;
    PercentTargetTweenUnit(TweenUnit tweenUnit, float targetPercent)
        : TargetTweenUnit(tweenUnit), targetPercent_(targetPercent) {}

    float GetTarget() const { return targetPercent_; }

private:
    float targetPercent_ = 0.0f;
};

// A position, in the parent's space when `useLocalPos` is set, else in the world.
class MoveTargetTweenUnit : public TargetTweenUnit {
public:
    MoveTargetTweenUnit() = default;
    MoveTargetTweenUnit(TweenUnit tweenUnit, bool useLocalPos, engine::Vector3 targetPos)
        : TargetTweenUnit(tweenUnit), useLocalPos_(useLocalPos), targetPos_(targetPos) {}

    bool UseLocalPos() const { return useLocalPos_; }
    engine::Vector3 GetTarget() const { return targetPos_; }

private:
    bool useLocalPos_ = false;
    engine::Vector3 targetPos_;
};

// An anchored position of an interface element.
class AnchoredMoveTargetTweenUnit : public TargetTweenUnit {
public:
    AnchoredMoveTargetTweenUnit() = default;
    AnchoredMoveTargetTweenUnit(TweenUnit tweenUnit, engine::Vector2 targetPos)
        : TargetTweenUnit(tweenUnit), targetPos_(targetPos) {}

    engine::Vector2 GetTarget() const { return targetPos_; }

private:
    engine::Vector2 targetPos_;
};

// A local scale: the same factor on every axis, or one vector.
class ScaleTargetTweenUnit : public TargetTweenUnit {
public:
    ScaleTargetTweenUnit() = default;
    // Uniform.
    ScaleTargetTweenUnit(TweenUnit tweenUnit, float targetUniformScale)
        : TargetTweenUnit(tweenUnit), uniformScale_(true), targetUniformScale_(targetUniformScale) {}
    ScaleTargetTweenUnit(TweenUnit tweenUnit, engine::Vector3 targetScale)
        : TargetTweenUnit(tweenUnit), uniformScale_(false), targetScale_(targetScale) {}

    engine::Vector3 GetTarget() const {
        if (uniformScale_) {
            return engine::Vector3{targetUniformScale_, targetUniformScale_, targetUniformScale_};
        }
        return targetScale_;
    }

private:
    bool uniformScale_ = true;
    engine::Vector3 targetScale_;
    float targetUniformScale_ = 0.0f;
};

} // namespace vexium
