#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/render/Material.h"

namespace kd {

/// One swap: DefaultMaterial takes on the look of TargetMaterial.
struct MaterialAndTexture {
    MaterialPtr DefaultMaterial;
    MaterialPtr TargetMaterial;
    bool ifMaterialHaveColor = false;
    TexturePtr texture;

    void SetTexture() const;
};

struct TextureReplaceable {
    Weather WeaterType = Weather::SUMMER;
    std::vector<MaterialAndTexture> materialAndTexture;

    void SetTrackTypeMaterial() const;
};

/// The swaps that dress a track for each season.
struct LightDataTextures {
    std::vector<TextureReplaceable> textureReplaceable;

    void SetMaterials(Weather weather) const;
};

}  // namespace kd
