#include "engine/render/AnimatorParameters.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kIntLimit = 2147483520.0f; // the largest float below 2^31
} // namespace

AnimatorParameter* AnimatorParameters::FindMutable(int id) {
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(id));
}

AnimatorParameter& AnimatorParameters::Slot(int id, AnimatorParameterType type, std::string_view name) {
    AnimatorParameter* found = FindMutable(id);
    if (found == nullptr) {
        found = &values_.emplace_back(id, AnimatorParameter{}).second;
    }
    AnimatorParameter& p = *found;
    p.type = type;
    if (!name.empty()) {
        p.name = std::string(name);
    }
    return p;
}

void AnimatorParameters::SetFloat(int id, float value, std::string_view name) {
    AnimatorParameter& p = Slot(id, AnimatorParameterType::Float, name);
    p.floatValue = value;
}

void AnimatorParameters::SetInteger(int id, int value, std::string_view name) {
    AnimatorParameter& p = Slot(id, AnimatorParameterType::Int, name);
    p.intValue = value;
}

void AnimatorParameters::SetBool(int id, bool value, std::string_view name) {
    AnimatorParameter& p = Slot(id, AnimatorParameterType::Bool, name);
    p.boolValue = value;
}

void AnimatorParameters::SetTrigger(int id, std::string_view name) {
    Slot(id, AnimatorParameterType::Trigger, name).boolValue = true;
    const auto count = std::find_if(triggerCounts_.begin(), triggerCounts_.end(),
                                    [id](const std::pair<int, int>& c) { return c.first == id; });
    if (count != triggerCounts_.end()) {
        ++count->second;
    } else {
        triggerCounts_.emplace_back(id, 1);
    }
}

void AnimatorParameters::ResetTrigger(int id) {
    if (AnimatorParameter* const p = FindMutable(id);
        p != nullptr && p->type == AnimatorParameterType::Trigger) {
        p->boolValue = false;
    }
}

void AnimatorParameters::Declare(int id, AnimatorParameterType type, float value, std::string_view name) {
    AnimatorParameter& p = Slot(id, type, name);
    p.floatValue = value;
    p.intValue = std::isfinite(value) ? static_cast<int>(std::clamp(value, -kIntLimit, kIntLimit)) : 0;
    p.boolValue = value != 0.0f;
}

const AnimatorParameter* AnimatorParameters::Find(int id) const {
    const auto it =
        std::find_if(values_.begin(), values_.end(), [id](const Entry& e) { return e.first == id; });
    return it != values_.end() ? &it->second : nullptr;
}

float AnimatorParameters::GetFloat(int id) const {
    const AnimatorParameter* p = Find(id);
    if (p == nullptr) {
        return 0.0f;
    }
    switch (p->type) {
    case AnimatorParameterType::Float:
        return p->floatValue;
    case AnimatorParameterType::Int:
        return static_cast<float>(p->intValue);
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        break;
    }
    return p->boolValue ? 1.0f : 0.0f;
}

int AnimatorParameters::GetInteger(int id) const {
    const AnimatorParameter* p = Find(id);
    if (p == nullptr) {
        return 0;
    }
    switch (p->type) {
    case AnimatorParameterType::Int:
        return p->intValue;
    case AnimatorParameterType::Float: {
        return std::isfinite(p->floatValue)
                   ? static_cast<int>(std::clamp(p->floatValue, -kIntLimit, kIntLimit))
                   : 0;
    }
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        break;
    }
    return p->boolValue ? 1 : 0;
}

bool AnimatorParameters::GetBool(int id) const {
    const AnimatorParameter* p = Find(id);
    if (p == nullptr) {
        return false;
    }
    switch (p->type) {
    case AnimatorParameterType::Float:
        return p->floatValue != 0.0f;
    case AnimatorParameterType::Int:
        return p->intValue != 0;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        break;
    }
    return p->boolValue;
}

bool AnimatorParameters::IsTriggerSet(int id) const {
    const AnimatorParameter* p = Find(id);
    return p != nullptr && p->type == AnimatorParameterType::Trigger && p->boolValue;
}

int AnimatorParameters::TriggerCount(int id) const {
    const auto it = std::find_if(triggerCounts_.begin(), triggerCounts_.end(),
                                 [id](const std::pair<int, int>& c) { return c.first == id; });
    return it != triggerCounts_.end() ? it->second : 0;
}

} // namespace engine
