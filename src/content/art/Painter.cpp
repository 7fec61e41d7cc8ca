/*
 * Paints anti-aliased shapes, text and pictures into a bitmap, in pixel units with pixel centres
 * at .5. Most shapes are written as a signed distance, negative inside, which FillShape turns into
 * coverage and Blend composites over what is already there. ForEachPixel clips to the picture, so
 * shapes may reach past its edges. StrokePath collects its coverage in a mask first, while Apply
 * and BleedEdges change pixels directly without blending.
 */
#include "content/art/Painter.h"

#include "platform/text/Font.h"

namespace kd {
namespace {

/// How much of a pixel lies inside an outline that is `distance` from its centre.
float Coverage(float distance) {
    // The edge is one pixel wide: a centre 0.25 inside the outline gives 0.75, one on it 0.5, and
    // one half a pixel outside gives 0.
    return Clamp01(0.5f - distance);
}

float DistanceToSegment(Vec2 place, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // A segment of no length is treated as a point, which avoids dividing by zero.
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(place - from, along) / lengthSquared) : 0;
    return glm::distance(place, from + along * t);
}

Rect Around(const std::vector<Vec2>& points, float margin) {
    // Needs at least one point.
    Vec2 low = points.front(), high = low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin};
}

/// Bilinear, weighted by alpha so that clear pixels lend no colour.
Color Sample(const Bitmap& source, Vec2 place) {
    // For a place at x 3.2 the left neighbour is pixel 2, centred on 2.5, and t.x is 0.7, so pixel
    // 3 weighs 0.7 and pixel 2 weighs 0.3.
    const Vec2 corner = glm::floor(place - 0.5f);
    const Vec2 t = place - 0.5f - corner;
    Vec4 sum(0);
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the column and the high bit the row. Clamping repeats the border
        // pixels beyond the edge of the source.
        const int x = Clamp(int(corner.x) + i % 2, 0, source.width - 1);
        const int y = Clamp(int(corner.y) + i / 2, 0, source.height - 1);
        const Color color = source.At(x, y).ToColor();
        sum += Vec4(color.Rgb(), 1) * color.a * (i % 2 ? t.x : 1 - t.x) * (i / 2 ? t.y : 1 - t.y);
    }
    // The colours were summed times their alpha, so dividing by the summed alpha restores them.
    return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : colors::Clear;
}

}  // namespace

Paint Paint::Linear(Vec2 from, Color first, Vec2 to, Color last) {
    // Dividing by the squared length makes the dot product below run from 0 at the start to 1 at
    // the end: from (0, 0) to (10, 0), x = 5 gives 0.5. The two points must differ.
    const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
    return Paint([=](Vec2 place) { return Lerp(first, last, glm::dot(place - from, slope)); });
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Paint([=](Vec2 place) { return Lerp(inner, outer, glm::distance(place, centre) / radius); });
}

template <class Visitor>
void Painter::ForEachPixel(Rect bounds, Visitor visit) {
    // Rounds outwards, so partly covered pixels are visited too: bounds from 2.3 to 5.1 take in
    // pixels 2 to 5. Bounds wholly outside the picture leave the loops empty.
    const glm::ivec2 first = glm::max(glm::floor(bounds.Min()), Vec2(0));
    const glm::ivec2 end = glm::min(glm::ceil(bounds.Max()), Area().Max());
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) visit(x, y, Vec2(x, y) + 0.5f);
    }
}

void Painter::Blend(int x, int y, Color color, float coverage) {
    const float alpha = color.a * coverage;
    if (alpha <= 0) return;
    Color32& pixel = picture_.At(x, y);
    if (alpha >= 1) {
        pixel = color;
        return;
    }
    const Color below = pixel.ToColor();
    // Source-over for colours not multiplied by alpha. Half-opaque paint on a half-opaque pixel
    // gives a total of 0.75, and the new colour gets 0.5 / 0.75, or two thirds, of the mix. The
    // early return on zero alpha keeps the total above 0.
    const float total = alpha + below.a * (1 - alpha);
    pixel = Lerp(below, color, alpha / total).WithAlpha(total);
}

