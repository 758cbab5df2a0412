// Dice twister on the board, without nodes: its limits and payouts, the face cap before the board's checks, a round's
// lit spots and win, a refused round, bad values, the timed room's early dice and its late-bet alert.
#include <gmock/gmock.h>

#include "games/dice/board_fixture.h"
#include "games/dice/twister/twister_game.h"
#include "platform/net/game_server_client.h"

namespace casino::dice::twister {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the twister's rules and the board's logic together, with a recording screen and link in
// place of the real ones. A seat owns all four: chips go in through the board, server replies go
// straight to the game, and the tests read the outcome off the recorders. A round needs its steps
// in order: limits, stakes, PlayGame, the reply with the dice, then a stop from each die, after
// which the lights and the balance are looked at. The timed room gets its dice in an earlier reply
// of its own. A spot is named by one of these types and a position counted within it.
constexpr int kFace = 1, kHml = 2, kEom = 3, kTotal = 4;

// The default reply agrees with itself: dice 4, 4 and 6 make 14, and the flag 11 is that total's
// position counted from 3 (14 - 3 = 11). An entry in `changes` replaces the default of the same
// key, so a case names only what it spoils.
ParamObject played(std::initializer_list<ParamEntry> changes = {}) {
    ParamObject reply{{"comment", "0"},         {"dice1result", "4"}, {"dice2result", "4"}, {"dice3result", "6"},
                      {"dicestotal", "14"},     {"totalflag", "11"},  {"hmlflag", "HI"},    {"eomflag", "Even"},
                      {"facesflag", "double4"}, {"handid", "4101"},   {"realchips", "1"},   {"winamount", "25"}};
    for (const ParamEntry& change : changes) reply.put(change.key, change.value);
    return reply;
}

/// A board of 1000 with the twister's spots and game.
struct TwisterSeat {
    explicit TwisterSeat(TwisterGame::Round round = TwisterGame::Round::PlayerSpun,
                         const BoardRules& rules = kDiceTwisterRules)
        : game(round),
          board(BoardParts{.screen = screen, .game = game, .link = link, .rules = rules, .balance = 1000}) {
        // The spots have to be on the board before Init and before any chip is placed, since
        // PlaceBet finds them by type and position. Each region is moved out of the list, so the
        // list is of no use afterwards.
        for (BetRegion& region : game.spots()) board.OnBetRegionCreated(std::move(region));
        board.setChips(screen.chips);
        board.Init();
    }

    // Goes to the game directly and not through the link, so a reply takes effect before this call
    // returns and no waiting is needed for it.
    void reply(const std::string& cmd, ParamObject params) { game.take(board, screen, {cmd, std::move(params)}); }
    void limits(double min, double max, int faces) {
        reply("BETDETAILS", {{"MINBET", min}, {"MAXBET", max}, {"MAXSTRAIGHTPLAYS", faces}});
    }
    void place(int type, int pos, double chip) {
        board.SelectChip(chip);
        board.PlaceBet({type, pos});
    }
    void rest() {
        for (int die = 0; die < 3; ++die) board.CheckOnStopRotation();
    }
    void wait(double seconds) { passTime(board, screen, seconds); }

