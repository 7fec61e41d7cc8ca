/*
 * Builds the two loading screens, one for GameState::PREPARING_ASSETS and one for
 * GameState::LOADING, around the same card. BuildLoadingCards first puts two corner glows in the
 * shared LoadingScreenContent, then runs AddCard for each screen. AddCard stores its blank labels
 * and pictures in that screen's LoadingContent and returns the strip below, which one screen fills
 * with a progress bar and a tip, the other with a fixed line.
 */
#include "content/screens/race/RaceScreens.h"
#include "platform/render/Texture.h"
#include "race_ui/LoadingPanels.h"

namespace kd::race_screens {
namespace {

using kit::Type;
namespace palette = kit::palette;

/// A glow from one bottom corner of the screen.
Sprite Glow(Color color, int corner) {
    // The clear texels keep the glow's own color at alpha 0, so blending between texels changes
    // the opacity alone and brings in no dark edge.
    Bitmap pixels(2, 2, color.WithAlpha(0));
    pixels.At(corner, 1) = color.WithAlpha(0.3f);
    // The texel centres of a 2 by 2 bitmap lie at 0.25 and 0.75, so a rect from 0.25 with size 0.5
    // spans one smooth blend from centre to centre.
    return {Texture::FromBitmap(std::move(pixels), FlatTexture), {0.25f, 0.25f, 0.5f, 0.5f}};
}

/// Gives the strip under the card.
kit::Widget<LineLayout> AddCard(UIBase& panel, LoadingContent& card) {
    SceneObject& canvas = panel.Object();
    card.bg = kit::Picture(kit::Backdrop(canvas), Shared<LoadingScreenContent>().bgs[0], ImageFit::Stretch);

    const auto page = kit::Column(canvas, 44).At(anchor::Center).Width(1120);
    const auto top = kit::Row(page, 44).Height(372);
    const auto frame = kit::Card(top).Width(650);
    card.trackImage = kit::Picture(frame).Fill(Edges::All(6));
    card.trackImage->shape.chamfer = 15;

    const auto facts = kit::Column(top, 4).Flex().Align(anchor::Left);
    const auto line = [&](Type type) { return kit::Label(facts, "", type).Align(anchor::Left); };
    card.cupName = kit::Badge(facts, "").Named("loading.cup");
    const auto stage = line(Type::Title).Tint(palette::Gold).Named("loading.stage");
    card.stageNumber = stage;
    panel.TitleObject = stage;
    kit::Group(facts).Height(24);
    card.cityName = line(Type::Hero).Named("loading.track");
    card.countryName = line(Type::Heading);
    card.circuitName = kit::Paragraph(facts, "").Height(64).Align(anchor::Left).Tint(palette::Muted);
    return kit::Column(page, 16).Height(70);
}

}  // namespace

void BuildLoadingCards(GameplayUIManager& ui) {
    // Must come before both AddCard calls, which read bgs[0] for the first backdrop.
    Shared<LoadingScreenContent>().bgs = {Glow(palette::Accent, 0), Glow(palette::Sky, 1)};

    auto& preparing = kit::AddScreen<PreparingAssets_Loading>(ui.Object(), "PreparingAssets",
                                                              GameState::PREPARING_ASSETS, kit::order::Loading);
    ui.PreparingAssetsPanel = preparing.Object().Get<Canvas>();
    const auto progress = AddCard(preparing, preparing.loadingUIContent);
    preparing.LoadingSlider = kit::Bar(progress);
    const auto tip = kit::Row(progress, 10);
    kit::Icon(tip, "lightbulb-outline", 28, palette::Gold);
    // Filled before the label is made, since the label starts with front(), which needs a list
    // that is not empty.
    preparing.loadingText = {"Brake before the bend, not in it", "Grass and gravel cost speed",
                             "Boost on the straights", "Upgrade your bike in the garage",
                             "Go in wide and come out fast"};
    preparing.LoadingTextComponent = kit::Label(tip, preparing.loadingText.front()).Named("loading.tip");

    auto& leaving = kit::AddScreen<LoadingPanel>(ui.Object(), "Loading", GameState::LOADING, kit::order::Loading);
    ui.LoadingPanel = leaving.Object().Get<Canvas>();
    kit::Label(AddCard(leaving, leaving.loadingUIContent), "LOADING...", Type::Heading).Tint(palette::Muted);
}

}  // namespace kd::race_screens
