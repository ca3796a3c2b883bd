/*
 * Runs a small HTTP or HTTPS server on the loopback interface, so tests can make real requests
 * without a network. The constructor binds a free port and starts a thread that reads one request
 * at a time, asks the test's function for a response and writes it. Meanwhile the test's own
 * thread keeps the engine running with runUntilReal until the result shows.
 */
#include "support/loopback_server.h"

#include <csignal>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include "platform/scene/engine.h"

namespace ironlane {
namespace {

using Stream = std::unique_ptr<BIO, decltype(&BIO_free_all)>;
using TlsContext = std::shared_ptr<SSL_CTX>;

/// Its certificate is right in every way but that nobody vouches for it.
TlsContext selfSignedContext() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Shared, because the server's thread keeps a copy. The context holds its own references to
    // the key and the certificate, so both can be released here.
    const TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

// Reads byte by byte so as not to run past the head into the body. A closed connection ends either
// loop early.
LoopbackServer::Request readRequest(BIO* stream) {
    LoopbackServer::Request request;
    char letter = 0;
    while (!request.head.ends_with("\r\n\r\n") && BIO_read(stream, &letter, 1) == 1) request.head += letter;
    // In "GET /sound HTTP/1.1" the path starts at 4 and ends before the space at 10.
    const std::size_t pathStart = request.head.find(' ') + 1;
    request.path = request.head.substr(pathStart, request.head.find(' ', pathStart) - pathStart);
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const std::size_t header = request.head.find(lengthHeader);
    const std::size_t length =
        header == std::string::npos ? 0 : std::stoul(request.head.substr(header + lengthHeader.size()));
    while (request.body.size() < length && BIO_read(stream, &letter, 1) == 1) request.body += letter;
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(std::function<Response(const Request&)> respond, Security security)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a client that has hung up then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // origin.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, general, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, general, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    const TlsContext tls = security == Security::SelfSigned ? selfSignedContext() : nullptr;
    origin = fmt::format("{}://127.0.0.1:{}", tls ? "https" : "http", ntohs(address.sin_port));

    thread = std::thread([this, tls, respond = std::move(respond)] {
        // Status 0 means no answer. The connection is kept open here, so the client goes on
        // waiting instead of seeing it close.
        std::vector<Stream> unanswered;
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
            BIO* plain = BIO_new_socket(client, BIO_CLOSE);
            Stream stream(tls ? BIO_push(BIO_new_ssl(tls.get(), 0), plain) : plain, BIO_free_all);
            // Runs on the server's thread, so whatever the function shares with the test needs
            // care.
            const auto [body, status] = respond(readRequest(stream.get()));
            if (status == 0) {
                unanswered.push_back(std::move(stream));
                continue;
            }
            const std::string reply = fmt::format(
                "HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
            BIO_write(stream.get(), reply.data(), static_cast<int>(reply.size()));
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop. The descriptor is closed
    // after the join, so its number can't be reused while the thread still needs it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void runUntilReal(const std::function<bool()>& condition) {
    // At least 30 seconds in all, 15000 times 2 milliseconds. Each frame advances the game by the
    // same 2 milliseconds, so its timers roughly keep pace with real time.
    for (int frame = 0; frame < 15000 && !condition(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::runFrame(0.002f);
    }
    // A failure here leaves just this function, and the calling test goes on.
    ASSERT_TRUE(condition());
}

}  // namespace ironlane
