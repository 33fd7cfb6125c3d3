#pragma once

#include "enemies/EnemyKindParts.h"

#include <span>
#include <string_view>

namespace vexium {

struct EnemyTemplate;

// Every part a kind's file may compose it of, by the name the file gives it. The parts join a
// template in this registry's order, whatever order the file names them in, since later parts
// find the ones before them (a boss's attacks its death sequence).
class EnemyPartRegistry {
public:
    struct Entry {
        std::string_view name;
        // The kind's section the part is built from: "" for a part that reads the template alone.
        std::string_view section;
        // Whether the template holds what the part needs (its section, a boss's flags).
        bool (*fits)(const EnemyTemplate& enemyTemplate);
        void (*build)(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
    };

    EnemyPartRegistry() = delete;

    static std::span<const Entry> Entries();
    // nullptr for a name no part has.
    static const Entry* Find(std::string_view name);
};

} // namespace vexium
