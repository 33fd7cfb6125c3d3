#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name; // empty when it was only ever set by id
    AnimatorParameterType type = AnimatorParameterType::Float;
    // Only the field of the type is meaningful; the getters convert.
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false; // also the set flag of a trigger
};

// The parameter values of one animator, keyed by the hashed name. Setting a parameter creates it
// (or changes its type); reading one that was never set gives 0 or false. Reads convert between
// the numeric types, so a condition on a float can test an int parameter. An animator has a
// handful at most, so they sit in small lists looked through in order rather than in hash maps,
// which would give each animator of a crowd a bucket array and a node per value.
class AnimatorParameters {
public:
    using Entry = std::pair<int, AnimatorParameter>;

    void SetFloat(int id, float value, std::string_view name = {});
    void SetInteger(int id, int value, std::string_view name = {});
    void SetBool(int id, bool value, std::string_view name = {});
    void SetTrigger(int id, std::string_view name = {});
    void ResetTrigger(int id);

    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    bool IsTriggerSet(int id) const;
    // How often SetTrigger was called for the id over the animator's life; resets do not clear it.
    int TriggerCount(int id) const;

    bool Has(int id) const { return Find(id) != nullptr; }
    const AnimatorParameter* Find(int id) const;
    // In the order the parameters were first set.
    const std::vector<Entry>& All() const { return values_; }

    // Creates (or resets) a parameter with a value without counting a trigger; a trigger is set
    // when the value is not 0.
    void Declare(int id, AnimatorParameterType type, float value, std::string_view name = {});
    // Drops every value (the trigger counts stay).
    void Clear() { values_.clear(); }

private:
    AnimatorParameter& Slot(int id, AnimatorParameterType type, std::string_view name);
    AnimatorParameter* FindMutable(int id);

    std::vector<Entry> values_;
    std::vector<std::pair<int, int>> triggerCounts_;
};

} // namespace engine
