// The transport's log lines. No message text goes into one: messages carry passwords and the session id.
#pragma once

#include <string>

#include "platform/core/log.h"

namespace casino::text_socket {

inline void logMsg(const std::string& msg) {
    logDebug("<<Log>>" + msg);
}

inline void logFailure(const std::string& msg) {
    logError("<<Log>>" + msg);
}

}  // namespace casino::text_socket
