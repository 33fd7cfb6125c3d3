/*
 * Holds one constant table that ties a part's name to a test on the enemy template and to the
 * function that builds the part. Entries hands out the whole table in its fixed order, and Find
 * looks one row up by name. The caller is expected to ask a row's fits before its build, because
 * several builders dereference the very pointer that fits checks.
 */
#include "enemies/EnemyPartRegistry.h"

#include "enemies/EnemyTemplate.h"
#include "enemies/bosses/BazookaTemplateParts.h"
#include "enemies/bosses/BossKindTemplateParts.h"
#include "enemies/bosses/HimeraTemplateParts.h"
#include "enemies/bosses/TentaticlusTemplateParts.h"
#include "enemies/bosses/VasiliyTemplateParts.h"

#include <algorithm>

namespace vexium {

namespace {

using Parts = EnemyKindParts::CommonParts;

// Row order is build order, so a new row must stand after the parts it looks up. Most tests check
// a pointer; the shooter is held by value, so its kind None marks its absence.
const EnemyPartRegistry::Entry kEntries[] = {
    {"BossDeath", "",
     [](const EnemyTemplate& t) {
         // A delay alone is not enough: the template must also be flagged boss or mini-boss.
         return t.deathObjectDestroyDelay.has_value() && (t.isBoss || t.isMiniBoss);
     },
     &EnemyKindParts::AddBossDeath},
    {"Mass", "mass", [](const EnemyTemplate& t) { return t.massStats != nullptr; },
     &BossKindTemplateParts::AddMass},
    {"Jelly", "jelly", [](const EnemyTemplate& t) { return t.jellyStats != nullptr; },
     &BossKindTemplateParts::AddJelly},
    {"Dicker", "dicker", [](const EnemyTemplate& t) { return t.dickerStats != nullptr; },
     &BossKindTemplateParts::AddDicker},
    {"Billy", "billy", [](const EnemyTemplate& t) { return t.billyStats != nullptr; },
     &BossKindTemplateParts::AddBilly},
    {"Bazooka", "bazooka", [](const EnemyTemplate& t) { return t.bazookaStats != nullptr; },
     &BazookaTemplateParts::Add},
    {"Himera", "himera", [](const EnemyTemplate& t) { return t.himera != nullptr; },
     [](const EnemyTemplate& t, const Parts& parts) { HimeraTemplateParts::Add(*t.himera, parts); }},
    {"Vasiliy", "vasiliy", [](const EnemyTemplate& t) { return t.vasiliy != nullptr; },
     [](const EnemyTemplate& t, const Parts& parts) { VasiliyTemplateParts::Add(*t.vasiliy, parts); }},
    {"Tentaticlus", "tentaticlus", [](const EnemyTemplate& t) { return t.tentaticlus != nullptr; },
     [](const EnemyTemplate& t, const Parts& parts) {
         // Takes the whole template besides its own section, unlike the two builders above.
         TentaticlusTemplateParts::Add(t, *t.tentaticlus, parts);
     }},
    {"Corpo", "corpo", [](const EnemyTemplate& t) { return t.corpo != nullptr; }, &EnemyKindParts::AddCorpo},
    {"Charger", "charger", [](const EnemyTemplate& t) { return t.charger != nullptr; },
     &EnemyKindParts::AddCharger},
    {"Bobby", "bobby", [](const EnemyTemplate& t) { return t.bobby != nullptr; }, &EnemyKindParts::AddBobby},
    {"Shooter", "shooter", [](const EnemyTemplate& t) { return t.shooter.kind != EnemyShooterKind::None; },
     &EnemyKindParts::AddShooter},
    {"Pablo", "pablo", [](const EnemyTemplate& t) { return t.pabloRadiusStats != nullptr; },
     &EnemyKindParts::AddPablo},
};

} // namespace

// The span views a static array, so it stays valid after the call and owns nothing.
std::span<const EnemyPartRegistry::Entry> EnemyPartRegistry::Entries() {
    return kEntries;
}

// Matches the name exactly, including case: "Mass" finds its row, while "mass" is only that row's
// section and finds none.
const EnemyPartRegistry::Entry* EnemyPartRegistry::Find(std::string_view name) {
    const auto found = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [name](const Entry& entry) { return entry.name == name; });
    return found != std::end(kEntries) ? &*found : nullptr;
}

} // namespace vexium
