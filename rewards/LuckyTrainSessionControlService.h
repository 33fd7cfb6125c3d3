#pragma once

#include "core/services/InstantService.h"

namespace vexium {

// The lucky-case schedule of a run: opened at every run start when lucky cases can appear at all,
// closed at every run end. Its schedule of cases is not part of this build, so a session only
// records that it is active and counts nothing.
class LuckyTrainSessionControlService : public InstantService {
public:
    void InitializeService() override {}

    // A new session when activation is possible; otherwise nothing.
    void StartSession();
    // The counted enemy deaths back to 0 and the session inactive.
    void FinishSession();

    bool Activated() const { return activated_; }
    int EnemiesDiedCount() const { return enemiesDiedCount_; }

    // Scene set-up: whether lucky cases can appear in runs.
    void SetActivationPossible(bool possible) { isActivationPossible_ = possible; }

private:
    bool isActivationPossible_ = false;
    bool activated_ = false;
    int enemiesDiedCount_ = 0;
};

} // namespace vexium
