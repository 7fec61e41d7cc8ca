/*
 * Plays the intro that cuts between track cameras before a race, and checks its length, choice of
 * shots, fades, skipping and announcer line. Begin builds the camera groups and the rig and then
 * raises the start event. Watch runs frames until the end event and records which cameras filled
 * the screen. The fixture's subscriptions count the endings and write the fades down as a string,
 * so settings a test needs must be made before Begin.
 */
#include <set>

#include "menus/widgets/FadeHandler.h"
#include "platform/audio/EventEmitter.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "presentation/audio/Sound_Events.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "race/GameObjectives.h"
#include "race/SpawnPositionReference.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using ::testing::ElementsAre;

/// A rig and groups of two cameras, named by group and take: "A0", "A1", "B0" and so on.
class CinematicCameraSystemTest : public WidgetTest<> {
protected:
    CinematicCameraSystemTest() {
        Shared<OnCutSceneEnded>().GameEvent.Subscribe(*this, [this] { ++endings; });
        // The last flag wins over reveal, so the closing fade is written as '!' whichever way it
        // goes.
        CinematicCameraSystem::FadeScreenTrigger.Subscribe(
            *this, [this](bool reveal, bool last) { fades += last ? '!' : (reveal ? '-' : '+'); });
    }

    void Begin(int opponents, int groups = 6) {
        gameplay.NumberOfOpponents = opponents;
        auto& grid = Spawn<SpawnPositionReference>();
        for (int i = 0; i < groups; ++i) {
            const char group = char('A' + i);
            auto& takes = grid.CameraCollection.emplace_back().LocalCameras;
            for (const char take : {'0', '1'}) {
                // Left inactive so that a take can fill the screen only when the intro turns it
                // on.
                takes.emplace_back(grid.Object().AddChild({group, take}).Add<Camera>().Object())->SetActive(false);
            }
        }
        intro = Spawn<CinematicCameraSystem>([&](CinematicCameraSystem& system) {
            system.spawnPositionReference = grid;
            system.Object().AddChild("default").Add<Camera>();
            system.Object().Add<EventEmitter>();
        });
        // Gives the rig a frame before the start event is raised.
        Frames();
        Shared<OnCutSceneStarted>().InvokeEvent(nullptr);
    }

    /// Plays to the end, and returns the cameras that filled the screen. Some camera must, in every frame until then.
    std::vector<std::string> Watch() {
        std::vector<std::string> shown;
        int blank = 0;
        // Runs as the stop condition, so it sees each frame. A camera is noted only when it
        // differs from the last one, and a cut is recorded from the second camera on, so four
        // cameras give three cuts.
        const auto note = [&] {
            const Camera* camera = Camera::Main();
            if (!camera && endings == 0) ++blank;
            if (camera && (shown.empty() || shown.back() != camera->Object().name)) {
                shown.push_back(camera->Object().name);
                if (shown.size() > 1) cutsSeenThrough.push_back(1 - fade.color.a);
            }
            return endings > 0;
        };
        EXPECT_TRUE(RunUntil(note, 20));
        EXPECT_EQ(blank, 0) << "frames with no camera";
        return shown;
    }

    GameplayData& gameplay = Shared<GameplayData>();
    // A reference must be bound at once, so the image is built by a lambda called on the spot.
    // Watch reads its alpha, where 0.97 means 0.03 of the scene shows through.
    Image& fade = [this]() -> Image& {
        auto& image = Put<Image>({0, 0, 1280, 720});
        image.Object().Add<FadeHandler>();
        return image;
    }();
    /// How clear the screen was at each cut from one camera to the next.
    std::vector<float> cutsSeenThrough;
    Ref<CinematicCameraSystem> intro;
    int endings = 0;
    std::string fades;  // + covers, - reveals, ! is the last
};

TEST_F(CinematicCameraSystemTest, ThreeShotsBetweenFadesTakeUnderNineRealSeconds) {
    // Game time stands still, so the shots and fades can only advance in real time.
    Time::SetScale(0);
    gameplay.qualitySetting.CurrentQuality = Quality::Low;
    Begin(5);
    // The default camera and three shots. Each shot has one cover and one reveal in the fade
    // string.
    EXPECT_EQ(Watch().size(), 4u);
    EXPECT_NEAR(Time::RealNow(), 8.74, 0.15);
    EXPECT_EQ(fades, "+-+-+-!");
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(intro->Cameras.front()->Get<Camera>().farClip, 500);
}

TEST_F(CinematicCameraSystemTest, EachCutIsMadeBehindACoveredScreenThatThenClears) {
    Begin(5);
    EXPECT_EQ(Watch().size(), 4u);
    EXPECT_THAT(cutsSeenThrough, testing::Each(testing::Le(0.03f)));
}

TEST_F(CinematicCameraSystemTest, ALoneRiderSeesTheFirstGroupInOrder) {
    Begin(0);
    EXPECT_THAT(Watch(), ElementsAre("default", "A0", "A1"));
}

TEST_F(CinematicCameraSystemTest, AFullGridIsSeenFromFiveDifferentGroups) {
    Begin(6);
    std::set<char> groups;
    for (const std::string& name : Watch()) groups.insert(name.front());
    // Groups are told apart by the first letter of a name. The extra one is the 'd' of the default
    // camera.
    EXPECT_EQ(groups.size(), 1u + 5);
}

TEST_F(CinematicCameraSystemTest, TooFewGroupsShortenTheIntro) {
    // Eleven opponents but two groups, so only two shots follow the default camera.
    Begin(11, 2);
    EXPECT_EQ(Watch().size(), 1u + 2);
}

TEST_F(CinematicCameraSystemTest, SkippingInAFadeEndsItOnceHoweverOftenItIsAskedFor) {
    Begin(3);
    // Stops right after the second cover has been requested, while that fade is under way.
    ASSERT_TRUE(RunUntil([&] { return fades == "+-+"; }, 5));
    intro->SkipCinematic();
    intro->SkipCinematic();
    RunFor(0.15f);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Camera::Main(), nullptr);
    intro->SkipCinematic();
    // Long enough for the rest of the intro to have played, had the skip left it running.
    RunFor(10);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(fades, "+-+!");
}

TEST_F(CinematicCameraSystemTest, TheTutorialHasNoIntro) {
    gameplay.IsTutorial = true;
    Begin(3);
    EXPECT_EQ(endings, 1);
    // The intro ends on the start event itself and switches its object off, without a single fade.
    EXPECT_FALSE(intro->Object().IsActive());
    RunFor(10);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(fades, "");
}

TEST_F(CinematicCameraSystemTest, TheAnnouncerNamesTheCircuitUnlessItIsAKnockoutOrADuel) {
    const Sound_Events& lines = Shared<Sound_Events>();
    gameplay.CurrentTrack = 3;
    const std::pair<ObjectiveType, EventReference> cases[] = {
        {ObjectiveType::PositionRace, lines.CinematicVoiceOver[3]},
        {ObjectiveType::KnockoutRace, lines.KnockoutVoiceOver},
        {ObjectiveType::DuelRace, lines.PlayerVsPlayerVoiceOver}};
    for (const auto& [type, line] : cases) {
        const auto objective = std::make_shared<LevelObjective>();
        objective->levelObjective.Type = type;
        Shared<GameObjectives>().ActiveObjectives = {objective};
        Begin(1);
        Frames(2);
        EXPECT_EQ(intro->announcerEmitter->event, line);
    }
}

}  // namespace
}  // namespace kd
