#pragma once

namespace vexium {

// Marks the tutorial as over, in the saved phrase and the active step, for a player whose progress
// came without a tutorial record of its own (an older install, or a cloud document).
void MarkTutorialFinished();

} // namespace vexium
