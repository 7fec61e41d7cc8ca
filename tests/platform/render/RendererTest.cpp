/*
 * Small scenes are drawn into an offscreen display and checked by the colour of single pixels, by
 * whole captured pictures, or by the renderer's counts of triangles and draw calls. The fixture
 * sets up the display, a camera and the shared quality settings; a test places shapes in the
 * active scene, and a world point is turned into a pixel by the camera's own projection. Looking
 * at a point draws the whole scene again, so a changed setting shows at the next look, and
 * statistics read afterwards belong to that latest draw. Time moves only when a test runs frames,
 * apart from drawing.
 */
#include "platform/device/Display.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Picture.h"
#include "platform/render/PostProcess.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticBatch.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldSprite.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

constexpr glm::ivec2 ScreenSize{160, 120};
constexpr Color Background = colors::Black;

// Compares by straight-line distance in RGB and leaves alpha out. A single channel may be off by
// just under 0.05, about 12 steps of 255, which absorbs rounding and slight filtering but still
// tells half from full brightness.
MATCHER_P(LooksLike, color, "") {
    const Vec3 seen = arg.Rgb();
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", seen.r, seen.g, seen.b);
    return glm::distance(seen, color.Rgb()) < 0.05f;
}

/// A square in the x-y plane that faces back along z.
MeshPtr Square(float size, Color color = colors::White) {
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    // The v axis runs down while y runs up: uv (0, 0) lands on x -0.5, y 0.5, the top left corner
    // as the camera sees it, so row 0 of a bitmap is the upper edge.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        data.vertices.push_back({Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * size, -WorldForward, uv, color});
    }
    return Mesh::FromData(data);
}

// Without light and fog, the pixel should show the material's colour itself, which lets tests
// compare with exact colours. An alpha below 1 does nothing for blending here; a test that wants
// glass sets the blend mode as well.
MaterialPtr Unlit(Color color = colors::White) {
    return MakeMaterial({.color = color, .shading = Shading::Unlit, .fog = 0});
}

/// A camera at the origin that looks along z at a black backdrop.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // The device reports the same size as the display, so that projected screen positions can
        // be used as indices into the captured bitmap.
        Shared<Device>().screenSize = ScreenSize;
        camera.backdrop = Backdrop::Color;
        quality.level = 1;  // no pass over the screen, which the statistics would count
    }
    // Members of this class are destroyed before the base class's, so without this the engine
    // would outlive the display it draws to.
    ~RendererTest() override { engine.reset(); }

    static MeshRenderer& Place(MeshPtr mesh, MaterialPtr material, Vec3 position, Quat rotation = NoRotation) {
        return Scenes::Active().AddObject("Shape", position, rotation).Add<MeshRenderer>(mesh, material);
    }

    // Draws without running a frame: no time passes, and objects change only through what the test
    // did beforehand.
    Bitmap Draw() {
        engine->Draw();
        return display.Capture();
    }
    // The point has to be in view of the camera as it stands now, since the pixel position is cut
    // to whole numbers but not clamped to the picture.
    Color SeenAt(Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        return Draw().At(int(pixel.x), int(pixel.y)).ToColor();
    }

    // Initialised in this order, and before the constructor's body: the display is there before
    // the camera is spawned.
    Display display{Display::Kind::Offscreen, ScreenSize};
    Camera& camera = Spawn<Camera>();
    GraphicsQuality& quality = Shared<GraphicsQuality>();
};

TEST_F(RendererTest, TexturesAreUprightAndUnmirroredAndFollowEdits) {
    Bitmap corners(16, 16, colors::Blue);
    // Fills the upper left quarter: i = 63 gives pixel (7, 7), the last one of the 8 by 8 block.
    for (int i = 0; i < 64; ++i) corners.At(i % 8, i / 8) = colors::Red;
    const MaterialPtr material = Unlit();
    material->texture = Texture::Lazy([&] { return corners; });
    Place(Square(4), material, {0, 0, 5});

    // On a square of size 4 this point has uv (0.25, 0.25), which is pixel (4, 4), in the middle
    // of the red quarter. The two checks of the projection come first, so that a mirrored
    // projection and a mirrored texture cannot cancel each other out.
    const Vec3 topLeft{-1, 1, 5};
    EXPECT_LT(camera.WorldToScreen(topLeft).x, ScreenSize.x / 2);
    EXPECT_LT(camera.WorldToScreen(topLeft).y, ScreenSize.y / 2);
    EXPECT_THAT(SeenAt(topLeft), LooksLike(colors::Red));
    EXPECT_THAT(SeenAt({1, 1, 5}), LooksLike(colors::Blue));
    EXPECT_THAT(SeenAt({-1, -1, 5}), LooksLike(colors::Blue));

    // The edit alone has to make the next draw use the new pixels; nothing else tells the renderer
    // about it.
    std::ranges::replace(material->texture->Edit().pixels, Color32(colors::Red), Color32(colors::Green));
    EXPECT_THAT(SeenAt(topLeft), LooksLike(colors::Green));
}

