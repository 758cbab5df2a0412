/*
 * Pins down how the bingo table's texts and parameter objects are read: the lit cells, the six
 * ticket wins, the request and the reply. The requests are built with the encoder's own helpers
 * and then decoded, so both directions have to agree. The reply tests share one good draw, which
 * the failure cases spoil one key at a time. Throughout, a malformed request or reply must yield
 * no value rather than a partly filled one, while the lit cells are read leniently, group by
 * group.
 */
#include <gmock/gmock.h>

#include "games/bingo_slot/bingo/rules/messages.h"

namespace casino::bingo_slot::bingo {
namespace {

using testing::ElementsAre;

// Cells stay texts, just as they are cut out of the message, so the expected values compare
// without any number parsing.
LitCells lit(int ticket, std::vector<std::string> cells) {
    return {ticket, std::move(cells)};
}

// A backtick parts groups, a colon parts fields and an apostrophe parts cells. With two fields the
// ticket comes first, with four it comes last: "7'12'19'24:3'8'14'20:1'2'3'4'5'6'7:2" lights three
// fields on ticket 2. Fields of three, four or seven cells light, while one of five is passed
// over. In "1'2'3:4'5'6'7:8" the 8 is a field of a single cell, not a ticket, so it lights nothing
// and the ticket is carried over from the group before.
TEST(BingoWinOn, LightsOnlyFieldsOfThreeOrFourAFoldAndFindsEachGroupsTicket) {
    const struct {
        std::string_view winon;
        std::vector<LitCells> lit;
    } cases[] = {
        {"0:7'12'19", {lit(0, {"7", "12", "19"})}},
        {"7'12'19'24:3'8'14'20:1'2'3'4'5'6'7:2",
         {lit(2, {"7", "12", "19", "24"}), lit(2, {"3", "8", "14", "20"}),
          lit(2, {"1", "2", "3", "4", "5", "6", "7"})}},
        {"0:1'2'3'4'5", {}},
        {"0:1'2'3`1:4'5'6", {lit(0, {"1", "2", "3"}), lit(1, {"4", "5", "6"})}},
        // Three fields: the previous group's ticket; before any group, the first ticket.
        {"4:1'2'3`1'2'3:4'5'6'7:8", {lit(4, {"1", "2", "3"}), lit(4, {"1", "2", "3"}), lit(4, {"4", "5", "6", "7"})}},
        {"1'2'3:4'5'6:7'8'9", {lit(0, {"1", "2", "3"}), lit(0, {"4", "5", "6"}), lit(0, {"7", "8", "9"})}},
        // A ticket that is no number names the first; one out of range lights nothing.
        {"x:1'2'3", {lit(0, {"1", "2", "3"})}},
        {"nan:1'2'3`7:4'5'6`-1:7'8'9", {lit(0, {"1", "2", "3"})}},
        {"", {}},
    };
    // The input text is printed on failure, as the cases have no names.
    for (const auto& [winon, expected] : cases) EXPECT_EQ(readWinOn(winon), expected) << winon;
}

TEST(BingoWinOnTickets, ReadsSixTextsAfterTheirColonAndNothingElse) {
    EXPECT_THAT(readWinOnTickets("1:10'2:0'3:0'4:0'5:0'6:0").value(), ElementsAre("10", "0", "0", "0", "0", "0"));
    // The text runs from the first colon to the next, so "1:2.5:x" gives "2.5", and "2:" gives an
    // empty text that still counts as one of the six.
    EXPECT_THAT(readWinOnTickets("1:2.5:x'2:'3:0'4:0'5:0'6:7").value(), ElementsAre("2.5", "", "0", "0", "0", "7"));
    // In turn: nothing, five entries, seven entries, and six of which the second has no colon.
    for (const std::string_view bad :
         {"", "1:10'2:0'3:0'4:0'5:0", "1:10'2:0'3:0'4:0'5:0'6:0'7:0", "1:10'20'3:0'4:0'5:0'6:0"})
        EXPECT_EQ(readWinOnTickets(bad), std::nullopt) << bad;
}

TEST(BingoRequest, ReadsEachStateAsTheTableSendsItAndNothingElse) {
    const auto md = [](ParamArray elements) { return encodeRequest(std::move(elements)); };
    // State 0 carries the stakes and needs at least one; state 2 carries the guess; states 1 and 3
    // stand alone.
    EXPECT_EQ(decodeRequest(md({stateElement(0), stakeElement(0, 2.0), stakeElement(3, 10.0)})),
              (BingoRequest{.state = 0, .stakes = {{0, 2.0}, {3, 10.0}}}));
    EXPECT_EQ(decodeRequest(md({stateElement(1)})), BingoRequest{.state = 1});
    EXPECT_EQ(decodeRequest(md({stateElement(2), guessElement(10)})), (BingoRequest{.state = 2, .bettype = 10}));
    EXPECT_EQ(decodeRequest(md({stateElement(3)})), BingoRequest{.state = 3});
    // Without "betpos" this would be an ordinary stake; the extra key alone must get the request
    // refused.
    const ParamObject withPos{{"bettype", 0}, {"betpos", "0"}, {"betamount", 2.0}};
    // Each entry breaks one rule, among them a bet type staked twice, a bet type of 6, an amount
    // that is zero, negative or an integer, a state given twice, a guess sent with state 3, and
    // "MDOS" holding an object instead of an array.
    for (const ParamObject& bad : {
             md({}),
             md({stateElement(0)}),
             md({stakeElement(0, 2.0)}),
             md({stateElement(0), stakeElement(0, 2.0), stakeElement(0, 3.0)}),
             md({stateElement(0), stakeElement(6, 2.0)}),
             md({stateElement(0), stakeElement(0, 0.0)}),
             md({stateElement(0), stakeElement(0, -2.0)}),
             md({stateElement(0), ParamObject{{"bettype", 0}, {"betamount", 2}}}),
             md({stateElement(0), withPos}),
             md({stateElement(1), stateElement(1)}),
             md({stateElement(2)}),
             md({stateElement(3), guessElement(11)}),
             md({stateElement(10)}),
             ParamObject{{"MDOS", ParamObject{{"state", 0}}}},
         }) {
        EXPECT_EQ(decodeRequest(bad), std::nullopt) << bad.entries().size();
    }
}

// A complete state 0 reply that reads without error. The value types matter: amounts are doubles,
// "handid" and "oncorners" are texts, and "gameover" is a bool. A result of 0 means that its
// column drew no number.
ParamObject draw() {
    return {{"prevstate", 0},
            {"jackpot", 3},
            {"gameover", false},
            {"winamount", 12.5},
            {"jackpotamt", 30.0},
            {"realchips", 970.0},
            {"oncorners", "0"},
            {"handid", "55"},
            {"result1", 3},
            {"result2", 0},
            {"result3", 13},
            {"result4", 17},
            {"result5", 24},
            {"bonusimage", true},
            {"winon", "0:3'8'17"},
            {"jackpotwinamount", 0.0},
            {"winontickets", "1:12.5'2:0'3:0'4:0'5:0'6:0"}};
}

// The second argument of readBingoReply is the state the table itself is in. Which state the reply
// is read by depends on "gameover".
TEST(BingoReply, ReadsADrawAndADoubleUpWhole) {
    const BingoReply reply = readBingoReply(draw(), 0).value();
    EXPECT_EQ(reply.state, 0);
    EXPECT_EQ(reply.numbers, (DrawnNumbers{3, 0, 13, 17, 24}));
    EXPECT_EQ(numbersText(reply.numbers), "3-0-13-17-24");
    EXPECT_EQ(reply.ticketWins.front(), "12.5");
    EXPECT_TRUE(reply.bonus);
    EXPECT_EQ(reply.jackpot, 3);

    // A double-up has "doubleupcard" in place of the five results, "winon" and "winontickets", and
    // must read without them.
    ParamObject card{{"prevstate", 2},       {"jackpot", 0},           {"gameover", false}, {"winamount", 25.0},
                     {"jackpotamt", 0.0},    {"realchips", 970.0},     {"oncorners", "0"},  {"handid", "55"},
                     {"doubleupcard", "KH"}, {"jackpotwinamount", 0.0}};
    // The table passes 10 here, but the game is not over, so "prevstate" decides and the state is
    // 2.
    const BingoReply doubled = readBingoReply(card, 10).value();
    EXPECT_EQ(doubled.state, 2);
    // The rank comes first and the suit second, so "KH" is the king of hearts.
    EXPECT_EQ(doubled.card, CardCode::face(Suit::Heart, Rank::King));
    EXPECT_EQ(doubled.cardText, "KH");
    // Over, the reply is read by the table's own state: a Take needs no draw keys.
    card.put("gameover", true);
    EXPECT_EQ(readBingoReply(card, 1).value().state, 1);
    // Over, "prevstate" picks only the history row, and one of no request's writes none.
    card.put("prevstate", 7);
    EXPECT_EQ(readBingoReply(card, 1).value().state, 1);
}

// Types are strict as well as ranges: the integer 12 is no "winamount", the number 55 is no
// "handid" and the text "false" is no "gameover".
TEST(BingoReply, AnythingUnreadableIsNoReplyAtAll) {
    const struct {
        const char* key;
        ParamValue value;
    } bad[] = {
        {"result1", 25},
        {"result3", -1},
        {"result2", "7"},
        {"winontickets", "1:12.5'2:0"},
        {"winontickets", "1:1'2:0'3:0'4:0'5:0'60"},
        {"winamount", -1.0},
        {"winamount", 12},
        {"realchips", "970"},
        {"jackpot", 11},
        {"jackpot", -1},
        {"gameover", "false"},
        {"handid", 55},
        {"bonusimage", 1},
        {"jackpotwinamount", std::numeric_limits<double>::infinity()},
        // Not over, it would become the table's state.
        {"prevstate", 4},
        {"prevstate", 10},
        {"prevstate", -1},
    };
    for (const auto& [key, value] : bad) {
        // A fresh draw each time keeps the cases apart, so a refusal can come only from the one
        // key just replaced.
        ParamObject reply = draw();
        reply.put(key, value);
        EXPECT_EQ(readBingoReply(reply, 0), std::nullopt) << key;
    }
    // A missing key refuses the reply just as a bad value does.
    ParamObject reply = draw();
    reply.remove("oncorners");
    EXPECT_EQ(readBingoReply(reply, 0), std::nullopt);
    // "HK" has suit and rank the wrong way round, "K" is too short and "KHX" too long. The game is
    // over here, so the state passed in, 2, is what makes the card required.
    for (const char* card : {"HK", "XX", "--", "K", "KHX", ""}) {
        ParamObject doubled{{"prevstate", 2},       {"jackpot", 0},           {"gameover", true}, {"winamount", 0.0},
                            {"jackpotamt", 0.0},    {"realchips", 1.0},       {"oncorners", "0"}, {"handid", "1"},
                            {"doubleupcard", card}, {"jackpotwinamount", 0.0}};
        EXPECT_EQ(readBingoReply(doubled, 2), std::nullopt) << card;
    }
}

}  // namespace
}  // namespace casino::bingo_slot::bingo
