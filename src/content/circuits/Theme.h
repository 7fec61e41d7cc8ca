#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

// What makes a circuit look and sound like its place. Places are x and z; bearings are degrees right of the z axis.

namespace kd::circuits {

KD_ENUM(Ambience, Birds, Sea, Wind, City);
KD_ENUM(Plant, Oak, Cherry, Maple, Ginkgo, Cedar, Cypress, StonePine, Olive, Poplar, Palm, Jungle, Acacia, Cactus, Bare,
        Fir, Shrub);
KD_ENUM(Building, Villa, WhiteHouse, Cottage, Haveli, Minka, Shack, Block, Tower, Containers, Boulder);
KD_ENUM(Landmark, CableBridge, Crane, Ship, Lighthouse, HillFort, Gateway, Balloon, BellTower, Duomo, Pagoda, Torii,
        Aqueduct, Spire, SailTower, Wheel, Butte, RockArch, WaterTower, Peak, Castle, Abbey, Windmill);
KD_ENUM(Crop, Lavender, Vines, Sunflowers, Poppies, Wheat);
KD_ENUM(Relief, Hills, Mountains, Mesas, Volcano, Skyline);

struct Palette {
    Color asphalt;
    Color kerb;
    Color kerbStripe;
    /// The painted strip beside the straights.
    Color apron;
    Color verge;
    Color gravel;
    /// Of the stands, the pits and the gantry.
    Color accent;
    Color ground;
    Color groundPatch;
    /// Of steep ground.
    Color rock;

    KD_FIELDS(asphalt, kerb, kerbStripe, apron, verge, gravel, accent, ground, groundPatch, rock)
};

/// A kind of plant, scattered over the land.
struct Planting {
    Plant kind = Plant::Oak;
    int count = 0;
    /// How many stretches of the track it also lines.
    int avenues = 0;

    KD_FIELDS(kind, count, avenues)
};

/// Buildings of one kind around a place.
struct Settlement {
    Building kind = Building::Villa;
    Vec2 at{0};
    float radius = 0;
    int count = 0;

    KD_FIELDS(kind, at, radius, count)
};

struct LandmarkSite {
    Landmark kind = Landmark::Castle;
    Vec2 at{0};
    /// Which way its front looks.
    float bearing = 0;
    float scale = 1;
    /// Metres above the ground.
    float lift = 0;

    KD_FIELDS(kind, at, bearing, scale, lift)
};

/// A flat-topped hill, or with a negative height a hollow.
struct Mound {
    Vec2 at{0};
    float radius = 0;
    float height = 0;

    KD_FIELDS(at, radius, height)
};

/// Rows of a crop, which run along the bearing.
struct Field {
    Crop crop = Crop::Vines;
    Vec2 at{0};
    Vec2 size{0};  // across the rows and along them
    float bearing = 0;

    KD_FIELDS(crop, at, size, bearing)
};

/// A stretch of the horizon, between two bearings from the middle of the circuit.
struct Range {
    Relief relief = Relief::Hills;
    float from = 0;
    float to = 360;
    float distance = 0;
    float height = 0;
    Color color;
    /// The share of the height above which it is white.
    float snowLine = 2;

    KD_FIELDS(relief, from, to, distance, height, color, snowLine)
};

/// A shore through `at`, with the sea towards the bearing.
struct Coast {
    Vec2 at{0};
    float bearing = 0;
    Color water;

    KD_FIELDS(at, bearing, water)
};

/// From where the circuit's picture is taken.
struct Postcard {
    Vec3 eye{0};
    Vec3 lookAt{0};

    KD_FIELDS(eye, lookAt)
};

struct Theme {
    Palette palette;
    Ambience ambience = Ambience::Birds;
    /// Sand in place of grass, on the verges and beyond.
    bool arid = false;
    /// Lamps and windows are lit.
    bool floodlit = false;
    /// Metres by which the land rolls, away from the track.
    float hills = 0;
    std::optional<Coast> coast;
    std::vector<Mound> mounds;
    std::vector<Range> horizon;
    std::vector<LandmarkSite> landmarks;
    std::vector<Settlement> settlements;
    std::vector<Field> fields;
    std::vector<Planting> plants;
    Postcard postcard;

    KD_FIELDS(palette, ambience, arid, floodlit, hills, coast, mounds, horizon, landmarks, settlements, fields, plants,
              postcard)
};

}  // namespace kd::circuits
