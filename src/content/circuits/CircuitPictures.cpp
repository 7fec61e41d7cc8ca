/*
 * Supplies two textures for each track, a picture decoded from an asset and an outline painted
 * from the centre line. Both sit in one shared Gallery, whose lazy loaders do the work later, so a
 * missing or broken picture does not show when the Gallery is built.
 */
#include "content/circuits/CircuitPictures.h"

#include "content/art/Painter.h"
#include "content/circuits/Circuit.h"
#include "foundation/data/TracksDescriptions.h"
#include "platform/scene/Run.h"

namespace kd::circuits {
namespace {

constexpr int OutlineSize = 256;
constexpr float OutlineWidth = 9;

/// The build takes the pictures: see cmake/assets/Circuits.cmake.
Bitmap ReadPicture(TrackNames track) {
    const std::string name = PictureFile(track);
    auto picture = Bitmap::Decode(Assets::ReadBytes(name));
    if (!picture) throw DataError(name + " is not a picture");
    return std::move(*picture);
}

Bitmap PaintOutline(const Circuit& circuit) {
    const CentreLine& line = circuit.line;
    const Bounds extent = line.Extent();
    // Leaves 13.5 pixels on each side, of which the stroke's half width takes 4.5. A lap 1145 m
    // across gets 229 / 1145 = 0.2 pixels per metre.
    const float scale = (OutlineSize - 3 * OutlineWidth) / std::max(extent.Size().x, extent.Size().z);
    const auto pixel = [&](Vec3 point) {
        // The second axis is flipped because z grows upwards on the map but rows grow downwards in
        // the picture.
        return OutlineSize / 2.0f + OnMap(point - extent.Center()) * Vec2(scale, -scale);
    };

    std::vector<Vec2> lap;
    // The start of each slice is enough, since the closed stroke joins the last point to the
    // first.
    for (const Stretch slice : circuit.Slices()) lap.push_back(pixel(line.Point(slice.from)));
    Painter painter(OutlineSize, OutlineSize);
    painter.StrokePath(lap, OutlineWidth, colors::White, true);
    // Converts 9 pixels back to metres, so the start line is equally long on any circuit: at 0.2
    // pixels per metre it reaches 45 m to each side.
    const float reach = OutlineWidth / scale;
    painter.StrokeLine(pixel(line.Point(0, -reach)), pixel(line.Point(0, reach)), OutlineWidth / 2,
                       Color::Hex(0xe8312a));
    painter.BleedEdges();
    return painter.Take();
}

struct Gallery {
    std::vector<TexturePtr> pictures;
    std::vector<TexturePtr> outlines;

    Gallery() {
        for (const TrackNames track : ValuesOf<TrackNames>()) {
            const CircuitPtr circuit = Shared<CircuitCatalogue>()[track];
            pictures.push_back(Texture::Lazy([=] { return ReadPicture(track); }, AlbumTexture));
            // Captured by value, so the loader shares ownership of the circuit and can run long
            // after this loop.
            outlines.push_back(Texture::Lazy([=] { return PaintOutline(*circuit); }, AlbumTexture));
        }
    }
};

}  // namespace

std::string PictureFile(TrackNames track) {
    return "circuit-pictures/" + NameOf(track) + ".png";
}

TexturePtr CircuitPicture(TrackNames track) {
    return Shared<Gallery>().pictures.at(std::size_t(track));
}

TexturePtr CircuitOutline(TrackNames track) {
    return Shared<Gallery>().outlines.at(std::size_t(track));
}

float LapLength(TrackNames track) {
    return Shared<CircuitCatalogue>()[track]->line.Length();
}

void AssignTrackImages() {
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        Shared<TracksDescriptions>().TracksProfiles.at(std::size_t(track)).TrackImage = CircuitPicture(track);
    }
}

}  // namespace kd::circuits
