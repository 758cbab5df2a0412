// Web requests, http and https only.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace casino {

struct HttpOptions {
    std::string url;
    std::optional<std::string> form;  ///< A URL-encoded form: POST instead of GET.
    double timeoutSeconds = 30;
    std::size_t maxBytes = std::size_t{64} << 20;
};

struct HttpResponse {
    std::string networkError;  ///< Not empty when no whole response came. Never holds the address.
    int status = 0;
    std::string body;

    bool ok() const { return networkError.empty() && status >= 200 && status < 300; }
    /// The network error, or the status of an error page; empty when `ok`.
    std::string errorText() const {
        return ok() || !networkError.empty() ? networkError : "HTTP " + std::to_string(status);
    }
};

/// A request under way. Destroying it abandons the request.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool done() const = 0;
    /// From 0 to 1.
    virtual double progress() const = 0;
    /// Blocks until the request is done.
    virtual const HttpResponse& response() = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpRequest> send(HttpOptions options) = 0;
};

}  // namespace casino
