#pragma once

#include <string>

namespace kd {

/// The part of a bike that carries its rider's name.
class IBikeName {
public:
    virtual const std::string& PlayerName() const = 0;
    virtual void SetPlayerName(std::string name) = 0;

protected:
    ~IBikeName() = default;
};

}  // namespace kd
