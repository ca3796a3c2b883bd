#include "platform/net/http_request.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

namespace ironlane {
namespace {

constexpr long mostRedirects = 10;
constexpr int firstErrorStatus = 400;

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

std::string escape(const std::string& text) {
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace

struct HttpRequest::Transfer {
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    template <class Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(easy.get(), what, &value);
        return value;
    }

    std::string body;
    std::string error;
    char detail[CURL_ERROR_SIZE]{};
    bool done = false;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

HttpRequest::HttpRequest(const std::string& url, int timeout) : transfer(std::make_unique<Transfer>()) {
    transfer->set(CURLOPT_URL, url.c_str());
    transfer->set(CURLOPT_PROTOCOLS_STR, "http,https");
    transfer->set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->set(CURLOPT_MAXREDIRS, mostRedirects);
    transfer->set(CURLOPT_TIMEOUT, static_cast<long>(std::max(timeout, 0)));
    transfer->set(CURLOPT_NOSIGNAL, 1L);
    transfer->set(CURLOPT_ERRORBUFFER, transfer->detail);
    transfer->set(CURLOPT_WRITEFUNCTION, appendTo);
    transfer->set(CURLOPT_WRITEDATA, &transfer->body);
    curl_multi_add_handle(transfer->multi.get(), transfer->easy.get());
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::get(const std::string& url, int timeout) {
    return {url, timeout};
}

HttpRequest HttpRequest::post(const std::string& url, const std::string& text, int timeout) {
    HttpRequest request(url, timeout);
    request.setBody(text, "text/plain; charset=utf-8");
    return request;
}

HttpRequest HttpRequest::post(const std::string& url, const HttpForm& form, int timeout) {
    std::string fields;
    for (const auto& [name, value] : form) fields += (fields.empty() ? "" : "&") + escape(name) + '=' + escape(value);
    HttpRequest request(url, timeout);
    request.setBody(fields, "application/x-www-form-urlencoded");
    return request;
}

void HttpRequest::setBody(const std::string& bytes, const std::string& contentType) {
    transfer->headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    transfer->set(CURLOPT_HTTPHEADER, transfer->headers.get());
    transfer->set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    transfer->set(CURLOPT_COPYPOSTFIELDS, bytes.data());
}

void HttpRequest::setUserAgent(const std::string& userAgent) {
    transfer->set(CURLOPT_USERAGENT, userAgent.c_str());
}

bool HttpRequest::poll() {
    if (transfer->done) return true;
    int count = 0;
    if (const CURLMcode fault = curl_multi_perform(transfer->multi.get(), &count); fault != CURLM_OK) {
        transfer->error = curl_multi_strerror(fault);
        return transfer->done = true;
    }
    const CURLMsg* end = curl_multi_info_read(transfer->multi.get(), &count);
    if (!end) return false;
    if (end->data.result != CURLE_OK) {
        transfer->error = *transfer->detail ? transfer->detail : curl_easy_strerror(end->data.result);
    } else if (status() >= firstErrorStatus) {
        transfer->error = fmt::format("HTTP status {}", status());
    }
    return transfer->done = true;
}

float HttpRequest::progress() const {
    if (transfer->done && error().empty()) return 1;
    const auto length = transfer->info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return length > 0 ? std::min(static_cast<float>(body().size()) / static_cast<float>(length), 1.0f) : 0;
}

const std::string& HttpRequest::error() const {
    return transfer->error;
}

int HttpRequest::status() const {
    return static_cast<int>(transfer->info<long>(CURLINFO_RESPONSE_CODE));
}

const std::string& HttpRequest::body() const {
    return transfer->body;
}

}  // namespace ironlane
