/*
 * Plays the cricket wheel from its parts up to whole rooms. The first tests take the ball, the
 * packed bet string, the reply decoder and the multiplier ring on their own; the later ones seat a
 * player, click as a player would, push the server's "MR" by hand and read labels, sounds and the
 * audit. The player-spun room sends on Spin and waits for a result, while the timed room sends by
 * its own clock. Reading the sent messages empties them, so each check covers what went out since
 * the last one.
 */
#include <set>

#include "games/number_wheels/art/cricket_art.h"
#include "games/number_wheels/rooms/cricket.h"
#include "games/number_wheels/rules/packed_bets.h"
#include "games/number_wheels/scene/multiplier_display.h"
#include "games/number_wheels/wheel_seat.h"
#include "platform/core/text.h"
#include "support/test_stage.h"

namespace casino::number_wheels {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const WheelSpot kSpot3{kStraightBet, "3", 2, 5000};
const WheelSpot kSpot7{kStraightBet, "7", 2, 5000};

TEST(MultiplierBall, ReadsTheRightWayUpWhileItTumblesAndAtRest) {
    TestStage stage;
    Node& cup = stage.scene->add("cup", {0, 0, 60, 60});
    auto& ball = cup.attach<MultiplierBall>();
    const Image& image = *cup.component<Image>();
    // Through ninety frames of rolling the rotation has to stay 0 and the width between 0 and 1. A
    // negative scale would mirror the digit, so the tumble may show only in the width and in the
    // changing faces.
    ball.roll();
    // The sprites' addresses are gathered, so the set's size tells how many different pictures
    // were shown.
    std::set<const void*> faces;
    for (int frame = 0; frame < 90; ++frame) {
        stage.frame();
        EXPECT_EQ(cup.rotation, 0) << frame;
        EXPECT_GT(cup.scale.x, 0) << frame;
        EXPECT_LE(cup.scale.x, 1) << frame;
        faces.insert(image.sprite.get());
    }
    EXPECT_GT(faces.size(), 2u);
    ball.ToMultiplier(2);
    stage.wait(1.5);
    EXPECT_EQ(cup.rotation, 0);
    EXPECT_EQ(cup.scale.x, 1);
}

TEST(PackedBets, WritesTheCountAndTheRecordsAndReadsThemBack) {
    const std::vector<Bet> bets{{kSpot3, 10}, {kSpot7, 5}};
    const ParamObject r1 = encodePackedBets(bets);
    // After the leading 0 come the count of bets and then the records, each as type, position and
    // amount split by backticks. Two bets of 10 and 5 give a count of 2 and a "betamt" of 15.
    EXPECT_EQ(r1.getString("md"), "0,2,1`3`10,1`7`5");
    EXPECT_EQ(r1.getDouble("betamt"), 15);
    // With no bets the comma after the count stays; "0,0" without it is refused in the next test.
    EXPECT_EQ(encodePackedBets({}).getString("md"), "0,0,");
    EXPECT_EQ(unpackBets("0,2,1`3`10,1`7`5"),
              (std::vector<PackedBet>{{kStraightBet, "3", 10}, {kStraightBet, "7", 5}}));
    EXPECT_EQ(unpackBets("0,0,"), std::vector<PackedBet>{});
    // Amounts may have a fraction, while zero, negative amounts and NaN are refused below.
    EXPECT_EQ(unpackBets("0,1,1`3`2.5")->front().betamount, 2.5);
}

TEST(PackedBets, RefusesWhatIsNotOfTheForm) {
    // Each string breaks one point of the form: a missing part, a count that does not match its
    // records, a trailing comma, an empty position, or an amount that is no positive number. The
    // huge count with one record has to be refused like any other mismatch.
    for (const char* md :
         {"", "0,", "0,0", "1,1,1`3`10", "0,2,1`3`10", "0,1,1`3`10,", "0,1,1`3", "0,1,x`3`10", "0,1,1``10", "0,1,1`3`0",
          "0,1,1`3`-5", "0,1,1`3`nan", "0,0,1`3`10", "0,-1,", "0,2147483647,1`3`10"}) {
        EXPECT_EQ(unpackBets(md), std::nullopt) << md;
    }
}

// The format is taken from the room's own data, so these decoder tests read replies by the same
// keys as the room does.
const ResultFormat kFormat = ZCLogic::data().format;

ParamObject without(const ParamObject& params, std::string_view key) {
    ParamObject kept;
    for (const ParamEntry& entry : params.entries()) {
        if (entry.key != key) kept.put(entry.key, entry.value);
    }
    return kept;
}

// The defaults fit together for a win: 1000 less a stake of 10 plus 40 won is 1030. Changes go in
// last and so replace them.
ParamObject reply(const ParamObject& changes) {
    ParamObject params{{"comment", "0"}, {"handid", "7"},     {"result", "4"},
                       {"bonus", "2"},   {"winamount", "40"}, {"realchips", "1030"}};
    for (const ParamEntry& entry : changes.entries()) params.put(entry.key, entry.value);
    return params;
}

TEST(CricketReply, ReadsTheRingsMultiplierAsItIs) {
    const auto round = std::get<WheelResult>(decodeRoundReply(reply({}), kFormat, kCricket, 0));
    EXPECT_EQ(round.outcome, (Outcome{4, 2}));
    EXPECT_EQ(kCricket.multiplierOf(6), 6);
    // Without a team the history text counts from one, so result 4 is named 5, while the
    // multiplier is shown as sent.
    EXPECT_EQ(kCricket.describe({4, 6}), "5 (6X)");
}

// Any whole multiplier is played as it comes, and a missing result leaves the wheel where it was; a result that the
// wheel cannot show, or a multiplier that is not a whole number, is never shown as some other one.
TEST(CricketReply, PlaysAnyWholeMultiplierAndAMissingResultButNoResultOffTheWheel) {
    // An empty `played` stands for a reply that must come out as Unreadable. The number 2 in place
    // of the text "2" is among those, so the type of the field counts as well as its value.
    const struct {
        ParamObject params;
        std::optional<Outcome> played;
    } cases[] = {
        {without(reply({}), "result"), Outcome{3, 2}}, {reply({{"bonus", "5"}}), Outcome{4, 5}},
        {reply({{"bonus", "0"}}), Outcome{4, 0}},      {reply({{"bonus", "-2"}}), Outcome{4, -2}},
        {reply({{"bonus", "7"}}), Outcome{4, 7}},      {reply({{"result", "11"}}), std::nullopt},
        {reply({{"result", "-1"}}), std::nullopt},     {reply({{"result", "x"}}), std::nullopt},
        {without(reply({}), "bonus"), std::nullopt},   {reply({{"bonus", "x"}}), std::nullopt},
        {reply({{"bonus", 2}}), std::nullopt},
    };
    for (const auto& [params, played] : cases) {
        SCOPED_TRACE(toJson(params));
        // The last argument is the result on which the wheel stands. A reply without "result"
        // takes it over, which is why the first case expects 3 and not the usual 4.
        const RoundReply decoded = decodeRoundReply(params, kFormat, kCricket, 3);
        if (!played) {
            EXPECT_TRUE(std::holds_alternative<Unreadable>(decoded));
            continue;
        }
        // The kind is asserted first, because std::get throws on another alternative and would end
        // the test without a clear message.
        ASSERT_TRUE(std::holds_alternative<WheelResult>(decoded));
        EXPECT_EQ(std::get<WheelResult>(decoded).outcome, *played);
        EXPECT_EQ(std::get<WheelResult>(decoded).balance, 1030);
    }
}

TEST(MultiplierRing, ShufflesTheValuesAndLightsOnlyASlotThatHoldsTheMultiplier) {
    // A fixed seed gives the same shuffle and the same draws on every run.
    Random random(9);
    std::vector<int> values(CricketParts::kUsedMultipliers.begin(), CricketParts::kUsedMultipliers.end());
    Shuffle(values, random);
    EXPECT_THAT(values, UnorderedElementsAreArray(CricketParts::kUsedMultipliers));
    std::set<std::size_t> lit;
    // The value 2 sits in two slots, and fifty draws have to reach both. Dereferencing the result
    // is allowed because 2 is on the ring; 5 is not, and gives no slot.
    for (int i = 0; i < 50; ++i) lit.insert(*GetSelectedSlotId(values, 2, random));
    EXPECT_EQ(lit.size(), 2U);
    for (const std::size_t slot : lit) EXPECT_EQ(values[slot], 2);
    EXPECT_EQ(GetSelectedSlotId(values, 5, random), std::nullopt);
}

// Adds to the wheel seat the packed form in which the cricket rooms send their stakes, and results
// that carry a multiplier. Hands count up from 201 unless a test names one, such as "0" for a
// round without stakes.
class CricketSeat : public WheelSeat {
public:
    using WheelSeat::WheelSeat;

