#include "games/cards/andar_bahar/rules/bet_book.h"

namespace casino::cards::andar_bahar {

Refusals BetBook::place(Side side, double chip) {
    if (stakes() != Stakes::Paid) return {{Reason::RebetWaiting}};
    Refusals refusals;
    if (totalBet() > kTableMaximum - chip) refusals.push_back({Reason::TableFull, kTableMaximum});
    if (stakeable() <= 0 || chip > stakeable()) refusals.push_back({Reason::ChipAboveBalance});
    if (refusals.empty()) ledger_.pay(side, chip);
    return refusals;
}

void BetBook::settle(double win) {
    ledger_.keep();
    ledger_.credit(win);
}

}  // namespace casino::cards::andar_bahar
