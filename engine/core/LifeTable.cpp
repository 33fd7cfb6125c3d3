#include "engine/core/LifeTable.h"

namespace engine {

void LifeTable::Drop() {
    if (--holders_ == 0) {
        delete this;
    }
}

} // namespace engine
