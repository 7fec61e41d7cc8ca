/*
 * Parses the command line, gathers the device, config file and random seed into one options
 * object, opens the window, then builds the engine from those options and runs the game in it; a
 * standard exception on the way is printed and ends the program with status 1.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "content/Game.h"
#include "platform/device/Display.h"
#include "platform/device/Host.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Engine.h"

int main(int argc, char** argv) try {
    kd::EngineOptions options;
    std::string dataFolder, configFile;
    CLI::App commandLine("Kneedown, a motorbike racing game");
    commandLine.add_option("--data-dir", dataFolder, "Where the saves and the log are kept");
    commandLine.add_option("--config", configFile, "A JSON file whose keys replace those of assets/config.json");
    commandLine.add_flag("--verbose", options.verbose, "Write the log to the terminal too");
    // The macro itself returns from main on a bad argument or --help, before a window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    kd::CatchQuitSignals();
    options.device = kd::ThisMachine(dataFolder);
    options.configFile = configFile;
    options.seed = std::random_device()();

    kd::Display display(kd::Display::Kind::Window, options.device.screenSize);
    // The engine is built from these options, so the window's real size must replace the requested
    // one first.
    options.device.screenSize = display.Size();
    kd::Engine engine(options);
    kd::StartGame();
    kd::CheckShadersCompile();
    kd::RunInWindow(engine, display);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kneedown: %s\n", error.what());
    return 1;
}
