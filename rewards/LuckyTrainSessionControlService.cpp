#include "rewards/LuckyTrainSessionControlService.h"

namespace vexium {

void LuckyTrainSessionControlService::StartSession() {
    if (!isActivationPossible_) {
        return;
    }
    activated_ = true;
}

void LuckyTrainSessionControlService::FinishSession() {
    enemiesDiedCount_ = 0;
    activated_ = false;
}

} // namespace vexium
