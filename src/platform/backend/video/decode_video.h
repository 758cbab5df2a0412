// The one entry point of the video module.
#pragma once

#include "platform/video/video_feed.h"

/// Fetches and decodes the feed's video, and returns when it has finished the feed.
extern "C" [[gnu::visibility("default")]] void casinoDecodeVideo(casino::VideoFeed& feed) noexcept;
