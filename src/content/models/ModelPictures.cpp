/*
 * Turns a model, an eye point and a lens into a texture. The public functions describe the picture
 * and name it with a key made from their arguments. Photograph looks that key up through
 * CachedModel, and on a miss it adds the same studio sky, sun and ambient light to the picture
 * before the texture is made from it.
 */
#include "content/models/ModelPictures.h"

#include "content/models/ModelDetail.h"
#include "content/models/RiderAnimations.h"
#include "content/models/RiderModel.h"
#include "content/models/Trophy.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"

namespace kd {
namespace {

/// Lit from over the photographer's shoulder.
TexturePtr Photograph(const std::string& key, Picture picture) {
    // The lambda runs within this call or not at all, so it can hold the picture by reference and
    // move it away. Textures cached under string keys share one map, so the words in the key must
    // keep the kinds of picture apart.
    return CachedModel(key, [&] {
        Environment& studio = picture.environment;
        studio.sky = {
            .zenith = Color::Hex(0x8a92a6), .horizon = Color::Hex(0xf0f2f8), .cloudCover = 0, .studioLights = 1};
        // The view direction is turned 25 degrees aside and then pushed down by 0.7, so for a
        // level view the light falls at about 35 degrees.
        studio.sun = {
            .direction = glm::normalize(Euler(0, 25, 0) * Normalized(picture.lookAt - picture.eye) - WorldUp * 0.7f),
            .color = colors::White};
        studio.ambient = {Color::Hex(0xa0a6b4), Color::Hex(0x8c909a), Color::Hex(0x606068)};
        studio.fog.density = 0;
        return Texture::FromPicture(std::move(picture));
    });
}

}  // namespace

TexturePtr BikePicture(int bikeIndex) {
    return Photograph(fmt::format("bike picture {}", bikeIndex),
                      {.size = {400, 250},
                       .model = [bikeIndex](SceneObject& root) { BuildBikeModel(root, bikeIndex, ModelUse::Opponent); },
                       .eye = {4.4f, 1.15f, 1.9f},
                       .lookAt = {0, 0.64f, 0.11f},
                       .lens = {.fieldOfView = 18.5f}});
}

TexturePtr RiderPicture(int skinIndex) {
    const auto model = [skinIndex](SceneObject& root) {
        MeshRenderer& mesh = *BuildRiderModel(root, ModelUse::Showroom, riderAnimations::InTheMenu()).mesh;
        // The skin's texture is set on a copy, so that the material the model was built with keeps
        // its own.
        mesh.material = MakeMaterial(*mesh.material);
        mesh.material->texture = RiderSkinTexture(skinIndex);
    };
    return Photograph(
        fmt::format("rider picture {}", skinIndex),
        {.model = model, .eye = {-0.9f, 1.62f, 2.6f}, .lookAt = {0, 1.53f, 0}, .lens = {.fieldOfView = 18}});
}

TexturePtr SparePartPicture(SparePart part, int grade) {
    // Part and grade both go into the key, as either one changes the picture.
    return Photograph(fmt::format("spare part picture {} {}", int(part), grade), {.size = {400, 400},
                                                                                  .model = SparePartModel(part, grade),
                                                                                  .eye = {3.3f, 1.8f, -5.2f},
                                                                                  .lookAt = Vec3(0),
                                                                                  .lens = {.fieldOfView = 19}});
}

TexturePtr TrophyPicture(CategoryClass cup) {
    return Photograph(fmt::format("trophy picture {}", int(cup)), {.size = {320, 320},
                                                                   .model = Trophy(cup),
                                                                   .eye = {0.3f, 0.8f, -3},
                                                                   .lookAt = {0, 0.46f, 0},
                                                                   .lens = {.fieldOfView = 19}});
}

}  // namespace kd
