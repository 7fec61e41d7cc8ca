/*
 * Looks up the player's country in two web requests: the first returns the device's public
 * address, the second turns that address into a country name. The result goes into the save data
 * and to the GameplayServiceManager on the same object. A saved region prevents the lookup on
 * later starts.
 */
#include "services/CountryLocating.h"

#include "foundation/data/Data.h"
#include "platform/net/Http.h"
#include "services/GameplayServiceManager.h"

namespace kd {
namespace {

constexpr std::size_t MaxAnswerBytes = 64 * 1024;
constexpr int Attempts = 2;

Routine Ask(std::string url, HttpResponse& response) {
    return Fetch({.url = std::move(url), .maxBytes = MaxAnswerBytes}, response);
}

void LogFailure(std::string_view error) {
    Log::Error("web request area::::::  {}", error);
}

}  // namespace

CountryLocating::IpApiData CountryLocating::IpApiData::CreateFromJSON(std::string_view json) {
    return FromJson<IpApiData>(JsonValue::Parse(json, "the country lookup's answer"));
}

void CountryLocating::OnStart() {
    if (Data::gameSaveData.persistentRegion.empty() && !echoUrl.empty() && !lookupUrl.empty()) Run(GetCountry());
}

Routine CountryLocating::GetCountry() {
    co_await RealSeconds(1);
    HttpResponse response;
    co_await Ask(echoUrl, response);
    if (response.result != HttpResult::Success) co_return LogFailure(response.error);
    const std::string address(Trim(response.body));
    // The answer becomes part of the next URL, so anything but an address ends the lookup here.
    if (!IsIpAddress(address)) co_return LogFailure("the echo service did not answer with an IP address");

    const std::string url = lookupUrl + address + "/json/";
    IpApiData answer;
    // The second attempt is only for an answer that parses but names no country; a failed request
    // or bad JSON ends the routine at once.
    for (int attempt = 0; attempt < Attempts && answer.country_name.empty(); ++attempt) {
        co_await Ask(url, response);
        if (response.result != HttpResult::Success) co_return LogFailure(response.error);
        try {
            answer = IpApiData::CreateFromJSON(response.body);
        } catch (const DataError& error) {
            co_return LogFailure(error.what());
        }
    }
    // After two nameless answers this stores an empty name, which leaves persistentRegion empty,
    // so the next start tries again.
    Store(answer.country_name);
}

void CountryLocating::Store(const std::string& country) {
    Data::gameSaveData.CountryName = Data::gameSaveData.persistentRegion = country;
    Object().Get<GameplayServiceManager>().CountryName = country;
    Log::Info("Country Name::::::  {}", country);
}

}  // namespace kd
