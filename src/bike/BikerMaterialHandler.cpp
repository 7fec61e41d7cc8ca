/*
 * Gives the player's rider the skin at the chosen index, and each mesh of a computer rider a
 * random one.
 */
#include "bike/BikerMaterialHandler.h"

#include "bike/BikeControl.h"
#include "bike/LooksRandom.h"
#include "foundation/data/Data.h"
#include "platform/render/MeshRenderer.h"

namespace kd {

void BikerWardrobe::Dress(MeshRenderer& mesh, const TexturePtr& texture) const {
    // A copy, because writing the texture to biker_material would change whatever else uses it.
    mesh.material = MakeMaterial(*biker_material);
    mesh.material->texture = texture;
    if (BikerLODMeshRenderer) BikerLODMeshRenderer->material = mesh.material;
}

void BikerMaterialHandler::OnStart() {
    const auto& skins = biker_textures.BikerTextures;
    if (!Object().Get<BikeControl>().isAIPlayer) {
        // Written to biker_material itself; an index without a skin throws.
        biker_material->texture = bikeTexture = skins.at(Data::CurBikerIndex);
        return;
    }
    for (const auto& mesh : BikerMeshReference) {
        bikeTexture = Shared<LooksRandom>().Pick(skins);
        Dress(*mesh, bikeTexture);
    }
}

}  // namespace kd
