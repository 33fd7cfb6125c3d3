#include "core/fsm/FSMDebugger.h"

#include <optional>
#include <string>

namespace vexium {

void FSMDebugger::Start() {
    text_.Reset(GetComponent<engine::TextMesh>());
}

void FSMDebugger::Update() {
    engine::TextMesh* const text = text_.Get();
    const FSMOwner* const owner = fsmOwner_.Get();
    if (text == nullptr || owner == nullptr) {
        return;
    }
    text->SetText(owner->GetFSM().CurrentStateName().value_or(std::string()));
}

} // namespace vexium