    /// Each "R1"'s packed bets.
    std::vector<std::string> sentPacked() {
        std::vector<std::string> packed;
        for (const ParamObject& params : sent("R1")) packed.push_back(params.getString("md"));
        return packed;
    }

    void pushRound(int result, int multiplier, double win, double balance, std::string handid = "") {
        push("MR", {{"comment", "0"},
                    {"handid", handid.empty() ? std::to_string(++hand_) : handid},
                    {"result", std::to_string(result)},
                    {"bonus", std::to_string(multiplier)},
                    {"bonusamount", "0"},
                    {"bonuscomboamount", "0"},
                    {"winamount", formatPlain(win)},
                    {"realchips", formatPlain(balance)}});
    }

private:
    int hand_ = 200;
};

CricketSeat spunSeat() {
    return {"ZivraCricket", {{"resultToCome", "1"}}, {}};
}

/// Stakes 10 on result 3 and spins, `rounds` times in all.
void spin(CricketSeat& seat, int rounds = 1) {
    // The label is compared before each click, so a single round needs none. `rounds` must be a
    // count that the button steps to: from 1 the first click gives 3, and a count that is skipped
    // would keep the loop going.
    seat.bet(10, {"1/3"});
    while (seat.text("autospinvalue") != std::to_string(rounds)) seat.click("autoIncreaseButton");
    seat.click("spinButton");
    // Besides checking the stake, this empties the sent messages, so later checks in the calling
    // test see later rounds only.
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
}

/// One lost round of 10 on result 3, with `multiplier`, until Rebet is offered.
void playUntilRebetOffered(CricketSeat& seat, int multiplier, double balance) {
    spin(seat);
    seat.pushRound(4, multiplier, 0, balance);
    seat.awaitStop();
    // Rebet is offered some time after the wheel rests, and the tests that go on from here need
    // that moment to have passed.
    seat.wait(2.3);
}

/// A run of `rounds`, whose first has been lost down to 990 and has come to rest.
void loseARunsFirstRound(CricketSeat& seat, int rounds) {
    spin(seat, rounds);
    // Result 4 loses the stake on 3, and 990 is 1000 less that one stake.
    seat.pushRound(4, 1, 0, 990);
    seat.awaitStop();
}

const MultiplierRing& ringOf(WheelSeat& seat) {
    return *seat.engine().root().findComponent<MultiplierRing>();
}

// While a message shows, a later one waits its turn; only the player-spun cricket table lets a chip take a message
// about a chip's limits away.
TEST(NumberWheelAlerts, OnlyThePlayerSpunCricketTableLetsAChipTakeALimitsMessageAway) {
    for (const auto& [room, dismissed] : {std::pair{"ZivraCricket", true},
                                          {"ZivraCricketTimer", false},
                                          {"RezevOduza", false},
                                          {"RezevOduzaTimer", false}}) {
        SCOPED_TRACE(room);
        auto seat = WheelSeat::scripted(room);
        seat.wait(1);
        // 500 and four chips of 100 make 900, so the second 500 cannot be paid for and brings the
        // message.
        seat.bet(500, {"1/3"});
        seat.bet(100, {"1/4", "1/5", "1/6", "1/7"});
        seat.bet(500, {"1/8"});
        ASSERT_EQ(seat.alert(), "Insufficient Balance To Place Bet");
        // A chip of 2 still fits and must land in all four rooms. What differs is only whether the
        // message that was showing goes with it.
        seat.bet(2, {"1/9"});
        EXPECT_EQ(seat.text("1/9/BetPos"), "2");
        EXPECT_EQ(seat.view().chrome.alertBox.isShown(), !dismissed);
        EXPECT_EQ(seat.alert(), dismissed ? "" : "Insufficient Balance To Place Bet");
    }
}

TEST(ZivraCricket, SendsThePackedStringAndShowsTheRingsMultiplierWithTheTeamsPlayer) {
    auto seat = spunSeat();
    seat.bet(10, {"1/3"});
    seat.bet(5, {"1/7"});
    seat.click("spinButton");
    const auto r1 = seat.sent("R1");
    ASSERT_EQ(r1.size(), 1U);
    EXPECT_EQ(r1[0].getString("md"), "0,2,1`3`10,1`7`5");
    EXPECT_EQ(r1[0].getDouble("betamt"), 15);
    // The stakes leave in "R1" as one packed string, so the list of unpacked bets stays empty.
    EXPECT_THAT(seat.sentBets(), IsEmpty());

    seat.pushRound(4, 2, 0, 985);
    seat.awaitStop();
    EXPECT_EQ(seat.text("multiplierText"), "2");
    const auto& ring = *seat.engine().root().findComponent<MultiplierRing>();
    // The ring is shuffled, so no fixed slot can be expected; the test looks up the value in
    // whichever slot is lit.
    ASSERT_TRUE(ring.lit().has_value());
    EXPECT_EQ(ring.SuffledValues()[*ring.lit()], 2);
    // The columns are round, hand, result, stake and win: 201 is the first pushed hand and 15 the
    // sum of 10 and 5.
    EXPECT_EQ(seat.history(), (Rows{{"1", "201", "Rohan Pillai (2X)", "15", "0"}}));
    EXPECT_EQ(seat.balance(), "985.00");
}

// The board names each player as the history does, and its numbers are the results': ODD and EVEN, which stake the
// results of their parity, stake the shirts that they name, and a key stakes the shirt of its digit.
TEST(ZivraCricket, TheBoardNamesThePlayersOfTheHistoryAndNumbersThemByTheirResult) {
    auto seat = spunSeat();
    for (const auto& [spot, name] : {std::pair{"1/0", "MEHRA"}, {"1/4", "PILLAI"}, {"1/10", "DEY"}})
        EXPECT_EQ(seat.text(std::string(spot) + "/playerName"), name);
    // A chip has to be chosen first, since the key only names the spot: "4" puts that 2 on result
    // 4.
    seat.click("chips/2");
    seat.key("4");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`4`2"});
    seat.pushRound(4, 1, 20, 1018);
    seat.awaitStop();
    EXPECT_EQ(seat.history().at(0).at(2), "Rohan Pillai (1X)");
}

// Beside the wheel a label runs through the ring's own labels until the wheel is near its stop; the hub repeats the lit
// slot's text, and the bonus screen names the multiplier alone, the win panel the amount.
TEST(ZivraCricket, AWinsMultiplierIsNamedBesideTheWheelInTheHubAndOnTheBonusScreen) {
    auto seat = spunSeat();
    spin(seat);
    seat.pushRound(4, 2, 40, 1030);
    std::set<std::string> cycled;
    // The predicate notes the label and then always gives false, so the wait runs its full 1.7
    // seconds and samples the label as it goes.
    seat.waitUntil([&] { return cycled.insert(seat.text("txtBonus")), false; }, 1.7);
    const auto labels = ringOf(seat).bonusStrings();
    // Equal sets mean two things: every label of the ring came by, and nothing else was shown.
    EXPECT_EQ(cycled, std::set<std::string>(labels.begin(), labels.end()));
    seat.awaitStop();
    EXPECT_EQ(seat.text("txtBonus"), "2X");
    EXPECT_EQ(seat.text("multiplierText"), "2");
    EXPECT_EQ(seat.text("bonusWinScreen/bonusLabel"), "2");
    EXPECT_FALSE(seat.says("Total Win: 40"));
    EXPECT_EQ(seat.text("lastWin"), "40");
    seat.wait(2.3);
    seat.click("rebetButton");
    EXPECT_FALSE(seat.shows("txtBonus"));
}

// Through a run the chips stay on the board, and a spot says why it waits; they go when the rebet is offered. Rebet
// puts them back without a sound.
TEST(ZivraCricket, ARunKeepsItsChipsShownAndItsSpotsSayWhyTheyWait) {
    auto seat = spunSeat();
    loseARunsFirstRound(seat, 3);
    EXPECT_TRUE(seat.shows("1/3/BetPos"));
    // By now a single round would have taken its chips off and offered Rebet; within a run they
    // have to stay.
    seat.wait(2.3);
    EXPECT_TRUE(seat.shows("1/3/BetPos"));
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "Please Wait! ");
    EXPECT_FALSE(seat.shows("1/5/BetPos"));
    // These are the balances after the second and third rounds, each 10 lower than the one before.
    for (const double balance : {980, 970}) {
        seat.wait(1);
        EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
        seat.pushRound(4, 1, 0, balance);
        seat.awaitStop();
        EXPECT_TRUE(seat.shows("1/3/BetPos"));
        seat.wait(2.3);
    }
    // The third round was the last of the run, so the wait at the end of the loop now does take
    // the chips away.
    EXPECT_FALSE(seat.shows("1/3/BetPos"));
    const auto before = seat.chipSounds();
    seat.click("rebetButton");
    EXPECT_TRUE(seat.shows("1/3/BetPos"));
    EXPECT_EQ(seat.chipSounds(), before);
}

