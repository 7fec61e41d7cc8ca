#pragma once

#include "content/kit/Theme.h"
#include "content/kit/Widget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

// The themed widgets that every screen is made of; see docs/adding-a-screen.md. Icons go by their names in the icon
// font. Controls make their own click, unless their handler plays an interface sound.

namespace kd {
namespace UIOrvel {
class Ui_Panel;
}
enum class GameState;
}  // namespace kd

namespace kd::kit {

// Containers and texts fill a plain parent. Placed with At, or along a row or column, they hug their content.

Widget<RectTransform> Group(SceneObject& parent, std::string name = "group");
Widget<LineLayout> Row(SceneObject& parent, float spacing = Gap);
/// Gathers its children at the top.
Widget<LineLayout> Column(SceneObject& parent, float spacing = Gap);
/// 0 columns for as many as fit.
Widget<GridLayout> Grid(SceneObject& parent, Vec2 cell, int columns = 0, float spacing = Gap);
/// Takes the room that is left in a row or column.
void Spacer(SceneObject& parent);
Widget<ScrollView> ScrollRow(SceneObject& parent, std::string id, float spacing = Gap);
Widget<ScrollView> ScrollColumn(SceneObject& parent, std::string id, float spacing = Gap);

/// Hero 72, Title 42, Heading 28 and Tag 20 are in the display type; Body 22 and the muted Caption 18 are upright.
enum class Type { Hero, Title, Heading, Tag, Body, Caption };
/// Centred, on one line; it shrinks rather than spill.
Widget<Text> Label(SceneObject& parent, std::string text, Type type = Type::Body);
/// Wraps. Give it a width, or put it in a column.
Widget<Text> Paragraph(SceneObject& parent, std::string text, Type type = Type::Body);

// These fill their parent until they are given a size.

Widget<Image> Box(SceneObject& parent, Color color, Shape shape = {});
inline constexpr Shape CardShape{.chamfer = 18};
/// A dark chamfered panel with a shadow.
Widget<Image> Card(SceneObject& parent);
/// An accent border for the chosen card: show and hide it.
Widget<Image> Highlight(SceneObject& card, Color color = palette::Accent);
/// Cover crops a photograph; Contain shows the whole of a cut-out.
Widget<Image> Picture(SceneObject& parent, Sprite sprite = {}, ImageFit fit = ImageFit::Cover);
/// A photograph that fills a card, and darkens towards its foot for a caption.
Widget<Image> Photo(SceneObject& card, Sprite sprite);
/// The whole screen, opaque, with the theme's stripes.
Widget<Image> Backdrop(SceneObject& parent);
/// The whole screen, darkened; nothing behind it can be touched.
Widget<Image> Scrim(SceneObject& parent, float alpha = 0.72f);

Widget<Image> Icon(SceneObject& parent, std::string_view name, float size = 32, Color color = palette::Paper);
/// 40x30. It holds a plain sprite until it is given a country's.
Widget<Image> Flag(SceneObject& parent, Sprite flag = {});
/// A thin line across a column.
Widget<Image> Divider(SceneObject& parent);
/// A short text on a slanted patch of colour: "NEW", "ROOKIE".
Widget<Text> Badge(SceneObject& parent, std::string text, Color color = palette::Accent);

enum class Currency { Coins, Fuel, Passes, Xp, Trophies };
Widget<Image> CurrencyIcon(SceneObject& parent, Currency currency, float size = 32);
/// An icon and a figure.
Widget<Text> Amount(SceneObject& parent, Currency currency, std::string amount = "0", Type type = Type::Heading);
/// The same on a patch of glass, 150x44: a balance in the top bar.
Widget<Text> Chip(SceneObject& parent, Currency currency, std::string amount = "0");

/// A track, as wide as its parent and 12 high. The image is its fill.
Widget<Image> Bar(SceneObject& parent, Color color = palette::Accent);
struct StatBarParts {
    Widget<Image> fill;  // places the whole
    Widget<Text> value;
};
/// A name and a value over a bar, 44 high.
StatBarParts StatBar(SceneObject& parent, std::string name, Color color = palette::Accent);
/// A strip, 46 high, that lays its children out as a row. The image is its ground.
Widget<Image> TableRow(SceneObject& parent);
/// A strip, 68 high, with a name on the left. Its children gather on the right.
Widget<Image> SettingRow(SceneObject& parent, std::string name, std::string_view icon = {});
/// A message near the bottom of its parent. It is hidden until its object is activated.
Widget<Text> Notice(SceneObject& parent, std::string text);
/// The corner, 300x250 at the bottom left of a canvas, that the MREC covers. Keep controls out of it.
Widget<RectTransform> MrecSpace(SceneObject& canvas);

enum class Style { Primary, Secondary, Gold, Video };
/// 220x64.
Widget<kd::Button> Button(SceneObject& parent, std::string id, std::string label, Style style = Style::Primary,
                          std::string_view icon = {});
/// 64x56.
Widget<kd::Button> IconButton(SceneObject& parent, std::string id, std::string_view icon,
                              Style style = Style::Secondary);
/// The large button that starts a race. Enter works it too.
Widget<kd::Button> PlayButton(SceneObject& parent, std::string id, std::string label);
/// A tag on a button's corner: it costs one fuel.
Widget<Image> FuelPrice(SceneObject& button);
Widget<kd::Button> VideoButton(SceneObject& parent, std::string id, std::string label);
/// Its Label() is the price; `verb` goes before it.
Widget<kd::Button> PriceButton(SceneObject& parent, std::string id, std::string price,
                               Currency currency = Currency::Coins, std::string verb = {});
/// A card that is tapped; give it a size and children.
Widget<kd::Button> CardButton(SceneObject& parent, std::string id);
/// Draws nothing and fills its parent.
Widget<kd::Button> TapArea(SceneObject& parent, std::string id);

/// On or off, 96x56.
Widget<Toggle> Switch(SceneObject& parent, std::string id);
/// A tab or one of several choices, 150x56. Those with the same parent exclude each other.
/// Its `shownWhenOn` object holds the Image that marks it as chosen.
Widget<Toggle> Choice(SceneObject& parent, std::string id, std::string label, std::string_view icon = {});
/// 320x56.
Widget<kd::Slider> Slider(SceneObject& parent, std::string id, float min = 0, float max = 1, float step = 0.01f);
/// 320x56. Its options have the ids "<id>.option0" and up.
Widget<kd::Dropdown> Dropdown(SceneObject& parent, std::string id, std::vector<std::string> options = {});
/// 320x56.
Widget<InputField> Input(SceneObject& parent, std::string id, std::string placeholder);

/// An enabled canvas on a new child.
Widget<kd::Canvas> Canvas(SceneObject& parent, std::string name, int sortOrder = order::Screen);
/// Gives a panel the clip that brings in the widgets marked with Enters.
void AnimateOpening(UIOrvel::Ui_Panel& panel);

/// A new child with a disabled canvas and the screen component T, which opens with its animation in `state`.
template <class T>
T& AddScreen(SceneObject& parent, std::string name, GameState state, int sortOrder = order::Screen) {
    const auto canvas = Canvas(parent, std::move(name), sortOrder);
    canvas->SetEnabled(false);
    T& screen = canvas.Object().Add<T>();
    screen.PanelUIState = state;
    AnimateOpening(screen);
    return screen;
}

struct FrameParts {
    /// Below the header, inside the margins.
    Widget<RectTransform> body;
    Widget<Text> title;
    /// "<screen>.back".
    Widget<kd::Button> back;
};
/// The header of a menu screen. Call Backdrop or Scrim first unless the scene is to show through.
FrameParts Frame(SceneObject& canvas, std::string_view screen, std::string title);

struct DialogParts {
    /// The scrim with all that is on it. The dialog animates in whenever this is activated.
    Widget<Image> root;
    Widget<Text> title;
    /// A centred column; the dialog grows with it.
    Widget<LineLayout> body;
    /// A row under the body.
    Widget<LineLayout> buttons;
    /// "<screen>.close".
    Widget<kd::Button> close;
};
DialogParts Dialog(SceneObject& canvas, std::string_view screen, std::string title, float width = 640);

}  // namespace kd::kit
