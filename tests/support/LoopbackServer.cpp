#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace kd {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Makes a P-256 key and a certificate signed with that same key, so the certificate is its own
// issuer. A client can take the PEM file as its authority; the key is not written to it.
std::unique_ptr<httplib::Server> SecureServer(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, key.get());
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    // Clients that connect by IP address compare it with this entry, not with the common name.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(x509, address.get(), -1);
    X509_sign(x509, key.get(), EVP_sha256());

    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), x509);
    // The SSL context takes its own references to both, so the owners here may let go on return.
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

struct LoopbackServer::Running {
    std::unique_ptr<httplib::Server> server;
    std::string base;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        Request& seen = requests.emplace_back(request.method, request.path, request.get_header_value("Authorization"));
        for (const auto& [name, part] : request.files) seen.form[name] = part.content;

        const Answer answer =
            answers.contains(request.path) ? answers[request.path] : Answer{"<html>Not found</html>", 404};
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }
};

LoopbackServer::LoopbackServer(bool tls) : running_(std::make_unique<Running>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    auto& server = running_->server = tls ? SecureServer(Certificate()) : std::make_unique<httplib::Server>();
    const auto handler = std::bind_front(&Running::Handle, running_.get());
    // One request per connection, so that no worker is left waiting on an idle one when the server
    // stops.
    server->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    running_->base =
        (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server->bind_to_any_port("127.0.0.1"));
    // The wait below matters: httplib ignores a stop that comes before the server runs, and the
    // destructor's join would then not return.
    running_->thread = std::thread(&httplib::Server::listen_after_bind, server.get());
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    running_->server->stop();
    running_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return running_->base + path;
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(running_->mutex);
    running_->answers[path] = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(running_->mutex);
    return running_->requests;
}

}  // namespace kd
