#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace kd {

/// A real web server on this machine, with a certificate of its own making if it speaks TLS.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
    };
    struct Request {
        std::string method, path, authorization;
        std::map<std::string, std::string> form;
    };

    explicit LoopbackServer(bool tls);
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    std::filesystem::path Certificate() const { return folder_ / "certificate.pem"; }
    /// Any other path is not found.
    void Serve(const std::string& path, Answer answer);
    std::vector<Request> Requests() const;

private:
    struct Running;
    TempFolder folder_;
    std::unique_ptr<Running> running_;
};

}  // namespace kd
