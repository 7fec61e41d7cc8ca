/*
 * Builds the controls a player works: buttons, switches, choices, sliders, dropdowns and text
 * fields. Each control starts in one helper that adds the component and, where it has a clicked
 * event, hooks it to a shared click sound. The builder then stacks the drawn parts on it, back to
 * front, and hands the component those it has to move, show or write to. Captioned buttons share a
 * blank with a shadow, a face and a row. A dropdown's list is built apart, by a callback that gets
 * the root to build on.
 */
#include "content/kit/Kit.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/GameplayAudioManager.h"

namespace kd::kit {
namespace {

constexpr float FieldWidth = 320;
constexpr Shape Leaning{.slant = Slant};
constexpr Shape Pill{.radius = 1000};

/// Gives a tap its click at the end of the frame, unless its handler has answered with a sound of its own.
struct ClickSound : Facility {
    // Two taps in one frame set this twice and EndFrame clears it once, so they make a single
    // click.
    bool isDue = false;

    void EndFrame() override {
        if (!std::exchange(isDue, false)) return;
        // The gameplay audio goes first, and the general one stands in when there is no gameplay
        // instance. With neither, the click is dropped.
        Ref<SoundService> service = GameplayAudioManager::Instance;
        if (!service) service = AudioManager::Instance;
        if (service && !service->HasJustPlayed()) service->PlayButtonClickForward();
    }
};

// The face runs from top to bottom as a gradient; ink colours the caption and the icon on it.
struct ButtonLook {
    Color top, bottom, ink;
};
/// By Style.
constexpr std::array<ButtonLook, 4> Looks{{{Color::Hex(0xff6238), Color::Hex(0xdd2114), palette::Paper},
                                           {Color::Hex(0x3a486f), Color::Hex(0x232d49), palette::Paper},
                                           {Color::Hex(0xffd84e), Color::Hex(0xf5a30f), palette::Ink},
                                           {Color::Hex(0x2fb8f7), Color::Hex(0x1272d8), palette::Paper}}};

template <class T>
Widget<T> AddControl(SceneObject& parent, std::string id) {
    auto& control = AddRect(parent, std::move(id)).Object().Add<T>();
    // A control without a clicked member compiles without the hook. The lambda keeps a reference
    // to the shared ClickSound, so that object has to outlive the control.
    if constexpr (requires { control.clicked; }) {
        control.clicked.Subscribe(control, [&sound = Shared<ClickSound>()] { sound.isDue = true; });
    }
    return Widget<T>(control);
}

Widget<Image> AddFace(SceneObject& control, Style style) {
    const ButtonLook& look = Looks[int(style)];
    const auto face = Box(control, look.top, Leaning);
    face->gradient = look.bottom;
    Box(face, colors::White.WithAlpha(0.3f), {.slant = Slant, .stroke = 1.5f})->gradient =
        colors::White.WithAlpha(0.04f);
    return face;
}

Widget<Text> AddCaption(SceneObject& row, std::string label, Style style) {
    const auto caption = Label(row, std::move(label), Type::Heading).Tint(Looks[int(style)].ink);
    // Heading is a display type, so Label has given the caption a dark shadow, which would smudge
    // dark ink on gold.
    if (style == Style::Gold) caption->shadow = colors::Clear;
    return caption;
}

/// A button without its caption, which goes into the row.
Widget<kd::Button> BlankButton(SceneObject& parent, std::string id, Style style) {
    const auto button = AddControl<kd::Button>(parent, std::move(id)).Size(220, 64);
    // Insets of 4 at the top and -4 at the bottom move the shadow down by 4 and keep its height.
    // It is added before the face so that it lies behind it.
    Box(button, colors::Black.WithAlpha(0.35f), {.slant = Slant, .blur = 10}).Fill({0, 4, 0, -4});
    AddFace(button, style);
    // Children of this widget go into the row. The builders below wrap the bare component again
    // before they return it, so that what a caller adds, such as FuelPrice, sits on the button and
    // is not laid out beside the caption.
    return {button, *button, Row(button, 8).Padding(Edges::Sides(18))};
}

/// The sunken ground of a field.
void AddWell(SceneObject& control) {
    Box(control, palette::Ink.WithAlpha(0.85f), {.chamfer = 10});
    Box(control, palette::Line, {.chamfer = 10, .stroke = 1.5f});
}

void BuildDropdownList(kd::Dropdown& dropdown, SceneObject& root) {
    // With a MinControl of 56 the pitch is 62. Three options take 186, while twenty stop at 7.5 *
    // 62 = 465, where the half row that is cut off shows that there is more to scroll to.
    constexpr float RowPitch = MinControl + 6, MostRows = 7.5f;
    const std::string id = dropdown.Object().name;
    const auto canvas = Canvas(root, "list", order::List);
    Scrim(canvas);
    // The order matters: this lies over the scrim and under the card. A tap beside the card closes
    // the list, while one on the card is stopped by its face, which blocks touches.
    TapArea(canvas, id + ".outside").OnTap(dropdown, &kd::Dropdown::Close);

    const auto& options = dropdown.Options();
    // Two of the three gaps are the margins round the list. The third makes room for the padding
    // inside it: n rows with their spacing and padding need 62n + 6, and the list gets 62n + Gap.
    const auto card = Card(canvas).Size(480, std::min(float(options.size()), MostRows) * RowPitch + 3 * Gap);
    const auto list = ScrollColumn(card, id + ".list", RowPitch - MinControl).Fill(Edges::All(Gap));
    const auto close = IconButton(card, id + ".close", "close").At(anchor::TopRight, 80);
    close.OnTap(dropdown, &kd::Dropdown::Close)->keys = {Key::Escape};
    // Stays null when the value matches no option, and the list then opens unscrolled. ScrollTo
    // waits for the end of the loop because each further row still lengthens the content.
    Ref<SceneObject> chosen;
    for (int i = 0; i < int(options.size()); ++i) {
        const auto option = TapArea(list, fmt::format("{}.option{}", id, i)).Height(MinControl);
        option.OnTap(dropdown, &kd::Dropdown::Choose, i);
        Box(option, i == dropdown.Value() ? palette::Accent : palette::Raised, {.chamfer = 8});
        Label(option, options[i]).Fill(Edges::Sides(20)).Align(anchor::Left);
        if (i == dropdown.Value()) chosen = option;
    }
    if (chosen) list->ScrollTo(*chosen);
}

}  // namespace

Widget<kd::Button> Button(SceneObject& parent, std::string id, std::string label, Style style, std::string_view icon) {
    const auto button = BlankButton(parent, std::move(id), style);
    if (!icon.empty()) Icon(button, icon, 32, Looks[int(style)].ink);
    AddCaption(button, std::move(label), style);
    return Widget<kd::Button>(*button);
}

Widget<kd::Button> IconButton(SceneObject& parent, std::string id, std::string_view icon, Style style) {
    // Leaves the blank's row behind before the icon is added, so the icon lies straight on the
    // button and the row stays empty.
    const Widget<kd::Button> button(*BlankButton(parent, std::move(id), style));
    Icon(button, icon, 32, Looks[int(style)].ink);
    return button.Size(68, MinControl);
}

Widget<kd::Button> PlayButton(SceneObject& parent, std::string id, std::string label) {
    const auto button = BlankButton(parent, std::move(id), Style::Primary);
    button->keys = {Key::Enter};
    Icon(button, "flag-checkered", 44);
    Label(button, std::move(label), Type::Title);
    return Widget<kd::Button>(*button);
}

Widget<Image> FuelPrice(SceneObject& button) {
    // Positive offsets from the top right corner push the patch outwards, so it sticks out 4 to
    // the side and 14 above the button.
    const auto patch = Box(button, palette::Ink, Leaning).At(anchor::TopRight, 4, 14).Size(58, 26);
    Amount(patch, Currency::Fuel, "1", Type::Tag);
    return patch;
}

Widget<kd::Button> VideoButton(SceneObject& parent, std::string id, std::string label) {
    return Button(parent, std::move(id), std::move(label), Style::Video, "play-box-outline");
}

Widget<kd::Button> PriceButton(SceneObject& parent, std::string id, std::string price, Currency currency,
                               std::string verb) {
    const auto button = BlankButton(parent, std::move(id), Style::Gold);
    CurrencyIcon(button, currency, 30).Tint(palette::Ink);
    AddCaption(button, std::move(price), Style::Gold).Named("price");
    // The verb is added last but moved to the front, so the row reads verb, icon, price. The price
    // has a name of its own because both texts would otherwise be called "label".
    if (!verb.empty()) AddCaption(button, std::move(verb), Style::Gold).Object().SetSiblingIndex(0);
    return Widget<kd::Button>(*button);
}

Widget<kd::Button> CardButton(SceneObject& parent, std::string id) {
    const auto button = TapArea(parent, std::move(id));
    button->pressedScale = 0.975f;
    Card(button);
    return button;
}

Widget<kd::Button> TapArea(SceneObject& parent, std::string id) {
    return AddControl<kd::Button>(parent, std::move(id));
}

Widget<Toggle> Switch(SceneObject& parent, std::string id) {
    const auto toggle = AddControl<Toggle>(parent, std::move(id)).Size(96, MinControl);
    // Builds a whole track with its knob for one state. Both tracks lie in the same place and the
    // toggle shows one of them, so nothing slides. A 32 knob in a 40 track leaves 4 above and
    // below, matched by the 4 at the side.
    const auto position = [&](Color color, Vec2 side) {
        const auto track = Box(toggle, color, Pill).Size(84, 40);
        Box(track, palette::Paper, Pill).At(side, side == anchor::Left ? 4 : -4).Size(32, 32);
        return track;
    };
    toggle->shownWhenOff = position(palette::Line, anchor::Left);
    toggle->shownWhenOn = position(palette::Good, anchor::Right).Hidden();
    return toggle;
}

Widget<Toggle> Choice(SceneObject& parent, std::string id, std::string label, std::string_view icon) {
    const auto choice = AddControl<Toggle>(parent, std::move(id)).Size(150, MinControl);
    // The first choice under a parent adds the group and later ones find it there, so choices that
    // should not exclude each other need different parents.
    auto* group = parent.Find<ToggleGroup>();
    choice->Join(group ? *group : parent.Add<ToggleGroup>());
    AddFace(choice, Style::Secondary);
    // Lies over the whole secondary face, border included, and under the row added below. It
    // starts hidden, to agree with a toggle that is off.
    const auto mark = Box(choice, Looks[int(Style::Primary)].top, Leaning).Hidden();
    mark->gradient = Looks[int(Style::Primary)].bottom;
    choice->shownWhenOn = mark;

    const auto row = Row(choice, 6).Padding(Edges::Sides(14));
    if (!icon.empty()) Icon(row, icon, 26);
    Label(row, std::move(label), Type::Heading)->fontSize = 23;
    return choice;
}

Widget<kd::Slider> Slider(SceneObject& parent, std::string id, float min, float max, float step) {
    constexpr float Knob = 32;
    const auto slider = AddControl<kd::Slider>(parent, std::move(id)).Size(FieldWidth, MinControl);
    slider->minValue = min;
    slider->maxValue = max;
    slider->step = step;
    // Must equal the inset of the track below. At a width of 320 the track is 288 long, so a
    // handle centred on either end of it just reaches the edge of the control instead of hanging
    // over.
    slider->endMargin = Knob / 2;
    const auto track = Box(slider, palette::Line, Pill).Height(10).Wide(Knob / 2);
    slider->fill = Box(track, palette::Accent, Pill);
    const auto handle = Box(track, palette::Paper, Pill).Size(Knob, Knob);
    Box(handle, palette::Accent, Pill).Size(12, 12);
    slider->handle = handle;
    return slider;
}

Widget<kd::Dropdown> Dropdown(SceneObject& parent, std::string id, std::vector<std::string> options) {
    const auto dropdown = AddControl<kd::Dropdown>(parent, std::move(id)).Size(FieldWidth, MinControl);
    AddWell(dropdown);
    dropdown->caption = Label(dropdown, "").Fill({18, 0, 52, 0}).Align(anchor::Left);
    Icon(dropdown, "chevron-down", 32, palette::Accent).At(anchor::Right, -Gap);
    // The caption and this callback are in place before SetOptions runs, so the component is
    // complete by the time it gets its options.
    dropdown->buildList = BuildDropdownList;
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

Widget<InputField> Input(SceneObject& parent, std::string id, std::string placeholder) {
    // Shared by the text and the placeholder, so both start at the same point. The 52 on the right
    // clears the pencil, which takes 26 + 16 = 42.
    constexpr Edges TextMargins{18, 0, 52, 0};
    const auto field = AddControl<InputField>(parent, std::move(id)).Size(FieldWidth, MinControl);
    AddWell(field);
    field->label = Label(field, "").Fill(TextMargins).Align(anchor::Left);
    // Typed text is shown as it stands; with rich text on, markup that a player enters would be
    // read as formatting.
    field->label->richText = false;
    field->placeholder = Label(field, std::move(placeholder), Type::Caption).Fill(TextMargins).Align(anchor::Left);
    Icon(field, "pencil", 26, palette::Accent).At(anchor::Right, -16);
    return field;
}

}  // namespace kd::kit
