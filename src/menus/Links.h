#pragma once

#include <string>

#include "platform/core/Enum.h"

namespace kd {

/// The outside addresses that the menus open. Each is a key of "links" in config.json.
KD_ENUM(Link, storePage, otherGame, developerPage, privacyPolicy, brandPrivacyPolicy, website, videoChannel,
        shortMessages, socialNetwork, photoNetwork, supportEmail);

/// Empty when it is not configured; its button is then hidden.
std::string AddressOf(Link link);

}  // namespace kd
