/*
 * Holds the pieces that several menu screens share: frames and dialogs with a way back, cards,
 * tabs, meters and buttons. Most functions take a widget from the kit, adjust it and return it, so
 * callers can go on chaining. Some look up a child or a parent inside the kit's widget, and so
 * depend on how it is nested.
 */
#include "content/screens/menu/MenuParts.h"

#include "menus/settings/PlayerInfoScreen.h"
#include "platform/render/Texture.h"

namespace kd::kit {

// Use it for one button per screen. A further button that goes back should be bound to Back
// directly, so that Escape has a single owner.
void BindBack(const Widget<kd::Button>& button, MainMenuUIHandler& menu) {
    button.OnTap(menu, &MainMenuUIHandler::Back)->keys = {Key::Escape};
}

Widget<RectTransform> MenuFrame(MainMenuUIHandler& menu, UIBase& screen, std::string_view id, std::string title) {
    const FrameParts frame = Frame(screen.Object(), id, std::move(title));
    BindBack(frame.back, menu);
    screen.TitleObject = frame.title;
    return frame.body;
}

Widget<LineLayout> MenuPage(MainMenuUIHandler& menu, UIBase& screen, std::string_view id, std::string title) {
    // Works on a canvas 720 units high and takes off the header, the gap below it and the bottom
    // margin.
    constexpr float Height = 720 - HeaderHeight - Gap - Margin;
    Backdrop(screen.Object());
    return Row(MenuFrame(menu, screen, id, std::move(title)), 20).Height(Height).Wide();
}

DialogParts MenuDialog(UIBase& screen, std::string_view id, std::string title, float width) {
    Backdrop(screen.Object());
    const DialogParts dialog = Dialog(screen.Object(), id, std::move(title), width);
    // The Backdrop already covers what lies behind, so the dialog's root is made clear and lets it
    // show through.
    dialog.root->color = colors::Clear;
    return dialog;
}

Widget<LineLayout> Section(SceneObject& row, std::string heading, std::string_view icon, float share) {
    const auto card = Card(row).Flex(share);
    const auto column = Column(card, 8).Padding({20, 14, 20, 20});
    const auto header = Row(column, 10).Height(44).Align(anchor::Left);
    Icon(header, icon, 30, palette::Accent);
    Label(header, std::move(heading), Type::Heading);
    // Joins two objects in one widget: size and place act on the card, while layout settings and
    // new children go to the column.
    return {card, *column, column};
}

Widget<Text> Readout(SceneObject& row, std::string id, float width) {
    return Label(row, "", Type::Heading).Named(std::move(id)).Width(width).Align(anchor::Right).Tint(palette::Gold);
}

Widget<kd::Button> Tab(SceneObject& parent, std::string id, std::string label, std::string_view icon,
                       TabHeading& parts) {
    const auto tab = TapArea(parent, std::move(id)).Height(MinControl);
    // White leaves the colours of a ground sprite unchanged when the screen sets one later.
    parts.heading = Box(tab, colors::White, {.slant = Slant});
    const auto caption = Row(tab, 8).Padding(Edges::Sides(22));
    parts.icon = Icon(caption, icon, 28);
    parts.text = Label(caption, std::move(label), Type::Heading);
    return tab;
}

Sprite Ground(Color color) {
    // A single pixel is enough, since a flat colour can be stretched to any size. Callers should
    // keep the sprite instead of asking for it again at each change.
    return Texture::FromBitmap(Bitmap(1, 1, color), FlatTexture);
}

MeterParts Meter(SceneObject& parent, std::string name) {
    // Tall enough for the share to be read on a phone.
    const StatBarParts bar = StatBar(parent, std::move(name));
    bar.fill.Height(50);
    // The track is the parent of the fill image. It shrinks to 24 at the bottom of the 50 high
    // whole, which leaves room above it.
    const Widget<Image> track(bar.fill->Object().Parent()->Get<Image>());
    track.At(anchor::Bottom).Height(24).Wide();
    const auto share = Label(track, "", Type::Tag).At(anchor::Left, 14);
    share->fontSize = 19;

    auto& slider = track.Object().Add<kd::Slider>();
    // Disabled so that it takes no touch. With the maximum of 100, a value of 40 fills two fifths
    // of the track.
    slider.SetEnabled(false);
    slider.maxValue = 100;
    slider.fill = bar.fill->Object().Get<RectTransform>();
    // Placing the slider moves the whole bar, while children added to it go on the track.
    return {{bar.fill.Object(), slider, track}, bar.value, share};
}

Widget<kd::Button> PlusButton(SceneObject& parent, std::string id) {
    const auto button = PriceButton(parent, std::move(id), "");
    // The caption row is reached as the parent of the label, since PriceButton returns just the
    // button.
    const Widget<LineLayout> caption(button.Label().Object().Parent()->Get<LineLayout>());
    caption.Padding(Edges::Sides(12))->spacing = 2;
    // A new child goes to the end of the row, so the icon is moved to index 0 to stand before the
    // price.
    Icon(caption, "plus", 28, palette::Ink).Object().SetSiblingIndex(0);
    return button;
}

void AddLeaderboardButtons(SceneObject& row, const std::string& screen, MainMenuUIHandler& menu) {
    // The player info screen is looked up at the tap, so it may be created after these buttons.
    // The menu is held by reference and has to outlive them.
    Button(row, screen + ".xp", "BEST XP", Style::Secondary, "chart-bar").Flex().OnTap(menu, [&menu] {
        menu.panelsType.playerInfoScreen->ShowXP_leaderboard();
    });
    Button(row, screen + ".distance", "BEST DISTANCE", Style::Secondary, "chart-bar").Flex().OnTap(menu, [&menu] {
        menu.panelsType.playerInfoScreen->ShowDistance_leaderboard();
    });
}

Widget<kd::Button> ForLink(const Widget<kd::Button>& button, Link link) {
    // An empty address counts as not configured.
    return AddressOf(link).empty() ? button.Hidden() : button;
}

}  // namespace kd::kit