// Clear sets a raised count back to 1. The count that Spin locked stays locked while Rebet is offered, and a Rebet that
// the balance cannot cover clears the table and frees it.
TEST(ZivraCricket, ClearSetsTheCountBackToOneAndARefusedRebetFreesIt) {
    auto seat = spunSeat();
    seat.bet(10, {"1/3"});
    seat.click("autoIncreaseButton");
    ASSERT_EQ(seat.text("autospinvalue"), "3");
    seat.click("clearButton");
    EXPECT_EQ(seat.text("autospinvalue"), "1");

    // The count must already read 1 here, because the spin inside compares the label with the
    // number of rounds. The pushed balance of 5 cannot cover the stake of 10.
    playUntilRebetOffered(seat, 1, 5);
    // The count is still locked at this point; only the refused Rebet below lets it be raised
    // again.
    EXPECT_FALSE(Driver::isClickable(*seat.find("autoIncreaseButton")));
    seat.click("rebetButton");
    EXPECT_EQ(seat.alert(), "Insufficient Balance");
    EXPECT_FALSE(seat.shows("1/3/BetPos"));
    seat.click("autoIncreaseButton");
    EXPECT_EQ(seat.text("autospinvalue"), "3");
}

TEST(ZivraCricket, AnUnreadableMultiplierOrResultTakesTheNetworkRoadAtOnceAndEndsAtTheLoginScreen) {
    for (const char* key : {"bonus", "result"}) {
        SCOPED_TRACE(key);
        auto seat = spunSeat();
        spin(seat);
        ParamObject garbled = without(reply({{"winamount", "0"}, {"realchips", "990"}}), key);
        // A missing result would be played from where the wheel stands, so for that key an
        // unreadable text is put in instead. A missing multiplier is unreadable by itself.
        if (std::string_view(key) == "result") garbled.put("result", "x");
        seat.push("MR", garbled);
        // The wheel has not turned for this reply, so the audit knows no result to rest on.
        EXPECT_FALSE(seat.audit().restingOn.has_value());
        // The server's balance stands, and the stake is not handed back.
        EXPECT_EQ(seat.balance(), "990.00");
        EXPECT_FALSE(seat.shows("spinButton"));
        seat.wait(0.1);
        EXPECT_EQ(seat.alert(), kNetworkAlert);
        EXPECT_TRUE(seat.room().mayLeave());
        EXPECT_FALSE(seat.room().awaiting());
        // The room is still there 2.8 seconds after the reply and gone at 3.2, so the message can
        // be read before the login screen takes over.
        seat.wait(2.7);
        EXPECT_EQ(seat.scene(), "ZivraCricket");
        seat.wait(0.4);
        EXPECT_EQ(seat.scene(), "Login");
    }
}

