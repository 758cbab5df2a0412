/*
 * Runs a three-card slot in which a spin is charged, drawn, paid and answered within one request,
 * so nothing stays open between spins. The game draws the cards as text, and both the payout and
 * the reply read that text back to find the best hand. The table checks the stake and the balance,
 * and also tells the pay table on request.
 */
#include "house/tables/card_slot.h"

#include "games/bingo_slot/slot/rules/hands.h"
#include "games/bingo_slot/slot/rules/messages.h"
#include "games/bingo_slot/slot/rules/slot_stake.h"

namespace casino::house {
namespace {

namespace slot = bingo_slot::slot;

/// The position of the one stake of a spin, as the books list it.
constexpr std::string_view kStake = "totalbet";

/// "CA`D5`HT": the three cards as "slots" writes them; the draw wrote three faces, so they read.
slot::Deal dealOf(const Outcome& outcome) {
    // Card i starts at character 3 * i, two characters for the face and one for the separator: 0,
    // 3 and 6. A result of fewer than six characters would make substr throw.
    slot::Deal deal{slot::kNoCard, slot::kNoCard, slot::kNoCard};
    for (std::size_t i = 0; i < 3; ++i)
        deal[i] = CardCode::read(outcome.result.substr(3 * i, 2)).value_or(slot::kNoCard);
    return deal;
}

class SlotGame final : public Game {
public:
    std::size_t spots() const override { return 1; }

    // The limits apply to the sum of the stakes, and one stake at any other position refuses the
    // whole list.
    bool accepts(std::span<const Stake> stakes) const override {
        double total = 0;
        for (const Stake& stake : stakes) {
            if (stake.position != kStake) return false;
            total += stake.amount;
        }
        return total >= slot::kMinBet && total <= slot::kMaxBet;
    }

    /// Each reel deals from a full deck of its own, so a pure trio can come.
    Outcome draw(Random& random) const override {
        // The reels draw independently, so the same face can come up twice or three times.
        std::string result;
        for (int reel = 0; reel < 3; ++reel) {
            if (reel > 0) result += slot::kGrave;
            result += allFaces().at(static_cast<std::size_t>(random.below(52))).text();
        }
        return {result};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto hand = slot::bestHand(dealOf(outcome));
        // The best hand's index picks its row in the table of hands, whose pay multiplies the
        // stake. No hand pays 0.
        return hand ? stake.amount * slot::kHands[hand->hand].practicePays : 0;
    }

    // Finds the hand the same way payout does, so the cards highlighted are those that were paid
    // for. The result is assigned whole, which drops anything put in it before.
    void describe(const Settlement& settlement, ParamObject& result) const override {
        const slot::Deal deal = dealOf(settlement.outcome);
        const auto hand = slot::bestHand(deal);
        slot::SlotResult told{.handId = std::to_string(settlement.handId),
                              .highlight = hand ? hand->highlight : "",
                              .winAmt = settlement.win};
        for (std::size_t i = 0; i < 3; ++i) told.slots[i] = deal[i].text();
        result = slot::encodeSlotResult(told);
    }
};

class SlotTable final : public Table {
public:
    using Table::Table;

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (cmd == "PAYOUTDETAILS_REQ") {
            ParamObject payouts;
            // Read from the same table that payout uses, so the pays told and the pays given
            // agree.
            for (const slot::Hand& hand : slot::kHands) payouts.put(hand.key, hand.practicePays);
            account.send("PAYOUTDETAILS", std::move(payouts));
            return;
        }
        if (cmd != "MD") return;
        const auto stake = slot::decodeSpin(params);
        // The list is built before the request is known to hold a stake. The 0 is only a filler: a
        // missing stake is refused just below.
        const std::vector<Stake> stakes{{0, std::string(kStake), stake.value_or(0)}};
        if (!stake || *stake > account.balance || !takes(stakes)) {
            // It tells no cards, which the client cannot read as a round.
            account.send("MR", {{"comment", "Invalid Bet"}, {"handid", "0"}, {"winamt", 0.0}});
            return;
        }
        charge(account, *stake);
        const Settlement settlement = settle(stakes, game->draw(floor.random));
        // The win is credited before the answer goes out. A spin never touches inPlay, as it is
        // over within the request.
        account.balance += settlement.win;
        ParamObject result;
        game->describe(settlement, result);
        account.send("MR", std::move(result));
    }
};

}  // namespace

// Pairs the game with the table that understands spin requests.
TablePlan cardSlot() {
    return {.game = std::make_unique<SlotGame>(),
            .ownTable = [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<SlotTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