void Painter::FillRect(Rect rect, const Paint& paint) {
    ForEachPixel(rect, [&](int x, int y, Vec2 place) {
        // The exact area of the pixel inside the rectangle: with a left edge at 2.3, pixel 2 is
        // covered over 0.7 of its width.
        const Vec2 overlap = glm::min(place + 0.5f, rect.Max()) - glm::max(place - 0.5f, rect.Min());
        Blend(x, y, paint.At(place), overlap.x * overlap.y);
    });
}

void Painter::FillShape(Rect bounds, const Distance& distance, const Paint& paint) {
    // Coverage reaches half a pixel beyond the outline, so the bounds grow by one pixel on each
    // side to keep the soft edge from being cut off.
    ForEachPixel({bounds.x - 1, bounds.y - 1, bounds.width + 2, bounds.height + 2}, [&](int x, int y, Vec2 place) {
        const float coverage = Coverage(distance(place));
        if (coverage > 0) Blend(x, y, paint.At(place), coverage);
    });
}

void Painter::FillRoundedRect(Rect rect, float radius, const Paint& paint) {
    // A 100 by 20 rectangle asked for a radius of 30 gets 10, which makes its ends half circles.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const auto distance = [&](Vec2 place) {
        const Vec2 beyond = glm::abs(place - rect.Center()) - rect.Size() / 2.0f + radius;
        // The length term measures from the centre of a corner's arc, and the min term gives the
        // negative depth within the core. Taking off the radius moves the zero line out to the
        // rounded edge.
        return glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
    FillShape(rect, distance, paint);
}

void Painter::FillCircle(Vec2 centre, float radius, const Paint& paint) {
    const auto distance = [&](Vec2 place) { return glm::distance(place, centre) - radius; };
    FillShape(Around({centre}, radius), distance, paint);
}

void Painter::FillEllipse(Vec2 centre, Vec2 radii, const Paint& paint) {
    // The implicit function over the length of its gradient: exact on the outline, which is where it matters.
    const auto distance = [&](Vec2 place) {
        const Vec2 scaled = (place - centre) / radii;
        const float reach = glm::length(scaled);
        // At the very centre the formula would be 0 / 0, so the depth to the nearest side is given
        // instead.
        return reach > 0 ? reach * (reach - 1) / glm::length(scaled / radii) : -std::min(radii.x, radii.y);
    };
    FillShape(Around({centre - radii, centre + radii}, 0), distance, paint);
}

void Painter::FillPolygon(const std::vector<Vec2>& corners, const Paint& paint) {
    if (corners.size() < 3) return;
    const auto distance = [&](Vec2 place) {
        float nearest = INFINITY;
        bool inside = false;
        Vec2 from = corners.back();
        for (const Vec2 to : corners) {
            nearest = std::min(nearest, DistanceToSegment(place, from, to));
            // Even-odd test: each edge crossed by a ray towards positive x flips inside. The
            // uneven comparison counts a corner shared by two edges once, and it skips level
            // edges, whose division below would be by zero.
            if ((from.y > place.y) != (to.y > place.y)) {
                inside ^= place.x < from.x + (to.x - from.x) * (place.y - from.y) / (to.y - from.y);
            }
            from = to;
        }
        return inside ? -nearest : nearest;
    };
    FillShape(Around(corners, 0), distance, paint);
}

void Painter::StrokeLine(Vec2 from, Vec2 to, float width, const Paint& paint) {
    const auto distance = [&](Vec2 place) { return DistanceToSegment(place, from, to) - width / 2; };
    FillShape(Around({from, to}, width / 2), distance, paint);
}

void Painter::StrokePath(const std::vector<Vec2>& points, float width, const Paint& paint, bool closed) {
    if (points.size() < 2) return;
    // The segments share one mask, so that their joins are not painted twice.
    const float margin = width / 2 + 1;
    std::vector<float> mask(picture_.pixels.size());
    const auto cover = [&](int x, int y) -> float& { return mask[std::size_t(y) * picture_.width + x]; };
    // When closed, i = 0 adds the segment from the last point back to the first.
    for (std::size_t i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 from = i > 0 ? points[i - 1] : points.back(), to = points[i];
        ForEachPixel(Around({from, to}, margin), [&](int x, int y, Vec2 place) {
            // Takes the larger coverage, not the sum, so a translucent stroke does not darken
            // where segments overlap.
            cover(x, y) = std::max(cover(x, y), Coverage(DistanceToSegment(place, from, to) - width / 2));
        });
    }
    ForEachPixel(Around(points, margin), [&](int x, int y, Vec2 place) {
        if (cover(x, y) > 0) Blend(x, y, paint.At(place), cover(x, y));
    });
}

