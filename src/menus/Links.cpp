/*
 * Reads an address from the configuration: storePage becomes the key "links.storePage".
 */
#include "menus/Links.h"

#include "platform/device/Device.h"
#include "platform/scene/Run.h"

namespace kd {

std::string AddressOf(Link link) {
    return Shared<Config>().Get<std::string>("links." + NameOf(link));
}

}  // namespace kd
