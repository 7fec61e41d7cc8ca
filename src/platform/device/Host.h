#pragma once

#include "platform/device/Device.h"

namespace kd {

class Display;
class Engine;

/// The facts of the machine that the game is running on. An empty `dataFolder` means the user's own.
DeviceFacts ThisMachine(std::filesystem::path dataFolder);

/// From now on, SIGINT and SIGTERM make QuitSignalled true instead of ending the process.
void CatchQuitSignals();
bool QuitSignalled();

/// Feeds the engine frames in real time until the game, the window or a signal asks to quit.
void RunInWindow(Engine& engine, Display& display);

}  // namespace kd
