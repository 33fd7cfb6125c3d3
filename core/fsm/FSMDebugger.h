#pragma once

#include "core/fsm/FSMOwner.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"

namespace vexium {

// Shows the current state of a state machine in the world text on its own object (a label over a
// creature while tuning it).
class FSMDebugger : public engine::Component {
public:
    // Scene set-up: the machine to show.
    void SetFsmOwner(FSMOwner& fsmOwner) { fsmOwner_.Reset(&fsmOwner); }

protected:
    // Takes the text of its own object.
    void Start() override;
    // Writes the current state's name, or an empty text while the machine has no current state.
    void Update() override;

private:
    engine::Ref<FSMOwner> fsmOwner_;
    engine::Ref<engine::TextMesh> text_;
};

} // namespace vexium
