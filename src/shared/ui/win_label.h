// The win of a table's result panel: the amount large, over a gold glow that only a win lights; a hand that won
// nothing shows its amount muted.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/label.h"

namespace casino {

/// The label fills `rect` of `panel`; the glow covers the whole panel.
Label& addWinLabel(Node& panel, const Rect& rect, double fontSize = 32, Align align = Align::Center,
                   std::string name = "winLabel");
/// `won`: the amount is a win, and the panel lights up.
void showWin(Label& label, std::string_view amount, bool won);

}  // namespace casino
