/*
 * Runs the game against a local server that hands out a list of promos, and checks the pixels
 * drawn for them in the menus and the store address written to the log. The pictures, the list and
 * the configuration must all be in place before the launch.
 */
#include "platform/core/Files.h"
#include "platform/render/Bitmap.h"
#include "promo/PromoTypes.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

namespace kd {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

class PromoJourney : public Journey {
protected:
    /// The colour on the screen in the middle of a widget.
    Color32 DrawnAt(const std::string& id) {
        // Takes the widget's rectangle first and the screenshot after it, then reads the pixel at
        // the centre. An id that is not on the screen throws, so the test fails with its name.
        const auto widgets = Widgets();
        const auto widget = std::ranges::find(widgets, id, &SeenWidget::id);
        if (widget == widgets.end()) throw std::runtime_error(id + " is not visible");
        Do("shot " + (dataFolder / "shot.png").string());
        const auto [x, y, width, height] = widget->rect;
        return Bitmap::Decode(*ReadFile(dataFolder / "shot.png")).value().At(x + width / 2, y + height / 2);
    }
};

TEST_F(PromoJourney, PromosFromTheServerAreDrawnInTheMenusAndLeadToTheStore) {
    LoopbackServer server(true);
    Bitmap(8, 8, colors::Green).SavePng(dataFolder / "green.png");
    server.Serve("/image", {*ReadFile(dataFolder / "green.png")});
    server.Serve("/video", {*ReadFile(Process::Built("test-data/reddening.mp4"))});
    // The screen decides where a promo may appear: the two pictures belong to the main menu and
    // the video to the quit dialog.
    const auto item = [&](const char* type, const char* file, const char* screen) {
        return Variables{
            .title = type, .file = server.Url(file), .link = "com.maker.other", .type = type, .screen = {screen}};
    };
    const std::vector list{item("icon", "/image", "main_menu"), item("smartbanner", "/image", "main_menu"),
                           item("nativevideo", "/video", "quit")};
    server.Serve("/api/getAds", {fmt::format(R"({{"UTM_Data": {}}})", ToJson(list))});
    // The certificate file lets the game accept the local server's encrypted connection.
    Configure(fmt::format(R"({{"promo.server": "{}", "promo.storePage": "https://store.test/details",
                              "net.caFile": "{}"}})",
                          server.Url(), server.Certificate().string()));
    WriteSave("GameData.json", R"({"IsTutorial":false,"TutorialStepCount":7})");

    Launch({"--size", "640x360"});
    Do("until MAIN_MENU 15");
    EXPECT_FALSE(CanTap("menu.promo")) << "an empty slot takes no touch";
    // Leaves time for the list and its files to arrive before anything is expected on the screen.
    Do("run 12");

    Tap("menu.back");
    // The film grows redder, so two samples a second apart must differ by more than 60. A still
    // first frame would not.
    const int red = DrawnAt("quit.promo").r;
    Do("run 1");
    EXPECT_GT(DrawnAt("quit.promo").r, red + 60) << "the video plays";

    Tap("quit.back");
    EXPECT_EQ(DrawnAt("menu.promo"), Color32(colors::Green));
    EXPECT_EQ(DrawnAt("menu.banner"), Color32(colors::Green));
    Tap("menu.promo");
    // The game is closed before its log is read. In the referrer, %3D is an encoded equals sign.
    Quit();
    EXPECT_THAT(ReadFile(dataFolder / "kneedown.log"),
                Optional(HasSubstr("Opening https://store.test/details?id=com.maker.other"
                                   "&referrer=utm_source%3DKneedown_ICON_main_menu")));
}

}  // namespace
}  // namespace kd