TEST(ZivraCricket, AMultiplierOffTheRingPlaysWithoutItsSoundAndOneOfNoneShowsThePlainWinScreen) {
    // 5 is a valid multiplier that is not on the ring: it gets the bonus screen but no clip. 0 and
    // -1 get the plain win screen, and 6, which is on the ring, gets both screen and clip.
    const struct {
        int multiplier;
        const char* screen;
        bool sounds;
    } cases[] = {
        {5, "bonusWinScreen", false}, {0, "winScreen", false}, {-1, "winScreen", false}, {6, "bonusWinScreen", true}};
    for (const auto& [multiplier, screen, sounds] : cases) {
        SCOPED_TRACE(multiplier);
        auto seat = spunSeat();
        spin(seat);
        // Result 3 is the staked one, so this round wins: 990 + 60 = 1050.
        seat.pushRound(3, multiplier, 60, 1050);
        ASSERT_TRUE(seat.waitUntil([&] { return seat.shows(screen); }, 10));
        seat.awaitStop();
        EXPECT_EQ(seat.balance(), "1050.00");
        EXPECT_EQ(seat.history().at(0).at(4), "60");
        const auto& played = seat.device().audio.played;
        EXPECT_EQ(std::ranges::count_if(played, [](const std::string& clip) { return clip.starts_with("win"); }),
                  sounds ? 1 : 0);
    }
}

TEST(ZivraCricket, LeaveIsLockedOnlyWhileTheWheelTurns) {
    auto seat = spunSeat();
    spin(seat);
    // Waiting for the server does not lock the way out; the lock begins with the turning wheel and
    // ends at its stop.
    EXPECT_TRUE(seat.room().mayLeave());
    seat.pushRound(4, 2, 40, 1030);
    seat.wait(0.5);
    EXPECT_FALSE(seat.room().mayLeave());
    seat.awaitStop();
    EXPECT_TRUE(seat.room().mayLeave());
    EXPECT_TRUE(seat.audit().restingOn.has_value());
    seat.useMenu("closebtn");
    seat.wait(0.5);
    EXPECT_EQ(seat.scene(), kLobbyScene);
}

