/*
 * Checks how a device's memory becomes a quality tier and preset, and how scenery, light looks,
 * seasonal materials and a walking worker behave. The quality tests work through shared state: the
 * preset is written to the gameplay data and engine settings, and other components read it from
 * there. The remaining tests build their own data or objects and need no preset.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/GraphicsQuality.h"
#include "presentation/quality/GameplayEnvironmentQuality.h"
#include "presentation/quality/LightData.h"
#include "presentation/quality/QualityControl.h"
#include "presentation/quality/QualityHandler.h"
#include "presentation/quality/spare/LightDataTextures.h"
#include "presentation/quality/spare/ObjectMove.h"
#include "presentation/quality/spare/WorkerMovementControl.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using QualityTest = EngineTest;

TEST_F(QualityTest, MemoryDecidesTheTierAndItsPreset) {
    struct Case {
        int memoryMb;
        DeviceTier tier;
        Quality quality;
    };
    // The upper limits belong to the lower tier: 3072 is still Low and 4096 still Mid. A memory of
    // -1 gets the High tier.
    for (const Case c :
         {Case{3072, DeviceTier::Low, Quality::Low}, Case{3073, DeviceTier::Mid, Quality::Beautiful},
          Case{4096, DeviceTier::Mid, Quality::Beautiful}, Case{4097, DeviceTier::High, Quality::Fantastic},
          Case{-1, DeviceTier::High, Quality::Fantastic}}) {
        SCOPED_TRACE(c.memoryMb);
        options.device.memoryMb = c.memoryMb;
        // Starts the engine again after the memory is set, so each case is decided afresh and not
        // from the previous tier.
        Restart();
        Spawn<QualityControl>();
        const QualityHandler& handler = Spawn<QualityHandler>();
        Frames();
        EXPECT_EQ(Shared<GameplayData>().CurrentDeviceTier, c.tier);
        EXPECT_EQ(Shared<GameplayData>().qualitySetting.CurrentQuality, c.quality);
        EXPECT_EQ(Shared<GraphicsQuality>().level, int(c.tier));
        EXPECT_EQ(handler.GetDeviceTier(), c.tier);
        EXPECT_TRUE(Shared<Device>().neverSleep);
    }
}

TEST_F(QualityTest, ATierWithoutAPresetHandsTheLastOneToTheEngine) {
    QualitySetting& setting = Shared<GameplayData>().qualitySetting;
    // There is no High row. The last row, Mid, must supply the quality, the time steps and the
    // logged frame rate.
    setting.deviceCatagory = {{DeviceTier::Low, 0, Quality::Low, 0, 30, 0.02f, 0.1f, 0.1f},
                              {DeviceTier::Mid, 0, Quality::Beautiful, 1, 45, 0.01f, 0.2f, 0.03f}};
    Spawn<QualityControl>();
    Frames();
    EXPECT_EQ(setting.CurrentQuality, Quality::Beautiful);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.01f);
    EXPECT_FLOAT_EQ(Time::MaxFrame(), 0.2f);
    EXPECT_FLOAT_EQ(Shared<GraphicsQuality>().maxParticleStep, 0.03f);
    EXPECT_EQ(Logged("QualityPreset: FrameRate: [45] Quality:[Beautiful] DeviceTier:[Mid] QualityNum:[1]"), 1);
}

TEST_F(QualityTest, OnlyTheSceneryOfTheCurrentQualityIsSwitchedOn) {
    SceneObject& beautiful = NewObject("Beautiful");
    SceneObject& fantastic = NewObject("Fantastic");
    // Both start switched off, so whichever is on afterwards was turned on by the component.
    beautiful.SetActive(false);
    fantastic.SetActive(false);
    ApplyQualityPreset(DeviceTier::High);
    // The empty first entry must be passed over without losing the object behind it.
    Spawn<GameplayEnvironmentQuality>().environmentObjects = {{Quality::Beautiful, {beautiful}},
                                                              {Quality::Fantastic, {nullptr, fantastic}}};
    Frames();
    EXPECT_FALSE(beautiful.IsActive());
    EXPECT_TRUE(fantastic.IsActive());
}

TEST_F(QualityTest, ATimeOfDayTakesItsFirstLookAndASunBelowTheGroundIsRefused) {
    // DUSK appears twice, and the lookup must return the earlier one, at index 1. A time of day
    // with no look gives null.
    const LightData looks{
        {{.LightType = LightType::DAY}, {.LightType = LightType::DUSK}, {.LightType = LightType::DUSK}}};
    EXPECT_EQ(looks.GetLightProperties(LightType::DUSK), &looks.Lightings[1]);
    EXPECT_EQ(looks.GetLightProperties(LightType::NIGHT), nullptr);

    // The light would travel straight up, which puts the sun below the ground.
    const JsonValue json = JsonValue::Parse(R"({"SunDirection": [0, 1, 0]})", "night.json");
    EXPECT_THROW(FromJson<LightingProperties>(json).Check(json), DataError);
}

TEST_F(QualityTest, ASeasonSwapsItsOwnTexturesAndColoursOnlyWhereAsked) {
    const MaterialPtr grass = MakeMaterial({.color = colors::Green});
    const MaterialPtr snow = MakeMaterial({.texture = Texture::FromBitmap({1, 1}), .textureScale = Vec2(3)});
    const MaterialPtr leaves = MakeMaterial({.color = colors::Red});
    // Each pair names the material to change and the one to copy from. The trailing true asks for
    // the colour too, so only AUTUMN may alter the green.
    const LightDataTextures seasons{{{Weather::WINTER, {{grass, snow}}}, {Weather::AUTUMN, {{grass, leaves, true}}}}};

    seasons.SetMaterials(Weather::WINTER);
    EXPECT_EQ(grass->texture, snow->texture);
    EXPECT_EQ(grass->textureScale, Vec2(3));
    EXPECT_EQ(grass->color, colors::Green);
    seasons.SetMaterials(Weather::AUTUMN);
    EXPECT_EQ(grass->color, colors::Red);
}

TEST_F(QualityTest, AWorkerWalksAlongTheWorldsZAndStartsOverAtAnObstacle) {
    Scenes::Active().AddObject("Obstacle", {0, 0, 5}).Add<BoxCollider>();
    // Turned to face along x, so that walking along its own forward axis would miss the expected
    // z.
    SceneObject& worker = Scenes::Active().AddObject("Worker", Vec3(0), Euler(0, 90, 0));
    Scenes::Build([&] {
        // A kinematic body is not pushed by physics, and a trigger reports the obstacle without
        // being blocked by it.
        worker.Add<RigidBody>().SetKinematic(true);
        worker.Add<BoxCollider>().isTrigger = true;
    });
    worker.Add<ObjectMove>().timeToReachTarget = 2;
    worker.Add<WorkerMovementControl>().startPosition = Scenes::Active().AddObject("Start", {0, 0, -10});
    RunFor(1.5f);
    EXPECT_LT(glm::distance(worker.Position(), Vec3(0, 0, 3)), 0.1f);
    // The worker covers 3 units in 1.5 seconds, so it touches the obstacle near z 4 after about 2
    // seconds. It restarts at z -10 and has half a second left to reach about -9.
    RunFor(1);
    EXPECT_NEAR(worker.Position().z, -9, 0.2f);
}

}  // namespace
}  // namespace kd
