#pragma once

#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Run.h"

namespace kd {

/// Whether the address is an http or https one.
bool IsWebAddress(std::string_view url);
/// Whether the text is an IPv4 or IPv6 address and nothing else.
bool IsIpAddress(const std::string& text);

struct HttpRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Pairs headers;
    /// Makes it a multipart POST.
    Pairs form;
    /// For a request that carries a secret: it goes over TLS only, and follows no redirect.
    bool confidential = false;
    std::size_t maxBytes = 1 << 20;
    int timeoutSeconds = 15;
};

/// Refused stands for an address or an answer that breaks the request's rules; trying again would not help.
KD_ENUM(HttpResult, InProgress, Success, ConnectionError, ProtocolError, Refused);

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string body;
    std::string error;
};

/// Transfers over http and https, with certificates verified, that never hold up a frame. Reached as Shared<Http>().
class Http : public Facility {
public:
    Http();
    ~Http() override;

    /// The response is filled in at the start of a later frame. Letting go of it cancels the transfer.
    std::shared_ptr<HttpResponse> Send(const HttpRequest& request);

    void BeginFrame() override;
    bool IsWaitingForOutside() override;

private:
    struct Transfer;
    void Pump();

    void* multi_;
    std::string extraCertificate_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

/// Sends the request and waits for its end.
Routine Fetch(HttpRequest request, HttpResponse& response);

}  // namespace kd
