// The dice colour table's "MR", read as the room reads it and played through the table: a result that is read is
// shown with the server's balance, and never shows a win that its amount does not hold.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/dice/colour/colour_table.h"
#include "games/dice/colour/practice_returns.h"
#include "shared/ui/amount_text.h"

namespace {

using namespace casino;
using namespace casino::dice::colour;

struct Quiet : ColourEvents {
    void refused(Action, Refusal) override {}
    void sendBets(const ParamObject&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    const auto result = readColourResult(*params);
    if (!result) return 0;
    FUZZ_CHECK(std::isfinite(result->win) && result->win >= 0);
    FUZZ_CHECK(std::isfinite(result->balance) && result->balance >= 0);

    Quiet events;
    DiceColorManager table(events, {{"1", kSpotMaximum}}, 1000);
    table.SelectChip(10);
    table.OnClick(table.spots().front(), true, false);
    table.StartDiceRotation();
    FUZZ_CHECK(table.OnGameMoveResponse(*result));
    const ColourHistoryRow row = table.showDicesResult();
    FUZZ_CHECK(std::abs(table.ledger().balance().total() - result->balance) < 1e-6 * (1 + result->balance));
    FUZZ_CHECK((table.highlights().image == OutcomeImage::YouWin) == (result->win > 0));
    // The win shows as it came, unless it is written with an exponent or is too large to write out.
    const std::string shown = formatAmountText(result->winText);
    FUZZ_CHECK(row.won == shown && table.paidText() == shown);
    FUZZ_CHECK(shown == result->winText || result->win >= kLargestWrittenOut ||
               result->winText.find_first_of("eE") != std::string::npos);
    FUZZ_CHECK(table.carriedOver() && table.totalBet() == 10);
    return 0;
}
