/*
 * Runs each video on a thread of its own, which loads the decoder module and passes the feed to
 * its entry point.
 */
#include "platform/backend/system/video_module.h"

#include <dlfcn.h>

#include "platform/backend/system/folders.h"
#include "platform/backend/video/decode_video.h"
#include "platform/device/device.h"

namespace casino {
namespace {

void run(const std::shared_ptr<VideoFeed>& feed) {
    if (!isWebAddress(feed->url)) return feed->finish("Only http and https videos are played");
    const auto file = libraryFolder() / "video.so";
    void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);  // It stays loaded.
    void* entry = module ? dlsym(module, "casinoDecodeVideo") : nullptr;
    // One check covers both steps, as `dlerror` describes whichever of `dlopen` and `dlsym` failed
    // last.
    if (!entry) return feed->finish(dlerror());
    reinterpret_cast<decltype(&casinoDecodeVideo)>(entry)(*feed);
}

}  // namespace

void VideoModule::decode(std::shared_ptr<VideoFeed> feed) {
    // The destructor of a future from `std::async` waits for its thread, so only finished runs are
    // dropped.
    std::erase_if(runs_,
                  [](const auto& old) { return old.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    runs_.push_back(std::async(std::launch::async, run, std::move(feed)));
}

}  // namespace casino