TEST_F(RendererTest, ManyNewTexturesAreAllPaintedAndOnesThatCannotBeAreDrawnPlainAndReportedOnce) {
    // Twelve squares in rows of four, each in a colour of its own.
    const auto placeOf = [](int i) {
        const int row = i / 4;
        return Vec3(float(i % 4) - 1.5f, float(row) - 1, 5);
    };
    std::vector<Color> colors;
    for (int i = 0; i < 12; ++i) {
        // Red takes 0, 0.5 or 1, green and blue 0 or 1, which makes twelve different colours: i =
        // 7 gives (0.5, 0, 1). A texture painted into the wrong place therefore shows up.
        const int green = i / 3 % 2, blue = i / 6;
        colors.push_back(Color(float(i % 3) / 2, float(green), float(blue), 1));
        const MaterialPtr material = Unlit();
        // The colour is copied into the painter, because it runs later and the vector may move its
        // elements as it grows.
        material->texture = Texture::Lazy([color = colors.back()] { return Bitmap(8, 8, color); });
        Place(Square(0.5f), material, placeOf(i));
    }
    const MaterialPtr broken = Unlit(colors::Yellow);
    broken->texture = Texture::Lazy([]() -> Bitmap { throw std::runtime_error("no paint"); });
    Place(Square(0.5f), broken, {0, 1.5f, 5});
    // The interface's textures are sent as they are drawn.
    const TexturePtr brokenPicture = Texture::Lazy([]() -> Bitmap { throw std::runtime_error("no paint"); });
    Shared<Renderer>().paintOverlay.Subscribe(*this, [&](Overlay& overlay) {
        overlay.AddRect(brokenPicture, {0, 0, 10, 10}, colors::Yellow);
    });

    // Fourteen draws follow, yet two faults are expected, one for each broken texture: a failed
    // painter must not report again at every draw.
    expectedFaults = 2;
    EXPECT_THAT(SeenAt({0, 1.5f, 5}), LooksLike(colors::Yellow)) << "plain, in its material's colour";
    EXPECT_THAT(Draw().At(5, 5).ToColor(), LooksLike(colors::Yellow));
    for (int i = 0; i < 12; ++i) {
        EXPECT_THAT(SeenAt(placeOf(i)), LooksLike(colors[i])) << "texture " << i;
    }
}

TEST_F(RendererTest, APictureOutOfSightLeavesTheDeviceUnlessResidentAndComesBackWhenDrawn) {
    struct Case {
        TextureOptions options;
        // A second run of the painter means that the pixels were given up and had to be made
        // again; one run means they were kept throughout.
        int paintsAfterAWhileOutOfSight;
    };
    for (const auto& [options, paints] : {Case{AlbumTexture, 2}, Case{IconTexture, 1}}) {
        int painted = 0;
        const MaterialPtr material = Unlit();
        material->texture = Texture::Lazy(
            [&] {
                ++painted;
                return Bitmap(4, 4, colors::Red);
            },
            options);
        MeshRenderer& square = Place(Square(4), material, {0, 0, 5});
        EXPECT_THAT(SeenAt({0, 0, 5}), LooksLike(colors::Red));

        // The hidden spell includes a draw without the square, so the renderer has a frame in
        // which the texture goes unused. Three seconds must be too short for it to be dropped, and
        // thirty, further down, long enough for the album options.
        square.Object().SetActive(false);
        RunFor(3);
        Draw();
        square.Object().SetActive(true);
        EXPECT_THAT(SeenAt({0, 0, 5}), LooksLike(colors::Red));
        EXPECT_EQ(painted, 1) << "a short while out of sight keeps it";

        square.Object().SetActive(false);
        RunFor(30);
        Draw();
        square.Object().SetActive(true);
        EXPECT_THAT(SeenAt({0, 0, 5}), LooksLike(colors::Red));
        EXPECT_EQ(painted, paints);
        square.Object().Destroy();
        // Destruction is completed by running a frame; otherwise the old square could still stand
        // where the next case puts its own.
        Frames();
    }
}

