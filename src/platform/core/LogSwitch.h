#pragma once

namespace kd::Log {

/// While off, nothing reaches the file or the terminal. Opening the log turns it on.
void SetEnabled(bool enabled);

}  // namespace kd::Log
