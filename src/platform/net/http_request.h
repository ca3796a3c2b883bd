#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ironlane {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// One HTTP or HTTPS transfer, which moves on whenever it is polled and never blocks. Redirects are followed and
/// certificates checked. Destroying it gives the transfer up.
class HttpRequest {
public:
    /// A `timeout` of 0 seconds is none.
    static HttpRequest get(const std::string& url, int timeout);
    static HttpRequest post(const std::string& url, const std::string& text, int timeout);
    static HttpRequest post(const std::string& url, const HttpForm& form, int timeout);

    HttpRequest(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Before the first poll.
    void setUserAgent(const std::string& userAgent);
    /// True once the transfer is over.
    bool poll();

    /// Of the response, from 0 to 1.
    float progress() const;
    /// Empty unless it has failed; a status of 400 or more is a failure.
    const std::string& error() const;
    /// 0 while the server hasn't answered.
    int status() const;
    const std::string& body() const;

private:
    struct Transfer;

    HttpRequest(const std::string& url, int timeout);
    void setBody(const std::string& bytes, const std::string& contentType);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace ironlane
