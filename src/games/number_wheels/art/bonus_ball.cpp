/*
 * Paints a shaded ball whose colour and text both follow the round's bonus.
 */
#include "games/number_wheels/art/bonus_ball.h"

#include <array>

#include "games/number_wheels/rules/wheel_game.h"

namespace casino::number_wheels {
namespace {

constexpr std::array kBonusColors{rgb(0x46566E), rgb(0x1F9D5B), rgb(0xD2283C)};

}  // namespace

// The bonus is a place in the colour table, not a factor: beyond 0 to 2, at throws.
void paintBonusBall(Canvas& canvas, int bonus, double radius) {
    const Color color = kBonusColors.at(bonus);
    canvas.fill(Path::circle({}, radius),
                Paint::radial({}, radius, {{0, color.lighter(0.55)}, {0.5, color}, {1, color.darker(0.55)}},
                              Vec2{-0.3, -0.4} * radius));
    // The dark copy, slightly lower, goes first as the white text's shadow.
    canvas.text(bonusText(bonus), {0, radius / 24}, {.size = 0.88 * radius}, kBlack.withAlpha(0.4));
    canvas.text(bonusText(bonus), {}, {.size = 0.88 * radius}, kWhite);
}

}  // namespace casino::number_wheels