TEST(ZivraCricket, ARefusalReturnsToBettingWithTheStakes) {
    auto seat = spunSeat();
    spin(seat);
    seat.push("MR", {{"handid", "0"}, {"comment", "Too late"}});
    EXPECT_EQ(seat.alert(), "ERROR - Server response: Too late");
    // The refused stake stays on the table and stays paid for, so the balance is still 990 and not
    // back at 1000.
    EXPECT_EQ(seat.balance(), "990.00");
    seat.wait(2.1);
    seat.click("spots/1/3");
    seat.click("spinButton");
    // The new chip of 10 joins the one that was refused, and the next spin sends both as 20.
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`20"});
}

TEST(ZivraCricket, ARunSendsTheSameStakesWithoutTakingThemFromTheBalance) {
    auto seat = spunSeat();
    spin(seat, 3);
    // The pairs hold the server's balance after a round and the count left once the next one has
    // gone out: a run of three shows 2 and then 1.
    for (const auto& [balance, left] : {std::pair{990, "2"}, {980, "1"}}) {
        seat.pushRound(4, 1, 0, balance);
        seat.awaitStop();
        seat.wait(2.3);
        // At 2.3 seconds after the stop nothing has been sent, and a second later the next round
        // has. The balance stays as the server gave it, since the run does not charge its stakes
        // at the table.
        EXPECT_THAT(seat.sentPacked(), IsEmpty());
        seat.wait(1);
        EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
        EXPECT_EQ(seat.balance(), formatMoney(balance));
        EXPECT_EQ(seat.text("autospinvalue"), left);
    }
    seat.pushRound(4, 1, 0, 970);
    seat.awaitStop();
    // The run is used up, so even a long wait sends nothing more and Rebet is offered.
    seat.wait(5);
    EXPECT_THAT(seat.sentPacked(), IsEmpty());
    EXPECT_TRUE(seat.isLit("rebetButton"));
    EXPECT_EQ(seat.balance(), "970.00");
}

TEST(ZivraCricket, ARunsRefusedRoundLeavesItsStakesUnpaidForRebet) {
    auto seat = spunSeat();
    loseARunsFirstRound(seat, 3);
    // This runs past the pause between two rounds of a run, so the second round has been sent and
    // is the one refused.
    seat.wait(3.3);
    ASSERT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
    seat.push("MR", {{"handid", "0"}, {"comment", "Too late"}});
    EXPECT_EQ(seat.alert(), "ERROR - Server response: Too late");
    // The server took nothing for them, and the table never did.
    EXPECT_EQ(seat.audit().unsentStakes, 0);
    EXPECT_EQ(seat.audit().sentUnpaid, 0);
    seat.wait(2.1);
    // A refund here would show 1000, although this round's stake was never taken. Rebet is what
    // charges it, which gives 980, and the spin after it must not charge again.
    EXPECT_EQ(seat.balance(), "990.00");
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "980.00");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
    EXPECT_EQ(seat.balance(), "980.00");
}

TEST(ZivraCricket, AStopInTheWaitBeforeAnAutomaticRoundDropsItAndOffersRebet) {
    auto seat = spunSeat();
    loseARunsFirstRound(seat, 5);
    // The test stops inside the pause before the second round: the first is settled and the next
    // not yet sent.
    seat.wait(2.3);
    // The run's stake was not paid for this round, so taking it off in the wait must not credit it.
    try {
        seat.rclick("spots/1/3");
    } catch (const DriveError&) {
        // The board is covered while the run goes on.
    }
    // Whether the right click was turned away or went through, the balance has to stay at 990.
    EXPECT_EQ(seat.audit().balance, 990);
    seat.click("stopAutoSpinButton");
    seat.wait(3);
    EXPECT_THAT(seat.sentPacked(), IsEmpty());
    EXPECT_EQ(seat.balance(), "990.00");
    EXPECT_TRUE(seat.isLit("rebetButton"));
    EXPECT_EQ(seat.text("autospinvalue"), "1");
    // Right clicks and keys work again once the run is over.
    seat.click("rebetButton");
    // After Rebet the stake is paid, so the right click that follows may hand it back, leaving the
    // table free for the key.
    EXPECT_EQ(seat.balance(), "980.00");
    seat.rclick("spots/1/3");
    // A key is the shirt's number, which is the result's.
    seat.key("2");
    seat.click("spinButton");
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`2`10"});
}

TEST(ZivraCricket, TheTeamChangesOnlyOnAnEmptyTableAtRestAndIsRemembered) {
    auto seat = spunSeat();
    EXPECT_EQ(seat.text("teamName"), "India");
    // One chip on the table is enough to keep the team as it is; clearing it makes the same click
    // work.
    seat.bet(10, {"1/3"});
    seat.click("teamButton");
    EXPECT_EQ(seat.text("teamName"), "India");
    seat.click("clearButton");
    seat.click("teamButton");
    EXPECT_EQ(seat.text("teamName"), "Australia");
    // The choice is written to the device's preferences, which is what lets it outlast the scene.
    EXPECT_EQ(seat.engine().device().preferences.getInt(kTeamSelected), teamAustralia);
    spin(seat);
    // A click while the result is awaited must change nothing, so the round is still recorded with
    // the Australian player.
    seat.click("teamButton");
    seat.pushRound(0, 3, 330, 1320);
    seat.awaitStop();
    EXPECT_EQ(seat.history().back()[2], "Liam Hartley (3X)");
    // The wheel rests again, but the played stakes still wait for Rebet, and the team stays.
    seat.click("teamButton");
    EXPECT_EQ(seat.text("teamName"), "Australia");
}

// With the rebet waiting, the spots keep their own words, and the shortcuts name the last win where there was one.
TEST(ZivraCricket, WhileARebetWaitsTheShortcutsNameTheWin) {
    for (const auto& [win, shortcut] : {std::pair{0, "Please Click On Rebet Button!"}, std::pair{40, "You Won 40"}}) {
        SCOPED_TRACE(win);
        auto seat = spunSeat();
        spin(seat);
        seat.pushRound(4, 1, win, 990 + win);
        seat.awaitStop();
        ASSERT_TRUE(seat.awaitAlert(shortcut, 5));
        // Messages take turns, so each is given time to go before the next click; otherwise the
        // old text would be read.
        seat.wait(2.1);
        seat.click("spots/1/5");
        EXPECT_EQ(seat.alert(), "Please click on Rebet button");
        seat.wait(2.1);
        seat.click("spots/2/0");
        EXPECT_EQ(seat.alert(), shortcut);
        // Neither click may put a stake down, so the balance stays at the 990 plus the win that
        // the server sent.
        EXPECT_EQ(seat.audit().balance, 990 + win);
    }
}

// Rebet puts out the lit slot here, whether or not the balance covers the bets; the middle still names the multiplier.
TEST(ZivraCricket, RebetPutsOutTheRingsLitSlot) {
    for (const double balance : {990.0, 5.0}) {
        SCOPED_TRACE(balance);
        auto seat = spunSeat();
        spin(seat);
        seat.pushRound(4, 3, 0, balance);
        seat.awaitStop();
        ASSERT_TRUE(ringOf(seat).lit().has_value());
        seat.wait(2.3);
        // The slot is still lit after the wait, which shows that Rebet puts it out and not the
        // passing of time.
        ASSERT_TRUE(ringOf(seat).lit().has_value());
        seat.click("rebetButton");
        EXPECT_EQ(ringOf(seat).lit(), std::nullopt);
        EXPECT_EQ(seat.text("multiplierText"), "3");
    }
}

/// The pictures that a team may change, as they are now.
struct Look {
    // The sprites are stored in the object, so a Look taken before a switch keeps the old pictures
    // and can be compared with one taken after it.
    std::vector<Sprite> spots;
    Sprite wheel;
    Sprite flag;
    Sprite bottom;
    Sprite odd;

    explicit Look(CricketSeat& seat)
        : wheel(seat.view().wheel.wheelImg().sprite),
          flag(seat.find("flagImg")->component<Image>()->sprite),
          bottom(seat.find("bottomBarStrip")->component<Image>()->sprite),
          odd(seat.view().board.shortcut(Parity::Odd).node().component<Image>()->sprite) {
        for (int result = 0; result < kCricketPlayers; ++result)
            spots.push_back(seat.view().board.spot(result).node().component<Image>()->sprite);
    }
};

bool showsTeamsPlayers(const Look& look, int team) {
    // The pictures are compared in the order of the results, so the right players on the wrong
    // spots would fail too.
    return std::ranges::equal(look.spots, teamPictures(team).playerImgSprites);
}

bool blinksInTeamsColours(const Look& look, int team) {
    // The button blinks between two pictures, and the moment of the check is not fixed, so either
    // one of the team's pair will do.
    return look.odd == teamPictures(team).BtnSprites || look.odd == teamPictures(team).highLightSprite;
}

std::size_t shownCells(CricketSeat& seat) {
    // The strip keeps its cells when it is emptied and only hides them, so the active ones are
    // counted.
    const auto& cells = seat.find("strip")->children();
    return std::ranges::count_if(cells,
                                 [](const auto& cell) { return cell->name.starts_with("Bet") && cell->isActive(); });
}

// The player-spun room dresses only its bottom bar and blinking buttons; the timed one its players, wheel and flag too.
// Both hide the strip's results.
TEST(CricketTeams, ASwitchChangesWhatTheRoomDressesAndLeavesTheRest) {
    struct Case {
        std::string room;
        bool dressesEverything;
    };
    for (const Case& room : {Case{"ZivraCricket", false}, Case{"ZivraCricketTimer", true}}) {
        SCOPED_TRACE(room.room);
        // The state holds the timed room's second and past results. Its strip is filled on
        // joining, whereas the player-spun room has to play a round below to have a result to
        // hide.
        CricketSeat seat{room.room, {{"resultToCome", "1"}}, {{"timer", 20}, {"pastresults", "3-2`5-1`7-6"}}};
        if (room.dressesEverything) {
            // The timed room is switched with a stake on the table, while the player-spun one
            // needs its table cleared first.
            seat.bet(10, {"1/3"});
        } else {
            playUntilRebetOffered(seat, 2, 990);
            seat.click("rebetButton");
            seat.click("clearButton");
        }
        seat.wait(0.5);
        const Look before(seat);
        EXPECT_EQ(before.bottom, teamPictures(teamIndia).BottomImgSprite);
        EXPECT_TRUE(blinksInTeamsColours(before, teamIndia));
        // Comparing with the flag checks both ways: the timed room must show the team's pictures,
        // and the player-spun room must not.
        EXPECT_EQ(showsTeamsPlayers(before, teamIndia), room.dressesEverything);
        EXPECT_EQ(before.wheel == teamPictures(teamIndia).WheelSprite, room.dressesEverything);
        EXPECT_EQ(before.flag == teamPictures(teamIndia).flagSprite, room.dressesEverything);
        // Without a result on show, finding none after the switch would prove nothing.
        ASSERT_GT(shownCells(seat), 0U);

        seat.click("teamButton");
        seat.wait(0.5);
        const Look after(seat);
        EXPECT_EQ(seat.text("teamName"), "Australia");
        EXPECT_EQ(after.bottom, teamPictures(teamAustralia).BottomImgSprite);
        EXPECT_TRUE(blinksInTeamsColours(after, teamAustralia));
        if (room.dressesEverything) {
            EXPECT_TRUE(showsTeamsPlayers(after, teamAustralia));
            EXPECT_EQ(after.wheel, teamPictures(teamAustralia).WheelSprite);
            EXPECT_EQ(after.flag, teamPictures(teamAustralia).flagSprite);
        } else {
            EXPECT_EQ(after.spots, before.spots);
            EXPECT_EQ(after.wheel, before.wheel);
            EXPECT_EQ(after.flag, before.flag);
        }
        EXPECT_EQ(shownCells(seat), 0U);
        if (room.dressesEverything) continue;

        // The next result is the strip's first, not one after a gap.
        spin(seat);
        seat.pushRound(6, 1, 0, 980);
        seat.awaitStop();
        // The strip's list holds the new result alone, so the switch dropped the old ones and did
        // not merely hide them.
        EXPECT_EQ(seat.view().strip.outcomes(), std::deque<Outcome>{(Outcome{6, 1})});
        EXPECT_EQ(shownCells(seat), 1U);
    }
}

CricketSeat timedSeat(int second, ParamObject state = {}) {
    // The state is taken by value, so the second can be added without touching the caller's
    // object.
    state.put("timer", second);
    return {"ZivraCricketTimer", {{"resultToCome", "1"}}, state};
}

void runUntil(CricketSeat& seat, std::string_view countdown) {
    // The label counts down from 40, so second 36 reads 00:04. A minute is longer than one cycle
    // of seconds 0 to 48, so any label still to come is met. The short wait after it lets the work
    // of that second finish.
    ASSERT_TRUE(seat.waitUntil([&] { return seat.text("TimerLabel") == countdown; }, 60)) << countdown;
    seat.wait(0.05);
}

TEST(ZivraCricketTimer, SendsOnceAtSecond36WheneverThePlayerJoined) {
    for (const int joinedAt : {0, 9, 13, 20}) {
        SCOPED_TRACE(joinedAt);
        auto seat = timedSeat(joinedAt);
        runUntil(seat, "00:05");
        EXPECT_THAT(seat.sentPacked(), IsEmpty());
        runUntil(seat, "00:04");
        // An empty table is reported too, as a count of 0. The second pass through the cycle shows
        // that the send comes again in the next round, with its stake.
        EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,0,"});
        seat.pushRound(4, 1, 0, 1000, "0");
        runUntil(seat, "00:39");
        seat.bet(10, {"1/3"});
        runUntil(seat, "00:04");
        EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
    }
}

TEST(ZivraCricketTimer, AJoinStateWithoutASecondStartsTheRoundASecondLater) {
    auto seat = timedSeat(-1);
    // Half a second in, no round runs yet and the chip is not taken. After 1.1 seconds the label
    // stands at 00:40 and the same chip lands.
    seat.wait(0.5);
    EXPECT_EQ(seat.scene(), "ZivraCricketTimer");
    seat.bet(10, {"1/3"});
    EXPECT_FALSE(seat.shows("1/3/BetPos"));
    seat.wait(0.6);
    EXPECT_EQ(seat.text("TimerLabel"), "00:40");
    seat.bet(10, {"1/3"});
    EXPECT_EQ(seat.text("1/3/BetPos"), "10");
    runUntil(seat, "00:04");
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,1,1`3`10"});
}

TEST(ZivraCricketTimer, LeavesWhenTheAppComesBackFromAPauseWhateverTheRound) {
    // Second 10 lies in the betting time and second 37 just after the stakes were sent.
    for (const int joinedAt : {10, 37}) {
        SCOPED_TRACE(joinedAt);
        auto seat = timedSeat(joinedAt);
        seat.wait(1);
        seat.pause();
        seat.wait(2);
        // The pause alone does not leave the room; the move to the lobby follows the return.
        EXPECT_EQ(seat.scene(), "ZivraCricketTimer");
        seat.resume();
        seat.wait(0.5);
        EXPECT_EQ(seat.scene(), kLobbyScene);
    }
}

TEST(ZivraCricketTimer, ATopUpOfTheBettingTimeDoesNotOutliveTheResult) {
    auto seat = timedSeat(20);
    seat.bet(10, {"1/3"});
    seat.pushTopUp(100, 1090);
    EXPECT_TRUE(seat.shows("RefreshButton"));
    runUntil(seat, "00:00");
    seat.pushRound(4, 1, 0, 1090);
    seat.awaitStop();
    // The stake left 990, and the result's 1090 already holds the 100 on offer. Keeping the offer
    // would let the player count it twice, up to 1190.
    EXPECT_EQ(seat.balance(), "1090.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
    EXPECT_EQ(seat.audit().offeredCredit, 0);
}

/// 10 on result 3, and that round's wheel at rest.
void playTimedRound(CricketSeat& seat) {
    seat.bet(10, {"1/3"});
    // The label 00:00 is second 40, four seconds after the send, so the result answers stakes that
    // are already out.
    runUntil(seat, "00:00");
    seat.pushRound(4, 1, 0, 990);
    seat.awaitStop();
}

TEST(ZivraCricketTimer, RebetDoesNothingWhileTheWheelTurnsAndAnEmptyHandStillSpins) {
    auto seat = timedSeat(20);
    playTimedRound(seat);
    runUntil(seat, "00:39");
    seat.wait(1);
    // Hand "0" is a round without stakes: the wheel turns for it, but the hand label shows dashes
    // and the history keeps its one row.
    seat.pushRound(5, 2, 0, 990, "0");
    seat.wait(0.5);
    // This key stands for Rebet. With the wheel turning it may neither charge the balance nor put
    // stakes down.
    seat.key("Keypad .");
    EXPECT_EQ(seat.audit().balance, 990);
    EXPECT_EQ(seat.audit().unsentStakes, 0);
    seat.awaitStop();
    EXPECT_EQ(seat.text("handIdLabel"), "-----");
    EXPECT_EQ(seat.history().size(), 1U);
}

// Bets that the balance cannot pay for again are dropped at second 48, with the total and the last win, which the stop
// showed until then.
TEST(ZivraCricketTimer, KeptBetsTheBalanceCannotCoverGoAtSecond48WithTheLabels) {
    for (const double balance : {5.0, 990.0}) {
        SCOPED_TRACE(balance);
        auto seat = timedSeat(20);
        seat.bet(10, {"1/3"});
        runUntil(seat, "00:00");
        seat.pushRound(4, 1, 0, balance);
        seat.awaitStop();
        EXPECT_EQ(seat.text("lastWin"), "0");
        EXPECT_EQ(seat.text("totalBetLabel"), "10");
        // The wait ends at whichever comes first, the labels going empty or the next round's
        // 00:40. The label checked after it tells which one it was.
        const bool dropped =
            seat.waitUntil([&] { return seat.text("lastWin").empty() || seat.text("TimerLabel") == "00:40"; }, 5);
        ASSERT_TRUE(dropped);
        // A balance of 5 cannot pay 10 again, so the bets go while the label is still blank; with
        // 990 the next round begins with them and their labels kept.
        EXPECT_EQ(seat.text("TimerLabel"), balance < 10 ? " " : "00:40") << "before the next round begins";
        EXPECT_EQ(seat.text("lastWin"), balance < 10 ? "" : "0");
        EXPECT_EQ(seat.text("totalBetLabel"), balance < 10 ? "" : "10");
        runUntil(seat, "00:39");
        EXPECT_EQ(seat.shows("rebetButton"), balance >= 10);
    }
}

// A scene's SetTime moves the round to that second; one outside the cycle is not taken.
TEST(ZivraCricketTimer, AScenesSetTimeMovesTheRound) {
    auto seat = timedSeat(20);
    auto& logic = *seat.engine().root().findComponent<ZCTimerLogic>();
    // Second 30 shows as 40 - 30 = 00:10.
    logic.SetTime(30);
    seat.wait(0.05);
    EXPECT_EQ(seat.text("TimerLabel"), "00:10");
    // Second 48 is the last of the cycle, so 49 is just outside it. After all three calls the
    // count has simply run on by a second to 00:09.
    for (const int outside : {-1, 49, 1000}) logic.SetTime(outside);
    seat.wait(1);
    EXPECT_EQ(seat.text("TimerLabel"), "00:09");
    runUntil(seat, "00:04");
    EXPECT_EQ(seat.sentPacked(), std::vector<std::string>{"0,0,"});
}

TEST(ZivraCricketTimer, DrawsTheLastEightOfALongJoinList) {
    std::vector<std::string> entries;
    // Of fifteen entries the last eight are 7 to 14. Entry 7 is odd and gives 7 with 6; entry 14
    // gives 14 % 11 = 3 and, being even, 1.
    for (int i = 0; i < 15; ++i) entries.push_back(std::to_string(i % 11) + "-" + (i % 2 == 0 ? "1" : "6"));
    auto seat = timedSeat(3, {{"pastresults", join(entries, "`")}});
    const auto& strip = seat.view().strip.outcomes();
    ASSERT_EQ(strip.size(), 8U);
    EXPECT_EQ(strip.front(), (Outcome{7, 6}));
    EXPECT_EQ(strip.back(), (Outcome{3, 1}));
}

