// The andar bahar rules window, with the practice house's payouts.
#pragma once

#include "shared/ui/modal_window.h"

namespace casino::cards::andar_bahar {

const Rules& andarBaharRules();

}  // namespace casino::cards::andar_bahar
