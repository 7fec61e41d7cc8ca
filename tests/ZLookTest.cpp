/*
 * Draws bikes, riders, the showroom, menu pictures and a short ride offscreen, and saves each view
 * as a PNG under /tmp/models. The tests assert nothing, so a pass means only that the code ran;
 * the result is in the pictures and the printed figures. Two fixtures share the pattern: place the
 * camera, draw, capture, save and count up. The count starts at zero in each test, and a different
 * letter in front of it keeps the tests from overwriting one another's files.
 */
#include "content/models/BikeSculptor.h"
#include "content/models/RiderAnimations.h"
#include "content/models/RiderMesh.h"
#include "content/models/RiderModel.h"
#include "platform/animation/Animator.h"
#include "platform/device/Display.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"
namespace kd {
class ZLook : public EngineTest {
protected:
    ZLook() {
        Shared<Device>().screenSize = {996, 560};
        camera.fieldOfView = 24;
        camera.backdrop = Backdrop::Color;
        camera.backgroundColor = Color::Hex(0x8a929c);
    }
    // The display belongs to this class and is destroyed before the members of the base, so the
    // engine is ended here, while the display still exists.
    ~ZLook() override { engine.reset(); }
    Display display{Display::Kind::Offscreen, {996, 560}};
    Camera& camera = Spawn<Camera>();
    int n = 0;
    // Places the camera at `eye`, turns it to `at` and saves one frame. The first call with "b"
    // writes b00.png, the next b01.png.
    void Shot(const char* p, Vec3 eye, Vec3 at = {0, .75f, 0}) {
        camera.Object().SetPosition(eye);
        camera.Object().LookAt(at);
        engine->Draw();
        display.Capture().SavePng(fmt::format("/tmp/models/{}{:02}.png", p, n++));
    }
};
TEST_F(ZLook, Bikes) {
    for (int i : {0, 6, 10, 15, 20}) {
        auto& o = Instantiate(BikePreview(i));
        Shot("b", {4.6f, 1.0f, 0.05f}, {0, .68f, 0.05f});
        Shot("b", {-2.9f, 1.5f, 3.3f}, {0, .66f, 0.1f});
        Shot("b", {2.4f, 2.0f, -3.6f}, {0, .66f, 0});
        // The bikes all stand in the same place, so each is hidden before the next is built.
        o.SetActive(false);
        // Prints the triangles at each of the four levels of detail; three indices make one
        // triangle.
        for (int d = 0; d < 4; ++d)
            printf("%zu ", BikeSculptor(BikeDesign::Of(i), Detail(d)).Whole().indices.size() / 3);
        puts("");
    }
    for (int d = 0; d < 4; ++d) printf("%zu ", SculptRider(Detail(d)).indices.size() / 3);
}
TEST_F(ZLook, Riders) {
    // Both are filled inside the builder below and used after it, to reach the animator and the
    // body.
    BikeModel b;
    RiderModel r;
    auto& o = Instantiate([&](SceneObject& root) {
        b = BuildBikeModel(root, 11, ModelUse::Player);
        r = BuildRiderModel(b.frame->AddChild("r"), ModelUse::Player, riderAnimations::Riding());
    });
    auto& a = r.root->Get<Animator>();
    for (auto s : {"Idle", "InSpeedCont", "RightTurn"}) {
        a.Play(s, s[0] == 'R' ? 3 : 0);
        Vec3 at{0, .88f, 0};
        // Only "RightTurn" begins with R. It rolls the body by 48 degrees and moves the aim
        // sideways and down to follow the lean. As the last pose in the list, it needs no step to
        // set the body upright again.
        if (s[0] == 'R') {
            b.mainBody->SetLocalEulerAngles({0, 0, -48});
            at = {.6f, .6f, 0};
        }
        Shot("r", {5.2f, 1.2f, 0}, at);
        Shot("r", {-1.9f, 1.3f, 4.6f}, at);
        Shot("r", {at.x, 2.2f, -5.f}, at);
    }
    o.SetActive(false);
    // The new model replaces `r`, so the animator used for the walk is the showroom rider's and
    // not the hidden one's.
    Instantiate(
        [&](SceneObject& root) { r = BuildRiderModel(root, ModelUse::Showroom, riderAnimations::InTheMenu()); });
    Shot("r", {1.5f, 1.3f, 4.8f}, {0, 1, 0});
    Shot("r", {-1.f, 1.7f, 2.f}, {0, 1.55f, 0});
    r.root->Get<Animator>().Play("HumanoidWalk", 0.05f);
    Shot("r", {3.5f, 1.3f, -3.8f}, {0, 1, 0});
}
}  // namespace kd
#include "content/models/ModelPictures.h"
#include "content/models/Showroom.h"
#include "platform/render/Overlay.h"
#include "platform/render/VirtualCamera.h"
namespace kd {
TEST_F(ZLook, Room) {
    // The views come from the showroom's own cameras, so the fixture's is turned off.
    camera.SetEnabled(false);
    Showroom s;
    Scenes::Build([&] { s = BuildShowroom(Scenes::Active()); });
    Instantiate(BikePreview(0), s.bikePosition, Euler(s.bikeAngles));
    auto& r =
        Instantiate([&](SceneObject& root) { BuildRiderModel(root, ModelUse::Showroom, riderAnimations::InTheMenu()); },
                    s.riderPosition, Euler(s.riderAngles));
    for (auto* c : {s.menuCamera, s.modeSelectionCamera, s.garageCamera, s.ridersCamera}) {
        c->Object().SetActive(true);
        // The rider moves to the second target for the garage view and is still there for the
        // riders' view after it.
        if (c == s.garageCamera) r.SetPosition(s.secondTarget->Position());
        // Gives the scene 1.2 seconds to respond to the camera just switched on; the earlier
        // cameras stay on.
        RunFor(1.2f);
        engine->Draw();
        display.Capture().SavePng(fmt::format("/tmp/models/s{:02}.png", n++));
    }
}
}  // namespace kd
#include <ctime>
namespace kd {
TEST_F(ZLook, Pics) {
    camera.backgroundColor = Color::Hex(0x2a3552);
    Shared<Renderer>().paintOverlay.Subscribe(*this, [&](Overlay& o) {
        // Shot raises `n` only after drawing, so the first frame shows the bikes and the second
        // the riders and trophies. Bike 7 falls in column 2 of row 1, at x 398 and y 112.
        if (n == 0)
            for (int i = 0; i < 25; ++i) o.AddRect(BikePicture(i), {i % 5 * 199.f, i / 5 * 112.f, 179, 112});
        else {
            for (int i = 0; i < 10; ++i) o.AddRect(RiderPicture(i), {i % 5 * 199.f, i / 5 * 185.f, 180, 180});
            for (int i = 0; i < 5; ++i) o.AddRect(TrophyPicture(CategoryClass(i + 1)), {i * 199.f, 375, 180, 180});
        }
    });
    auto t = clock();
    Shot("p", {0, 0, 5});
    // clock() counts processor time, in millionths of a second on POSIX systems, so dividing by
    // 1000 gives milliseconds. The figure includes saving the PNG.
    printf("cpu %ld ms\n", (clock() - t) / 1000);
    t = clock();
    Shot("p", {0, 0, 5});
    printf("cpu %ld ms\n", (clock() - t) / 1000);
}
TEST_F(ZLook, Poses) {
    Instantiate([&](SceneObject& root) {
        for (int i = 0; i < 7; ++i) {
            // Seven bikes in a row, from x 3.9 down to -3.9, with every third design from 0 to 18.
            auto b =
                BuildBikeModel(root.AddChild("x", {(3 - i) * 1.3f, 0, 0}, Euler(0, -25, 0)), i * 3, ModelUse::Opponent);
            auto r = BuildRiderModel(b.frame->AddChild("r"), ModelUse::Opponent, riderAnimations::OnTheGrid());
            r.root->Get<Animator>().Play(std::to_string(i + 1), 0.3f);
            // Each rider gets a material of its own first, so that setting the texture does not
            // change the others.
            r.mesh->material = MakeMaterial(*r.mesh->material);
            r.mesh->material->texture = RiderSkinTexture(i + 1);
        }
        int i = 0;
        for (auto s : {"Champion", "Champion", "RunnerUp", "Third"}) {
            // The podium riders stand 100 units up, clear of the bikes, and have a shot of their
            // own.
            auto r = BuildRiderModel(root.AddChild("r", {(1.5f - i) * 1.3f, 100, 0}), ModelUse::Showroom,
                                     riderAnimations::OnThePodium());
            // "Champion" is listed twice to show two moments of it, 0.12 for the first rider and
            // 0.37 for the second.
            r.root->Get<Animator>().Play(s, i ? 0.37f : 0.12f);
            ++i;
        }
    });
    camera.fieldOfView = 36;
    Shot("q", {0, 2, 8.5f}, {0, 1, 0});
    Shot("q", {0, 101.5f, 5}, {0, 101.1f, 0});
    // The field of view narrows as the camera backs away, 16 at about 17 units and 6.5 at about
    // 45, so the row keeps nearly the same size in the picture.
    camera.fieldOfView = 16;
    Shot("q", {0, 4, -17}, {0, 1, 0});
    camera.fieldOfView = 6.5;
    Shot("q", {0, 6, -45}, {0, 1, 0});
}
}  // namespace kd
#include "bike/BikeRagdollHandler.h"
#include "content/models/MeshBuilder.h"
#include "foundation/Channels.h"
#include "support/BikeTest.h"
namespace kd {
// The riding counterpart of ZLook: its camera is placed relative to a moving object.
class ZRide : public BikeTest {
protected:
    ZRide() {
        Shared<Device>().screenSize = {660, 460};
        camera.fieldOfView = 36;
        camera.nearClip = 0.05f;
    }
    ~ZRide() override { engine.reset(); }
    Display display{Display::Kind::Offscreen, {660, 460}};
    Camera& camera = Spawn<Camera>();
    int n = 0;
    void Save() {
        engine->Draw();
        display.Capture().SavePng(fmt::format("/tmp/models/e{:02}.png", n++));
    }
    void Shot(SceneObject& o, Vec3 eye = {0, 1.4f, -5.5f}) {
        // Only the heading turns the offset, so the camera stays behind the bike in a bend but
        // does not tilt with its lean.
        camera.Object().SetPosition(o.Position() + Euler(0, o.EulerAngles().y, 0) * eye);
        camera.Object().LookAt(o.Position());
        Save();
    }
};
TEST_F(ZRide, Go) {
    MeshBuilder m;
    m.Paint(Color::Hex(0x4a4c52));
    // Lays 40 by 40 squares of 50 units, which cover -1000 to 1000 on both axes.
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z) {
            auto p = m.At({x * 50.f, 0, z * 50.f});
            m.Quad({0, 0, 50}, {50, 0, 50}, {50, 0, 0}, {0, 0, 0});
        }
    ground->Add<MeshRenderer>(Mesh::FromData(m.Take()), MakeMaterial());
    auto& b = PlayerBike();
    auto& o = b.Object();
    // The test raises this event itself, before it rides off.
    Shared<OnCutSceneEnded>().InvokeEvent();
    RunFor(2);
    Shot(o, {1.5f, 1, -5});
    AccelerateTo(b, 100);
    Shot(o);
    Press(Key::Right);
    RunFor(2);
    Shot(o);
    Shot(o, {4, 0.3f, 3});
    camera.fieldOfView = 65;
    // No time runs between these views, so all three show the same moment of the turn, each from
    // one of the bike's own camera points.
    for (int i : {1, 2, 4}) {
        auto& s = *b.bikeSetting.cameraSwitchView[i];
        camera.Object().SetPose(s.Position(), s.Rotation());
        Save();
    }
    camera.fieldOfView = 36;
    Release(Key::Right);
    RunFor(1);
    b.ApplyManualShift();
    RunFor(0.6f);
    Shot(o);
    Shot(o, {5, 0.3f, -2});
    RunFor(3);
    // The tag is changed under the moving bike, and a second passes before the shot so that any
    // effect can show. It goes back to "street" before the braking.
    ground->tag = "sand";
    RunFor(1);
    Shot(o);
    ground->tag = "street";
    Release(Key::Up);
    Press(Key::Down);
    RunFor(0.4f);
    Shot(o);
    Release(Key::Down);
    b.BikeRagdollHandler->CrashBike();
    RunFor(1.0f);
    // Follows a part of the rider instead of the bike, since the two can separate in a crash.
    Shot(b.bikeSetting.bikerMan->Child(1), {3, 1.5f, -4});
}
}  // namespace kd
