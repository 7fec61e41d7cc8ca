/*
 * Runs web requests on libcurl's multi interface, driven from the frame loop. Send queues a
 * Transfer and returns its response; the queue holds that response weakly, so the caller's pointer
 * decides whether the transfer goes on. Pump drops abandoned transfers, lets curl work and notes
 * outcomes, and BeginFrame then fills in the responses and removes what has ended. A request
 * turned down in Send takes the same way out, with its outcome set beforehand.
 */
#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include "platform/core/Format.h"
#include "platform/device/Device.h"

namespace kd {
namespace {

constexpr long MaxRedirects = 5;
constexpr long ConnectSeconds = 10;
constexpr int PollMilliseconds = 5;

// A redirect status can get here when redirects are not followed: a 302 to a confidential request
// becomes ProtocolError, as a 404 does, while a 204 is Success. Failures that the same request
// would meet again become Refused; the rest count as connection trouble.
HttpResult ResultOf(CURLcode code, long status) {
    switch (code) {
        case CURLE_OK: return status >= 300 ? HttpResult::ProtocolError : HttpResult::Success;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_FILESIZE_EXCEEDED: return HttpResult::Refused;
        default: return HttpResult::ConnectionError;
    }
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool IsIpAddress(const std::string& text) {
    // The larger of the two address types, 16 bytes against 4, so either parse fits in it.
    in6_addr parsed;
    return text.find('\0') == text.npos &&
           (inet_pton(AF_INET, text.c_str(), &parsed) == 1 || inet_pton(AF_INET6, text.c_str(), &parsed) == 1);
}

struct Http::Transfer {
    CURLM* multi;
    std::weak_ptr<HttpResponse> response;
    std::size_t maxBytes;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    std::string body;
    // Empty while the transfer is under way. Once set, the next BeginFrame delivers the response.
    std::optional<CURLcode> outcome;

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up. For one that was never
        // added this does nothing.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        curl_mime_free(form);
    }

    // curl's write callback; the unnamed size is 1 by definition, so count is in bytes. Returning
    // less than count makes curl stop with CURLE_WRITE_ERROR, which TakeResponse reads as too
    // large an answer. With maxBytes at 1048576, a body of exactly that size is kept and one more
    // byte ends it. This also covers an answer that does not announce its length.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.maxBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    void SetUp(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.confidential ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // curl_easy_setopt is variadic and reads a long here, so the bool has to be converted; the
        // same goes for the other casts.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long(!request.confidential));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name lookup
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

        for (const auto& [name, value] : request.headers) {
            // "Name;" is how curl spells a header with an empty value.
            headers =
                curl_slist_append(headers, (value.empty() ? name + ";" : fmt::format("{}: {}", name, value)).c_str());
        }
        // curl keeps only the pointer to this list, so the Transfer owns it until the handle is
        // gone. The URL and the form data are copied, so the request itself need not outlive
        // SetUp.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

        if (request.form.empty()) return;
        form = curl_mime_init(easy);
        for (const auto& [name, value] : request.form) {
            curl_mimepart* part = curl_mime_addpart(form);
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    // Call once, with outcome set, for it moves the body out. A transfer that curl gave up on
    // loses its partial body and reports curl's error text; one that ended with an HTTP error
    // keeps the body. The status stays 0 if no answer came.
    HttpResponse TakeResponse() {
        const CURLcode code = outcome == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : *outcome;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const HttpResult result = ResultOf(code, status);
        if (code != CURLE_OK) return {result, int(status), "", curl_easy_strerror(code)};
        return {result, int(status), std::move(body),
                result == HttpResult::Success ? "" : fmt::format("HTTP {}", status)};
    }
};

Http::Http() : extraCertificate_(Shared<Config>().Get<std::string>("net.caFile")) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    // Each Transfer detaches itself from multi_ as it is destroyed, so they must go before it
    // does.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<HttpResponse> Http::Send(const HttpRequest& request) {
    auto response = std::make_shared<HttpResponse>();
    // Queued before the checks below, so that a request that fails at once is still answered by
    // BeginFrame and not from within Send.
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(multi_, response, request.maxBytes));
    if (!IsWebAddress(request.url)) {
        transfer.outcome = CURLE_UNSUPPORTED_PROTOCOL;
    } else if (!Shared<Device>().networkReachable) {
        transfer.outcome = CURLE_COULDNT_CONNECT;
    } else {
        transfer.SetUp(request);
        // This takes the place of the system's bundle only; its folder of certificates still counts.
        if (!extraCertificate_.empty()) curl_easy_setopt(transfer.easy, CURLOPT_CAINFO, extraCertificate_.c_str());
        curl_multi_add_handle(multi_, transfer.easy);
    }
    return response;
}

void Http::Pump() {
    // Dropping these first cancels them, and leaves BeginFrame only transfers whose response still
    // exists.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->response.expired(); });
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        if (message->msg == CURLMSG_DONE && transfer != transfers_.end()) (*transfer)->outcome = message->data.result;
    }
}

// Assigns into the object that Send handed out, so its holder sees the result change from
// InProgress.
void Http::BeginFrame() {
    Pump();
    for (const auto& transfer : transfers_) {
        if (transfer->outcome) *transfer->response.lock() = transfer->TakeResponse();
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->outcome.has_value(); });
}

bool Http::IsWaitingForOutside() {
    Pump();
    // True for an empty list too. Transfers that have ended need no waiting, just the next
    // BeginFrame.
    if (std::ranges::all_of(transfers_, [](const auto& transfer) { return transfer->outcome.has_value(); }))
        return false;
    // Sleeps until a socket has something to do, for 5 ms at most.
    curl_multi_poll(multi_, nullptr, 0, PollMilliseconds, nullptr);
    return true;
}

// The request is taken by value because the coroutine outlives the call; the response is a
// reference and must last until the end. The pending response lives in the coroutine, so
// destroying that cancels the transfer.
Routine Fetch(HttpRequest request, HttpResponse& response) {
    const auto pending = Shared<Http>().Send(request);
    while (pending->result == HttpResult::InProgress) co_await NextFrame();
    response = std::move(*pending);
}

}  // namespace kd
