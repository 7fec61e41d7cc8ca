#pragma once

#include "content/kit/Kit.h"

namespace kd {

/// The game's name with its stripes, 760x220 at scale 1.
kit::Widget<RectTransform> Logo(SceneObject& parent, float scale = 1);

/// The logo on the backdrop, over a bar along which a light runs. The image is the bar's fill, empty at first.
kit::Widget<Image> LoadingScreen(SceneObject& canvas);

}  // namespace kd