TEST_F(RendererTest, AFineTextureSeenFromAfarShowsTheMeanOfItsPixels) {
    // One size is a power of two, one is uneven, and one is narrow and odd, where halving 7 leaves
    // a remainder. Each has an even number of pixels, so red and blue are equally many: 7 by 130
    // gives 455 of each.
    for (const glm::ivec2 size : {glm::ivec2(64, 64), glm::ivec2(96, 40), glm::ivec2(7, 130)}) {
        SCOPED_TRACE(size.x);
        Bitmap checks(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) checks.At(x, y) = (x + y) % 2 ? colors::Red : colors::Blue;
        }
        auto& square = Place(Square(2), Unlit(), {0, 0, 60});
        square.material->texture = Texture::FromBitmap(checks);
        // The mean is that of the stored values, hence 0.5 and not a brighter mix. Picking single
        // pixels from the full-size image would give plain red or blue instead.
        EXPECT_THAT(SeenAt({0, 0, 60}), LooksLike(Color{0.5f, 0, 0.5f}));
        square.Object().Destroy();
        Frames();
    }
}

TEST_F(RendererTest, NearHidesFarAndGlassTintsWhatIsBehindIt) {
    const MaterialPtr glass = Unlit(colors::Blue.WithAlpha(0.5f));
    glass->blend = Blend::Alpha;
    // The glass is nearest of the three shapes that show but is placed first, so drawing in order
    // of placement would blend it with the empty backdrop rather than with the red square.
    Place(Square(1), glass, {0, 0, 3});
    Place(Square(1), Unlit(colors::Red), {0, 0, 5});
    Place(Square(1), Unlit(colors::Green), {0, 0, 7});
    // Turned by 180 degrees, it shows the camera its back and must not be drawn; if it were, it
    // would cover everything else with white.
    Place(Square(1), Unlit(colors::White), {0, 0, 2}, Euler(0, 180, 0));
    EXPECT_THAT(SeenAt({0, 0, 5}), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, ASpriteFadesAsItComesLevelWithTheEye) {
    auto& sprite = Spawn<WorldSprite>();
    sprite.nearFade = 6;
    // Off to the side, the last is further than 4 m from the eye: it is the depth that makes a thing large.
    for (const auto& [depth, brightness] : {std::pair{7.0f, 1.0f}, {5, 0.5f}, {4, 0}}) {
        const Vec3 position{2, 0, depth};
        sprite.Object().SetPosition(position);
        EXPECT_THAT(SeenAt(position), LooksLike(colors::White.Scaled(brightness))) << depth;
    }
}

TEST_F(RendererTest, DrawsOnlyWhatIsInViewInRangeAndOnTheCamerasLayers) {
    // The comma operator makes the draw happen before the statistics are read; the bitmap itself
    // is dropped.
    const auto triangles = [&] { return Draw(), Shared<Renderer>().Stats().triangles; };
    MeshRenderer& shape = Place(Square(1), Unlit(), {0, 0, 50});
    shape.castShadows = false;
    EXPECT_EQ(triangles(), 2);
    // The shape at 50 is beyond the far plane at 40, and being marked as horizon exempts it from
    // that limit.
    camera.farClip = 40;
    EXPECT_EQ(triangles(), 0);
    shape.horizon = true;
    EXPECT_EQ(triangles(), 2);
    camera.layers = {Layer{3}};
    EXPECT_EQ(triangles(), 0);
    shape.Object().layer = Layer{3};
    // At level 1 the shape at 50 is within its own draw distance of 80. Level 0 must leave it out,
    // so the quality level shortens that distance.
    shape.drawDistance = 80;
    EXPECT_EQ(triangles(), 2);
    quality.level = 0;
    EXPECT_EQ(triangles(), 0);
    // Now it is nearer but some 79 degrees off the view's axis, so it has to stay out for lying
    // beside the view.
    shape.Object().SetPosition({25, 0, 5});
    EXPECT_EQ(triangles(), 0);
}

TEST_F(RendererTest, BatchedPiecesShareADrawCallAndShowOneDetailLevel) {
    quality.shadows = ShadowMode::None;
    StaticBatch& batch = Spawn<StaticBatch>();
    const MaterialPtr material = Unlit();
    for (int i = 0; i < 5; ++i) {
        batch.Add({.mesh = Square(8, colors::Red),
                   .material = material,
                   .pose = PoseMatrix({5 + 8 * i, 0, 50}),
                   .details = {{60, Square(8, colors::Green)}}});
    }
    EXPECT_THAT(SeenAt({13, 0, 50}), LooksLike(colors::Red));
    EXPECT_EQ(Shared<Renderer>().Stats().drawCalls, 1);
    camera.Object().SetPosition({0, 0, -70});
    EXPECT_THAT(SeenAt({13, 0, 50}), LooksLike(colors::Green));
    // Five pieces of two triangles each: a piece shows its coarse mesh instead of the fine one,
    // not along with it, which would make 20.
    EXPECT_EQ(Shared<Renderer>().Stats().triangles, 10);
}

TEST_F(RendererTest, AWideBatchedPieceIsCutUpOnlyIfItIsFineEnoughToGainByIt) {
    quality.shadows = ShadowMode::None;
    const auto drawGround = [&](int tiles) {
        MeshData ground;
        const float size = 1500.0f / tiles;
        const MeshData tile = Square(size)->Data();
        for (int i = 0; i < tiles * tiles; ++i) {
            // Each tile brings four vertices of its own, so its indices are shifted by four for
            // each tile before it.
            for (const auto index : tile.indices) ground.indices.push_back(4 * i + index);
            for (Vertex vertex : tile.vertices) {
                // The tile with index tiles / 2 is centred on the origin. With 12 tiles of 125,
                // the offsets run from -6 to 5, so the ground surrounds the camera on every side.
                vertex.position += Vec3(i % tiles - tiles / 2, i / tiles - tiles / 2, 0) * size;
                ground.vertices.push_back(vertex);
            }
        }
        StaticBatch& batch = Spawn<StaticBatch>();
        batch.Add({Mesh::FromData(ground), Unlit(colors::Red), PoseMatrix({0, -2, 0}, Euler(90, 0, 0))});
        EXPECT_THAT(SeenAt({0, -2, 10}), LooksLike(colors::Red));
        // Keeps this ground out of the next call's draw. The statistics returned are still those
        // of the draw just made.
        batch.SetEnabled(false);
        return Shared<Renderer>().Stats();
    };
    // The coarse ground has 288 triangles, too few to be worth many draw calls. The fine one has
    // 28800, and fewer than half of them may be drawn, which takes cutting it up and skipping the
    // parts out of view.
    EXPECT_LE(drawGround(12).drawCalls, 4);
    EXPECT_LT(drawGround(120).triangles, 2 * 120 * 120 / 2);
}

TEST_F(RendererTest, ShadowsFallAlongTheSunAsFarAsTheQualityAllows) {
    // The light moves one unit along x for each unit it falls, so a caster at x = -1 and height 3
    // shades the ground around x = 2. The one at z = 3 is a renderer of its own, the one at z = -3
    // belongs to a static batch, and each is looked for separately below.
    Spawn<SceneEnvironment>().environment.sun.direction = {1, -1, 0};
    camera.Object().SetPose({0, 12, 0}, Euler(90, 0, 0));
    const Quat faceUp = Euler(90, 0, 0);
    const MaterialPtr matte = MakeMaterial({.color = colors::Grey});
    Place(Square(40), matte, Vec3(0), faceUp);
    Place(Square(2), matte, {-1, 3, 3}, faceUp);
    Spawn<StaticBatch>().Add({.mesh = Square(2), .material = matte, .pose = PoseMatrix({-1, 3, -3}, faceUp)});

    struct Case {
        int level;
        ShadowMode mode;
        bool moving, scenery;
    };
    for (const Case c : {Case{2, ShadowMode::Hard, true, true}, Case{2, ShadowMode::Soft, true, true},
                         Case{2, ShadowMode::None, false, false}, Case{1, ShadowMode::Hard, true, false},
                         Case{0, ShadowMode::Hard, false, false}}) {
        SCOPED_TRACE(fmt::format("level {}, mode {}", c.level, int(c.mode)));
        quality.level = c.level;
        quality.shadows = c.mode;
        const float sunlit = SeenAt({5, 0, 0}).r;
        // This point is clear of both shadows. Its brightness has to be the same in each case, so
        // that neither level nor shadow mode changes how lit ground looks.
        EXPECT_NEAR(sunlit, 0.55f, 0.05f);
        EXPECT_EQ(SeenAt({2, 0, 3}).r < sunlit - 0.1f, c.moving);
        EXPECT_EQ(SeenAt({2, 0, -3}).r < sunlit - 0.1f, c.scenery);
    }
}

TEST_F(RendererTest, FogMeetsTheSkyAtTheHorizon) {
    Spawn<SceneEnvironment>().environment.fog = {.color = colors::Yellow, .start = 10, .end = 100};
    camera.backdrop = Backdrop::Sky;
    // The helper's material ignores fog, so it is switched on again. At 100, where the fog ends,
    // nothing of the blue may be left.
    Place(Square(20), Unlit(colors::Blue), {0, 0, 100}).material->fog = 1;
    EXPECT_THAT(SeenAt({0, 0, 100}), LooksLike(colors::Yellow));
    // This point is beside the square and just under the horizon, so here it is the backdrop that
    // must take on the fog's colour. Higher up, in the next line, the sky has to keep its blue,
    // which yellow lacks.
    EXPECT_THAT(SeenAt({50, -1, 100}), LooksLike(colors::Yellow));
    EXPECT_GT(SeenAt({0, 50, 100}).b, 0.6f);
}

TEST_F(RendererTest, SkinFollowsItsBone) {
    const MeshPtr mesh = Square(1);
    // All four corners hang on bone 1, the limb. Had they followed bone 0, the square would stay
    // put when the limb turns.
    mesh->Edit().skin.assign(4, {.bones = {1}});
    SceneObject& body = Scenes::Active().AddObject("Body", {0, 0, 5});
    SceneObject& limb = body.AddChild("Limb", {0, -1, 0});
    body.Add<SkinnedMeshRenderer>(mesh, Unlit(colors::Red)).poseBones = [&](std::vector<Mat4>& bones) {
        // The shift by (0, 1, 0) undoes the limb's offset of -1, so at rest the square sits at the
        // body. After a turn of -90 degrees the same shift points along x, which carries the
        // square's centre to (1, -1, 5).
        bones = {body.WorldMatrix(), limb.WorldMatrix() * PoseMatrix({0, 1, 0})};
    };
    EXPECT_THAT(SeenAt({0, 0, 5}), LooksLike(colors::Red));
    limb.SetLocalEulerAngles({0, 0, -90});
    EXPECT_THAT(SeenAt({0, 0, 5}), LooksLike(Background));
    EXPECT_THAT(SeenAt({1, -1, 5}), LooksLike(colors::Red));
}

TEST_F(RendererTest, EffectsLeftInUndrawnFramesShowUntilTheyExpire) {
    ParticleSystem& smoke = Spawn<ParticleSystem>([](ParticleSystem& p) {
        p.Object().SetPose({-2, 0, 5}, Euler(0, 90, 0));
        p.startColor = colors::Red;
        p.startSpeed = 4;
        p.startSize = 1;
        p.emissionRate = 100;
    });
    TrailRenderer& trail = Spawn<TrailRenderer>([](TrailRenderer& t) {
        t.color = colors::Green;
        t.flat = false;
        t.width = 0.5f;
    });
    // Thirty frames make half a second in which nothing is drawn. At 100 a second that is 50
    // particles before the density factor; the oldest has flown 4 * 0.5 = 2 units, from x = -2 to
    // about 0, so x = 2 is still empty.
    for (int frame = 0; frame < 30; ++frame) {
        trail.Object().SetPosition({0.1f * frame, 2, 5});
        Frames();
    }
    EXPECT_NEAR(smoke.ParticleCount(), 50 * quality.Level().particleDensity, 2);
    EXPECT_GT(SeenAt({-1, 0, 5}).r, 0.8f);
    EXPECT_THAT(SeenAt({2, 0, 5}), LooksLike(Background));
    EXPECT_GT(SeenAt({2, 2, 5}).g, 0.8f);

    smoke.Stop();
    trail.emitting = false;
    // The wait has to outlast the particles and the trail already there, as stopping ends only the
    // supply of new ones.
    RunFor(2.1f);
    Draw();
    EXPECT_EQ(Shared<Renderer>().Stats().triangles, 0);
}

TEST_F(RendererTest, TheOverlayShowsTargetsAndPicturesUprightAndClipped) {
    const Template redOnTop = [](SceneObject& model) {
        model.AddChild("Top", {0, 5, 5}).Add<MeshRenderer>(Square(10), Unlit(colors::Red));
    };
    const TexturePtr picture =
        Texture::FromPicture({.size = {16, 16}, .model = redOnTop, .eye = Vec3(0), .lookAt = WorldForward});
    // On layer 3 the model is hidden from the main camera but not from the map's, so red in the
    // main view could only come from the overlay or from a model left behind by the picture.
    Instantiate(redOnTop).SetLayerRecursively(Layer{3});
    camera.layers = {Layer::Default};
    camera.backgroundColor = colors::Blue;
    Camera& map = Spawn<Camera>();
    map.target = Texture::Target({16, 16});
    map.orthographic = true;
    map.backgroundColor = colors::Green;
    Shared<Renderer>().paintOverlay.Subscribe(*this, [&](Overlay& overlay) {
        overlay.AddRect(map.target, {0, 0, 40, 40});
        overlay.AddRect(picture, {40, 0, 40, 40});
        // The clip applies to what is added after it: the last rectangle is 40 high, but only its
        // upper 20 rows show. That is why y = 10 is tinted and y = 30 is not.
        overlay.SetClip(Rect{80, 0, 40, 20});
        overlay.AddRect(nullptr, {80, 0, 40, 40}, colors::Red.WithAlpha(0.5f));
    });

    const Bitmap screen = Draw();
    EXPECT_THAT(screen.At(20, 10).ToColor(), LooksLike(colors::Red));
    EXPECT_THAT(screen.At(20, 30).ToColor(), LooksLike(colors::Green));
    EXPECT_THAT(screen.At(60, 10).ToColor(), LooksLike(colors::Red));
    // The lower half of the picture holds no model and lets the blue backdrop through, while the
    // map's target fills its lower half with its own green.
    EXPECT_THAT(screen.At(60, 30).ToColor(), LooksLike(colors::Blue));
    EXPECT_THAT(screen.At(100, 10).ToColor(), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(screen.At(100, 30).ToColor(), LooksLike(colors::Blue));
    EXPECT_THAT(screen.At(80, 45).ToColor(), LooksLike(colors::Blue)) << "the photographed model is in the scene";
}

TEST_F(RendererTest, PlainShapesShareTheCallOfATextureWithAWhitePoint) {
    // Green on the left, with white in the top right corner only.
    Bitmap pixels(8, 8, colors::Clear);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) pixels.At(x, y) = colors::Green;
    }
    pixels.At(6, 1) = colors::White;
    // The white point is the centre of pixel (6, 1): 6.5 / 8 and 1.5 / 8. Shapes without a texture
    // can sample it to get pure white and so stay in the page's batch. Mipmaps are off, as they
    // would mix that pixel with its clear neighbours.
    const TexturePtr page = Texture::FromBitmap(pixels, {.mipmaps = false, .whitePoint = Vec2(6.5f, 1.5f) / 8.0f});
    const TexturePtr plainTexture = Texture::FromBitmap(pixels, FlatTexture);
    Overlay* drawn = nullptr;
    Shared<Renderer>().paintOverlay.Subscribe(*this, [&](Overlay& overlay) {
        overlay.AddRect(nullptr, {0, 0, 40, 40}, colors::Red);
        overlay.AddRect(page, {40, 0, 40, 40}, colors::White, {0, 0, 0.5f, 1});
        overlay.AddRect(nullptr, {80, 0, 40, 40}, colors::Red.WithAlpha(0.5f));
        // This texture has no white point, so it needs a batch of its own, and the blue shape
        // after it cannot join. The first red shape, though added before the page, must share the
        // page's batch.
        overlay.AddRect(plainTexture, {120, 0, 40, 40});
        overlay.AddRect(nullptr, {0, 60, 40, 40}, colors::Blue);
        drawn = &overlay;
    });

    const Bitmap screen = Draw();
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->Batches().size(), 3u) << "the two first plain shapes join the page, the last one does not";
    EXPECT_EQ(drawn->Batches()[0].texture, page);
    EXPECT_EQ(drawn->Batches()[2].texture, nullptr);
    EXPECT_THAT(screen.At(20, 20).ToColor(), LooksLike(colors::Red));
    EXPECT_THAT(screen.At(60, 20).ToColor(), LooksLike(colors::Green));
    EXPECT_THAT(screen.At(100, 20).ToColor(), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(screen.At(130, 20).ToColor(), LooksLike(colors::Green));
    EXPECT_THAT(screen.At(20, 80).ToColor(), LooksLike(colors::Blue));
}

