#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vexium {

class InitializeManager;

// The intro narrative that a new player sees before the first run, shown by the start-up's
// narrative canvas. Its slides come with the narrative's art; until then the narrative is over as
// soon as it is shown: half a second of real time after it is enabled it hands back to the
// start-up, which starts the first run. It hands back once, however often it is shown.
class Narrative : public engine::Component {
public:
    // Scene set-up.
    void SetInitializeManager(InitializeManager& initializeManager);

    bool HasHandedBack() const { return handedBack_; }

protected:
    void OnEnable() override;

private:
    engine::Routine FinishingRoutine();

    engine::Ref<InitializeManager> initializeManager_;
    engine::RoutineHandle finishingRoutine_;
    bool handedBack_ = false;
};

} // namespace vexium
