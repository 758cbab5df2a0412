// The card, dice and bingo tables' cases for the test of the practice returns. The dice, the card slot and the casino
// war tie bet are played straight by their draw and payout; the rest at their tables through a seat, with the commands
// a client sends, and what came back read off the account.
#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <variant>

#include "games/bingo_slot/bingo/rules/messages.h"
#include "games/bingo_slot/bingo/rules/practice_returns.h"
#include "games/bingo_slot/slot/rules/hands.h"
#include "games/cards/andar_bahar/rules/messages.h"
#include "games/cards/andar_bahar/rules/practice_returns.h"
#include "games/cards/blackjack/rules/messages.h"
#include "games/cards/blackjack/rules/practice_returns.h"
#include "games/cards/blackjack/rules/running_total.h"
#include "games/cards/casino_war/practice_returns.h"
#include "games/cards/casino_war/war_messages.h"
#include "games/cards/mini_flush/showdown.h"
#include "games/dice/colour/practice_returns.h"
#include "games/dice/sicbo/rules/table_values.h"
#include "games/dice/twister/rules/practice_returns.h"
#include "house/house_seat.h"
#include "house/practice_returns.h"
#include "house/tables/andar_bahar.h"
#include "house/tables/bingo.h"
#include "house/tables/blackjack.h"
#include "house/tables/card_slot.h"
#include "house/tables/casino_war.h"
#include "house/tables/dice_colour.h"
#include "house/tables/dice_twister.h"
#include "house/tables/mini_flush.h"
#include "house/tables/sic_bo.h"

namespace casino::house {
namespace {

/// `onSpots`, for stakes that the table itself takes, as a player could stake them.
ReturnCase takenSpots(std::string name, TablePlan plan, std::vector<Stake> stakes, PracticeReturn declared, int rounds,
                      std::uint64_t seed = 7) {
    if (!plan.game->accepts(stakes)) throw std::invalid_argument(name + ": the table takes no such stakes");
    return onSpots(std::move(name), std::move(plan), std::move(stakes), declared, rounds, seed);
}

/// A stake of `amount` on each position of a kind.
std::vector<Stake> eachOf(int type, int first, int last, double amount) {
    std::vector<Stake> stakes;
    for (int position = first; position <= last; ++position) stakes.push_back({type, std::to_string(position), amount});
    return stakes;
}

/// A seat at a table of its own shape, with the money to play it long, that counts what each round stakes. A player
/// who reads no reply keeps none.
struct Player {
    Player(TablePlan plan, const std::string& room, bool readsReplies = true) : seat(std::move(plan), room) {
        seat.account.balance = 1e9;
        if (!readsReplies) seat.account.line = [](const ParamObject&) {};
        counting = seat.floor.received.connect([this](const std::string&, double amount) { staked += amount; });
    }

    void command(const std::string& cmd, const ParamObject& params) { seat.table->command(seat.account, cmd, params); }
    /// The last reply of that name since the round began, if any.
    const ParamObject* reply(std::string_view cmd) const {
        for (auto message = seat.sent.rbegin(); message != seat.sent.rend(); ++message) {
            if (message->cmd == cmd) return &message->params;
        }
        return nullptr;
    }
    void beginRound() {
        seat.sent.clear();
        staked = 0;
        balance = seat.account.balance;
    }
    /// Once every win of the round is in the balance. A round that staked nothing was refused, which no case means.
    RoundMoney endRound() const {
        if (staked <= 0) throw std::logic_error("the table took no stake");
        return {staked, seat.account.balance - balance + staked};
    }

