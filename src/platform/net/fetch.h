// A web request as a routine: `startRoutine(fetch(...))`. Stopping the routine abandons the request.
#pragma once

#include "platform/net/http.h"
#include "platform/time/routine.h"

namespace casino {

/// `onProgress` is called in each frame that finds the request still under way.
TimedRoutine fetch(HttpClient& http, HttpOptions options, std::function<void(const HttpResponse&)> onResponse,
                   std::function<void(double)> onProgress = {});

}  // namespace casino
