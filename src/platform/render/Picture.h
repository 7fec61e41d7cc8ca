#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"

namespace kd {

/// A photograph of a model, for Texture::FromPicture. The model is built at the origin, drawn once with smooth edges,
/// and destroyed; no camera sees it. It should hold nothing but things to draw.
struct Picture {
    glm::ivec2 size{256, 256};
    Template model;
    Vec3 eye{3, 1, 3};
    Vec3 lookAt{0};
    Lens lens{.fieldOfView = 30};
    Environment environment;
    Backdrop backdrop = Backdrop::Color;
    Color backgroundColor = colors::Clear;
};

}  // namespace kd
