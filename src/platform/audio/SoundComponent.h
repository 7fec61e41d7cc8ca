#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace kd {

/// What the components that sound on their object share: a playback of their own, which may begin with the object
/// and stops when the component is disabled or destroyed.
class SoundComponent : public Component {
public:
    bool playOnStart = false;

    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    explicit SoundComponent(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    std::shared_ptr<Playback> playback_;

private:
    void OnStart() override {
        if (playOnStart) Play();
    }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
};

}  // namespace kd
