/*
 * Passes http and https addresses on to the device's own `launch` and logs a refusal for others.
 */
#include "platform/device/device.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace casino {

bool isWebAddress(std::string_view address) {
    const std::string lower = toLower(address.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void Browser::open(const std::string& address) {
    if (isWebAddress(address)) {
        launch(address);
    } else {
        logError("Only http and https links are opened");
    }
}

}  // namespace casino
