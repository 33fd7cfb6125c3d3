/*
 * Plays the shovel's own attack sound, or nothing while there is no audio manager.
 */
#include "weapons/Lopata.h"

#include "flow/playback/AudioManager.h"

namespace vexium {

void Lopata::PlayCue() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->LopataShootFX();
    }
}

} // namespace vexium
