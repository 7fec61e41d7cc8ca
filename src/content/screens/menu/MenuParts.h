#pragma once

#include "content/kit/Kit.h"
#include "foundation/UIBase.h"
#include "menus/Links.h"
#include "menus/MainMenuUIHandler.h"
#include "menus/TabHeading.h"

// What the menu's screens have in common beyond the kit.

namespace kd::kit {

/// A screen under the controller, whose canvas goes into the controller's field for that state.
template <class T>
T& AddMenuScreen(MainMenuUIHandler& menu, Ref<kd::Canvas>& field, GameState state, int sortOrder = order::Screen) {
    T& screen = AddScreen<T>(menu.Object(), NameOf(state), state, sortOrder);
    field = screen.Object().template Get<kd::Canvas>();
    return screen;
}

/// Makes a button the menu's way back, as the Escape key is.
void BindBack(const Widget<kd::Button>& button, MainMenuUIHandler& menu);
/// A Frame with its way back bound. It gives the body. The showroom is off behind most screens: draw a Backdrop first.
Widget<RectTransform> MenuFrame(MainMenuUIHandler& menu, UIBase& screen, std::string_view id, std::string title);
/// A Backdrop and a MenuFrame. It gives a row that fills the body, up to a height that still reads as one page.
Widget<LineLayout> MenuPage(MainMenuUIHandler& menu, UIBase& screen, std::string_view id, std::string title);

/// A Backdrop and a Dialog, for a state that is only a pop-up. The top bar stays in sight and in reach.
DialogParts MenuDialog(UIBase& screen, std::string_view id, std::string title, float width);
/// A card with a heading, which takes its share of a row. Its children go down a column.
Widget<LineLayout> Section(SceneObject& row, std::string heading, std::string_view icon, float share = 1);
/// A label as wide as the longest figure that a slider beside it shows.
Widget<Text> Readout(SceneObject& row, std::string id, float width = 76);

/// A row of choices, "<id>0" and up. A tap calls the handler with the choice's index.
template <class Owner, class Handler>
std::vector<Ref<Toggle>> Choices(SceneObject& parent, std::string_view id, const std::vector<std::string>& labels,
                                 Owner& owner, Handler handler, float width = 124) {
    const auto row = Row(parent, 0);
    std::vector<Ref<Toggle>> choices;
    for (int i = 0; i < int(labels.size()); ++i) {
        choices.push_back(Choice(row, fmt::format("{}{}", id, i), labels[i]).Width(width).OnTap(owner, handler, i));
    }
    return choices;
}

/// A tab whose look its screen sets through `parts`. The ground of the selected one is AccentGround.
Widget<kd::Button> Tab(SceneObject& parent, std::string id, std::string label, std::string_view icon,
                       TabHeading& parts);
/// A plain colour, for a screen that switches looks by sprites.
Sprite Ground(Color color);
inline Sprite AccentGround() {
    return Ground(palette::Accent);
}

struct MeterParts {
    Widget<kd::Slider> slider;  // places the whole; 0..100
    Widget<Text> value, share;
};
/// A StatBar that is set as a slider is, but takes no touch. `share` is written on the bar.
MeterParts Meter(SceneObject& parent, std::string name);
/// A PriceButton with a plus before the price.
Widget<kd::Button> PlusButton(SceneObject& parent, std::string id);

/// "<screen>.xp" and "<screen>.distance".
void AddLeaderboardButtons(SceneObject& row, const std::string& screen, MainMenuUIHandler& menu);

/// Hides a button whose link is not configured.
Widget<kd::Button> ForLink(const Widget<kd::Button>& button, Link link);

}  // namespace kd::kit
