/*
 * Sends a request and reports its progress once a frame until it is done, waiting at least one
 * frame before handing over the response.
 */
#include "platform/net/fetch.h"

namespace casino {

TimedRoutine fetch(HttpClient& http, HttpOptions options, std::function<void(const HttpResponse&)> onResponse,
                   std::function<void(double)> onProgress) {
    const auto request = http.send(std::move(options));
    do {
        if (onProgress) onProgress(request->progress());
        co_await nextFrame();
    } while (!request->done());
    onResponse(request->response());
}

}  // namespace casino
