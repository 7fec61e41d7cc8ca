/*
 * Hands each catalogue entry its look by index, so design number i belongs to entry number i.
 * FillCatalogueModels checks the counts first, then fills the bikes, the rider and the skins.
 */
#include "content/models/Catalogues.h"

#include "bike/BikerTextureHolder.h"
#include "content/models/ModelDesigns.h"
#include "content/models/RiderModel.h"
#include "foundation/data/BikePersistentData.h"
#include "foundation/data/BikerPersistentData.h"

namespace kd {
namespace {

// Spare designs are allowed; too few throw. Both checks run before the first entry is changed, so
// a failure leaves the catalogues as they were.
void RequireEnough(const char* key, std::size_t designs, std::size_t entries) {
    if (designs >= entries) return;
    throw DataError(fmt::format("{}: {}: the catalogue needs {} of them", ModelDesigns::AssetFile, key, entries));
}

}  // namespace

void FillCatalogueModels() {
    const auto& designs = Shared<ModelDesigns>();
    auto& bikes = Shared<BikePersistentData>().data;
    auto& riders = Shared<BikerPersistentData>();
    RequireEnough("liveries", designs.liveries.size(), bikes.size());
    RequireEnough("skins", designs.skins.size(), riders.TextureData.size());

    for (int i = 0; i < int(bikes.size()); ++i) bikes[i].reference = BikePreview(i);
    riders.character = MenuRider();
    riders.CharacterMaterial = RiderMaterial();
    FillRiderSkins();
    for (int i = 0; i < int(riders.TextureData.size()); ++i)
        riders.TextureData[i].textureReference = RiderSkinTexture(i);
}

void FillRiderSkins() {
    auto& textures = Shared<BikerTextureHolder>().BikerTextures;
    // Appends only what is lacking, each skin at its own index, so a second call adds nothing.
    while (textures.size() < Shared<ModelDesigns>().skins.size())
        textures.push_back(RiderSkinTexture(int(textures.size())));
}

}  // namespace kd
