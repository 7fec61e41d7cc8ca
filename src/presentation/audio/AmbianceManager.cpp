/*
 * Keeps a list of emitters and plays or stops them by the index that AddEventInstance returned.
 * The volume setting is read when an emitter starts, and an index outside the list throws.
 */
#include "presentation/audio/AmbianceManager.h"

#include "foundation/data/GameplayData.h"

namespace kd {
namespace {

constexpr float AmbienceVolume = 0.3f;

}  // namespace

int AmbianceManager::AddEventInstance(EventEmitter& emitter) {
    ambEventEmitter.emplace_back(emitter);
    return int(ambEventEmitter.size()) - 1;
}

void AmbianceManager::PlayAmbiance(int index) {
    EventEmitter& emitter = *ambEventEmitter.at(index);
    emitter.SetVolume(Shared<GameplayData>().AudioVolume.SoundVolume * AmbienceVolume);
    emitter.Play();
}

void AmbianceManager::StopAmbiance(int index) {
    ambEventEmitter.at(index)->Stop();
}

void AmbianceManager::OnDestroy() {
    for (const auto& emitter : ambEventEmitter) {
        if (emitter) emitter->Stop();
    }
    // Another manager may have taken the place since, and its entry must stay.
    if (instance == this) instance = nullptr;
}

}  // namespace kd
