/*
 * Builds the parts that show something: texts, boxes, cards, pictures, icons, badges, bars and
 * strips. Nearly all of them come down to a label or a box, with sizes and colours looked up in
 * tables indexed by the enums, so the tables must keep the enums' order. Composite parts return
 * three things: the object that gets placed, the component that a caller changes through the
 * arrow, and the object that takes children. Later siblings lie over earlier ones, which is why
 * shadows and grounds are added first.
 */
#include "content/kit/Kit.h"
#include "platform/text/Font.h"

namespace kd::kit {
namespace {

// Taken from CardShape so that the panel, its highlight and a photo on it keep the same cut
// corners.
constexpr float CardChamfer = CardShape.chamfer;

// The display flag brings both the display font and a shadow; without it a text keeps the
// component's own font and has no shadow.
struct TypeFace {
    float size;
    bool isDisplay;
    Color color;
};
/// By Type.
constexpr std::array<TypeFace, 6> Faces{{{72, true, palette::Paper},
                                         {42, true, palette::Paper},
                                         {28, true, palette::Paper},
                                         {20, true, palette::Paper},
                                         {22, false, palette::Paper},
                                         {18, false, palette::Muted}}};

struct CurrencyLook {
    std::string_view icon;
    Color color;
};
/// By Currency.
constexpr std::array<CurrencyLook, 5> Currencies{{{"star-circle", palette::Gold},
                                                  {"gas-station", palette::Accent},
                                                  {"ticket", palette::Sky},
                                                  {"chevron-double-up", palette::Good},
                                                  {"trophy", palette::Gold}}};

/// A row on a ground of its own, which hugs its content until it is given a size.
Widget<Image> Strip(SceneObject& parent, Color color, Shape shape, float padding, float spacing = Gap) {
    // The image goes on the same object as the row's layout, so the ground takes the row's size
    // and children added to the strip are laid out by the row.
    auto& ground = Row(parent, spacing).Padding(Edges::Sides(padding)).Object().Add<Image>();
    ground.color = color;
    ground.shape = shape;
    return Widget<Image>(ground);
}

}  // namespace

Widget<Text> Label(SceneObject& parent, std::string text, Type type) {
    RectTransform& rect = AddRect(parent, "label");
    // Hugging is only the starting state; callers override it with Fill, Flex or a size.
    rect.fitWidth = rect.fitHeight = true;
    const TypeFace& face = Faces[int(type)];
    auto& label = rect.Object().Add<Text>();
    label.text = std::move(text);
    label.fontSize = face.size;
    label.color = face.color;
    if (face.isDisplay) {
        label.font = &Font::Display();
        label.shadow = colors::Black.WithAlpha(0.35f);
    }
    return Widget<Text>(label);
}

Widget<Text> Paragraph(SceneObject& parent, std::string text, Type type) {
    const auto paragraph = Label(parent, std::move(text), type);
    paragraph->wrap = true;
    return paragraph;
}

Widget<Image> Box(SceneObject& parent, Color color, Shape shape) {
    auto& image = AddRect(parent, "image").Object().Add<Image>();
    image.color = color;
    image.shape = shape;
    return Widget<Image>(image);
}

Widget<Image> Card(SceneObject& parent) {
    const auto card = Group(parent, "card");
    // Only the rim of the shadow can be seen, so only the rim is filled.
    Box(card, colors::Black.WithAlpha(0.3f), {.chamfer = CardChamfer, .stroke = 22, .blur = 18}).Fill({0, 5, 0, -5});
    const auto face = Box(card, Lerp(palette::Panel, palette::Raised, 0.4f), {.chamfer = CardChamfer});
    face->gradient = palette::Panel;
    face->SetBlocksTouch(true);
    Box(card, palette::Line.WithAlpha(0.7f), {.chamfer = CardChamfer, .stroke = 1.5f})->gradient =
        palette::Line.WithAlpha(0.2f);
    // The arrow reaches the face, so a new colour changes the panel and not its shadow or border.
    // Children go on the group, over all three layers.
    return {card, *face, card};
}

Widget<Image> Highlight(SceneObject& card, Color color) {
    // The frame reaches 2 beyond the card on each side. Keeping the cut corner parallel at that
    // distance lengthens it by 2 * (2 - sqrt(2)), about 1.2, hence the 1 added to the chamfer.
    return Box(card, color, {.chamfer = CardChamfer + 1, .stroke = 4}).Floating().Fill(Edges::All(-2));
}

Widget<Image> Picture(SceneObject& parent, Sprite sprite, ImageFit fit) {
    // White leaves the sprite's own colours as they are, until Tint replaces it.
    const auto picture = Box(parent, colors::White);
    picture->sprite = std::move(sprite);
    picture->fit = fit;
    return picture;
}

Widget<Image> Photo(SceneObject& card, Sprite sprite) {
    const auto photo = Picture(card, std::move(sprite));
    photo->shape = CardShape;
    // The shade is a sibling of the photo, not its child: hiding the photo leaves it, and captions
    // must be added to the card after this call to lie over it. Transparent Ink at the top keeps
    // the fade in one hue.
    const auto shade = Box(card, palette::Ink.WithAlpha(0), CardShape);
    shade->gradient = palette::Ink.WithAlpha(0.95f);
    // Ends the shade at 60% of the card's height: on a card 200 high it covers the lower 120.
    shade.Rect().anchorMax.y = 0.6f;
    return photo;
}

Widget<Image> Backdrop(SceneObject& parent) {
    // Both lengths are measured at the foot of the stripe, from the right edge of the screen. The
    // first covers 330 to 500, the second 270 to 314 and the third 238 to 254, which leaves gaps
    // of 16 between them.
    struct Stripe {
        float fromRight, width;
        Color color;
    };
    constexpr std::array<Stripe, 3> Stripes{{{330, 170, palette::Raised.WithAlpha(0.3f)},
                                             {270, 44, palette::Accent.WithAlpha(0.3f)},
                                             {238, 16, palette::Accent.WithAlpha(0.3f)}}};
    constexpr float Height = 1100, Lean = 2 * Slant;

    const auto backdrop = Scrim(parent, 1);
    backdrop->gradient = Color::Hex(0x18223d);
    for (const Stripe& stripe : Stripes) {
        // A slanted box needs Height * Lean of extra width for its lean. The offset moves the box
        // right by the same amount, so the foot stays where the stripe's numbers put it and the
        // top runs further right. The colour fades in from nothing at the top.
        Box(backdrop, stripe.color.WithAlpha(0), {.slant = Lean})
            .At(anchor::BottomRight, Height * Lean - stripe.fromRight)
            .Size(stripe.width + Height * Lean, Height)
            ->gradient = stripe.color;
    }
    return backdrop;
}

Widget<Image> Scrim(SceneObject& parent, float alpha) {
    const auto scrim = Box(parent, palette::Ink.WithAlpha(alpha)).Floating();
    scrim.Rect().coversScreen = true;
    scrim->SetBlocksTouch(true);
    return scrim;
}

Widget<Image> Icon(SceneObject& parent, std::string_view name, float size, Color color) {
    return Picture(parent, Sprite::Icon(name), ImageFit::Contain).Size(size, size).Tint(color).Named("icon");
}

Widget<Image> Flag(SceneObject& parent, Sprite flag) {
    // An empty sprite is replaced by the plain flag icon, so the picture is never left as a bare
    // white box.
    return Picture(parent, flag ? flag : Sprite::Icon("flag-variant"), ImageFit::Contain).Size(40, 30).Named("flag");
}

Widget<Image> Divider(SceneObject& parent) {
    return Box(parent, palette::Line.WithAlpha(0.6f)).Height(1.5f);
}

Widget<Text> Badge(SceneObject& parent, std::string text, Color color) {
    const auto patch = Strip(parent, color, {.slant = Slant}, 16).At(anchor::Center).Height(30);
    const auto label = Label(patch, std::move(text), Type::Tag);
    // A plain sum of the channels, from 0 to 3, picks the ink. White gives 3 and pure yellow 2, so
    // both get dark text without a shadow; mid grey gives 1.5 and keeps the light text.
    if (color.r + color.g + color.b > 1.7f) label.Tint(palette::Ink)->shadow = colors::Clear;
    return {patch, *label, patch};
}

Widget<Image> CurrencyIcon(SceneObject& parent, Currency currency, float size) {
    const CurrencyLook& look = Currencies[int(currency)];
    return Icon(parent, look.icon, size, look.color);
}

Widget<Text> Amount(SceneObject& parent, Currency currency, std::string amount, Type type) {
    const auto row = Row(parent, 6);
    // The icon is a tenth larger than the text beside it: 30.8 for a Heading of 28, 22 for a Tag
    // of 20.
    CurrencyIcon(row, currency, Faces[int(type)].size * 1.1f);
    return {row, *Label(row, std::move(amount), type), row};
}

Widget<Text> Chip(SceneObject& parent, Currency currency, std::string amount) {
    const auto chip = Strip(parent, palette::Glass, {.slant = Slant}, 16, 6).Size(150, 44);
    // Floating keeps the border out of the row's layout; otherwise it would take a place beside
    // the icon and the figure.
    Box(chip, palette::Line.WithAlpha(0.7f), {.slant = Slant, .stroke = 1.5f}).Floating();
    CurrencyIcon(chip, currency, 28);
    // The figure takes all the width the icon leaves and is aligned right, so its last digit stays
    // put as the number grows.
    return {chip, *Label(chip, std::move(amount), Type::Heading).Flex().Align(anchor::Right), chip};
}

Widget<Image> Bar(SceneObject& parent, Color color) {
    constexpr Shape Lean{.slant = 2 * Slant};
    const auto track = Box(parent, palette::Line.WithAlpha(0.45f), Lean).Height(12);
    // The fill is given no size here, so a new bar looks full until its owner sets it. Placing the
    // widget moves the track, and the fill goes along as its child.
    return {track, *Box(track, color, Lean), track};
}

StatBarParts StatBar(SceneObject& parent, std::string name, Color color) {
    const auto stat = Group(parent, "stat").Height(44);
    Label(stat, std::move(name), Type::Tag).At(anchor::TopLeft, 4).Tint(palette::Muted);
    const auto value = Label(stat, "", Type::Tag).At(anchor::TopRight, -2);
    // The bar is placed inside the stat first, 4 above its foot. Its fill is then wrapped again
    // with the stat, so that placing the result moves the name, value and bar together.
    return {{stat, *Bar(stat, color).At(anchor::Bottom, 0, 4).Wide(), stat}, value};
}

Widget<Image> TableRow(SceneObject& parent) {
    return Strip(parent, palette::Raised.WithAlpha(0.75f), {.slant = Slant}, 22).Height(46).Align(anchor::Left);
}

Widget<Image> SettingRow(SceneObject& parent, std::string name, std::string_view icon) {
    const auto row = Strip(parent, palette::Ink.WithAlpha(0.5f), {.chamfer = 10}, 18).Height(68);
    if (!icon.empty()) Icon(row, icon, 30, palette::Muted);
    // Flex lets the name take the spare width, which pushes whatever is added later to the right
    // end.
    Label(row, std::move(name), Type::Heading).Flex().Align(anchor::Left)->fontSize = 24;
    return row;
}

Widget<Text> Notice(SceneObject& parent, std::string text) {
    const auto notice = Strip(parent, palette::Ink, {.slant = Slant}, 32);
    // Floating keeps a layout on the parent from moving the notice. Hidden applies to the whole
    // strip, so the strip has to be activated, not just the text that the arrow reaches.
    notice.Floating().At(anchor::Bottom, 0, 120).Height(60).Hidden();
    Box(notice, palette::Gold, {.slant = Slant, .stroke = 2}).Floating();
    Icon(notice, "alert-circle", 30, palette::Gold);
    return {notice, *Label(notice, std::move(text)), notice};
}

}  // namespace kd::kit
