// The blackjack table's decoders: its ten replies, which the first byte names, and "DEAL" as the house reads it. A
// reply that reads goes to a table that has just dealt, and then to one on its first hand's turn: neither may crash,
// deal a card to a hand that is not in play, or lose track of its money.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/cards/blackjack/rules/table.h"
#include "shared/cards/card_code.h"

namespace {

using namespace casino;
using namespace casino::cards::blackjack;

constexpr std::string_view kNames[] = {reply::kDeal,        reply::kHit,       reply::kDouble,    reply::kStand,
                                       reply::kSplit,       reply::kInsurance, reply::kSurrender, reply::kActions,
                                       reply::kNoBlackjack, reply::kFinal};

bool isFace(const std::string& card) {
    const auto code = CardCode::read(card);
    return code && code->isFace();
}

void checkRead(const Reply& reply) {
    if (const auto* deal = std::get_if<DealReply>(&reply)) {
        FUZZ_CHECK(isFace(deal->dealerCard) && deal->dealerSum >= 0);
        for (const HandDeal& hand : deal->hands) {
            FUZZ_CHECK(isPlace(hand.position) && hand.position != deck::kDealer);
            for (const std::string& card : hand.cards) FUZZ_CHECK(isFace(card));
        }
    }
    if (const auto* final = std::get_if<FinalReply>(&reply)) {
        FUZZ_CHECK(std::isfinite(final->balance) && final->balance >= 0 && !final->dealerCards.empty());
        for (const HandSettlement& hand : final->hands) FUZZ_CHECK(isPlace(hand.position) && hand.win >= 0);
    }
}

/// The hands' cards may change only where a hand is in play.
void apply(BlackjackTable& table, const Reply& reply) {
    std::vector<std::vector<std::string>> before;
    for (int position = 0; position < deck::kPlaces; ++position) before.push_back(table.hand(position).cards);
    const bool dealing = table.phase() == Phase::DealSent;
    table.apply(reply);
    for (int position = 0; position < deck::kPlaces; ++position) {
        if (!dealing && !table.isInPlay(position)) FUZZ_CHECK(table.hand(position).cards == before[position]);
    }
    FUZZ_CHECK(std::isfinite(table.balance()) && std::isfinite(table.totalBetPlaced()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::size_t which = input.byte() % (std::size(kNames) + 1);
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    if (which == std::size(kNames)) {
        if (const auto bets = decodeDeal(*params)) {
            FUZZ_CHECK(decodeDeal(encodeDeal(*bets)).has_value());
            for (const DealBet& bet : *bets) FUZZ_CHECK(isPlace(bet.position) && bet.amount > 0);
        }
        return 0;
    }
    const auto reply = readReply(kNames[which], *params);
    if (!reply) return 0;
    checkRead(*reply);

    BlackjackTable table(1000);
    table.place(deck::kSpot1, 20);
    table.place(deck::kSpot2, 20);
    Request request;
    table.deal(request);
    apply(table, *reply);

    BlackjackTable playing(1000);
    playing.place(deck::kSpot1, 20);
    playing.deal(request);
    playing.apply(DealReply{"1", "C9", 9, "9", {{deck::kSpot1, {"H5", "S7"}, {BJAction::HIT, BJAction::STAND}, "12"}}});
    playing.dealShown();
    playing.act(BJAction::HIT, request);
    apply(playing, *reply);
    return 0;
}
