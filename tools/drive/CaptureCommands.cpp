/*
 * Commands that turn what the driven game shows, plays and costs into an image file, a WAV file or
 * JSON fields. Each handler reads its words from Arguments, and what it throws becomes the failed
 * answer in Driver::Execute. Shot and Bench share DrawToCompletion, which draws without moving the
 * simulation on, while RecordSound and Bench also run frames.
 */
#include <chrono>
#include <numeric>

#include "drive/Driver.h"
#include "platform/audio/Audio.h"
#include "platform/core/Files.h"
#include "platform/device/Display.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace kd {
namespace {

void DrawToCompletion(Driver& driver) {
    // The first call to Screen() makes the offscreen display, so it has to come before Draw().
    Display& screen = driver.Screen();
    driver.GameEngine().Draw();
    screen.Finish();
}

void Shot(Driver& driver, Arguments& arguments, JsonWriter&) {
    // Rest() rather than Word(), so that a path may contain spaces.
    const std::string file(Trim(arguments.Rest()));
    DrawToCompletion(driver);
    if (!driver.Screen().Capture().SavePng(file)) throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
}

void RecordSound(Driver& driver, Arguments& arguments, JsonWriter&) {
    const std::string file = arguments.Word();
    const float seconds = arguments.Seconds();
    // Both arguments are parsed by now, so a bad number throws before any capture has begun.
    Audio::StartCapture();
    driver.Run(seconds);
    if (!WriteFileAtomically(file, EncodeWav(Audio::TakeCapture()))) {
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
    }
}

struct Timings {
    double mean = 0, p99 = 0, max = 0;

    explicit Timings(std::vector<double> samples) {
        // Sorting lets p99 and max be read by position. The samples must not be empty, which Bench
        // ensures by running at least one frame.
        std::ranges::sort(samples);
        mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
        // Integer division rounds the index down: 60 samples give 59 * 99 / 100 = 58, the second
        // largest, and a single sample gives 0.
        p99 = samples[(samples.size() - 1) * 99 / 100];
        max = samples.back();
    }

    KD_FIELDS(mean, p99, max)
};

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Bench(Driver& driver, Arguments& arguments, JsonWriter& answer) {
    // Two seconds make 120 frames. Zero seconds still make one, which keeps the averages below
    // from dividing by zero.
    const int frames = std::max(1, RoundToInt(arguments.Seconds() * 60.0));
    DrawToCompletion(driver);  // a window would have compiled the shaders and sent the scene long ago
    std::vector<double> simulation, drawing;
    std::int64_t drawCalls = 0, triangles = 0;
    for (int i = 0; i < frames; ++i) {
        simulation.push_back(Milliseconds([&] { driver.Frame(); }));
        drawing.push_back(Milliseconds([&] { DrawToCompletion(driver); }));
        drawCalls += Shared<Renderer>().Stats().drawCalls;
        triangles += Shared<Renderer>().Stats().triangles;
    }
    answer.Field("simMs", Timings(simulation));
    answer.Field("drawMs", Timings(drawing));
    // Integer division drops the fraction: 301 calls over 2 frames are reported as 150.
    answer.Field("drawCalls", drawCalls / frames);
    answer.Field("triangles", triangles / frames);
}

/// The camera that draws the world under everything that is laid over it.
void LiveCamera(Driver&, Arguments&, JsonWriter& answer) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("no camera is drawing");
    const SceneObject& object = camera->Object();
    const Vec3 position = object.Position(), forward = object.Forward();
    answer.Field("name", object.name);
    answer.Field("position", std::array{position.x, position.y, position.z});
    answer.Field("forward", std::array{forward.x, forward.y, forward.z});
    answer.Field("fieldOfView", camera->fieldOfView);
    answer.Field("nearClip", camera->nearClip);
}

}  // namespace

void DefineCaptureCommands(Driver& driver) {
    driver.Define("shot", Shot);
    driver.Define("record", RecordSound);
    driver.Define("bench", Bench);
    driver.Define("camera", LiveCamera);
}

}  // namespace kd
