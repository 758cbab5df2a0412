// What a game fills a table with: its draw, its payouts and its own keys of the result.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "house/account.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace casino::house {

/// One BetRecord.
struct Stake {
    int type = 0;
    std::string position;
    double amount = 0;
};

struct Outcome {
    std::string result;  ///< As it is sent.
    int bonus = 0;
};

/// How a round ended for one player.
struct Settlement {
    Outcome outcome;
    std::vector<Stake> stakes;
    Money staked;
    double win = 0;           ///< The stakes that won included.
    std::int64_t handId = 0;  ///< 0 when nothing was staked.
};

/// A reply that a game gives to a command of its own.
struct Answer {
    std::string cmd;
    ParamObject params;
};

/// A value that a draw gives in `weight` rounds of a hundred.
struct Weighted {
    int value;
    int weight;
};

/// One of the values, each as often as its weight says; `otherwise` in the rounds that the weights leave.
inline int drawWeighted(Random& random, std::span<const Weighted> values, int otherwise) {
    int roll = random.below(100);
    for (const Weighted& value : values) {
        if (roll < value.weight) return value.value;
        roll -= value.weight;
    }
    return otherwise;
}

class Game {
public:
    virtual ~Game() = default;

    /// How many spots the board has: no message carries more records than that.
    virtual std::size_t spots() const = 0;
    /// The spot that a record stakes on, its "betpos" written as the board writes it, so that records of one spot add
    /// up however they write it ("07", "7"); none for a record that no reading of the board takes.
    virtual std::optional<Stake> onSpot(const Stake& record) const {
        const auto position = parseInt(record.position);
        if (!position) return std::nullopt;
        return Stake{record.type, std::to_string(*position), record.amount};
    }
    /// Whether the board has every spot, and takes all of these together: a round's stakes, from all its "MD"s, one
    /// for each spot, against the room's own limits for a spot and for the table.
    virtual bool accepts(std::span<const Stake> stakes) const = 0;
    virtual Outcome draw(Random& random) const = 0;
    /// What an accepted stake returns, itself included.
    virtual double payout(const Stake& stake, const Outcome& outcome) const = 0;

    /// The command that carries a player's stakes.
    virtual std::string_view stakesCommand() const { return "MD"; }
    /// The stakes of that command, as the parameters of an "MD" hold them; none when they are malformed.
    virtual std::optional<ParamObject> asBetSubmission(const ParamObject& params) const { return params; }

    /// The reply to a command other than the stakes command that the game answers itself, such as a request for its
    /// limits; none for a command it does not know.
    virtual std::optional<Answer> answer(std::string_view /*cmd*/, const ParamObject& /*params*/) const {
        return std::nullopt;
    }

    /// The keys of "PMR", where the schedule has one.
    virtual void describeEarly(const Outcome& outcome, ParamObject& early) const {
        early.put("result", outcome.result);
    }
    /// Adds the game's keys to an "MR" that holds "comment", "winamount", "handid" and "realchips".
    virtual void describe(const Settlement& settlement, ParamObject& result) const = 0;
    /// Whether a player-spun "MR" that refuses the stakes still tells a drawn result, with no stakes: for a client
    /// whose wheels turn before the reply comes and must land somewhere.
    virtual bool refusalTellsResult() const { return false; }
    /// The outcome as an entry of "pastresults".
    virtual std::string pastResult(const Outcome& outcome) const { return outcome.result; }
    /// Pushes whatever must reach a player before the join state.
    virtual void greet(const Account&) const {}
};

}  // namespace casino::house