TEST_F(RendererTest, GradingLooksTheSameWhetherShadersOrAPassOverTheScreenDoIt) {
    Place(Square(3), Unlit(Color(0.8f, 0.3f, 0.2f)), {0, 0, 6});
    Place(Square(100), Unlit(Color(0.2f, 0.4f, 0.6f)), {0, 0, 30});
    Place(Square(2),
          MakeMaterial(
              {.color = colors::White.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Alpha, .fog = 0}),
          {-1, 0, 5});
    PostProfile& profile = Spawn<PostProcessVolume>().profile;
    profile = {.exposure = 1.2f, .contrast = 1.3f, .saturation = 0.4f, .tint = Color(1, 0.9f, 0.8f), .vignette = 0.6f};

    // The same scene and profile go through three ways of grading. Glass is the hard case: a
    // shader grades it before it is blended, a pass only after.
    quality.level = 1;  // each shader grades
    const Bitmap inShaders = Draw();
    quality.level = 2;  // the pass that smooths edges grades
    const Bitmap afterwards = Draw();
    // Enough to bring in the softening pass, but too little for its glow to be noticed in the
    // comparison.
    profile.bloom = 0.001f;  // the pass that softens grades
    const Bitmap softened = Draw();
    // An empty profile gives the counter-check: if the grading did nothing, the three pictures
    // would agree as well.
    profile = {};
    const Bitmap ungraded = Draw();

    // Inside the shapes, a corner of the screen and the glass over both squares.
    for (const glm::ivec2 pixel : {glm::ivec2(80, 60), glm::ivec2(4, 4), glm::ivec2(70, 60), glm::ivec2(100, 30)}) {
        SCOPED_TRACE(fmt::format("pixel {} {}", pixel.x, pixel.y));
        EXPECT_THAT(afterwards.At(pixel.x, pixel.y).ToColor(), LooksLike(inShaders.At(pixel.x, pixel.y).ToColor()));
        EXPECT_THAT(softened.At(pixel.x, pixel.y).ToColor(), LooksLike(inShaders.At(pixel.x, pixel.y).ToColor()));
        EXPECT_THAT(ungraded.At(pixel.x, pixel.y).ToColor(),
                    testing::Not(LooksLike(inShaders.At(pixel.x, pixel.y).ToColor())));
    }
}

