#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

/// The finish of the picture. The defaults change nothing.
struct PostProfile {
    float exposure = 1;
    float contrast = 1;
    float saturation = 1;
    Color tint = colors::White;
    float vignette = 0;  // how dark the corners are, 0..1
    // These two cost several passes over the screen: keep them for the menus.
    float bloom = 0;  // how much the bright parts glow, 0..1
    float blur = 0;   // 0 sharp, 1 out of focus

    bool operator==(const PostProfile&) const = default;
};

/// Applies its profile to what the cameras draw on the screen, but not to the overlay. The one enabled last holds.
class PostProcessVolume final : public Component {
public:
    PostProfile profile;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kd
