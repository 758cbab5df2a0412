/*
 * Runs a mini flush table for one player against a dealer and two house players, each account
 * having a sitting of its own. A sitting goes from the seat to the boot, the player's single
 * action, the house players' turns and the showdown; commands drive the player's part, and update
 * moves the rest on when a sitting's time is due. Money leaves the balance as each stake is taken
 * and is counted as in play until the showdown settles it. The game class judges stakes and cards,
 * while the table class keeps the sittings, the clock and the messages.
 */
#include "house/tables/mini_flush.h"

#include <algorithm>
#include <map>

#include "games/cards/mini_flush/beans.h"
#include "games/cards/mini_flush/messages.h"
#include "games/cards/mini_flush/showdown.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

using cards::mini_flush::BetEntry;
using cards::mini_flush::dealHands;
using cards::mini_flush::kDealerSeat;
using cards::mini_flush::kSeatCount;
using cards::mini_flush::readHands;
using cards::mini_flush::strength;
using cards::mini_flush::writeHands;

constexpr std::string_view kPublicTable = "MF-PUBLIC-1";
constexpr double kBoot = 10;
constexpr double kMinBet = 10;  ///< A blind.
constexpr double kMaxBet = 20;  ///< A call.
constexpr double kBootAfterSeconds = 2;
constexpr double kTurnSeconds = 10;
constexpr double kHouseTurnSeconds = 0.8;
constexpr double kHousePlayerChips = 5000;

// These values become the stakes' types, and accepts tests them as a range from boot to call, so
// they must stay contiguous with those two at the ends.
enum StakeType { kBootStake = 0, kBlindStake = 1, kCallStake = 2 };

// A seat the house fills. In the array below the dealer must stay first, because the house turns
// start from the entry after it.
struct HousePlayer {
    const char* name;
    int seat;
};
/// The dealer sits at the table as a player of its own, so that the client deals to its seat too.
constexpr std::array kHousePlayers{HousePlayer{"dealer", kDealerSeat}, HousePlayer{"ravi", 1}, HousePlayer{"meera", 2}};

// Covers the dealer's seat as well as the two players', so sit cannot give any of them away.
bool isHouseSeat(int seat) {
    return std::ranges::any_of(kHousePlayers, [seat](const HousePlayer& player) { return player.seat == seat; });
}

/// Each seat's three cards against the dealer's: a better hand returns its stakes 1.95 times, an equal one gives them
/// back.
class MiniFlushGame final : public Game {
public:
    /// The boot, the blind and the call.
    std::size_t spots() const override { return 3; }

    // Judges each stake by itself: a seat above the dealer's and within the table, a positive
    // amount and a known type. The exact amounts of boot, blind and call are set by the table, not
    // here.
    bool accepts(std::span<const Stake> stakes) const override {
        return std::ranges::all_of(stakes, [](const Stake& stake) {
            const auto seat = parseInt(stake.position);
            return seat && *seat > kDealerSeat && *seat < kSeatCount && stake.amount > 0 && stake.type >= kBootStake &&
                   stake.type <= kCallStake;
        });
    }

    // The outcome holds the hands of the whole table as one text, which payout and the result
    // message both use.
    Outcome draw(Random& random) const override { return {writeHands(dealHands(random))}; }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto hands = readHands(outcome.result);
        const auto seat = parseInt(stake.position);
        // The seat is checked against the hands actually read, so the lookup below stays in range;
        // a stake that fails pays 0.
        if (!hands || !seat || *seat <= kDealerSeat || *seat >= std::ssize(*hands)) return 0;
        const auto player = strength(hands->at(static_cast<std::size_t>(*seat)));
        const auto dealer = strength(hands->at(kDealerSeat));
        // The returns include the stake: a boot of 10 and a blind of 10 on the better hand give
        // back 39 in all at 1.95.
        if (player > dealer) return stake.amount * cards::mini_flush::kBetterHandReturns;
        return player == dealer ? stake.amount * cards::mini_flush::kEqualHandReturns : 0;
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        result.put("cards", settlement.outcome.result);
    }
};

/// One player at the table, and the hand of that sitting.
struct Sitting {
    // A sitting moves forward through these phases, and goes straight from Seated to Over when the
    // boot cannot be paid. Over is final: another hand needs a new sitting.
    enum class Phase { Seated, PlayersTurn, HouseTurns, Over };

    std::string name;
    int seat = 0;
    Phase phase = Phase::Seated;
    // The floor time from which update may take the next step; it has no effect once the sitting
    // is over.
    double dueAt = 0;
    // Being non-empty is what marks a hand as owed, so the showdown has to empty it.
    std::vector<Stake> stakes;
    // Set when the player packs and also when the turn runs out.
    bool packed = false;
    // Index into kHousePlayers of the last house turn; 0 is the dealer and stands for none taken
    // yet.
    std::size_t houseTurn = 0;
};

class MiniFlushHouseTable final : public Table {
public:
    using Table::Table;

    // Drops an earlier sitting first, since sit refuses an account that still has one.
    void join(Account& account) override {
        sittings_.erase(&account);
        Table::join(account);
    }

