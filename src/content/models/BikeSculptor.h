#pragma once

#include "content/models/MeshBuilder.h"
#include "content/models/ModelDesigns.h"
#include "content/models/ModelDetail.h"

namespace kd {

/// Colours of unpainted parts. The alpha is the share of the gloss.
namespace finish {
inline constexpr Color Rubber = Color::Hex(0x232427, 0.15f);
inline constexpr Color Shade = Color::Hex(0x0c0d0f, 0);
inline constexpr Color Plastic = Color::Hex(0x1b1c20, 0.35f);
inline constexpr Color Carbon = Color::Hex(0x222429, 0.8f);
inline constexpr Color Casting = Color::Hex(0x3b3e45, 0.6f);
inline constexpr Color Alloy = Color::Hex(0xa9aeb8);
inline constexpr Color Steel = Color::Hex(0xd3d6dc);
inline constexpr Color Gold = Color::Hex(0xd9a52e);
inline constexpr Color Titanium = Color::Hex(0x9d8f7c);
}  // namespace finish

/// Models one bike at one level of detail. Wheels are about their hubs, and all else is in the model's frame.
class BikeSculptor {
public:
    BikeSculptor(const BikeDesign& design, Detail detail);

    MeshData Body();
    /// What turns with the handlebar.
    MeshData Fork();
    MeshData Wheel(bool front);
    /// To be drawn unlit.
    MeshData Lamps();
    /// To be drawn see-through.
    MeshData Screen();
    MeshData PaddockStand();
    /// All in one, for a bike too distant for its parts to be seen moving.
    MeshData Whole();

    /// Where the exhaust gases leave, looking the way that they go. A single silencer has two close together.
    static std::array<Pose, 2> Outlets(const BikeShape& shape);
    static Vec3 TailLamp(const BikeShape& shape);

private:
    /// Lines along the right half of a panel, each from the rear to the front, the uppermost first.
    using Net = std::vector<Path>;
    enum class Coat { FromAbove, FromTheSide, None };

    // BikeSculptorBodywork.cpp
    Net Smoothed(Net net) const;
    /// Covers the net and its mirror image. A `lined` panel can be seen from within.
    void Panel(const Net& net, Coat coat, bool lined = false);
    Net NoseLines() const;
    Net TailLines() const;
    Net ScreenLines() const;
    void AddTail();
    void AddSeat();
    void AddTank();
    void AddNose();
    void AddFairing();
    void AddWings();
    void AddLamps();
    void AddMudguard(float axleZ, float halfWidth, Vec2 degrees, Color color);

    // BikeSculptorChassis.cpp
    /// A slab with an outline of (z, y), bevelled on its outer face.
    void Plate(const std::vector<Vec2>& outline, float innerX, float outerX);
    void Block(Vec3 center, Vec3 size, float radius);
    void Pipe(const Path& path, float radius);
    void AddEngine();
    void AddFrame();
    void AddSwingarm();
    void AddFootrests();
    void AddExhaust();
    void AddSilencer(const Pose& outlet, float length, Vec2 radii, Color color);
    void AddRoadKit();
    void AddInstruments();
    void AddForkLegs();
    void AddHandlebar();

    // BikeSculptorWheels.cpp, about the y axis.
    void AddTyre(float halfWidth);
    void AddRim(float halfWidth);
    void AddSpokes();
    void AddRotor(float offset, float radius, Color face, Color carrier);

    bool Shows(Detail least) const { return detail_ >= least; }

    BikeShape shape_;
    BikeLivery livery_;
    Detail detail_;
    int steps_;  // of a curve, between two of its points
    int sides_;  // of a tube
    int wheelSides_;
    MeshBuilder mesh_;
};

}  // namespace kd
