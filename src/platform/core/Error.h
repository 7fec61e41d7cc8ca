#pragma once

#include <stdexcept>

namespace kd {

/// A mistake in the program, such as the use of a destroyed object. The frame loop logs and counts it.
class Fault : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A file or an answer that is missing or is not what it should be. The message names the source and the key.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace kd
