#include "games/number_wheels/rules/zodiac.h"

namespace casino::number_wheels {
namespace {

/// Round the wheel as round the sky, from Aries: fire, earth, air and water take turns.
constexpr std::array kSignOrder{4, 5, 6, 7, 8, 9, 0, 10, 11, 1, 2, 3};

std::string signName(int no) {
    constexpr std::array kNames{"Libra",  "Capricorn", "Aquarius", "Pisces", "Aries",   "Taurus",
                                "Gemini", "Cancer",    "Leo",      "Virgo",  "Scorpio", "Sagittarius"};
    return no >= 0 && no < std::ssize(kNames) ? kNames.at(no) : "";
}

}  // namespace

/// Eleven for a sign of twelve, as the other number wheels pay one result fewer than they hold.
const WheelGame kZodiac{.slotOrder = kSignOrder, .otherBetType = 2, .practicePay = 11, .getResultName = signName};

}  // namespace casino::number_wheels