    /// A hand that has taken stakes and is not yet shown down.
    bool owes(const Account& account) const override {
        const auto sitting = sittings_.find(&account);
        return sitting != sittings_.end() && !sitting->second.stakes.empty();
    }

    void leave(Account& account) override {
        const auto sitting = sittings_.find(&account);
        if (sitting == sittings_.end()) return;
        // A hand with stakes in it is played out without the player.
        if (!sitting->second.stakes.empty() && sitting->second.phase != Sitting::Phase::Over)
            showdown(account, sitting->second);
        // Erased last, because the showdown works on a reference to this sitting.
        sittings_.erase(sitting);
    }

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (cmd == "TL") {
            account.send("TL", {{"PUBLIC", ParamArray{std::string(kPublicTable)}}});
        } else if (cmd == "CON") {
            // A missing or different table id gets no reply.
            if (params.findString("tid") == kPublicTable) account.send("CON", {});
        } else if (cmd == "JOIN") {
            sit(account, params);
        } else if (cmd == "TI") {
            // The contains test must come first: at throws for an account without a sitting.
            sendTableInfo(account, sittings_.contains(&account) && isInPlay(sittings_.at(&account)));
        } else if (cmd == "BL" || cmd == "CL" || cmd == "PK") {
            act(account, cmd, params);
        }
    }

    // Takes at most one step per sitting and call, so a late update does not run several phases at
    // once. Each step sets the next due time or ends the hand.
    void update() override {
        for (auto& [account, sitting] : sittings_) {
            if (floor.now < sitting.dueAt) continue;
            if (sitting.phase == Sitting::Phase::Seated) {
                boot(*account, sitting);
            } else if (sitting.phase == Sitting::Phase::PlayersTurn) {
                // A turn that runs out is treated as a pack: the client is told, and the boot
                // already paid is lost at the showdown.
                account->send("TOP", {{"cutp", sitting.seat}});
                sitting.packed = true;
                houseTurns(sitting);
            } else if (sitting.phase == Sitting::Phase::HouseTurns) {
                nextHouseTurn(*account, sitting);
            }
        }
    }

