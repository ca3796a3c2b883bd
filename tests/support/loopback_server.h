#pragma once

#include <functional>
#include <string>
#include <thread>

namespace ironlane {

/// A real web server on a free local port. It answers one request at a time, on a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::string head;  ///< The request line and the headers.
        std::string body;
    };

    struct Response {
        std::string body;
        int status = 200;  ///< 0 never answers.
    };

    enum class Security { Plain, SelfSigned };

    explicit LoopbackServer(std::function<Response(const Request&)> respond, Security security = Security::Plain);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const { return origin + path; }

private:
    int listener;
    std::string origin;
    std::thread thread;
};

/// Runs frames, with the real pauses that a transfer needs, until the condition holds. Fails after half a minute.
void runUntilReal(const std::function<bool()>& condition);

}  // namespace ironlane
