/*
 * Shapes the land around a circuit as heights on a grid of uneven cells. The constructor samples
 * the road, lays out the grid lines, gives each crossing its natural height and then lowers those
 * that would come up through the road; each step reads what the one before it stored. Height and
 * BuildMesh share the heights and split a cell along the same diagonal, so what is placed by
 * Height rests on the drawn ground.
 */
#include "content/circuits/scenery/Terrain.h"

#include "content/art/Noise.h"

namespace kd::circuits {
namespace {

constexpr float CellSize = 26;
/// The cells keep their size this far around the track, then grow until they reach the horizon.
constexpr float FineMargin = 160;
constexpr float CellGrowth = 1.22f;
constexpr float Reach = 4000;
constexpr float TextureSpan = 70;

/// The land lies this far under the road, and is level for this far from its middle.
constexpr float RoadClearance = 0.35f;
constexpr float LevelWidth = 34;
constexpr float PaddockWidth = 70;
constexpr float HillSpan = 260;
constexpr float BeachWidth = 60;
constexpr Color BeachSand = Color::Hex(0xeedcb0);

std::vector<float> GridLines(float low, float high) {
    const Stretch fine{low - FineMargin, high + FineMargin};
    // The far end is put in by hand, since the pieces give only their starts.
    std::vector<float> lines{fine.to};
    for (const Stretch cell : fine.Split(CellSize)) lines.push_back(cell.from);
    for (float step = CellSize, out = 0; out < Reach;) {
        // The step grows before it is added, so the first coarse line lies 26 * 1.22 = 31.72 out.
        // After 17 steps, at about 4090, the loop ends.
        out += step *= CellGrowth;
        lines.insert(lines.end(), {fine.from - out, fine.to + out});
    }
    // The lines were added in pairs working outwards, and Locate's binary search needs them in
    // rising order.
    std::ranges::sort(lines);
    return lines;
}

/// The cell that holds `value`, and how far across it the value lies.
std::pair<std::size_t, float> Locate(const std::vector<float>& lines, float value) {
    // Leaving out the first and last line keeps `next` between 1 and the last index, so a value
    // beyond the grid falls to the outermost cell. A value right on an inner line belongs to the
    // cell after it.
    const std::size_t next = std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin();
    return {next - 1, InverseLerp(lines[next - 1], lines[next], value)};
}

}  // namespace

Terrain::Terrain(const Circuit& circuit) : circuit_(circuit), theme_(circuit.plan.theme) {
    for (const Stretch piece : Stretch{0, circuit.line.Length()}.Split(CellSize))
        road_.push_back(circuit.line.Point(piece.from));
    const Bounds extent = circuit.line.Extent();
    columns_ = GridLines(extent.min.x, extent.max.x);
    rows_ = GridLines(extent.min.z, extent.max.z);
    for (const float z : rows_) {
        // Stored row by row, which FootingAt and BuildMesh rely on for their indices.
        for (const float x : columns_) heights_.push_back(NaturalHeight({x, z}));
    }
    SinkUnderRoad();
}

/// The mean height of the road, with the nearest stretches counting most.
float Terrain::RoadLevel(Vec2 place) const {
    float sum = 0, total = 0;
    for (const Vec3 point : road_) {
        const Vec2 apart = OnMap(point) - place;
        // The 100 keeps the weight finite right on a sample. There it is 1 / 10,000; at 30 metres
        // it is 1 / 1,000,000, a hundredth of that.
        const float spread = glm::dot(apart, apart) + 100;
        const float weight = 1 / (spread * spread);
        sum += point.y * weight;
        total += weight;
    }
    return sum / total;
}

float Terrain::Offshore(Vec2 place) const {
    if (!theme_.coast) return -INFINITY;
    // The distance past the coast's point along its bearing, with noise to make the shoreline
    // waver: a noise of 0.7 moves a place 10 further out.
    return glm::dot(place - theme_.coast->at, Towards(theme_.coast->bearing)) +
           50 * (noise::Smooth(place / 170.0f, 3) - 0.5f);
}

float Terrain::NaturalHeight(Vec2 place) const {
    const CentreLine& line = circuit_.line;
    const RoadPlace nearest = line.Nearest(place);
    // The shorter way round to the start: on a lap of 3000, a distance of 2950 is 50 away. The
    // level strip is 70 wide on each side up to 110 from the start, 52 at 150, and 34 from 190 on.
    const float fromStart = std::min(nearest.distance, line.Length() - nearest.distance);
    const float level = Lerp(PaddockWidth, LevelWidth, InverseLerp(110, 190, fromStart));
    const float away = std::abs(nearest.offset) - level;

    // Banks rise soon behind the fences, so that the rider sees the land and not just its edge.
    const float swell = Clamp01(noise::Fractal(place / HillSpan, 3, 1) * 2 - 0.45f);
    // `away` is negative on the level strip, so all three terms are 0 there. They add up to 1 at
    // 300 and to 2 at 1200, where hills reach twice the theme's height.
    float relief = theme_.hills * swell *
                   (0.4f * glm::smoothstep(0.0f, 70.0f, away) + 0.6f * glm::smoothstep(40.0f, 300.0f, away) +
                    glm::smoothstep(300.0f, 1200.0f, away));
    for (const Mound& mound : theme_.mounds) {
        const float share = glm::smoothstep(mound.radius, mound.radius * 0.35f, glm::distance(place, mound.at));
        // Blends towards the mound's height instead of adding to the relief, so its inner 35
        // percent is flat away from the road. Where mounds overlap, the later one has the last
        // word.
        relief = Lerp(relief, mound.height, share * glm::smoothstep(0.0f, 50.0f, away));
    }
    // Without a coast this turns an endless distance into a finite one that is still far inland:
    // full relief and no sea.
    const float offshore = std::max(Offshore(place), -Reach);
    const float land =
        RoadLevel(place) - RoadClearance + relief * glm::smoothstep(-BeachWidth, -4 * BeachWidth, offshore);
    // Halfway down at the shoreline: land at height 0 is then at -7, just at sea level, and ends
    // at -14.
    return Lerp(land, 2 * SeaLevel, glm::smoothstep(-BeachWidth, BeachWidth, offshore));
}

void Terrain::SinkUnderRoad() {
    const auto across = Stretch{-circuit_.FenceOffset(), circuit_.FenceOffset()}.Split(4);
    for (const Stretch slice : circuit_.Slices()) {
        for (const Stretch lane : across) {
            const Vec3 point = circuit_.line.Point(slice.from, lane.Middle(), -RoadClearance);
            // Read afresh for each probe, because earlier ones may have lowered the same corners.
            const float excess = Height(OnMap(point)) - point.y;
            if (excess <= 0) continue;
            // The three weights add up to 1, so lowering all corners by the excess lowers this
            // very spot by as much. Corners only ever go down here, so a later probe can't undo an
            // earlier one.
            for (const std::size_t corner : FootingAt(OnMap(point)).corners) heights_[corner] -= excess;
        }
    }
}

Terrain::Footing Terrain::FootingAt(Vec2 place) const {
    const auto [column, u] = Locate(columns_, place.x);
    const auto [row, v] = Locate(rows_, place.y);
    const std::size_t near = row * columns_.size() + column, far = near + columns_.size();
    // The cell is cut from `near` to `far + 1`, as in BuildMesh; change both together. With u =
    // 0.75 and v = 0.25 the weights are 0.25, 0.25 and 0.5.
    if (u > v) return {{near, far + 1, near + 1}, {1 - u, v, u - v}};
    return {{near, far, far + 1}, {1 - v, v - u, u}};
}

float Terrain::Height(Vec2 place) const {
    const auto [corners, weights] = FootingAt(place);
    return glm::dot(weights, Vec3(heights_[corners[0]], heights_[corners[1]], heights_[corners[2]]));
}

Color Terrain::GroundColor(Vec3 point, Vec3 normal) const {
    const Palette& palette = theme_.palette;
    const float patch = glm::smoothstep(0.42f, 0.6f, noise::Fractal(OnMap(point) / 150.0f, 2, 2));
    // Rock starts to show where the normal's y drops below 0.93, a slope of about 22 degrees, and
    // takes over at 0.8, about 37 degrees.
    const Color land =
        Lerp(Lerp(palette.ground, palette.groundPatch, patch), palette.rock, InverseLerp(0.93f, 0.8f, normal.y));
    // Sand goes over grass and rock alike, fading in from 70 to 50 metres inland.
    return Lerp(land, BeachSand, InverseLerp(-BeachWidth - 10, -BeachWidth + 10, Offshore(OnMap(point))));
}

MeshData Terrain::BuildMesh() const {
    MeshData mesh;
    for (const float z : rows_) {
        for (const float x : columns_) {
            // The number of vertices so far is this crossing's index, as long as the loops run in
            // the constructor's order.
            const Vec3 point{x, heights_[mesh.vertices.size()], z};
            const Vec3 normal = Normalized(Vec3(Height({x - CellSize, z}) - Height({x + CellSize, z}), 2 * CellSize,
                                                Height({x, z - CellSize}) - Height({x, z + CellSize})));
            mesh.vertices.push_back({point, normal, OnMap(point) / TextureSpan, GroundColor(point, normal)});
        }
    }
    const auto width = std::uint32_t(columns_.size());
    for (std::uint32_t near = 0, far = width; far + 1 < mesh.vertices.size(); ++near, ++far) {
        // A cell with all four corners under water can't rise above it, so its triangles are left
        // out. Its vertices stay, which keeps the indices in step with the heights.
        const bool drowned =
            std::max({heights_[near], heights_[near + 1], heights_[far], heights_[far + 1]}) < SeaLevel;
        // The last crossing of a row has no cell to its right: `near + 1` would already be in the
        // next row.
        if (near % width + 1 < width && !drowned)
            mesh.indices.insert(mesh.indices.end(), {near, far + 1, near + 1, near, far, far + 1});
    }
    return mesh;
}

}  // namespace kd::circuits