TEST_F(RendererTest, SmoothingBringsAStairSteppedEdgeTowardsWhatTheShapeCovers) {
    // A pale square, turned so that two of its sides are nearly level and two nearly upright, over a dark ground.
    Place(Square(100), Unlit(Color(0.1f, 0.1f, 0.3f)), {0, 0, 30});
    Place(Square(3), Unlit(Color(0.9f, 0.8f, 0.6f)), {0, 0, 6}, Euler(0, 0, 12));
    // Adds up the differences in red and green over the whole picture; blue is not counted.
    const auto distance = [](const Bitmap& a, const Bitmap& b) {
        long total = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            total += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g);
        }
        return total;
    };
    const Bitmap stepped = Draw();
    quality.level = 2;
    const Bitmap smoothed = Draw();
    quality.level = 1;
    // Here the edge is smoothed by how much of each pixel the shape covers, with no pass over the
    // screen, which makes it the reference for the other two pictures.
    quality.antiAliasing = 1;
    const Bitmap covered = Draw();

    // The pass has to remove more than a quarter of the error: if the stepped picture is off by
    // 4000, the smoothed one must be below 3000.
    EXPECT_LT(distance(smoothed, covered), distance(stepped, covered) * 3 / 4);
    // Inside the square and out on the ground, nothing changes.
    for (const glm::ivec2 pixel : {glm::ivec2(ScreenSize / 2), glm::ivec2(4, 4)}) {
        EXPECT_EQ(smoothed.At(pixel.x, pixel.y), stepped.At(pixel.x, pixel.y));
    }
}

