#pragma once

namespace kd {

/// Reads and checks the designer data, and fills the build list. Bad data is a DataError.
void InstallGame();

/// Installs the game in the running engine, makes sure of its art and sound, and asks for its first scene.
void StartGame();

}  // namespace kd