void Painter::StrokeArc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width,
                        const Paint& paint) {
    constexpr float DegreesPerSegment = 4;
    // A sweep of 90 degrees gives int(22.5) + 1 = 23 segments; even an empty sweep gets one, so
    // that no division by zero follows.
    const int segments = int(std::abs(toDegrees - fromDegrees) / DegreesPerSegment) + 1;
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, float(i) / float(segments)) * DegToRad;
        // 0 degrees points towards negative y and 90 towards positive x.
        points.push_back(centre + radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    StrokePath(points, width, paint);
}

void Painter::Text(const Font& font, std::string_view text, Rect box, const Paint& paint) {
    const Rect ink = font.InkBounds(text);
    if (ink.width <= 0) return;
    // The largest whole size that fits both ways: with a cap height of 0.5 and ink 3 em wide, a
    // box of 90 by 10 allows 30 by width and 20 by height, so 20 is used.
    const int pixelsPerEm = std::max(int(std::min(box.height / font.CapHeight(), box.width / ink.width)), 1);
    const Bitmap letters = font.Render(text, pixelsPerEm, 0);
    // Centres on the height of the capitals rather than on the ink, so texts with and without
    // descenders sit on the same line in equal boxes.
    const float inkAboveMiddle = (ink.Max().y - font.CapHeight() / 2) * float(pixelsPerEm);
    // Rounded to whole pixels, so that each rendered pixel lands on exactly one pixel of the
    // picture.
    const Vec2 corner = glm::round(box.Center() - Vec2(float(letters.width) / 2, inkAboveMiddle));
    ForEachPixel({corner.x, corner.y, float(letters.width), float(letters.height)}, [&](int x, int y, Vec2 place) {
        Blend(x, y, paint.At(place), letters.At(x - int(corner.x), y - int(corner.y)).ToColor().a);
    });
}

void Painter::Draw(const Bitmap& source, Rect box, Color tint) {
    if (source.pixels.empty()) return;
    const Vec2 scale = Vec2(source.width, source.height) / box.Size();
    // Going through FillRect lets a box with fractional edges fade out at its border. The lambda
    // refers to locals, which is fine because the paint is used up within this call.
    FillRect(box, Paint([&](Vec2 place) { return Sample(source, (place - box.Min()) * scale) * tint; }));
}

void Painter::Apply(Rect rect, const Filter& filter) {
    // A pixel that the rectangle only touches is filtered in full, since no coverage is applied
    // here.
    ForEachPixel(rect,
                 [&](int x, int y, Vec2 place) { picture_.At(x, y) = filter(place, picture_.At(x, y).ToColor()); });
}

void Painter::BleedEdges() {
    // A sweep each way along the rows, then the columns, carries the last colour seen into the clear pixels.
    std::vector<char> colored(picture_.pixels.size());
    for (std::size_t i = 0; i < colored.size(); ++i) colored[i] = picture_.pixels[i].a > 0;
    const auto carry = [&](int from, int to) {
        // Filled pixels keep an alpha of 0, so the picture looks the same, but smoothing between
        // neighbours finds a fitting colour there.
        if (colored[to] || !colored[from]) return;
        picture_.pixels[to] = picture_.pixels[from];
        picture_.pixels[to].a = 0;
        colored[to] = true;
    };
    const int width = picture_.width, count = int(colored.size());
    // Close neighbours first, so that each side of a gap keeps its own colour.
    for (const int step : {1, width}) {
        // Both loops run against the direction in which they carry, so each moves a colour by a
        // single step, not along the whole gap.
        for (int i = count - 1; i >= step; --i) carry(i - step, i);
        for (int i = 0; i < count - step; ++i) carry(i + step, i);
    }
    // These two run with the direction of the carry, so a colour travels as far as it can, also
    // from the end of one row to the next. Afterwards a pixel is left without colour only if the
    // whole picture was clear.
    for (int i = 1; i < count; ++i) carry(i - 1, i);
    for (int i = count - 2; i >= 0; --i) carry(i + 1, i);
}

}  // namespace kd
