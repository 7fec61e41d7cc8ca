/*
 * Reads a string into letters with advances and colours, breaks them into lines and paints them at
 * the first size tried that fits. Lengths are kept in ems, so one cached reading serves all font
 * sizes and just the line breaking is repeated. Paint breaks the lines with the same width and
 * slack as SizeIn, so what is drawn matches what was measured.
 */
#include "platform/ui/Text.h"

#include "platform/text/Font.h"
#include "platform/ui/Brush.h"

namespace kd {

/// A text's characters, read once. Lengths are in ems.
struct TextLayout {
    struct Letter {
        char32_t character;
        float advance;
        // Empty outside colour tags: Paint then takes the text's current colour, which may change
        // without a new reading.
        std::optional<Color> color;
    };
    struct Line {
        // A half-open range of letters. The space or line break at `end` is left out of both
        // lines.
        std::size_t begin, end;
        float width;
    };

    // With `font`, what Layout compares to tell whether this reading is still good.
    std::string source;
    const Font* font = nullptr;
    std::vector<Letter> letters;

    std::vector<Line> Lines(float wrapWidth) const;
};

namespace {

constexpr float LineHeight = 1.22f;
constexpr float ShrinkStep = 0.94f;
constexpr float SmallestShare = 0.3f;
/// Keeps a text that was given exactly its own size from wrapping or shrinking over a rounding error.
constexpr float Slack = 0.05f;
const Vec2 ShadowOffset{0.035f, -0.055f};

std::optional<Color> ParseColor(std::string_view name) {
    static const std::map<std::string_view, Color> named{
        {"white", colors::White}, {"black", colors::Black},       {"grey", colors::Grey},    {"red", colors::Red},
        {"green", colors::Green}, {"blue", Color::Hex(0x3d9bff)}, {"yellow", colors::Yellow}};
    const auto found = named.find(name);
    return found != named.end() ? found->second : Color::Parse(name);
}

/// Takes a colour tag off the front of `text`, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& open) {
    constexpr std::u32string_view Opening = U"<color=", Closing = U"</color>";
    // A closing tag with none open, a missing '>' or an unknown colour returns false, and Read
    // then keeps the characters as ordinary letters.
    if (text.starts_with(Closing) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    const std::size_t end = text.starts_with(Opening) ? text.find(U'>') : text.npos;
    if (end == text.npos) return false;
    const auto color = ParseColor(EncodeUtf8(text.substr(Opening.size(), end - Opening.size())));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

TextLayout Read(const std::string& source, const Font& font, bool richText, bool capitals) {
    TextLayout layout{source, &font};
    const std::u32string characters = DecodeUtf8(source);
    // A stack, so that closing an inner tag brings back the outer colour.
    std::vector<Color> open;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (richText && TakeTag(rest, open)) continue;
        const char32_t character = capitals && rest[0] >= U'a' && rest[0] <= U'z' ? rest[0] - U'a' + U'A' : rest[0];
        layout.letters.push_back(
            {character, font.Advance(character), open.empty() ? std::nullopt : std::optional(open.back())});
        rest.remove_prefix(1);
    }
    return layout;
}

// Needs at least one line, which Lines provides even for an empty text.
Vec2 Extent(const std::vector<TextLayout::Line>& lines) {
    return {std::ranges::max(lines, {}, &TextLayout::Line::width).width, float(lines.size()) * LineHeight};
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::Lines(float wrapWidth) const {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToSpace;
    for (; line.end < letters.size(); ++line.end) {
        const Letter& letter = letters[line.end];
        // The line as it was before the space, so that a trailing space adds no width when it
        // breaks here.
        if (letter.character == U' ') upToSpace = line;
        // A word with no space before it on its line is not broken and may run past the width.
        if (letter.character == U'\n' || (upToSpace && line.width + letter.advance > wrapWidth)) {
            lines.push_back(letter.character == U'\n' ? line : *upToSpace);
            // `end` goes back to the break and the loop steps past it, so the carried word is read
            // again. With advances of 1 and a width of 3, "ab cd" overflows at c: the first line
            // is letters 0 to 2, and the next begins at 3.
            line = {lines.back().end + 1, lines.back().end, 0};
            upToSpace.reset();
        } else {
            line.width += letter.advance;
        }
    }
    // Added even when empty, so a final line break counts as a further line.
    lines.push_back(line);
    return lines;
}

const TextLayout& Text::Layout() const {
    const Font& face = font ? *font : Font::Body();
    if (!layout_ || layout_->font != &face || layout_->source != text) {
        layout_ = std::make_shared<TextLayout>(Read(text, face, richText, capitals));
    }
    return *layout_;
}

std::string Text::PlainText() const {
    std::u32string characters;
    // Capitals are applied while reading, so they appear here as well.
    for (const auto& letter : Layout().letters) characters += letter.character;
    return EncodeUtf8(characters);
}

Vec2 Text::PreferredSize(float width) const {
    return Extent(Layout().Lines(wrap ? (width + Slack) / fontSize : INFINITY)) * fontSize;
}

float Text::SizeIn(Vec2 room) const {
    float size = fontSize;
    // Each try is 6% smaller, and a smaller size fits more ems on a line, so the lines are broken
    // anew. A line of 10 ems at size 24 in 230 units needs 240, then at 22.56 needs 225.6 and
    // fits. Below the smallest share it gives up, fitting or not.
    for (; size > fontSize * SmallestShare; size *= ShrinkStep) {
        // The leading may spill; the letters may not.
        const Vec2 extent = Extent(Layout().Lines(wrap ? (room.x + Slack) / size : INFINITY)) - Vec2(0, LineHeight - 1);
        if (glm::all(glm::lessThanEqual(extent * size, room + Slack))) break;
    }
    return size;
}

void Text::Paint(Brush& brush, Vec2 size) const {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    const float em = SizeIn(size);
    const auto lines = layout.Lines(wrap ? (size.x + Slack) / em : INFINITY);
    const float height = Extent(lines).y * em;
    // y points up: with 100 high, 40 of text and a middle alignment the top is at 30 + 40 = 70.
    const float top = (size.y - height) * alignment.y + height;

    const auto paint = [&](bool isShadow) {
        // Each line has its capitals in its middle.
        Vec2 pen(0, top - (LineHeight + layout.font->CapHeight()) / 2 * em);
        for (const auto& line : lines) {
            pen.x = (size.x - line.width * em) * alignment.x;
            for (const auto& letter : std::span(layout.letters).subspan(line.begin, line.end - line.begin)) {
                // The text's alpha multiplies every ink below, tagged colours and shadow included,
                // so it is taken out here lest it count twice.
                const Color ink = isShadow ? shadow : letter.color.value_or(color.WithAlpha(1));
                brush.Glyph(*layout.font, letter.character, isShadow ? pen + ShadowOffset * em : pen, em,
                            ink.WithAlpha(ink.a * color.a));
                pen.x += letter.advance * em;
            }
            pen.y -= LineHeight * em;
        }
    };
    // The whole shadow goes first, so that no letter's shadow falls on its neighbour.
    if (shadow.a > 0) paint(true);
    paint(false);
}

}  // namespace kd
