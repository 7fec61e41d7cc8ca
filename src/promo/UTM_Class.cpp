/*
 * Fetches the promo list from the server. The plugins-loaded event starts it, connection and
 * memory are checked, one request with retries is made, and HandleAnswer either reports why the
 * body is unusable or passes the parsed list to the handler for downloading.
 */
#include "promo/UTM_Class.h"

#include "platform/device/Device.h"
#include "promo/UTM_Handler.h"

namespace kd {
namespace {

constexpr int Accounts = 5;
constexpr float RetryDelay = 2;  // seconds

using enum UTM_Handler::DebugType;

void ReportError(const std::string& error) {
    UTM_Handler::Instance()->AnalyticsSent("UTM_ServerRequest_Error", {{"error", error}});
}

}  // namespace

void UTM_Class::OnEnable() {
    Listen(OnPluginsLoadedEvent.GameEvent, &UTM_Class::HandleOnPluginsLoadedEvent);
}

void UTM_Class::HandleOnPluginsLoadedEvent() {
    if (!server.empty()) Run(StartFetching());
}

Routine UTM_Class::StartFetching() {
    co_await EndOfFrame();
    UTM_Handler& handler = *UTM_Handler::Instance();
    if (handler.IsNoInternet()) co_return handler.ShowDebugLog("Internet Not Available.", LogError);
    if (handler.IsLowMemory()) co_return handler.ShowDebugLog("Not Enough Memory Available.", LogError);
    // A second event replaces the running fetch instead of adding another.
    refrence_FetchingUTMDataFromServer.Stop();
    refrence_FetchingUTMDataFromServer = Run(FetchingUTMDataFromServer(RetryDelay));
}

HttpRequest UTM_Class::ListRequest() const {
    const auto tokens = Shared<Config>().Get<std::vector<std::string>>("promo.tokens");
    // With 3 tokens configured, accounts 0 to 2 have one; any other account sends an empty
    // Authorization value. Accounts caps the range at 0 to 4 however many tokens there are.
    const bool hasToken = userAccount >= 0 && userAccount < std::min(Accounts, int(tokens.size()));
    // Slashes at the end of the base are cut first, so one slash joins it to the path.
    return {.url = server.substr(0, server.find_last_not_of('/') + 1) + "/api/getAds",
            .headers = {{"Authorization", hasToken ? "Bearer " + tokens[userAccount] : ""}},
            .form = {{"package", Shared<Device>().appId}, {"header", "0"}, {"utm_format", "1"}, {"is_video", "1"}},
            .confidential = true};
}

Routine UTM_Class::FetchingUTMDataFromServer(float retryDelay) {
    UTM_Handler& handler = *UTM_Handler::Instance();
    const HttpRequest request = ListRequest();
    handler.ShowDebugLog(fmt::format("User account: {}", userAccount));
    HttpResponse response;
    co_await handler.FetchWithRetries(request, "UTM_ServerRequest_Send", retryDelay, response);
    handler.ShowDebugLog(fmt::format("Result: {} {}", response.result, response.status));
    // Only these two results end here; after any other one the body decides, so a page that
    // refuses the request reaches the check for it in HandleAnswer.
    if (response.result == HttpResult::ConnectionError || response.result == HttpResult::Refused) {
        ReportError(response.error);
    } else {
        HandleAnswer(response.body);
    }
}

void UTM_Class::HandleAnswer(const std::string& body) {
    UTM_Handler& handler = *UTM_Handler::Instance();
    handler.ShowDebugLog("API Response : \n" + body);
    if (body.find("<title>Too Many Requests</title>") != body.npos) {
        handler.ShowDebugLog("Too Many Requests to Server. Wait for 10 mints, then Re-Launch the Application",
                             LogError);
        return ReportError("Too Many Requests to Server");
    }
    const auto data = std::make_shared<UTM_Obj_Class>();
    try {
        // If reading throws, the partly filled list is dropped and nothing is downloaded.
        ReadJson(JsonValue::Parse(body, "the promo list")["UTM_Data"], data->UTM_Data);
    } catch (const DataError&) {
        handler.ShowDebugLog("Issue in Data From Server Side.", LogError);
        return ReportError("Invalid Data Type");
    }
    handler.ShowDebugLog(fmt::format("UTM_Data: {0}", data->UTM_Data.size()));
    handler.LoadAndAssignDataByRecursive(data, 0);
    // This counts a list that could be read, whatever becomes of its downloads.
    handler.AnalyticsSent("UTM_ServerRequest_Successful");
}

}  // namespace kd
