/*
 * Runs each HTTP request on a thread of its own through libcurl, while the caller polls for the
 * result. Sending starts the worker and returns a request that holds a shared future and a status
 * block in common with it. Through that block the worker reports progress, and the request's
 * destructor tells it to stop. Failures come back as text in the response.
 */
#include "platform/backend/net/curl_http.h"

#include <curl/curl.h>

#include <atomic>

#include "platform/backend/owned.h"
#include "platform/device/device.h"

namespace casino {
namespace {

using Transfer = std::shared_future<HttpResponse>;

struct Status {
    std::atomic<bool> abandoned = false;
    std::atomic<double> progress = 0;
};

struct Download {
    std::string body;
    std::size_t maxBytes;
};

bool isReady(const Transfer& transfer) {
    return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// libcurl takes any return other than `count` as a write error and ends the transfer. The chunk
// that passes the limit is appended first, but the body is then dropped with the error.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    return download.body.append(bytes, count).size() <= download.maxBytes ? count : 0;
}

void configure(CURL* curl, const HttpOptions& options, Download& download) {
    curl_easy_setopt(curl, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // A name lookup that hangs must not outlast the time-out.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // This also makes the request a POST. libcurl keeps the pointer without copying, so `options`
    // must outlive the transfer.
    if (options.form) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.form->c_str());
}

HttpResponse perform(const HttpOptions& options, const std::shared_ptr<Status>& status) {
    if (!isWebAddress(options.url)) return {"No web address"};
    Download download{"", options.maxBytes};
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    configure(curl.get(), options, download);

    // The multi interface, so that an abandoned request ends within one poll.
    curl_multi_add_handle(multi.get(), curl.get());
    int running = 1;
    while (!status->abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_off_t length = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 while unknown, and progress then stays as it was; 50 bytes of 200 give
        // 0.25.
        if (length > 0) status->progress = static_cast<double>(download.body.size()) / static_cast<double>(length);
        curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    // No message is waiting if the loop was left early, so that counts as aborted. `running` is
    // reused here for the number of messages left.
    const CURLMsg* end = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    if (result != CURLE_OK) return {curl_easy_strerror(result)};
    long code = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
    // An HTTP error such as 404 also lands here, with no error text: only the code tells.
    return {"", static_cast<int>(code), std::move(download.body)};
}

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(Transfer transfer, std::shared_ptr<Status> status)
        : transfer_(std::move(transfer)), status_(std::move(status)) {}
    ~CurlRequest() override { status_->abandoned = true; }

    bool done() const override { return isReady(transfer_); }
    double progress() const override { return done() ? 1 : status_->progress.load(); }
    // Blocks until the worker ends if called before `done()`.
    const HttpResponse& response() override { return transfer_.get(); }

private:
    Transfer transfer_;
    std::shared_ptr<Status> status_;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttp::send(HttpOptions options) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::erase_if(transfers_, isReady);
    const auto status = std::make_shared<Status>();
    // The last owner of a `std::async` result waits for its thread. The share kept here lets a
    // request be dropped without that wait.
    transfers_.push_back(std::async(std::launch::async, perform, std::move(options), status).share());
    return std::make_unique<CurlRequest>(transfers_.back(), status);
}

}  // namespace casino
