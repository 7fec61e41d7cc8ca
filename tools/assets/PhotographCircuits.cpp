// Draws each circuit from the spot that its file names, for the menus' cards. Usage: photograph-circuits FOLDER

#include <iostream>

#include "content/art/Painter.h"
#include "content/circuits/scenery/Scenery.h"
#include "platform/device/Display.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/scene/Engine.h"

namespace kd::circuits {
namespace {

constexpr glm::ivec2 PictureSize{960, 540};
/// Drawn this much larger and then shrunk, which smooths the edges.
constexpr int Oversampling = 2;

// Builds the circuit in an engine of its own, draws it once and reads the picture back from the
// display, which is shared by all the circuits. The engine ends with the call, so no scene carries
// over to the next circuit.
Bitmap Photograph(const Display& display, TrackNames track, const std::filesystem::path& logFolder) {
    Engine engine({.device = {.dataFolder = logFolder, .screenSize = display.Size()}});
    Shared<GraphicsQuality>().shadows = ShadowMode::Soft;
    const CircuitPtr circuit = Shared<CircuitCatalogue>()[track];
    const Postcard& view = circuit->plan.theme.postcard;
    Instantiate([&](SceneObject& root) {
        AddScenery(root, circuit);
        // Child 0 comes from AddScenery, as the camera is added only afterwards. All of its
        // quality sets are shown together.
        for (SceneObject* qualitySet : root.Child(0).Children()) qualitySet->SetActive(true);
        auto& camera = root.AddChild("Camera", view.eye, LookRotation(view.lookAt - view.eye)).Add<Camera>();
        camera.fieldOfView = 36;
        camera.nearClip = 2;
    });
    engine.Draw();
    // Faults are counted rather than thrown, so without this check a faulty picture would be
    // saved.
    if (engine.FaultCount() > 0) throw std::runtime_error("could not draw " + NameOf(track));

    Painter picture(PictureSize.x, PictureSize.y);
    // The capture of 1920 by 1080 is fitted into 960 by 540.
    picture.Draw(display.Capture(), picture.Area());
    return picture.Take();
}

}  // namespace
}  // namespace kd::circuits

// The handler covers the whole body: the first failure ends the run with status 1, and pictures
// already saved stay.
int main(int count, char** arguments) try {
    using namespace kd;
    if (count != 2) throw std::runtime_error("usage: photograph-circuits FOLDER");
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);

    const Display display(Display::Kind::Offscreen, circuits::PictureSize * circuits::Oversampling);
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        const auto file = folder / (NameOf(track) + ".png");
        if (!circuits::Photograph(display, track, folder / "log").SavePng(file))
            throw std::runtime_error("cannot write " + file.string());
    }
} catch (const std::exception& error) {
    std::cerr << "photograph-circuits: " << error.what() << '\n';
    return 1;
}
