/*
 * Observes the log and gathers its lines, each ended by a newline, in one string; a mutex guards
 * it, since lines may come from other threads.
 */
#pragma once

#include <mutex>
#include <string>

#include "platform/core/log.h"

namespace casino {

/// Collects the log while it lives. One at a time.
class LogCapture {
public:
    LogCapture() {
        observeLog([this](LogLevel, std::string_view line) {
            const std::scoped_lock lock(mutex_);
            text_.append(line).push_back('\n');
        });
    }
    // Takes the observer away, which would otherwise write into a destroyed object.
    ~LogCapture() { observeLog({}); }

    std::string text() {
        const std::scoped_lock lock(mutex_);
        return text_;
    }
    bool contains(std::string_view part) { return text().find(part) != std::string::npos; }

private:
    std::mutex mutex_;
    std::string text_;
};

}  // namespace casino