TEST_F(RendererTest, SmoothingAPictureOfAnotherSizeLeavesGentleShadingAsAPlainCopyWould) {
    // Ramps up and down across the screen, too gentle for an edge, drawn at half the screen's size.
    Bitmap ramp(2, 1);
    ramp.At(0, 0) = colors::Black;
    ramp.At(1, 0) = colors::White;
    const TexturePtr texture = Texture::FromBitmap(ramp);
    // Two pixels repeated four times over the square give soft ramps between black and white
    // through filtering.
    Place(Square(100), MakeMaterial({.texture = texture, .textureScale = Vec2(4), .shading = Shading::Unlit, .fog = 0}),
          {0, 0, 30});
    quality.resolutionFactor = 0.5f;
    const Bitmap copied = Draw();
    quality.level = 2;
    const Bitmap smoothed = Draw();

    int most = 0;
    // The outer ten pixels are left out, so the treatment of the screen's border does not count.
    // Red alone is compared because the ramps are grey.
    for (int y = 10; y < ScreenSize.y - 10; ++y) {
        for (int x = 10; x < ScreenSize.x - 10; ++x) {
            most = std::max(most, std::abs(int(smoothed.At(x, y).r) - int(copied.At(x, y).r)));
        }
    }
    EXPECT_LE(most, 2);
}

