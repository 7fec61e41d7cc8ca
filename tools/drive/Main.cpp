/*
 * Reads the options, builds one Driver and passes it standard input line by line, printing one
 * line of JSON for each command until the input ends or the game quits. Bad options and a failed
 * start go to standard error with exit code 1, whereas a failing command is answered by Execute
 * and the loop goes on.
 */
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "platform/device/Host.h"

int main(int argc, char** argv) try {
    kd::EngineOptions options;
    std::string dataFolder, configFile, size = "1280x720", now;
    CLI::App commandLine("Plays Kneedown from commands on standard input; see docs/driver.md");
    commandLine.add_option("--data-dir", dataFolder, "Where the saves and the log are kept")->required();
    commandLine.add_option("--config", configFile, "A JSON file whose keys replace those of assets/config.json");
    commandLine.add_option("--seed", options.seed, "Of the random source");
    commandLine.add_option("--size", size, "Of the screen, in pixels");
    commandLine.add_option("--memory", options.device.memoryMb, "The device's memory, in MB");
    commandLine.add_option("--now", now, "The wall clock at the start, as 'YYYY-MM-DD HH:MM:SS'");
    commandLine.add_flag("--verbose", options.verbose, "Write the log to standard error too");
    CLI11_PARSE(commandLine, argc, argv);

    glm::ivec2& screen = options.device.screenSize;
    // Both numbers must be read and be above zero. The width may have four digits at most: with
    // "12800x720" the scan stops at the fifth digit, where it expects the "x".
    if (std::sscanf(size.c_str(), "%4dx%4d", &screen.x, &screen.y) != 2 || screen.x <= 0 || screen.y <= 0) {
        throw std::runtime_error("--size must look like 1280x720");
    }
    const auto start = now.empty() ? kd::ThisMachine(dataFolder).wallClock() : kd::DateTime::Parse(now);
    if (!start) throw std::runtime_error("--now must look like 'YYYY-MM-DD HH:MM:SS'");
    options.device.dataFolder = dataFolder;
    options.configFile = configFile;

    // Comes before the Driver is built, so that a signal during start-up is already caught and the
    // loop below ends before it reads a line.
    kd::CatchQuitSignals();
    kd::Driver driver(options, *start);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // Blank lines get no answer. std::endl flushes, so a program at the other end of a pipe
        // can read each answer before it sends the next command.
        if (!kd::Trim(line).empty()) std::cout << driver.Execute(line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kneedown-drive: %s\n", error.what());
    return 1;
}
