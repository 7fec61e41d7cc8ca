#pragma once

#include "platform/core/Event.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Run.h"

namespace kd {

class Pipeline;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the cameras' views and then the overlay. It touches the graphics device in drawn frames only.
/// Reached as Shared<Renderer>().
class Renderer final : public Facility {
public:
    /// Raised in every drawn frame, for the listeners to fill the empty overlay.
    Event<Overlay&> paintOverlay;

    Renderer();
    ~Renderer() override;

    /// Of the frame that was drawn last.
    DrawStats Stats() const { return stats_; }

    void BeginFrame() override;
    void Draw() override;

private:
    std::unique_ptr<Pipeline> pipeline_;
    Overlay overlay_;
    DrawStats stats_;
};

}  // namespace kd