    HouseSeat seat;
    double staked = 0;
    double balance = 0;
    Handle counting;
};

template <typename Round>
ReturnCase atTable(std::string name, PracticeReturn declared, int rounds, std::shared_ptr<Player> player, Round round) {
    return {std::move(name), declared, rounds, [player, round] { return round(*player); }};
}

// Sic bo, the dice twister and dice colour: three fair dice.

std::vector<ReturnCase> diceCases() {
    using dice::sicbo::BetType;
    const auto sicbo = [](BetType type) { return static_cast<int>(type); };
    const PracticeReturn sicBoReturn = dice::sicbo::kPracticeReturn;
    const PracticeReturn twisterReturn = dice::twister::kPracticeReturn;
    const auto twister = [](dice::twister::BetType type) { return static_cast<int>(type); };
    return {
        takenSpots("sic bo, a die", sicBo(), {{sicbo(BetType::OneDice), "3", 2}}, sicBoReturn, 40'000),
        takenSpots("sic bo, every double", sicBo(), eachOf(sicbo(BetType::DoubleDice), 1, 6, 2), sicBoReturn, 36'000),
        takenSpots("sic bo, every pair of faces", sicBo(), eachOf(sicbo(BetType::PairCombination), 0, 14, 2),
                   sicBoReturn, 8'000),
        takenSpots("sic bo, any triple", sicBo(), {{sicbo(BetType::AnyTripleDice), "0", 2}}, sicBoReturn, 900'000),
        takenSpots("sic bo, small", sicBo(), {{sicbo(BetType::SmallBig), "0", 2}}, sicBoReturn, 30'000),
        takenSpots("sic bo, every total", sicBo(), eachOf(sicbo(BetType::Sum), 0, 13, 2), sicBoReturn, 20'000),
        takenSpots("dice twister, a face", diceTwister(), {{twister(dice::twister::BetType::STRAIGHT), "4", 5}},
                   twisterReturn, 40'000),
        takenSpots("dice twister, high, mid and low", diceTwister(),
                   eachOf(twister(dice::twister::BetType::HI_MID_LOW), 0, 2, 5), twisterReturn, 3'000),
        takenSpots("dice twister, even, odd and mix", diceTwister(),
                   eachOf(twister(dice::twister::BetType::EVEN_ODD), 0, 2, 5), twisterReturn, 25'000),
        takenSpots("dice twister, every total", diceTwister(), eachOf(twister(dice::twister::BetType::TOTAL), 0, 15, 5),
                   twisterReturn, 55'000),
        takenSpots("dice colour, a colour", diceColour(), {{dice::colour::kBetType, "2", 10}},
                   dice::colour::kPracticeReturn, 40'000),
    };
}

// The card slot: its table only takes the stake and pays by the game.

std::vector<ReturnCase> cardSlotCases() {
    return {onSpot("card slot, a spin", cardSlot(), {0, "totalbet", 10}, bingo_slot::slot::kPracticeReturn, 450'000)};
}

// Casino war: the tie bet by the deal alone, and the play at the table, going to war or folding on a tie.

std::vector<ReturnCase> casinoWarCases() {
    namespace war = cards::casino_war;
    const auto play = [](war::WarAction onTie) {
        return [onTie](Player& player) {
            player.beginRound();
            player.command("MD", war::encodeMove(war::encodeDeal(10, std::nullopt)));
            if (player.reply("MR")->getString("gameOver") == "0")
                player.command("MD", war::encodeMove(war::encodeChoice(onTie, 10)));
            return player.endRound();
        };
    };
    return {
        onSpot("casino war, the tie bet", casinoWar(), {0, "1", 10}, war::kPracticeReturn, 300'000),
        atTable("casino war, the play, war on a tie", war::kPracticeReturn, 30'000,
                std::make_shared<Player>(casinoWar(), "CasinoWar"), play(war::WarAction::War)),
        atTable("casino war, the play, folding on a tie", war::kPracticeReturn, 30'000,
                std::make_shared<Player>(casinoWar(), "CasinoWar"), play(war::WarAction::Fold)),
    };
}

// Andar bahar: a round by the clock, each side staked alone.

std::vector<ReturnCase> andarBaharCases() {
    namespace ab = cards::andar_bahar;
    const auto onSide = [](ab::Side side) {
        return [side](Player& player) {
            player.beginRound();
            ParamArray records{
                ParamObject{{"bettype", 1}, {"betpos", std::to_string(static_cast<int>(side))}, {"betamount", 10.0}}};
            player.command("PLAY", {{"MDOS", std::move(records)}});
            // To the deal, and on to the next round.
            player.seat.floor.now += kAndarBaharTimed.cycle;
            player.seat.table->update();
            return player.endRound();
        };
    };
    const auto seated = [] {
        auto player = std::make_shared<Player>(andarBaharTimer(), "AndarBaharTimer", false);
        player->seat.at(1);
        return player;
    };
    return {
        atTable("andar bahar, andar", ab::kPracticeReturn, 28'000, seated(), onSide(ab::Side::Andar)),
        atTable("andar bahar, bahar", ab::kPracticeReturn, 28'000, seated(), onSide(ab::Side::Bahar)),
    };
}

// The mini flush table: a hand at a seat, the boot and then the blind or the call; the seat sees no cards before the
// showdown, so neither choice returns more than the other.

std::vector<ReturnCase> miniFlushCases() {
    // The blind and the call by turns.
    auto call = std::make_shared<bool>(false);
    const auto hand = [call](Player& player) {
        *call = !*call;
        player.beginRound();
        player.seat.table->join(player.seat.account);
        player.command("JOIN", {{"tid", "MF-PUBLIC-1"}, {"pos", 4}});
        Floor& floor = player.seat.floor;
        floor.now += 2;
        player.seat.table->update();
        ParamArray bets{ParamObject{{"bpos", 4}, {"ba", *call ? 20.0 : 10.0}, {"bt", *call ? 2 : 1}}};
        player.command(*call ? "CL" : "BL", {{"bets", std::move(bets)}});
        for (int turn = 0; turn < 3; ++turn) {
            floor.now += 1;
            player.seat.table->update();
        }
        if (player.staked != (*call ? 30 : 20)) throw std::logic_error("the boot and the stake were not both taken");
        return player.endRound();
    };
    return {atTable("mini flush, the blind or the call", cards::mini_flush::kPracticeReturn, 27'000,
                    std::make_shared<Player>(miniFlush(), "MiniFlush", false), hand)};
}

// Blackjack, by the best play of each hand.

namespace bj = cards::blackjack;

struct BlackjackHand {
    std::vector<std::string> cards;
    std::vector<bj::BJAction> actions;
};

/// Of a two-card pair that may be split: whether to, against the up card (2 to 11, the ace 11).
bool splits(int rank, int up) {
    switch (rank) {
        case 11:
        case 8: return true;
        case 9: return up != 7 && up != 10 && up != 11;
        case 7:
        case 3:
        case 2: return up <= 7;
        case 6: return up <= 6;
        case 4: return up == 5 || up == 6;
        default: return false;
    }
}

/// The best play of a hand against the up card, at six decks with the dealer standing on every 17 and doubles on any
/// first two cards, from what the table offers. The table offers no surrender.
bj::BJAction bestPlay(const BlackjackHand& hand, int up) {
    using bj::BJAction;
    const auto offered = [&](BJAction action) { return std::ranges::find(hand.actions, action) != hand.actions.end(); };
    int hard = 0;
    bool ace = false;
    for (const std::string& card : hand.cards) {
        const int points = bj::cardPoints(card).value_or(0);
        hard += points == 11 ? 1 : points;
        ace = ace || points == 11;
    }
    const bool soft = ace && hard + 10 <= 21;
    const int total = soft ? hard + 10 : hard;
    const int first = bj::cardPoints(hand.cards.at(0)).value_or(0);
    if (offered(BJAction::SPLIT) && splits(first, up)) return BJAction::SPLIT;
    const bool canDouble = offered(BJAction::DOUBLEDOWN);
    if (soft) {
        if (total >= 19) return BJAction::STAND;
        if (total == 18) {
            if (canDouble && up >= 3 && up <= 6) return BJAction::DOUBLEDOWN;
            return up <= 8 ? BJAction::STAND : BJAction::HIT;
        }
        // Soft 17 doubles against 3 to 6, soft 16 against 4 to 6, soft 15 and 14 against 5 and 6, soft 13 against 6.
        const int lowest = total == 17 ? 3 : total == 16 ? 4 : total >= 14 ? 5 : 6;
        return canDouble && total >= 13 && up >= lowest && up <= 6 ? BJAction::DOUBLEDOWN : BJAction::HIT;
    }
    if (total >= 17) return BJAction::STAND;
    if (total >= 13) return up <= 6 ? BJAction::STAND : BJAction::HIT;
    if (total == 12) return up >= 4 && up <= 6 ? BJAction::STAND : BJAction::HIT;
    const bool doubles = (total == 11 && up <= 10) || (total == 10 && up <= 9) || (total == 9 && up >= 3 && up <= 6);
    return canDouble && doubles ? BJAction::DOUBLEDOWN : BJAction::HIT;
}

/// One round on one spot: the deal, insurance declined, each hand by its best play, and the dealer's.
RoundMoney playBlackjack(Player& player) {
    using bj::BJAction;
    player.beginRound();
    const bj::DealBet bet{bj::deck::kSpot1, 10};
    player.command(std::string(bj::command::kDeal), bj::encodeDeal(std::span(&bet, 1)));
    const auto deal = bj::readReply(bj::reply::kDeal, *player.reply(bj::reply::kDeal));
    const auto& dealt = std::get<bj::DealReply>(*deal);
    const int up = bj::cardPoints(dealt.dealerCard).value_or(0);
    const auto over = [&] { return player.reply(bj::reply::kFinal) != nullptr; };
    std::map<int, BlackjackHand> hands;
    for (const bj::HandDeal& hand : dealt.hands) hands[hand.position] = {hand.cards, hand.actions};
    if (dealt.insurance && !over()) {
        player.command(std::string(bj::command::kInsurance), bj::encodeInsurance(bet.position, false));
    }
    std::vector<int> toPlay{bet.position};
    for (std::size_t next = 0; next < toPlay.size() && !over(); ++next) {
        const int position = toPlay[next];
        for (BlackjackHand* hand = &hands[position]; !hand->actions.empty() && !over();) {
            const BJAction action = bestPlay(*hand, up);
            const auto cmd = bj::actionCommand(action);
            player.seat.sent.clear();
            player.command(std::string(*cmd), bj::encodePosition(position));
            const Sent& sent = player.seat.sent.front();
            const auto reply = bj::readReply(sent.cmd, sent.params);
            if (!reply || std::holds_alternative<bj::Refused>(*reply)) throw std::logic_error("refused: " + sent.cmd);
            if (const auto* card = std::get_if<bj::CardReply>(&*reply)) {
                hand->cards.push_back(card->card);
                hand->actions = card->actions;
            } else if (const auto* split = std::get_if<bj::SplitReply>(&*reply)) {
                for (const bj::HandDeal& each : split->hands) hands[each.position] = {each.cards, each.actions};
                toPlay.push_back(position + 1);
                hand = &hands[position];
            } else {
                hand->actions.clear();
            }
        }
    }
    if (!over()) player.command(std::string(bj::command::kGetActions), bj::encodePosition(bj::deck::kNone));
    if (!over()) throw std::logic_error("the round did not end");
    return player.endRound();
}

std::vector<ReturnCase> blackjackCases() {
    return {atTable("blackjack, the best play", bj::kPracticeReturn, 30'000,
                    std::make_shared<Player>(blackjack(), "Blackjack"), playBlackjack)};
}

// Bingo: the draws with their jackpot over a long run, taking every win, on one ticket, whose stars stay lit long, and
// on six; and the guess on the double-up card, a bet of the win.

namespace bg = bingo_slot::bingo;

const ParamObject& request(Player& player, ParamArray elements) {
    player.command("MD", bg::encodeRequest(std::move(elements)));
    return player.seat.sent.back().params;
}

const ParamObject& bingoDraw(Player& player, int tickets, double each) {
    ParamArray elements{bg::stateElement(0)};
    for (int ticket = 0; ticket < tickets; ++ticket) elements.push_back(bg::stakeElement(ticket, each));
    return request(player, std::move(elements));
}

/// Draws, and takes whatever won, the jackpot with it.
RoundMoney bingoRound(Player& player, int tickets, double each) {
    player.beginRound();
    if (!bingoDraw(player, tickets, each).getBool("gameover")) request(player, {bg::stateElement(1)});
    return player.endRound();
}

/// Draws on one ticket until a win waits with no jackpot beside it, and guesses on the card once: the round stakes
/// the win, and returns what comes back of it.
RoundMoney bingoGuess(Player& player, bg::Guess guess) {
    for (;;) {
        player.seat.sent.clear();
        const ParamObject& drawn = bingoDraw(player, 1, 1);
        if (drawn.getBool("gameover")) continue;
        if (drawn.getDouble("jackpotwinamount") > 0) {
            request(player, {bg::stateElement(1)});
            continue;
        }
        const double win = player.seat.account.inPlay;
        const double before = player.seat.account.balance;
        if (!request(player, {bg::stateElement(2), bg::guessElement(static_cast<int>(guess))}).getBool("gameover"))
            request(player, {bg::stateElement(1)});
        return {win, player.seat.account.balance - before};
    }
}

std::vector<ReturnCase> bingoCases() {
    const PracticeReturn declared = bg::kPracticeReturn;
    const auto seated = [] { return std::make_shared<Player>(bingo(), "Bingo"); };
    auto big = std::make_shared<bool>(false);
    const auto guessing = [big](Player& player) {
        *big = !*big;
        return bingoGuess(player, *big ? bg::Guess::Big : bg::Guess::Small);
    };
    return {
        atTable("bingo, one ticket", declared, 80'000, seated(),
                [](Player& player) { return bingoRound(player, 1, 10); }),
        atTable("bingo, six tickets", declared, 20'000, seated(),
                [](Player& player) { return bingoRound(player, bg::kTickets, 10); }),
        atTable("bingo, the double-up, big and small by turns", declared, 36'000, seated(), guessing),
    };
}

}  // namespace

std::vector<ReturnCase> tableReturnCases() {
    std::vector<ReturnCase> cases;
    for (auto* group :
         {diceCases, cardSlotCases, casinoWarCases, andarBaharCases, miniFlushCases, blackjackCases, bingoCases}) {
        for (ReturnCase& each : group()) cases.push_back(std::move(each));
    }
    return cases;
}

}  // namespace casino::house
