#pragma once

#include <string>

#include "platform/render/Texture.h"

namespace kd {

/// From the cheapest to the dearest.
enum class Shading {
    Unlit,
    /// Sun and ambient light: ground, buildings, cloth.
    Matte,
    /// Adds the sun's highlight and the sky's reflection: paint, metal, glass, water.
    Glossy
};

enum class Blend {
    Opaque,
    /// Pixels below half alpha are left out: leaves, wire fences.
    Cutout,
    Alpha,
    Additive
};

/// How a surface looks. Its colour is `color` x texture x vertex colour, and a sunlit surface shows about that colour.
/// On an opaque glossy surface the alpha of that product is the share of the gloss, so that paint and rubber can be
/// one mesh.
struct Material {
    std::string name;
    Color color = colors::White;
    TexturePtr texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    Shading shading = Shading::Matte;
    float smoothness = 0.7f;    // 0 a broad dull highlight, 1 a tight bright one
    float reflectivity = 0.1f;  // of the sky, seen head on: 0.05 leather, 0.12 paint, 0.7 chrome
    Color emission = colors::Black;

    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    float fog = 1;  // share of the fog that it takes
    bool receiveShadows = true;
    /// False draws it over whatever is in front.
    bool depthTest = true;
    /// Above 0 for what lies flat on another surface, such as road paint: a higher layer wins at the same depth.
    int decalLayer = 0;
    /// Lower orders are drawn first. Hidden pixels cost nothing, so put the road before the ground under it.
    int order = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

/// MakeMaterial({.color = red, .shading = Shading::Glossy}), or MakeMaterial(*other) for a copy.
inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace kd
