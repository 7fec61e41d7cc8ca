/*
 * Feeds raw touch and key events, then steps frames to see what the input state shows the game in
 * each.
 */
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input& input = Shared<Input>();
    input.FeedTouch(0, TouchPhase::Began, {10, 10});
    input.FeedTouch(0, TouchPhase::Ended, {12, 10});
    input.FeedKey(Key::A, true);
    input.FeedKey(Key::A, false);

    // The release was fed already but waits for the second frame, so that polling code cannot miss
    // the press. It brings the movement with it: 12 - 10 = 2.
    Frames();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.Axis("Horizontal"), -1);
    Frames();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches().at(0).delta, Vec2(2, 0));
    EXPECT_TRUE(input.WasReleased(Key::A));
    Frames();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Input& input = Shared<Input>();
    input.FeedTouch(0, TouchPhase::Began, {10, 10});
    input.FeedTouch(1, TouchPhase::Began, {90, 10});
    input.FeedKey(Key::Space, true);
    Frames();
    EXPECT_EQ(input.Touches().size(), 2u);
    EXPECT_TRUE(input.Button("Jump"));

    // No release was fed for the touches or the key; the loss of focus alone must end them.
    engine->SetFocused(false);
    Frames(2);
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.Button("Jump"));
}

}  // namespace
}  // namespace kd
