#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/Bitmap.h"

namespace kd {

class Font;

/// What a shape is filled with: one colour, or a colour for each place. Places are in pixels from the top left.
class Paint {
public:
    using Shader = std::function<Color(Vec2)>;

    Paint(Color color) : color_(color) {}
    explicit Paint(Shader shader) : shader_(std::move(shader)) {}
    static Paint Linear(Vec2 from, Color first, Vec2 to, Color last);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

    Color At(Vec2 place) const { return shader_ ? shader_(place) : color_; }

private:
    Color color_;
    Shader shader_;
};

/// Paints anti-aliased shapes and text over a picture. Pixels from the top left; later strokes cover earlier ones.
class Painter {
public:
    /// The distance from a place to a shape's outline, negative inside.
    using Distance = std::function<float(Vec2)>;
    /// Gives a pixel's new colour from its centre and its present colour.
    using Filter = std::function<Color(Vec2, Color)>;

    Painter(int width, int height, Color background = colors::Clear) : picture_(width, height, background) {}
    explicit Painter(Bitmap picture) : picture_(std::move(picture)) {}

    Rect Area() const { return {0, 0, float(picture_.width), float(picture_.height)}; }
    const Bitmap& Picture() const { return picture_; }
    Bitmap Take() { return std::move(picture_); }

    void Fill(const Paint& paint) { FillRect(Area(), paint); }
    void FillRect(Rect rect, const Paint& paint);
    void FillRoundedRect(Rect rect, float radius, const Paint& paint);
    void FillCircle(Vec2 centre, float radius, const Paint& paint);
    void FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint);
    /// Any simple polygon, convex or not.
    void FillPolygon(const std::vector<Vec2>& corners, const Paint& paint);
    /// Only `bounds`, and a pixel around them, are visited.
    void FillShape(Rect bounds, const Distance& distance, const Paint& paint);

    // Strokes have round ends and joins.
    void StrokeLine(Vec2 from, Vec2 to, float width, const Paint& paint);
    void StrokePath(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed = false);
    /// Degrees run clockwise from the top.
    void StrokeArc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, const Paint& paint);

    /// One line, centred in `box`, with capitals as tall as the box unless it must shrink to fit the width.
    void Text(const Font& font, std::string_view text, Rect box, const Paint& paint);
    /// Another picture, stretched over `box`.
    void Draw(const Bitmap& source, Rect box, Color tint = colors::White);

    void Apply(const Filter& filter) { Apply(Area(), filter); }
    void Apply(Rect rect, const Filter& filter);
    /// Gives clear pixels the colour of their neighbours, so that a cut-out has no dark fringe when it is filtered.
    void BleedEdges();

private:
    template <class Visitor>
    void ForEachPixel(Rect bounds, Visitor visit);
    void Blend(int x, int y, Color color, float coverage);

    Bitmap picture_;
};

}  // namespace kd
