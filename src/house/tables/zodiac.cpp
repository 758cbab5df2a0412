#include "house/tables/zodiac.h"

#include "games/number_wheels/rules/zodiac.h"
#include "house/tables/number_wheels.h"

namespace casino::house {

// A sign returns eleven times its stake, times the round's multiplier.
TablePlan zodiacWheel() {
    return numberWheelTable({number_wheels::kZodiac, number_wheels::kZodiacLimits, "innerwheelresult"});
}

TablePlan zodiacWheelTimer() {
    return numberWheelTable({number_wheels::kZodiac, number_wheels::kZodiacLimits, "wheelresult"}, kNumberWheelTimed);
}

}  // namespace casino::house
