// The mini flush table model and its messages, without a scene.
#include <gmock/gmock.h>

#include "games/cards/mini_flush/beans.h"
#include "games/cards/mini_flush/messages.h"
#include "games/cards/mini_flush/showdown.h"

namespace casino::cards::mini_flush {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Puts a player straight into the model, with no message read. playerDetails and playersList each
// get the same key, so the two stay in step, and the record's name is that key rather than the
// name as given: "Ravi" is stored as "ravi".
MiniFlushPlayer& add(MiniFlushTable& table, const std::string& name, int position) {
    auto& [key, record] = table.playerDetails.emplace_back(playerKey(name), MiniFlushPlayer{});
    table.playersList.push_back(key);
    record.name = key;
    record.position = position;
    return record;
}

TEST(MiniFlushTable, StartsWithTheServersFirstValues) {
    // A seat of -1 stands for none. getTableId() is empty here although tabledId reads "NONE", so
    // callers must test the optional and not the text.
    const MiniFlushTable table;
    EXPECT_EQ(table.TotalTime(), 15);
    EXPECT_EQ(table.selfPosition, -1);
    EXPECT_EQ(table.dealerPositon, -1);
    EXPECT_EQ(table.handId, "--");
    EXPECT_EQ(table.tabledId, "NONE");
    EXPECT_FALSE(table.getTableId());
}

TEST(MiniFlushTable, FindsPlayersBySeatAndByName) {
    MiniFlushTable table;
    add(table, "Ravi", 2);
    add(table, "meera", 2);
    EXPECT_EQ(table.getPlayerNameByPosition(2), "ravi");  // the first to arrive
    // A free seat gives an empty name, not an error.
    EXPECT_EQ(table.getPlayerNameByPosition(3), "");
    // The lookup trims and lowers the name it is given, so "  MEERA " finds the key "meera". The
    // assertion stops the test before the next line could follow a null pointer.
    ASSERT_NE(table.getPlayerInstanceByName("  MEERA "), nullptr);
    EXPECT_EQ(table.getPlayerInstanceByName("  MEERA ")->name, "meera");
    EXPECT_EQ(table.getPlayerInstanceByName("asha"), nullptr);
}

// The two resets clear different things: resetExceptSelf() drops the dealer's seat and the players
// but keeps the own seat, while reset() drops the own seat and leaves the dealer's seat, the table
// id and the stakes.
TEST(MiniFlushTable, ResetsKeepWhatTheyPromise) {
    MiniFlushTable table;
    table.setTableId("public-1");
    table.minbet = 10;
    table.maxbet = 20;
    table.selfPosition = 4;
    table.dealerPositon = 0;
    add(table, "ann", 4);

    table.resetExceptSelf();
    EXPECT_EQ(table.selfPosition, 4);
    EXPECT_EQ(table.dealerPositon, -1);
    EXPECT_TRUE(table.playerDetails.empty());
    EXPECT_TRUE(table.playersList.empty());

    // The first reset left -1 here. Setting 0 again lets the check below show that reset() does
    // not touch the dealer's seat.
    table.dealerPositon = 0;
    table.reset();
    EXPECT_EQ(table.selfPosition, -1);
    EXPECT_EQ(table.dealerPositon, 0);
    EXPECT_EQ(table.getTableId(), "public-1");
    EXPECT_EQ(table.minbet, 10);
    EXPECT_EQ(table.maxbet, 20);
}

TEST(MiniFlushTable, APlayersResetKeepsOnlyTheNames) {
    Player player;
    player.name = "ann";
    player.displayName = "Ann";
    player.realChips = 500;
    player.position = 4;
    player.cards.push_back("CT");
    player.reset();
    EXPECT_EQ(player.name, "ann");
    EXPECT_EQ(player.displayName, "Ann");
    EXPECT_EQ(player.realChips, 0);
    EXPECT_EQ(player.position, -1);
    // The test gives playChips no value of its own: 100 is what a reset player holds, while
    // realChips falls to 0.
    EXPECT_EQ(player.playChips, 100);
    EXPECT_TRUE(player.cards.empty());
}

TEST(MiniFlushActions, AreNamedAndSent) {
    using namespace MiniFlushActionConstants;
    // Only codes 1 to 5 have a command. The rows for 0, -1 and 6 expect the name "NONE" and no
    // request.
    const struct {
        int code;
        std::string_view name;
        std::optional<std::string_view> command;
    } cases[] = {{-1, "NONE", {}},  {0, "NONE", {}},        {1, "BLIND", "BL"}, {2, "CALL", "CL"},
                 {3, "PACK", "PK"}, {4, "SLIDESHOW", "SH"}, {5, "SHOW", "SLS"}, {6, "NONE", {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(getAction(c.code), c.name) << c.code;
        const auto request = actionRequest(c.code);
        // Wrapping the command in an optional lets a code without a request compare equal to an
        // empty expectation, with no null access.
        EXPECT_EQ(request ? std::optional(request->command) : std::nullopt, c.command) << c.code;
    }
    // The stake is the table's minbet unless stakesMaxbet is set. DOUBLE and CLEAR add no entry to
    // the bets.
    EXPECT_FALSE(actionRequest(PLAY)->stakesMaxbet);
    EXPECT_TRUE(actionRequest(DEAL)->stakesMaxbet && actionRequest(FOLD)->stakesMaxbet);
    EXPECT_FALSE(actionRequest(DOUBLE)->addsEntry || actionRequest(CLEAR)->addsEntry);
    // Cards are numbered suit by suit, thirteen to a suit, from the two (0) to the ace (12): CA is
    // 0 * 13 + 12, D2 is 1 * 13 + 0 and SA is 3 * 13 + 12 = 51. The empty card follows at 52.
    EXPECT_EQ(Card::CA, 12);
    EXPECT_EQ(Card::D2, 13);
    EXPECT_EQ(Card::SA, 51);
    EXPECT_EQ(Card::EMPTYCARD, 52);
}

TEST(MiniFlushMessages, ReadsWholeRepliesAndNothingFromBrokenOnes) {
    const ParamObject turn{{"cutp", 4}, {"minb", 10.0}, {"maxb", 20.0}, {"ut", "ann"}};
    ASSERT_TRUE(readCurrentTurn(turn));
    EXPECT_EQ(readCurrentTurn(turn)->maxbet, 20);
    for (const char* key : {"cutp", "minb", "maxb", "ut"}) {
        // A fresh copy each time, so that exactly one key is missing.
        ParamObject broken = turn;
        broken.remove(key);
        EXPECT_FALSE(readCurrentTurn(broken)) << key;
    }
    // A seat that the table does not have, a stake that is no money.
    for (const ParamValue& seat : {ParamValue(kSeatCount), ParamValue(-2), ParamValue("4")}) {
        // kSeatCount is one past the last seat, and the text "4" is not converted to a number.
        EXPECT_FALSE(readTurnSeat({{"cutp", seat}})) << toJson(seat);
    }
    // -1 passes although -2 does not, so a reader of the seat must be ready for it.
    EXPECT_THAT(readTurnSeat({{"cutp", -1}}), Optional(-1));
    EXPECT_FALSE(readCurrentTurn(ParamObject(turn).put("minb", -5.0)));

    EXPECT_THAT(readValidActions({{"acs", ParamArray{1, 2, 3}}, {"name", "ann"}}), Optional(ElementsAre(1, 2, 3)));
    // One element of the wrong type fails the whole list; the 1 before it is not returned alone.
    EXPECT_FALSE(readValidActions({{"acs", ParamArray{1, "2"}}}));

    const ParamObject boot{{"BI", ParamArray{ParamObject{{"pos", 1}, {"name", "ravi"}, {"rc", 90.0}}}}};
    EXPECT_THAT(readBootInfo(boot), Optional(ElementsAre(SeatedPlayer{"ravi", 1, 90})));
    // Seat 9 fails the whole boot reply, where a table info would drop the entry and count it.
    EXPECT_FALSE(readBootInfo({{"BI", ParamArray{ParamObject{{"pos", 9}, {"name", "ravi"}, {"rc", 90.0}}}}}));

    EXPECT_THAT(readPublicTable({{"PUBLIC", ParamArray{"mf-1", "mf-2"}}}), Optional(std::string("mf-1")));
    EXPECT_FALSE(readPublicTable({{"PUBLIC", ParamArray{}}}));
}

TEST(MiniFlushMessages, ATableInfoSkipsOnlyItsBrokenEntries) {
    const ParamObject info{
        {"gamestarted", false},
        {"tableid", "mf-1"},
        {"time", 3},
        {"playersinfo", ParamArray{ParamObject{{"userid", "ravi"}, {"position", 1}, {"realchips", 90.0}},
                                   ParamObject{{"userid", "x"}, {"position", 12}, {"realchips", 1.0}}, "junk",
                                   ParamObject{{"userid", "ann"}, {"position", 4}, {"realchips", 5.0}}}}};
    const auto read = readTableInfo(info);
    ASSERT_TRUE(read);
    EXPECT_THAT(read->players, ElementsAre(SeatedPlayer{"ravi", 1, 90}, SeatedPlayer{"ann", 4, 5}));
    // Seat 12 and the text "junk" are the two dropped; the good entries around them keep their
    // order.
    EXPECT_EQ(read->skipped, 2);
    // The list of players is what a table info cannot do without.
    EXPECT_FALSE(readTableInfo({{"gamestarted", true}}));
}

TEST(MiniFlushMessages, AJoinReplyCountsOnlyWithACommentAndSuccess) {
    const ParamObject seated{
        {"comment", "ok"}, {"status", 100}, {"allotedseat", 4}, {"time", 7}, {"acs", ParamArray{1}}};
    ASSERT_TRUE(readJoinReply(seated));
    EXPECT_EQ(readJoinReply(seated)->allotedSeat, 4);
    EXPECT_FALSE(readJoinReply(ParamObject(seated).put("status", 401)));
    ParamObject silent = seated;
    silent.remove("comment");
    EXPECT_FALSE(readJoinReply(silent));
    EXPECT_FALSE(readJoinReply(ParamObject(seated).put("allotedseat", 40)));
}

TEST(MiniFlushShowdown, DealsEverySeatThreeCardsOfOneDeckAndReadsThemBack) {
    // A fixed seed gives the same deal on every run.
    Random random(3);
    const std::vector<Hand> hands = dealHands(random);
    ASSERT_EQ(hands.size(), static_cast<std::size_t>(kSeatCount));
    std::vector<std::string> codes;
    for (const Hand& hand : hands)
        for (const CardCode& card : hand) codes.push_back(card.text());
    // unique() finds only equal neighbours, so the codes must be sorted first. An empty range at
    // the end then means that no card came twice.
    std::ranges::sort(codes);
    EXPECT_EQ(std::ranges::unique(codes).begin(), codes.end()) << "no card twice";
    EXPECT_EQ(readHands(writeHands(hands)), hands);
    // A hand of two cards, a code that is no card, a hand of four and a rank of 1: each text is
    // refused whole.
    for (const char* text : {"CT,H4", "CT,H4,S9;xx,H2,H3", "CT,H4,S9,D2", "C1,H4,S9"})
        EXPECT_FALSE(readHands(text)) << text;
}

}  // namespace
}  // namespace casino::cards::mini_flush
