// Web requests on libcurl, each on a thread of its own.
#pragma once

#include <future>
#include <vector>

#include "platform/net/http.h"

namespace casino {

class CurlHttp final : public HttpClient {
public:
    std::unique_ptr<HttpRequest> send(HttpOptions options) override;

private:
    /// Held here, so that abandoning a request never waits for its thread.
    std::vector<std::shared_future<HttpResponse>> transfers_;
};

}  // namespace casino
