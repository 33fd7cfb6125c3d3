#pragma once

namespace vexium {

// A part of a creature (enemy or hero) that is reset for each new life of its creature, in the
// order its template lists the parts.
class ICreatureInitialize {
public:
    virtual ~ICreatureInitialize() = default;

    virtual void InitializeOnEnable() = 0;
};

} // namespace vexium
