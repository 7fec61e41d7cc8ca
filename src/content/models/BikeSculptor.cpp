/*
 * Puts together the separately drawn meshes of one bike and picks their parts by the level of
 * detail. The builders share one MeshBuilder: each adds its parts and hands them over with Take(),
 * so one has to finish before the next begins. Body() adds the outer panels and the engine at
 * every level, and the smaller parts only from Near or Close upwards.
 */
#include "content/models/BikeSculptor.h"

#include "content/models/BikeLivery.h"
#include "content/models/BikeModel.h"

namespace kd {

BikeSculptor::BikeSculptor(const BikeDesign& design, Detail detail)
    : shape_(design.shape),
      livery_(design.livery),
      detail_(detail),
      steps_(ByDetail(detail, 1, 1, 2, 4)),
      sides_(ByDetail(detail, 3, 4, 6, 12)),
      wheelSides_(ByDetail(detail, 8, 14, 22, 44)) {
    mesh_.MapTo(livery::Unpainted());
}

MeshData BikeSculptor::Body() {
    AddTail();
    AddTank();
    AddNose();
    AddFairing();
    AddEngine();
    if (!Shows(Detail::Near)) return mesh_.Take();

    AddSeat();
    AddFrame();
    AddSwingarm();
    AddExhaust();
    if (shape_.wingSpan > 0) AddWings();
    if (shape_.roadKit) AddRoadKit();
    if (!Shows(Detail::Close)) return mesh_.Take();

    AddFootrests();
    AddInstruments();
    // The angles count from straight up, with positive ones forward: this guard runs from 5
    // degrees behind the top of the wheel to 62 ahead of it.
    AddMudguard(BikeFrame::RearAxleZ, 0.125f, {-5, 62}, finish::Carbon);
    return mesh_.Take();
}

MeshData BikeSculptor::Fork() {
    AddForkLegs();
    if (Shows(Detail::Near)) AddMudguard(BikeFrame::FrontAxleZ, 0.088f, {-62, 42}, livery_.primary);
    if (Shows(Detail::Close)) AddHandlebar();
    return mesh_.Take();
}

MeshData BikeSculptor::Lamps() {
    AddLamps();
    return mesh_.Take();
}

MeshData BikeSculptor::Screen() {
    mesh_.Paint(Color::Hex(0x141c2a, 0.62f));
    Panel(ScreenLines(), Coat::None);
    return mesh_.Take();
}

MeshData BikeSculptor::PaddockStand() {
    const float z = BikeFrame::RearAxleZ;
    mesh_.Mirrored([&] {
        mesh_.Paint(Color::Hex(0xe03420));
        Pipe({{0.2f, 0.31f, z}, {0.22f, 0.16f, z - 0.06f}, {0.23f, 0.05f, z - 0.1f}}, 0.014f);
        Pipe({{0.23f, 0.05f, z - 0.1f}, {0.22f, 0.03f, z - 0.36f}, {0.15f, 0.02f, z - 0.5f}, {0, 0.02f, z - 0.53f}},
             0.014f);
        mesh_.Paint(finish::Rubber).Cylinder({0.24f, 0.045f, z - 0.1f}, {0.275f, 0.045f, z - 0.1f}, 0.045f, sides_);
        mesh_.Paint(finish::Steel).Cylinder({0.16f, 0.31f, z}, {0.22f, 0.31f, z}, 0.016f, sides_);
    });
    return mesh_.Take();
}

// Takes every part into a variable of its own before appending any, since they are all built in
// mesh_ and an early Append would end up in the next part's Take(). Wheels are modelled about
// their hubs, so they alone need moving to their axles.
MeshData BikeSculptor::Whole() {
    const MeshData body = Body(), fork = Fork(), lamps = Lamps(), screen = Screen();
    const MeshData front = Wheel(true), rear = Wheel(false);
    for (const MeshData* part : {&body, &fork, &lamps, &screen}) mesh_.Append(*part);
    for (const auto& [wheel, z] : {std::pair(&front, BikeFrame::FrontAxleZ), std::pair(&rear, BikeFrame::RearAxleZ)}) {
        const auto placed = mesh_.At({0, BikeFrame::WheelRadius, z});
        mesh_.Append(*wheel);
    }
    return mesh_.Take();
}

}  // namespace kd