    // The board is built from the other three, and members are constructed in the order they are
    // declared, so it has to stay last.
    RecordingScreen screen;
    RecordingLink link;
    TwisterGame game;
    BetRegionGameLogic board;
};

class TwisterTable : public testing::Test, protected TwisterSeat {
protected:
    using TwisterSeat::TwisterSeat;
};

// No "BETDETAILS" has come, so the cap and the maximum are both still 0. A face chip meets the cap
// first; the high spot is not under the cap and so gets as far as the maximum.
TEST_F(TwisterTable, RefusesEveryChipBeforeTheLimitsTheFaceCapFirst) {
    place(kFace, 3, 10);
    EXPECT_EQ(screen.alert(), "Player can place max 0 Straight bets");
    wait(2);
    place(kHml, 0, 10);
    EXPECT_EQ(screen.alert(), "The maximum allowed bet for HI_MID_LOW is 0.");
    EXPECT_EQ(board.totalBetPlaced(), 0);
}

TEST_F(TwisterTable, CapsTheFacesStakedNotTheChipsAndTriesTheCapBeforeTheMinimum) {
    limits(5, 1000, 2);
    EXPECT_EQ(screen.limits, std::pair(5.0, 1000.0));
    place(kFace, 3, 10);
    place(kFace, 5, 10);
    place(kFace, 1, 10);
    EXPECT_EQ(screen.alert(), "Player can place max 2 Straight bets");
    wait(2);
    place(kFace, 1, 1);  // below the minimum too: the cap speaks first
    EXPECT_EQ(screen.alert(), "Player can place max 2 Straight bets");
    wait(2);
    place(kFace, 3, 1);  // a chip of 1 on a staked spot passes below the minimum
    place(kFace, 3, 10);
    // 10 + 1 + 10 = 21: more chips on a face already staked do not count against the cap of 2.
    EXPECT_EQ(board.onSpot({kFace, 3}), 21);
    place(kEom, 2, 1);
    EXPECT_EQ(screen.alert(), "The minimum allowed bet for EVEN_ODD is 5.");
    wait(2);
    // Taking face 5 off leaves one staked face, so face 1, refused twice above, now fits under the
    // cap.
    board.RemoveBet({kFace, 5});
    place(kFace, 1, 10);
    EXPECT_EQ(board.onSpot({kFace, 1}), 10);
    place(kTotal, 15, 100);  // a total spot takes up to 2500, within the table's maximum
    EXPECT_EQ(board.onSpot({kTotal, 15}), 100);
}

TEST_F(TwisterTable, LightsTheListedFacesAndTheOtherSpotsOnlyWhereStakedAndPaysTheWin) {
    limits(5, 1000, 3);
    place(kHml, 0, 10);
    place(kFace, 6, 10);
    board.PlayGame();
    ASSERT_EQ(link.sent.size(), 1u);
    reply("MR", played());
    EXPECT_EQ(screen.dice, (std::array{4, 4, 6}));
    rest();
    // Face 4 is listed, face 6 shows but is not; high is staked, even and the total 14 are not.
    EXPECT_THAT(screen.lit, ElementsAre(LitSpot{{kFace, 4}}, LitSpot{{kHml, 0}}));
    // 1000 - 20 staked + 25 won = 1005. The reply's "realchips" of 1 is not what the label shows.
    EXPECT_EQ(screen.balance, "1005");
    ASSERT_EQ(screen.history.size(), 1u);
    // The columns are the row's number, the hand id, the dice, the stake of 10 + 10 and the win.
    EXPECT_THAT(screen.history[0], ElementsAre("1", "4101", "4     4     6", "20", "25"));
    EXPECT_THAT(screen.past[3], ElementsAre("14"));
}

TEST_F(TwisterTable, ARefusedRoundShowsTheCommentAndKeepsItsChips) {
    limits(5, 1000, 3);
    place(kFace, 2, 10);
    board.PlayGame();
    // A comment other than "0" refuses the round here. The text is shown without its outer spaces,
    // no dice roll, and the 10 stays both on its spot and off the balance: 990, not the 1000 of
    // the reply.
    reply("MR", {{"comment", " Invalid Bet "}, {"winamount", "0"}, {"handid", "0"}, {"realchips", "1000"}});
    EXPECT_EQ(screen.alert(), "Invalid Bet");
    EXPECT_EQ(screen.rolls, 0);
    EXPECT_FALSE(board.IsGameInProgress());
    EXPECT_EQ(board.onSpot({kFace, 2}), 10);
    EXPECT_EQ(screen.balance, "990");
}

// Each case stakes 10 on high, which leaves 990, or 1015 once the win of 25 is paid. A bad die or
// unreadable faces put out all the lights, the staked high included, yet the win is still paid. A
// bad win or a missing balance does the reverse: the lights stay, but no win is paid or shown.
TEST_F(TwisterTable, ABadValueLightsNoSpotTheDiceDidNotMakeAndPaysNoWinTheReplyDidNotTell) {
    const struct {
        const char* what;
        ParamObject reply;
        std::vector<LitSpot> lit;
        std::string balance;
    } cases[] = {
        {"a die past six", played({{"dice1result", "7"}}), {}, "1015"},
        {"a die that is no number", played({{"dice2result", "four"}}), {}, "1015"},
        {"a total past the spots", played({{"totalflag", "16"}}), {{{kFace, 4}}, {{kHml, 0}}}, "1015"},
        {"faces that cannot be read", played({{"facesflag", "4,"}}), {}, "1015"},
        {"a negative win", played({{"winamount", "-25"}}), {{{kFace, 4}}, {{kHml, 0}}}, "990"},
        {"a win that is no number", played({{"winamount", "25 chips"}}), {{{kFace, 4}}, {{kHml, 0}}}, "990"},
        {"no balance", played({{"realchips", ""}}), {{{kFace, 4}}, {{kHml, 0}}}, "990"},
    };
    for (const auto& [what, result, lit, balance] : cases) {
        // A seat of its own for each case, so that lights, stakes and balance do not carry over
        // from the one before.
        TwisterSeat table;
        table.limits(5, 1000, 3);
        table.place(kHml, 0, 10);
        table.board.PlayGame();
        table.reply("MR", result);
        table.rest();
        EXPECT_EQ(table.screen.lit, lit) << what;
        EXPECT_EQ(table.screen.balance, balance) << what;
        EXPECT_EQ(table.screen.winScreen.has_value(), balance == "1015") << what;
    }
}

// A loss frees the table at once; the loser screen's end must not free a round begun meanwhile.
TEST_F(TwisterTable, ARoundPlayedDuringTheLoserScreenStaysInPlayAfterIt) {
    // The second round is begun while the loser screen is still up, and 1.7 seconds then outlast
    // that screen. ClearBet and PlayGame afterwards must both do nothing, since the stakes are
    // already with the server.
    limits(5, 1000, 3);
    place(kFace, 2, 10);
    board.PlayGame();
    reply("MR", played({{"winamount", "0"}}));
    rest();
    ASSERT_TRUE(screen.loserScreen);
    board.Rebet();
    board.PlayGame();
    ASSERT_EQ(link.sent.size(), 2u);
    wait(1.7);
    EXPECT_FALSE(screen.loserScreen);
    EXPECT_TRUE(board.IsGameInProgress());
    board.ClearBet();
    board.PlayGame();
    EXPECT_EQ(link.sent.size(), 2u) << "no second MD for the round";
    EXPECT_EQ(board.totalBetPlaced(), 10) << "nothing refunded of the stakes sent";
}

TEST_F(TwisterTable, GivesEachSpotItsPayoutAndTheRulesWindowTheList) {
    reply("PAYOUTDETAILS", {{"ONEOFAKINDBETSPAY", 2.0}, {"HIGHBETSPAY", 2.5}, {"total", ParamArray{180.0, 60.0}}});
    EXPECT_EQ(screen.payouts.at({kFace, 6}), 2);
    EXPECT_EQ(screen.payouts.at({kHml, 0}), 2.5);
    EXPECT_EQ(screen.payouts.at({kEom, 2}), 0);  // no "MIXBETSPAY": PAY x0
    EXPECT_EQ(screen.payouts.at({kTotal, 1}), 60);
    // Nine single payouts come first, 0 for each one the reply did not name, and the list of
    // totals follows: 9 + 2 = 11 entries.
    EXPECT_THAT(screen.rulesPayouts, ElementsAre(2, 0, 0, 2.5, 0, 0, 0, 0, 0, 180, 60));

    reply("PAYOUTDETAILS", {{"ONEOFAKINDBETSPAY", 3.0}});  // without "total" the totals and the window keep theirs
    EXPECT_EQ(screen.payouts.at({kFace, 6}), 3);
    EXPECT_EQ(screen.payouts.at({kTotal, 1}), 60);
    EXPECT_EQ(screen.rulesPayouts.size(), 11u);
    // Still 2 although the face spot already pays 3: the window's list is replaced only by a reply
    // that brings the totals.
    EXPECT_EQ(screen.rulesPayouts[0], 2);
}

class TwisterTimerTable : public TwisterTable {
protected:
    TwisterTimerTable() : TwisterTable(TwisterGame::Round::Timed, kDiceTwisterTimerRules) {}
};

// Here the roll starts with "PMR", and "MR" only settles it. The comment that would refuse a
// player-spun round is passed over: the listed faces 2 and 5 light, and the win is paid, 1000 - 10
// + 30 = 1020. Low, mix and the total stay dark because they hold no stake.
TEST_F(TwisterTimerTable, RollsOnTheEarlyDiceAndLightsByThemWhateverTheResultsComment) {
    limits(5, 1000, 3);
    place(kFace, 2, 10);
    board.PlayGame();
    reply("PMR", {{"dice1result", "2"}, {"dice2result", "2"}, {"dice3result", "5"}});
    EXPECT_EQ(screen.dice, (std::array{2, 2, 5}));
    EXPECT_EQ(screen.rolls, 1);
    reply("MR", {{"comment", "Invalid Bet"},
                 {"facesflag", "double2,single5"},
                 {"hmlflag", "low"},
                 {"eomflag", "mix"},
                 {"totalflag", "6"},
                 {"handid", "4102"},
                 {"realchips", "1"},
                 {"winamount", "30"}});
    EXPECT_EQ(screen.rolls, 1) << "the dice of \"MR\" are not read";
    rest();
    EXPECT_THAT(screen.lit, ElementsAre(LitSpot{{kFace, 2}}, LitSpot{{kFace, 5}}));
    EXPECT_EQ(screen.balance, "1020");
}

// Only the comment about the time counts, in upper or lower case. The repeat comes 1 second after
// the first, and by 3.1 seconds the table has been left once; the last 3 seconds would show a
// second leave if the repeat had started a countdown of its own.
TEST_F(TwisterTimerTable, ALateBetIsToldAndTheTableLeftOnceHoweverOftenItIsTold) {
    reply("INVALID_BET", {{"comment", "Invalid Bet"}});
    EXPECT_THAT(screen.alerts(), IsEmpty());
    reply("INVALID_BET", {{"comment", "request arrived at invalid time"}});
    EXPECT_EQ(screen.alert(), std::string(kLateBetText));
    wait(1);
    reply("INVALID_BET", {{"comment", "Request Arrived At Invalid Time"}});
    wait(2.1);
    EXPECT_EQ(link.leaves, 1);
    wait(3);
    EXPECT_EQ(link.leaves, 1);
}

}  // namespace
}  // namespace casino::dice::twister
