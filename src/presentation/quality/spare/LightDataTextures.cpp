/*
 * Dresses a track by copying texture, scale and optionally colour between materials, for every
 * entry that matches the season.
 */
#include "presentation/quality/spare/LightDataTextures.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace kd {

void MaterialAndTexture::SetTexture() const {
    if (!DefaultMaterial || !TargetMaterial) throw Fault("A texture swap needs both of its materials");
    Log::Info("TargetMaterial: {}", TargetMaterial->name);
    // The material is changed in place and its former look is not kept, so everything that shares
    // it changes too.
    DefaultMaterial->texture = TargetMaterial->texture;
    DefaultMaterial->textureScale = TargetMaterial->textureScale;
    if (ifMaterialHaveColor) DefaultMaterial->color = TargetMaterial->color;
}

void TextureReplaceable::SetTrackTypeMaterial() const {
    // If a swap throws, those before it stay applied.
    for (const MaterialAndTexture& swap : materialAndTexture) swap.SetTexture();
}

void LightDataTextures::SetMaterials(Weather weather) const {
    for (const TextureReplaceable& season : textureReplaceable) {
        if (season.WeaterType != weather) continue;
        Log::Info("_weaterType: {}", weather);
        season.SetTrackTypeMaterial();
    }
    Log::Info("TextureReplaceable skipped ");
}

}  // namespace kd
