/*
 * Walks through the menus on two screen shapes and checks the layout after each tap in the walk.
 * The game is started on prepared saves that open the way to the screens visited. A step taps one
 * widget, then reads the widgets now shown and tests their text size, their place on the screen
 * and whether controls overlap. The steps build on each other, since a tap needs the screen that
 * the one before it left.
 */
#include "support/Journey.h"

namespace kd {
namespace {

struct ScreenShape {
    std::string name;
    int width, height;
};

// GoogleTest finds this overload by its namespace and uses it to print the parameter by name.
void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// The pixels that two widgets share along an axis.
int Common(const SeenWidget& a, const SeenWidget& b, int axis) {
    // A rect is x, y, width, height, so axis + 2 is the size along the axis. Spans 100 to 150 and
    // 130 to 190 share 20; spans that lie apart give a negative number.
    return std::min(a.rect[axis] + a.rect[axis + 2], b.rect[axis] + b.rect[axis + 2]) -
           std::max(a.rect[axis], b.rect[axis]);
}

/// A button that lies wholly on a card behind it is meant to.
bool Collide(const SeenWidget& back, const SeenWidget& front) {
    constexpr int Rounding = 1;
    const int width = Common(back, front, 0), height = Common(back, front, 1);
    // The order of the arguments matters: a small front on a larger back is allowed, but a front
    // that covers a smaller back collides, and so do two equal rects.
    const bool liesOnIt = width == front.rect[2] && height == front.rect[3] && back.rect != front.rect;
    return width > Rounding && height > Rounding && !liesOnIt;
}

class MenuFitJourney : public Journey, public testing::WithParamInterface<ScreenShape> {
protected:
    /// No text is smaller than the kit's caption allows, nor squeezed far below its own size by a box too small.
    static void ExpectReadable(const std::vector<SeenWidget>& widgets) {
        constexpr float Smallest = 17, SmallestShare = 0.75f;
        for (const SeenWidget& text : widgets) {
            if (text.textSize <= 0) continue;
            EXPECT_GE(text.textSize, Smallest) << text.id << " '" << text.text << "'";
            EXPECT_GE(text.textShare, SmallestShare) << text.id << " '" << text.text << "'";
        }
    }

    /// Taps each in turn, and checks what it brings up.
    void Walk(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            SCOPED_TRACE(id);
            Tap(id);
            ExpectFit();
        }
    }

    void ExpectFit() {
        const ScreenShape& screen = GetParam();
        const std::vector<SeenWidget> widgets = Widgets();
        ExpectReadable(widgets);
        std::vector<SeenWidget> controls = widgets;
        std::erase_if(controls, [](const SeenWidget& widget) { return !widget.tappable; });
        // With no controls the loop below would pass without checking anything.
        EXPECT_FALSE(controls.empty());
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const auto [x, y, width, height] = control->rect;
            const std::string& id = control->id;
            const bool scrollsAcross =
                id.starts_with("levels.level") || id.starts_with("garage.bike") || id.starts_with("garage.rider");
            const bool scrollsDown = id.starts_with("profile.country.option");
            // Integer division: the shorter side needs at least 60 pixels on the phone and 42 on
            // the tablet.
            EXPECT_GE(std::min(width, height), screen.height / 18) << id;
            EXPECT_TRUE(scrollsAcross || (x >= 0 && x + width <= screen.width)) << id;
            EXPECT_TRUE(scrollsDown || (y >= 0 && y + height <= screen.height)) << id;
            // List options are not tested against the controls before them, but controls that come
            // later are still tested against the options.
            if (scrollsDown) continue;
            for (auto back = controls.begin(); back != control; ++back) {
                EXPECT_FALSE(Collide(*back, *control)) << back->id << " and " << id;
            }
        }
    }
};

TEST_P(MenuFitJourney, EveryControlIsOnTheScreenApartFromTheOthersAndLargeEnough) {
    WriteSave("GameData.json",
              R"({"IsTutorial":false,"TutorialStepCount":7,"TotalCoins":999999,"TournamentPasses":9,"currentCup":2})");
    // The empty tank is what makes levels.play bring up the fuel panel that the walk closes.
    WriteSave("GameSaveData.json", R"({"Fuel":0,"previousFuelTime":"2030-05-10 12:00:00","isSeasonPassEvent":true})");
    Launch({"--size", fmt::format("{}x{}", GetParam().width, GetParam().height)});
    Do("until MAIN_MENU 15");
    Do("run 0.5");
    FinishAd();

    Walk({"menu.back", "quit.back", "menu.settings", "settings.social", "settings.info", "settings.game"});
    Walk({"settings.sound", "sound.back", "settings.controls", "controls.back", "settings.graphics", "graphics.back"});
    Walk({"settings.profile", "profile.country", "profile.country.close", "profile.xp", "scores.close"});
    Walk({"profile.trophies", "topbar.shop", "shop.coins", "shop.passes", "shop.free", "shop.back"});
    Walk({"menu.daily", "daily.claim", "reward.ok", "menu.licence", "licence.seasonpass", "seasonpass.back"});
    Walk({"menu.play", "modes.championship", "modes.play", "levels.back", "modes.career", "modes.play"});
    Walk({"levels.play", "fuel.close", "levels.back"});
    // The bike must be bought before garage.upgrade can be tapped.
    Walk({"menu.garage", "garage.riders", "garage.bikes", "garage.bike2", "garage.buy", "garage.upgrade"});
    while (CanTap("manager.continue")) Walk({"manager.continue"});
    Walk({"upgrade.brake", "upgrade.continue"});
}

INSTANTIATE_TEST_SUITE_P(EachShape, MenuFitJourney,
                         testing::Values(ScreenShape{"Tablet", 1024, 768}, ScreenShape{"Phone", 2400, 1080}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kd
