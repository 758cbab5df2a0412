// The log: free-text debug and error lines. Safe to call from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace casino {

enum class LogLevel { Debug, Error, Off };

void logDebug(std::string_view line);
void logError(std::string_view line);

/// Which lines reach standard error.
void setLogLevel(LogLevel level);

/// Shows every line, whatever the level, to `observer` until an empty one replaces it.
void observeLog(std::function<void(LogLevel, std::string_view)> observer);

/// How the line starts that reports a callback which threw.
inline constexpr std::string_view kUncaughtPrefix = "Uncaught exception: ";

/// Runs a callback; what it throws is logged, so that the loop and later events go on.
template <class Callback>
void guarded(const Callback& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& error) {
        logError(std::string(kUncaughtPrefix) + error.what());
    } catch (...) {
        logError(kUncaughtPrefix);
    }
}

}  // namespace casino