private:
    static bool isInPlay(const Sitting& sitting) {
        return sitting.phase == Sitting::Phase::PlayersTurn || sitting.phase == Sitting::Phase::HouseTurns;
    }

    void sit(Account& account, const ParamObject& params) {
        const auto seat = params.findInt("pos");
        // With house players on 1 and 2, a request for seat 2 is refused just like one for the
        // dealer's seat or for a seat beyond the table.
        const bool free = seat && *seat > kDealerSeat && *seat < kSeatCount && !isHouseSeat(*seat);
        if (params.findString("tid") != kPublicTable || !free || sittings_.contains(&account)) {
            account.send("JOIN_RES", {{"comment", "No seat"}, {"status", 401}});
            return;
        }
        // Sitting down takes no money; update collects the boot once the two seconds have passed.
        sittings_[&account] = {.name = account.name, .seat = *seat, .dueAt = floor.now + kBootAfterSeconds};
        account.send("JOIN_RES", {{"comment", "Seated"},
                                  {"status", 100},
                                  {"allotedseat", *seat},
                                  {"time", static_cast<int>(floor.now)},
                                  {"acs", ParamArray{cards::mini_flush::MiniFlushActionConstants::PLAY}}});
    }

    // The house players come first, then the player if there is a sitting. A null sitting, for an
    // account that has not sat down, lists the house alone.
    ParamArray players(const Account& account, const Sitting* sitting) const {
        ParamArray list;
        for (const HousePlayer& player : kHousePlayers) {
            const double chips = player.seat == kDealerSeat ? 0 : kHousePlayerChips;
            list.push_back(ParamObject{{"userid", player.name}, {"position", player.seat}, {"realchips", chips}});
        }
        if (sitting)
            list.push_back(ParamObject{
                {"userid", sitting->name}, {"position", sitting->seat}, {"realchips", account.balance.amount()}});
        return list;
    }

    // The caller says whether the hand has started, because the phase may lag behind: boot reports
    // a started hand before it sets the player's turn.
    void sendTableInfo(Account& account, bool started) const {
        const auto sitting = sittings_.find(&account);
        account.send("TIR",
                     {{"gamestarted", started},
                      {"tableid", std::string(kPublicTable)},
                      {"time", static_cast<int>(floor.now)},
                      {"playersinfo", players(account, sitting == sittings_.end() ? nullptr : &sitting->second)}});
    }

    /// Collects the boot, then gives the player the first turn.
    void boot(Account& account, Sitting& sitting) {
        if (account.balance < kBoot) {
            sitting.phase = Sitting::Phase::Over;  // sits the hand out
            return;
        }
        // Charged before the seats and the table info are built, so both read the balance as it is
        // after the boot.
        take(account, sitting, kBootStake, kBoot);
        ParamArray seats;
        for (const auto& entry : players(account, &sitting)) {
            const ParamObject& player = entry.object();
            seats.push_back(ParamObject{{"pos", player.getInt("position")},
                                        {"name", player.getString("userid")},
                                        {"rc", player.getDouble("realchips")}});
        }
        account.send("BI", {{"BI", seats}});
        sendTableInfo(account, true);
        // The turn's stakes come before the start, which has the client play its blind at once.
        account.send("CT", {{"cutp", sitting.seat}, {"minb", kMinBet}, {"maxb", kMaxBet}, {"ut", sitting.name}});
        account.send("SG", {{"cutp", sitting.seat}});
        account.send("VAC", {{"acs", ParamArray{1, 2, 3}}, {"name", sitting.name}});
        // From here act accepts a command, and update packs the hand if none is accepted within
        // ten seconds.
        sitting.phase = Sitting::Phase::PlayersTurn;
        sitting.dueAt = floor.now + kTurnSeconds;
    }

    // Requests outside the player's turn or for another seat are dropped without an answer. An
    // accepted one ends the turn, so a repeated blind finds the phase changed and is not charged
    // twice.
    void act(Account& account, const std::string& cmd, const ParamObject& params) {
        const auto found = sittings_.find(&account);
        if (found == sittings_.end() || found->second.phase != Sitting::Phase::PlayersTurn) return;
        Sitting& sitting = found->second;
        // Every request repeats the entries before it; the last is the new one.
        const auto bets = cards::mini_flush::readBets(params);
        if (!bets || bets->empty() || bets->back().position != sitting.seat) return;
        const BetEntry& bet = bets->back();
        if (cmd == "PK") {
            sitting.packed = true;
        } else {
            // The command fixes the price, 10 for a blind and 20 for a call, and the client's
            // amount must match it. A mismatch or too small a balance returns with the phase and
            // the clock untouched, so the player can still act until the turn runs out.
            const double stake = cmd == "BL" ? kMinBet : kMaxBet;
            if (bet.amount != stake || stake > account.balance) return;
            take(account, sitting, cmd == "BL" ? kBlindStake : kCallStake, stake);
            sendTableInfo(account, true);
        }
        houseTurns(sitting);
    }

    // Ends the player's turn, by action or by timeout, and starts the house turns from the
    // dealer's entry.
    void houseTurns(Sitting& sitting) const {
        sitting.phase = Sitting::Phase::HouseTurns;
        sitting.houseTurn = 0;
        sitting.dueAt = floor.now + kHouseTurnSeconds;
    }

    // Called once per step. If the player's turn ends at time t, the entry at index 1 gets its
    // turn from t + 0.8, index 2 from t + 1.6, and at t + 2.4 the index reaches 3 and the hand is
    // shown down.
    void nextHouseTurn(Account& account, Sitting& sitting) {
        // The dealer takes no turn.
        if (++sitting.houseTurn < kHousePlayers.size()) {
            const HousePlayer& player = kHousePlayers.at(sitting.houseTurn);
            account.send("CT", {{"cutp", player.seat}, {"minb", kMinBet}, {"maxb", kMaxBet}, {"ut", player.name}});
            sitting.dueAt = floor.now + kHouseTurnSeconds;
            return;
        }
        showdown(account, sitting);
        // Sent after the showdown, so the player's chips already include the win.
        sendTableInfo(account, false);
    }

    // The cards are drawn here, after the player has acted, and not when the boot is paid. The
    // stakes left the balance when they were taken, so the whole win is added: with a boot of 10
    // and a call of 20, in play falls by 30, and a better hand adds 58.5 to the balance.
    void showdown(Account& account, Sitting& sitting) {
        const Outcome outcome = game->draw(floor.random);
        const Settlement settlement =
            sitting.packed ? packed(std::move(sitting.stakes), outcome) : settle(std::move(sitting.stakes), outcome);
        account.inPlay -= settlement.staked;
        account.balance += settlement.win;
        // A moved-from vector need not be empty, and owes and leave both read emptiness as nothing
        // left to settle.
        sitting.stakes.clear();
        sitting.phase = Sitting::Phase::Over;
    }

    /// A packed hand loses what it staked, whatever the cards.
    Settlement packed(std::vector<Stake> stakes, const Outcome& outcome) {
        Settlement settlement{outcome, std::move(stakes)};
        // Sums the settlement's own list, as the parameter has just been moved into it.
        for (const Stake& stake : settlement.stakes) settlement.staked += stake.amount;
        settlement.handId = ++floor.lastHandId;
        floor.settled.emit(room, settlement);
        return settlement;
    }

    // Callers check the balance first. The seat is stored as text because the game parses it from
    // the stake's position when it pays.
    void take(Account& account, Sitting& sitting, int type, double amount) const {
        charge(account, amount);
        account.inPlay += amount;
        sitting.stakes.push_back({type, std::to_string(sitting.seat), amount});
    }

    // Keyed by the account's address without owning it. update calls through these pointers, so an
    // account must leave before it goes away. The transparent comparator lets owes look up a const
    // account.
    std::map<Account*, Sitting, std::less<>> sittings_;
};

}  // namespace

TablePlan miniFlush() {
    // Besides the game, the plan brings a factory for its own table, which is handed the room and
    // the game and takes both over.
    return {.game = std::make_unique<MiniFlushGame>(),
            .ownTable = [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<MiniFlushHouseTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
