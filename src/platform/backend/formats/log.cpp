/*
 * Sends lines from any thread to an optional observer and to stderr, with one mutex guarding the
 * level, the observer and the logger.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace casino {
namespace {

struct Log {
    std::mutex mutex;
    LogLevel level = LogLevel::Error;
    std::function<void(LogLevel, std::string_view)> observer;
    // This sink does no locking itself and relies on the mutex above.
    spdlog::logger logger{"casino", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Log& theLog() {
    static Log log;
    return log;
}

void write(LogLevel level, std::string_view line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    // The observer gets lines below the level too. It runs under the lock, so it must not log or
    // call the setters here.
    if (log.observer) log.observer(level, line);
    if (level >= log.level) log.logger.log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, line);
}

}  // namespace

void logDebug(std::string_view line) {
    write(LogLevel::Debug, line);
}

void logError(std::string_view line) {
    write(LogLevel::Error, line);
}

void setLogLevel(LogLevel level) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().level = level;
}

void observeLog(std::function<void(LogLevel, std::string_view)> observer) {
    const std::scoped_lock lock(theLog().mutex);
    theLog().observer = std::move(observer);
}

}  // namespace casino