// After a round the prompt comes half a second after the win display's four seconds; second 0 asks only for a top-up.
// The rebet waits from second 48, so a result that came early is prompted as an open table.
TEST(ZivraCricketTimer, PromptsHalfASecondAfterTheWinDisplay) {
    // `resultAt` is the label at which the result is pushed: 00:00 is second 40, and 00:04 is
    // second 36, early enough that the prompt comes before second 48.
    struct Case {
        bool staked;
        bool chip;
        std::string_view resultAt;
        bool topUp;
        std::string_view prompt;
    };
    for (const Case& round : {Case{true, true, "00:00", false, "Please click on Rebet button"},
                              Case{true, true, "00:04", true, "Please Place The Bet"},
                              Case{false, true, "00:04", false, "Please Place The Bet"},
                              Case{false, false, "00:04", false, "Please select a Chip before placing bets!"}}) {
        SCOPED_TRACE(round.prompt);
        auto seat = timedSeat(20);
        if (round.chip) seat.click("chips/10");
        if (round.staked) seat.click("spots/1/3");
        runUntil(seat, round.resultAt);
        seat.pushRound(4, 1, 0, round.staked ? 990 : 1000);
        seat.awaitStop();
        // Nothing may show at 4.3 seconds and the prompt has to be there at 4.5, which holds it to
        // the half second after the display.
        seat.wait(4.3);
        EXPECT_FALSE(seat.shows("AlertMsg"));
        seat.wait(0.2);
        EXPECT_EQ(seat.alert(), round.prompt);
        if (round.resultAt == "00:00") continue;
        seat.wait(2.1);
        if (round.topUp) seat.pushTopUp(100, 1100);
        runUntil(seat, "00:40");
        // At the start of the new round the earlier prompt must not come again: the alert is empty
        // unless a top-up waits to be accepted.
        EXPECT_EQ(seat.alert(), round.topUp ? "Accept Refresh Amount" : "");
    }
}

