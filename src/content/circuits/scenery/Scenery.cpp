/*
 * Sets up a circuit's scenery and turns its meshes into batches the first time it is drawn.
 * AddScenery creates the scene objects and one batch for each quality, besides a batch for the
 * distance, and hands them to SceneryBuilder. On its first Submit the builder asks BuildScenery
 * for the meshes, sorted by visibility and surface, and files each under its batch with the
 * material from LookOf. The builder's circuit and batches therefore have to be set before anything
 * is drawn.
 */
#include "content/circuits/scenery/Scenery.h"

#include "content/circuits/scenery/Foliage.h"
#include "content/circuits/scenery/Signs.h"
#include "content/circuits/scenery/Site.h"
#include "content/circuits/scenery/Textures.h"
#include "platform/render/Environment.h"
#include "platform/render/StaticBatch.h"
#include "presentation/quality/GameplayEnvironmentQuality.h"

namespace kd::circuits {
namespace {

constexpr float NearCellSize = 170;
constexpr float DistantCellSize = 450;

// What is hidden costs nothing if what hides it is drawn first, and the land lies under everything.
constexpr int RoadOrder = 1;
constexpr int LandOrder = 2;
constexpr int SeaOrder = 3;

Material LookOf(Surface surface, const CircuitPlan& plan) {
    const Textures& textures = Shared<Textures>();
    // Print is left unshaded, so that it can be read on the dark side of the road too.
    const Color daylight = Lerp(colors::White, plan.Light().LightColor, 0.25f).Scaled(0.95f);
    switch (surface) {
        case Surface::Asphalt: return {.texture = textures.asphalt, .order = RoadOrder};
        case Surface::Grass: return {.texture = textures.grass, .order = RoadOrder};
        case Surface::Gravel: return {.texture = textures.gravel, .order = RoadOrder};
        case Surface::Land: return {.texture = textures.land, .receiveShadows = false, .order = LandOrder};
        case Surface::Water:
            return {.texture = textures.waves, .shading = Shading::Unlit, .fog = 0.5f, .order = SeaOrder};
        case Surface::Slopes:
            return {.texture = textures.slopes, .fog = 0.8f, .receiveShadows = false, .order = SeaOrder};
        case Surface::Rubber: return {.shading = Shading::Unlit, .blend = Blend::Alpha, .decalLayer = 1};
        case Surface::Plain: return {};
        case Surface::Masonry: return {.texture = textures.masonry, .receiveShadows = false};
        case Surface::Rock: return {.texture = textures.strata, .receiveShadows = false};
        case Surface::Windows: return {.texture = textures.window, .receiveShadows = false};
        case Surface::Glass: return {.texture = textures.curtainWall, .shading = Shading::Unlit, .fog = 0.7f};
        case Surface::Signs: return {.color = daylight, .texture = textures.signs, .shading = Shading::Unlit};
        case Surface::Title:
            return {.texture = Texture::FromBitmap(signs::PaintTitle(plan.title, plan.theme.palette.accent)),
                    .shading = Shading::Unlit};
        case Surface::Crowd: return {.texture = textures.crowd, .shading = Shading::Unlit, .blend = Blend::Cutout};
        // The painting is put off, so the lambda keeps its own copy of the plants and does not
        // depend on the plan later. Repeating is off because the texture is a sheet of separate
        // pictures.
        case Surface::Foliage:
            return {.texture =
                        Texture::Lazy([plants = plan.theme.plants] { return PaintFoliage(plants); }, {.repeat = false}),
                    .blend = Blend::Cutout,
                    .doubleSided = true,
                    .receiveShadows = false};
        case Surface::Wire:
            return {.texture = textures.wire, .shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true};
        case Surface::Lamps: return {.shading = Shading::Unlit, .fog = 0.3f};
        case Surface::Halo:
            return {.texture = textures.halo, .shading = Shading::Unlit, .blend = Blend::Additive, .doubleSided = true};
    }
    // Reached only by a value outside the cases above, which then gets the same look as Plain.
    return {};
}

// Build adds a second condition: what is always visible casts no shadow, whatever its surface.
bool CastsShadows(Surface surface) {
    return surface == Surface::Plain || surface == Surface::Masonry || surface == Surface::Signs ||
           surface == Surface::Foliage;
}

/// Fills the batches when a camera first looks at the circuit.
class SceneryBuilder final : public Drawable {
public:
    CircuitPtr circuit;
    Ref<StaticBatch> distant;
    /// By the quality from which their pieces show.
    std::vector<Ref<StaticBatch>> batches;

    void Submit(DrawQueue& /*queue*/) override {
        // The flag is set before Build runs, so a second Submit cannot fill the batches again,
        // even if the first Build ended in an exception.
        if (!std::exchange(built_, true)) Build();
    }

private:
    void Build() const {
        std::map<Surface, MaterialPtr> materials;
        for (auto& [key, mesh] : BuildScenery(*circuit)) {
            const auto [visibility, surface] = key;
            // One material serves a surface across all visibilities, so the title, for example, is
            // painted once and not again for each mesh.
            MaterialPtr& material = materials[surface];
            if (!material) material = MakeMaterial(LookOf(surface, circuit->plan));
            const bool always = visibility == seen::Always;
            // The quality number is used as an index, so batches has to follow the order of the
            // qualities. A number without a batch makes at() throw.
            StaticBatch& batch = always ? *distant : *batches.at(visibility.quality);
            batch.Add({.mesh = Mesh::FromData(mesh.Take()),
                       .material = material,
                       .drawDistance = visibility.distance,
                       .castShadows = !always && CastsShadows(surface)});
        }
    }

    bool built_ = false;
};

}  // namespace

SceneEnvironment& AddScenery(SceneObject& parent, const CircuitPtr& circuit) {
    SceneObject& object = parent.AddChild("Scenery");
    auto& builder = object.Add<SceneryBuilder>();
    builder.circuit = circuit;
    builder.distant = object.Add<StaticBatch>();
    builder.distant->horizon = true;
    builder.distant->cellSize = DistantCellSize;

    // Each quality shows its own set and those below it.
    auto& sets = object.Add<GameplayEnvironmentQuality>();
    // Grows by one set on each turn, and each entry lists what has been gathered so far: the first
    // quality gets one set, the second two. This relies on ValuesOf giving the lowest quality
    // first.
    std::vector<Ref<SceneObject>> shown;
    for (const Quality quality : ValuesOf<Quality>()) {
        SceneObject& set = object.AddChild(NameOf(quality));
        // Starts switched off, so that no set shows before a quality has been chosen.
        set.SetActive(false);
        builder.batches.emplace_back(set.Add<StaticBatch>())->cellSize = NearCellSize;
        shown.emplace_back(set);
        sets.environmentObjects.push_back({quality, shown});
    }

    // Returned to the caller, while the scenery object goes on holding it.
    auto& light = object.Add<SceneEnvironment>();
    light.environment = circuit->plan.Light().ToEnvironment();
    return light;
}

}  // namespace kd::circuits
