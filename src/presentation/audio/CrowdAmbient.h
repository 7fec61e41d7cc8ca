#pragma once

#include "platform/core/Color.h"
#include "presentation/audio/AmbientAudio.h"

namespace kd {

/// A crowd that starts in its own game state and falls silent when the race is over.
class CrowdAmbient : public AmbientAudio {
public:
    float alphaChannel = 0.5f;
    Color GizmoColor{1, 0.6f, 0, 1};

    void HandleGameStateChanged(GameState state) override;
    void PlayAudio(int crowdStatus) override;
    /// Shows the source to a track's designer.
    void DrawGizmo() const;
};

}  // namespace kd