// The end of the win display puts out the lights around the wheel; the send at second 36 takes the last result off the
// board and the strip.
TEST(ZivraCricketTimer, TheWinDisplayEndsTheLightsAndTheSendTheLastResult) {
    auto seat = timedSeat(20);
    playTimedRound(seat);
    EXPECT_TRUE(seat.shows("LightAnimation"));
    EXPECT_TRUE(seat.shows("highlightBG"));
    seat.wait(4.3);
    EXPECT_FALSE(seat.shows("LightAnimation"));
    EXPECT_FALSE(seat.shows("highlightBG"));
    // This runs into the next round, up to the second before its send: the last result has to stay
    // marked through the whole betting time.
    runUntil(seat, "00:05");
    EXPECT_TRUE(seat.shows("newest"));
    EXPECT_TRUE(seat.shows("1/4/resultGlow"));
    runUntil(seat, "00:04");
    EXPECT_FALSE(seat.shows("newest"));
    EXPECT_FALSE(seat.shows("1/4/resultGlow"));
}

// Closing a window brings Clear and Double up, stakes or not, and with them the team button's switch.
TEST(ZivraCricketTimer, AWindowClosedOnAnEmptyTableBringsClearAndDouble) {
    auto seat = timedSeat(3);
    EXPECT_FALSE(seat.shows("clearButton"));
    // The name is read and not assumed, because the chosen team is remembered between rooms.
    const std::string team = seat.text("teamName");
    seat.click("teamButton");
    EXPECT_EQ(seat.text("teamName"), team);
    seat.useMenu("historybtn");
    // Nothing was staked, so the buttons that appear now are the work of closing the window alone.
    seat.click("HistoryWindow/card/closeButton");
    EXPECT_TRUE(seat.shows("clearButton"));
    EXPECT_TRUE(seat.shows("doubleButton"));
    seat.click("teamButton");
    EXPECT_NE(seat.text("teamName"), team);
}

TEST(ZivraCricketTimer, WhileARebetWaitsSpotsAndShortcutsSayTheSame) {
    auto seat = timedSeat(20);
    playTimedRound(seat);
    runUntil(seat, "00:39");
    // The round's own prompt has the same words as the answer expected here, so it must be gone
    // before the click.
    seat.wait(2.1);
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
    seat.wait(2.1);
    seat.click("spots/2/1");
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
    // Here the ring keeps its lit slot through Rebet.
    seat.click("rebetButton");
    EXPECT_TRUE(ringOf(seat).lit().has_value());
    // Rebet takes the 10 again from 990; the two clicks on the board before it cost nothing.
    EXPECT_EQ(seat.audit().balance, 980);
}

}  // namespace
}  // namespace casino::number_wheels
