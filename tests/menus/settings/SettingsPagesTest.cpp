#include "content/Game.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/render/GraphicsQuality.h"
#include "support/MenuTest.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

/// The settings pages of the real menu, worked by a finger.
class SettingsPagesTest : public WidgetTest<MenuTest> {
protected:
    /// From the main menu to the page of the widget, a finger on it, and back.
    void Choose(std::string_view widget) {
        const std::string page(widget.substr(0, widget.find('.')));
        TapAll({"menu.settings", "settings." + page});
        RunFor(0.5f);
        ASSERT_TRUE(CanTap(widget)) << widget;
        // A slider takes the value under the finger: here its middle.
        Tap(Shared<Ui>().FindWidget(widget)->rect.Center());
        TapAll({page + ".back", "settings.back"});
    }
    void TapAll(std::initializer_list<std::string> ids) {
        for (const std::string& id : ids) MenuTest::TapAll({id});
    }
};

TEST_F(SettingsPagesTest, EachSettingReachesTheEngineAndDoesAgainAtTheNextStart) {
    // What the engine has, wherever the setting came from. Each is read anew, since a start makes a new engine.
    const auto bus = [](const char* path) { return [path] { return Audio::GetBus(path).Volume(); }; };
    const auto quality = []() -> const GraphicsQuality& { return Shared<GraphicsQuality>(); };
    const std::map<std::string_view, std::function<float()>> engineSide{
        {"bus:/", bus("bus:/")},
        {"bus:/Music", bus("bus:/Music")},
        {"bus:/SFX", bus("bus:/SFX")},
        {"bus:/Engine", bus("bus:/Engine")},
        {"quality level", [&] { return float(quality().level); }},
        {"particle step", [&] { return quality().maxParticleStep; }},
        {"frame rate", [] { return float(Shared<Device>().targetFrameRate); }},
        {"anisotropic filtering", [&] { return float(quality().anisotropicFiltering); }},
        {"anti-aliasing", [&] { return float(quality().antiAliasing); }},
        {"shadows", [&] { return float(quality().shadows); }},
        {"shadow distance", [&] { return quality().shadowDistance; }},
        {"mip limit", [&] { return float(quality().textureMipLimit); }},
        // Not the engine's, but what the game believes it asked of it.
        {"kept textures", [] { return float(Shared<GameplayData>().qualitySetting.advanceSettings.textures); }},
        {"resolution factor", [&] { return quality().resolutionFactor; }},
    };
    // Each changes what the engine had before it.
    const std::vector<std::pair<std::string_view, std::vector<std::pair<std::string_view, float>>>> choices{
        {"sound.master", {{"bus:/", 0.5f}}},
        {"sound.music", {{"bus:/Music", 0.5f}}},
        {"sound.effects", {{"bus:/SFX", 0.5f}}},
        {"sound.engine", {{"bus:/Engine", 0.5f}}},
        {"sound.quality0", {{"quality level", 0}, {"particle step", 0.06f}, {"frame rate", 30}}},
        {"graphics.fps1", {{"frame rate", 60}}},
        {"sound.quality1", {{"quality level", 1}, {"particle step", 0.05f}}},
        // Below the preset's.
        {"graphics.fps0", {{"frame rate", 30}}},
        {"graphics.filter0", {{"anisotropic filtering", 0}}},
        {"graphics.filter1", {{"anisotropic filtering", 1}}},
        {"graphics.smooth1", {{"anti-aliasing", 1}}},
        // At the distance of the Mid preset.
        {"graphics.shadows0", {{"shadows", float(ShadowMode::None)}, {"shadow distance", 40}}},
        {"graphics.shadows2", {{"shadows", float(ShadowMode::Soft)}}},
        {"graphics.textures1", {{"mip limit", 1}, {"kept textures", float(Textures::HalfResolution)}}},
        {"graphics.textures0", {{"mip limit", 2}, {"kept textures", float(Textures::QuaterResolution)}}},
        {"graphics.resolution", {{"resolution factor", 0.7f}}},
    };

    OpenMenu();
    RunFor(1);
    std::map<std::string_view, float> last;
    for (const auto& [widget, expected] : choices) {
        std::map<std::string_view, float> before;
        for (const auto& [side, value] : expected) before[side] = engineSide.at(side)();
        ASSERT_NO_FATAL_FAILURE(Choose(widget));
        for (const auto& [side, value] : expected) {
            EXPECT_NE(before[side], value) << widget << " " << side << " was so already";
            EXPECT_NEAR(engineSide.at(side)(), value, 1e-4f) << widget << " " << side;
            last[side] = value;
        }
    }

    Relaunch([] { InstallGame(); });
    Shared<GameData>().IsTutorial = false;
    Shared<GameData>().TutorialStepCount = 7;
    OpenMenu();
    RunFor(1);
    for (const auto& [side, value] : last) EXPECT_NEAR(engineSide.at(side)(), value, 1e-4f) << side;
}

}  // namespace
}  // namespace kd
