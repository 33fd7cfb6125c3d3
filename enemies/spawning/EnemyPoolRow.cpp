/*
 * Reads one enemy kind's pool entry from JSON into a row and rejects values that do not fit the
 * kind. The kind comes from the caller, the template kind and the two hooks from the data, and
 * IsDividingKind then settles which hooks are allowed.
 */
#include "enemies/spawning/EnemyPoolRow.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

EnemyPoolRow EnemyPoolRow::FromJson(const engine::JsonValue& json, EnemyType kind) {
    EnemyPoolRow row;
    row.kind = kind;
    row.templateKind = JsonEnumField<EnemyType>(json["template"]);
    if (row.templateKind == EnemyType::Undefined) {
        json["template"].Fail("a pool makes its enemies from a kind's template");
    }
    row.onGet = JsonEnumField<EnemyPoolHook>(json["onGet"]);
    row.onRelease = JsonEnumField<EnemyPoolHook>(json["onRelease"]);
    // A family's counts and splits hold only for the dividing kinds, and only both ways.
    const bool dividing = IsDividingKind(kind);
    const struct {
        const char* field;
        EnemyPoolHook hook;
    } hooks[] = {{"onGet", row.onGet}, {"onRelease", row.onRelease}};
    // A DividorBoss entry with "Dividor" for onGet but "None" for onRelease fails on onRelease; a
    // Bluo entry fails on whichever field says "Dividor".
    for (const auto& [field, hook] : hooks) {
        if ((hook == EnemyPoolHook::Dividor) != dividing) {
            json[field].Fail(dividing ? "a dividing kind's pool has the hook \"Dividor\""
                                      : "only a dividing kind's pool has the hook \"Dividor\"");
        }
    }
    return row;
}

bool EnemyPoolRow::IsDividingKind(EnemyType kind) {
    return kind == EnemyType::DividorBoss || kind == EnemyType::MiniBossDividor ||
           kind == EnemyType::MagnetMiniBossDividor;
}

} // namespace vexium
