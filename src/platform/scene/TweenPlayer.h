#pragma once

#include "platform/scene/Tween.h"

namespace kd {

/// Advances every tween that is not a step of a sequence.
class TweenPlayer {
public:
    Tween Add(std::shared_ptr<TweenState> state);
    void Advance();
    void KillAll(const Component& owner);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace kd