TEST_F(RendererTest, EverySettingChangesThePictureAndNoneWrecksIt) {
    Bitmap speckles(64, 64);
    Random random;
    for (Color32& pixel : speckles.pixels) pixel = colors::White.Scaled(random.Value());
    const MaterialPtr ground = MakeMaterial({.texture = Texture::FromBitmap(speckles), .textureScale = Vec2(4)});
    Place(Square(40), ground, {0, -2, 10}, Euler(90, 0, 0));
    Place(Square(2), Unlit(colors::Red), {0, 0, 6}, Euler(40, 0, 20));
    PostProfile& profile = Spawn<PostProcessVolume>().profile;
    // Replaces the fixture's level with the defaults, which are the starting point of each change
    // below.
    quality = {};
    const Bitmap plain = Draw();

    // Each value has to differ from the default of its setting. A default changed to one of these
    // values would leave the picture as it was and fail that row.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"anti-aliasing", [&] { quality.antiAliasing = 1; }},
        {"level", [&] { quality.level = 1; }},
        {"anisotropy", [&] { quality.anisotropicFiltering = true; }},
        {"mip limit", [&] { quality.textureMipLimit = 2; }},
        {"shadow resolution", [&] { quality.shadowResolution = 0; }},
        {"shadow distance", [&] { quality.shadowDistance = 4; }},
        {"lower resolution", [&] { quality.resolutionFactor = 0.5f; }},
        {"higher resolution", [&] { quality.resolutionFactor = 1; }},
        {"vignette", [&] { profile.vignette = 0.5f; }},
        {"bloom", [&] { profile.bloom = 0.3f; }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        quality = {};
        profile = {};
        // Going back to the defaults must bring back the first picture pixel for pixel, so no
        // change may leave a trace in the renderer for the next one.
        EXPECT_TRUE(Draw().pixels == plain.pixels);
        change();
        EXPECT_FALSE(Draw().pixels == plain.pixels);
        EXPECT_THAT(SeenAt({0, 0, 6}), LooksLike(colors::Red));
    }
}

}  // namespace
}  // namespace kd
