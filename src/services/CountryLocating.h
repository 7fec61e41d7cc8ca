#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Finds the player's country from the device's public address, until it is known.
/// It sits beside GameplayServiceManager.
class CountryLocating : public Component {
public:
    struct IpApiData {
        std::string country_name;

        /// Throws DataError.
        static IpApiData CreateFromJSON(std::string_view json);

        KD_FIELDS(country_name)
    };

    /// Either being empty turns the lookup off. The address and "/json/" are appended to the second.
    std::string echoUrl, lookupUrl;

private:
    void OnStart() override;
    Routine GetCountry();
    void Store(const std::string& country);
};

}  // namespace kd
