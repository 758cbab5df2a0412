// Bingo's decoders: "MR" as the room reads it in each of its states, the "winon" and "winontickets" texts in it, and
// "MD" as the house reads it back. The first byte picks one, and for "MR" the table's state.
#include <array>
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/bingo_slot/bingo/rules/messages.h"

namespace {

using namespace casino;
using namespace casino::bingo_slot::bingo;

void checkReply(const ParamObject& params, int state) {
    const auto reply = readBingoReply(params, state);
    if (!reply) return;
    for (const double amount : {reply->winamount, reply->jackpotamt, reply->realchips, reply->jackpotWin}) {
        FUZZ_CHECK(std::isfinite(amount) && amount >= 0);
    }
    FUZZ_CHECK(reply->jackpot >= 0 && reply->jackpot <= 10);
    FUZZ_CHECK(reply->state == (reply->gameover ? state : reply->prevstate));
    for (const int number : reply->numbers) FUZZ_CHECK(number >= 0 && number <= kHighestNumber);
    if (reply->state == 2) FUZZ_CHECK(reply->card && reply->card->isFace());
}

void checkWinOn(std::string_view text) {
    for (const LitCells& lit : readWinOn(text)) {
        FUZZ_CHECK(lit.ticket >= 0 && lit.ticket < kTickets);
        const std::size_t names = lit.cells.size();
        FUZZ_CHECK(names >= 3 && names <= 24 && names % 4 != 1 && names % 4 != 2);
    }
    if (const auto wins = readWinOnTickets(text)) {
        for (const std::string& win : *wins) FUZZ_CHECK(win.find('\'') == std::string::npos);
    }
}

void checkRequest(const ParamObject& params) {
    const auto request = decodeRequest(params);
    if (!request) return;
    // What the table writes of it reads back the same.
    ParamArray elements{stateElement(request->state)};
    for (const auto& [ticket, amount] : request->stakes) {
        FUZZ_CHECK(ticket >= 0 && ticket < kTickets && std::isfinite(amount) && amount > 0);
        elements.push_back(stakeElement(ticket, amount));
    }
    if (request->state == 2) elements.push_back(guessElement(request->bettype));
    FUZZ_CHECK(decodeRequest(encodeRequest(elements)) == request);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int which = input.byte() % 7;
    if (which == 5) {
        checkWinOn(input.rest());
        return 0;
    }
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    if (which == 6) {
        checkRequest(*params);
        return 0;
    }
    constexpr std::array kStates{0, 1, 2, 3, 10};
    checkReply(*params, kStates.at(static_cast<std::size_t>(which)));
    return 0;
}
