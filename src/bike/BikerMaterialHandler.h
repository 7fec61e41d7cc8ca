#pragma once

#include "bike/BikerTextureHolder.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace kd {

class MeshRenderer;

/// What it takes to put a rider into a skin.
class BikerWardrobe : public Component {
public:
    MaterialPtr biker_material;
    BikerTextureHolder& biker_textures = Shared<BikerTextureHolder>();
    std::vector<Ref<MeshRenderer>> BikerMeshReference;
    /// May be empty.
    Ref<MeshRenderer> BikerLODMeshRenderer;

protected:
    /// Gives the mesh, and the low-detail one with it, a copy of the material in this texture.
    void Dress(MeshRenderer& mesh, const TexturePtr& texture) const;
};

/// On a race bike: dresses the player in the chosen skin, and a computer rider in any.
class BikerMaterialHandler : public BikerWardrobe {
public:
    TexturePtr bikeTexture;

    const TexturePtr& BikeTexture() const { return bikeTexture; }

private:
    void OnStart() override;
};

}  // namespace kd
