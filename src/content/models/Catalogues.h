#pragma once

namespace kd {

/// Gives the bike and rider catalogues their models, material and skins, and checks that each entry has its look.
/// Nothing is modelled or painted until it is drawn.
void FillCatalogueModels();
/// Gives the BikerTextureHolder every skin, among them some that only computer riders wear.
void FillRiderSkins();

}  // namespace kd
