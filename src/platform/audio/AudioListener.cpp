/*
 * Keeps the shared list of listeners in order of enabling, the newest at the end.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/SoundSystem.h"

namespace kd {

void AudioListener::OnEnable() {
    Shared<SoundSystem>().listeners.emplace_back(Object());
}

void AudioListener::OnDisable() {
    std::erase(Shared<SoundSystem>().listeners, Ref(Object()));
}

}  // namespace kd
