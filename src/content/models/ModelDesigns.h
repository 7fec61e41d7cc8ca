#pragma once

#include "platform/core/Color.h"
#include "platform/core/Enum.h"
#include "platform/core/Json.h"

namespace kd {

KD_ENUM(FairingStyle, Half, Full);
KD_ENUM(FrameStyle, Trellis, Beam);
KD_ENUM(ExhaustStyle, Long, Megaphones, UnderSeat, Stubby, Pipes);
KD_ENUM(LampStyle, None, Slits, Round);
KD_ENUM(LiveryPattern, Swoosh, Split, Slashes, Arrow, Bands, Shards);
KD_ENUM(SuitPattern, Yoke, Chevron, Panels);

/// The silhouette of one class of bike. Lengths are metres added to the basic model.
struct BikeShape {
    FairingStyle fairing = FairingStyle::Full;
    FrameStyle frame = FrameStyle::Beam;
    ExhaustStyle exhaust = ExhaustStyle::Long;
    LampStyle lamps = LampStyle::Slits;
    /// Mirrors, indicators and a number plate.
    bool roadKit = false;
    float noseLength = 0;
    float noseDrop = 0;
    float noseWidth = 1;  // a factor
    float screenHeight = 0;
    float tankHeight = 0;
    float tailLength = 0;
    float tailLift = 0;
    float tailWidth = 1;  // a factor
    float humpHeight = 0;
    float wingSpan = 0;
    bool tailFins = false;
    int spokes = 5;
    bool splitSpokes = false;

    // Move a point of the basic model to where this shape has it.
    Vec3 Nose(Vec3 point) const;
    Vec3 Tail(Vec3 point) const;

    KD_FIELDS(fairing, frame, exhaust, lamps, roadKit, noseLength, noseDrop, noseWidth, screenHeight, tankHeight,
              tailLength, tailLift, tailWidth, humpHeight, wingSpan, tailFins, spokes, splitSpokes)
};

struct BikeLivery {
    int shape = 0;
    LiveryPattern pattern = LiveryPattern::Swoosh;
    Color primary, secondary, accent, rims;
    std::string number;
    std::string sponsor;

    KD_FIELDS(shape, pattern, primary, secondary, accent, rims, number, sponsor)
};

struct RiderSkin {
    SuitPattern pattern = SuitPattern::Yoke;
    Color primary, secondary, accent, visor;
    std::string number;
    std::string name;

    KD_FIELDS(pattern, primary, secondary, accent, visor, number, name)
};

/// How every bike and rider looks. The liveries and the skins are indexed like the catalogues.
struct ModelDesigns {
    static constexpr const char* AssetFile = "models/designs.json";

    std::vector<BikeShape> shapes;
    std::vector<BikeLivery> liveries;
    std::vector<RiderSkin> skins;

    void Check(const JsonValue& json) const;

    KD_FIELDS(shapes, liveries, skins)
};

/// All that is needed to model one bike of the catalogue.
struct BikeDesign {
    BikeShape shape;
    BikeLivery livery;

    static BikeDesign Of(int bikeIndex);
};

/// Black or white, whichever can be read on the colour.
Color InkOn(Color background);

}  // namespace kd
