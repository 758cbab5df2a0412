// The driver's command language.
#pragma once

#include <optional>
#include <string>

#include "drive/driver.h"

namespace casino {

/// Carries out one line and gives a query's JSON. Blank lines and those that start with # do nothing.
std::optional<std::string> runCommand(Driver& driver, std::string_view line);

}  // namespace casino
