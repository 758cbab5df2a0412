// The mini flush lobby and table in the real app: against a peer that says only what the test pushes, and against the
// house.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "drive/driver.h"
#include "games/cards/mini_flush/mini_flush_game_logic.h"
#include "games/cards/mini_flush/mini_flush_lobby.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "support/log_capture.h"

namespace casino::cards::mini_flush {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One entry of a table info's "playersinfo". Nothing is checked here, so tests can also build
// entries that the table must refuse, such as seat 99 or chips of -1.
ParamObject player(const std::string& name, int position, double chips) {
    return {{"userid", name}, {"position", position}, {"realchips", chips}};
}

/// The scene "MiniFlush", with the table that the lobby has connected to, or without one.
class FlushSeat : public Driver {
public:
    // The order matters. The table id is set after the scene is joined but before the "LR" push,
    // and sent() in between throws away the messages of the login and the join. What a test reads
    // first is therefore what the lobby or the table sent after that, such as the lobby's "TL".
    explicit FlushSeat(std::optional<std::string> tableId) : Driver({.server = "silent"}) {
        login();
        join(std::string(kTableScene));
        session().tableid = std::move(tableId);
        sent();
        push("LR", {{"realchips", 1000.0}, {"resultToCome", "1"}});
    }

    // The component is not checked for null, so call this only while the MiniFlush scene is open,
    // not after a visit has ended at the login screen.
    MiniFlushGameLogic& table() { return *engine().root().findComponent<MiniFlushGameLogic>(); }
    /// The parameters of each command sent since the last call, by name.
    std::vector<std::pair<std::string, ParamObject>> requests() {
        // sent() also empties the record, and commands() reads the same one: whichever is called
        // first leaves nothing for the other. Tests call sent() alone to discard what their setup
        // caused.
        std::vector<std::pair<std::string, ParamObject>> requests;
        for (const ParamObject& message : sent()) {
            if (message.findString("type") == "command")
                requests.emplace_back(message.getString("cmd"), message.getObject("params"));
        }
        return requests;
    }
    /// The commands sent since the last call, by name.
    std::vector<std::string> commands() {
        std::vector<std::string> names;
        for (const ParamObject& message : sent()) {
            if (message.findString("type") == "command") names.push_back(message.getString("cmd"));
        }
        return names;
    }
    // Neither a table id nor a time is given; the list of players is enough for the table to take
    // the reply.
    void seatPlayers(ParamArray players) { push("TIR", {{"gamestarted", false}, {"playersinfo", std::move(players)}}); }
    Node& seat(std::string_view name) { return *engine().root().find(name); }
    std::vector<Node*> cards() {
        std::vector<Node*> cards;
        // Walks the whole tree, so a card counts whichever seat it hangs under.
        engine().root().visit([&](Node& node) {
            if (node.name == "card") cards.push_back(&node);
        });
        return cards;
    }
};

TEST(MiniFlushLobby, ListsItsRowsAsksForThePublicTableAndConnectsToIt) {
    FlushSeat seat(std::nullopt);
    const auto texts = seat.texts();
    for (const char* text : {"TABLE0", "TABLE1", "TABLE2", "5/0", "5/1", "5/2"})
        EXPECT_THAT(texts, testing::Contains(text));
    // One "3/4" for each of the three rows.
    EXPECT_EQ(std::ranges::count(texts, "3/4"), 3);
    EXPECT_THAT(seat.commands(), ElementsAre("TL"));
    seat.engine().root().findComponent<MiniFlushLobby>()->sendTablesRequest();
    EXPECT_THAT(seat.commands(), IsEmpty()) << "once in the component's life";

    // An empty list leaves the session without a table; the next push, with two names, stores the
    // first.
    seat.push("TL", {{"PUBLIC", ParamArray{}}});
    EXPECT_FALSE(seat.session().tableid);
    seat.push("TL", {{"PUBLIC", ParamArray{"T9", "T8"}}});
    EXPECT_EQ(seat.session().tableid, "T9");
    // The second row still connects to "T9": the id comes from the session, not from the row
    // clicked.
    seat.click("table1");
    EXPECT_EQ(seat.sent("CON"), (std::vector<ParamObject>{{{"tid", "T9"}}}));

    // The table opens in place of the list, and sits down there.
    seat.push("CON", {});
    seat.wait(0.2);
    EXPECT_FALSE(seat.shows("table0"));
    EXPECT_EQ(seat.sent("JOIN"), (std::vector<ParamObject>{{{"tid", "T9"}, {"pos", 4}}}));
    // The peer has sent no "JOIN_RES", so the own seat is already set when the request goes out.
    EXPECT_EQ(seat.table().tableref().selfPosition, 4);
}

TEST(MiniFlushTable, WithoutATableSendsNoSitRequest) {
    // Must exist before the seat is made, because the line is logged while the constructor runs.
    LogCapture log;
    FlushSeat seat(std::nullopt);
    EXPECT_TRUE(log.contains("Oops tableid is null"));
    EXPECT_TRUE(seat.sent("JOIN").empty());
    EXPECT_EQ(seat.table().tableref().selfPosition, -1);
}

TEST(MiniFlushTable, EveryActionRequestResendsTheEntriesBeforeIt) {
    FlushSeat seat("T1");
    // Supplies the stakes used below: 10 for each blind and 20 for the pack.
    seat.push("CT", {{"cutp", 2}, {"minb", 10.0}, {"maxb", 20.0}, {"ut", "ravi"}});
    seat.sent();
    MiniFlushGameLogic& table = seat.table();
    using Requests = std::vector<std::pair<std::string, ParamObject>>;
    // A double builds no entry of its own but sends the parameters built last, which are still
    // empty.
    table.sendDoubleRequest();
    EXPECT_EQ(seat.requests(), (Requests{{"SH", {}}})) << "nothing built yet";
    table.sendPlayRequest();
    table.sendPlayRequest();
    table.sendFoldRequest();
    // An entry holds the seat, the amount and bt, which is 1 for the blind and 2 for the pack. It
    // does not follow the action codes, where the pack is 3.
    const ParamObject blind{{"bpos", 4}, {"ba", 10.0}, {"bt", 1}};
    // The list grows with each request and is sent whole: one blind, then two, then both blinds
    // and the pack.
    const ParamObject fold{{{"bets", ParamArray{blind, blind, ParamObject{{"bpos", 4}, {"ba", 20.0}, {"bt", 2}}}}}};
    EXPECT_EQ(
        seat.requests(),
        (Requests{{"BL", {{"bets", ParamArray{blind}}}}, {"BL", {{"bets", ParamArray{blind, blind}}}}, {"PK", fold}}));
    // Neither of these adds an entry, so both carry the three bets that the pack was sent with.
    table.sendClearRequest();
    table.sendDoubleRequest();
    EXPECT_EQ(seat.requests(), (Requests{{"SLS", fold}, {"SH", fold}})) << "the last request's parameters again";
    // 0 and 6 have no command, so nothing leaves.
    table.sendRequest(0);
    table.sendRequest(6);
    EXPECT_THAT(seat.commands(), IsEmpty());
}

TEST(MiniFlushTable, TheStartPlaysTheBlindOnceInTheTablesLife) {
    FlushSeat seat("T1");
    // "ann" holds seat 4, the table's own seat, so a turn at 4 is the player's own.
    seat.seatPlayers({player("ravi", 1, 500), player("ann", 4, 1000)});
    seat.push("CT", {{"cutp", 4}, {"minb", 10.0}, {"maxb", 20.0}, {"ut", "ann"}});
    seat.sent();
    seat.push("SG", {{"cutp", 4}});
    // The blind goes out by itself, before the request to see the cards. The second start below
    // sends only "VC".
    EXPECT_THAT(seat.commands(), ElementsAre("BL", "VC"));
    EXPECT_TRUE(seat.table().SelfTurn());
    EXPECT_EQ(seat.table().CurrentTurnUser(), "ann");
    seat.push("SG", {{"cutp", 4}});
    EXPECT_THAT(seat.commands(), ElementsAre("VC"));
    // Seat 3 exists but is empty, so the turn's user is an empty name and not the "ann" of the
    // turn before.
    seat.push("SG", {{"cutp", 3}});
    EXPECT_EQ(seat.table().CurrentTurnUser(), "") << "a seat that no player holds";
    EXPECT_FALSE(seat.table().SelfTurn());
}

TEST(MiniFlushTable, ANewJoinUpdatesTheRecordItNamesAndAsksForTheTable) {
    FlushSeat seat("T1");
    seat.seatPlayers({player("Ravi", 1, 500)});
    seat.sent();
    // The name is matched by its key, so " RAVI " finds the record of "Ravi". That record moves
    // from seat 1 to 2 and from 500 chips to 50, and playersList gains no second entry.
    seat.push("NEWJOIN", {{"newplayer", " RAVI "}, {"newplayerpos", 2}, {"newplayerchips", 50.0}});
    const MiniFlushTable& model = seat.table().tableref();
    EXPECT_THAT(model.playersList, ElementsAre("ravi"));
    EXPECT_EQ(model.playerDetails.at(0).second.position, 2);
    EXPECT_EQ(model.playerDetails.at(0).second.realChips, 50);
    EXPECT_THAT(seat.commands(), ElementsAre("TI"));
    EXPECT_TRUE(seat.shows("seat2"));
}

TEST(MiniFlushTable, ABootWithoutPlayersDealsNothing) {
    LogCapture log;
    FlushSeat seat("T1");
    seat.push("BI", {{"BI", ParamArray{}}});
    // Long enough for a chip to have appeared if the boot had placed any.
    seat.wait(2);
    EXPECT_TRUE(log.contains("Please enter no. of players"));
    EXPECT_FALSE(seat.table().seatsReady());
    EXPECT_FALSE(seat.shows("chip"));
}

TEST(MiniFlushTable, ADealGivesEverySeatThreeCardsInTurnAndFansThemOut) {
    LogCapture log;
    FlushSeat seat("T1");
    // The dealer is listed like a player and is dealt to as a seat of its own, which makes three
    // hands.
    seat.seatPlayers({player("asha", 1, 500), player("ravi", 2, 500), player("dealer", kDealerSeat, 0)});
    // The boot's list may be empty: the seats served come from the players already known, with the
    // dealer's put last.
    seat.push("BI", {{"BI", ParamArray{}}});
    const auto& served = seat.table().availDeckArray();
    ASSERT_EQ(served.size(), 3U);
    EXPECT_EQ(served.back()->name, kDealerSeatName);
    // Taken before the deal, because the seats move as their cards land.
    const Vec2 a = seat.seat("seat1").center(), b = seat.seat("seat2").center(), dealer = seat.seat("delear").center();

    seat.push("SG", {{"cutp", 1}});
    // The first card is out by 1.05 s and the rest follow 0.3 s apart, so the ninth is out by 1.05
    // + 8 * 0.3 = 3.45 s, within the 3.95 s waited in all.
    seat.wait(1.05);
    EXPECT_EQ(seat.cards().size(), 1U);
    seat.wait(0.3);
    EXPECT_EQ(seat.cards().size(), 2U) << "0.3 s apart";
    seat.wait(2.6);
    EXPECT_EQ(seat.cards().size(), 9U);
    std::vector<std::string> order;
    for (const std::string& line : split(log.text(), '\n')) {
        // "card to " is eight characters long, so what is left is the seat's name.
        if (line.starts_with("card to ")) order.push_back(line.substr(8));
    }
    // Cards go round the seats one at a time, three rounds of three, and not three at once to
    // each.
    EXPECT_THAT(order, ElementsAre("seat1", "seat2", "delear", "seat1", "seat2", "delear", "seat1", "seat2", "delear"));
    EXPECT_EQ(seat.table().deckCards().size(), 3U);
    // The dealer's seat has moved 240 to the right and each player's 60, none of them up or down.
    EXPECT_EQ(seat.seat("delear").center(), (dealer + Vec2{240, 0}));
    EXPECT_EQ(seat.seat("seat1").center(), (a + Vec2{60, 0}));
    EXPECT_EQ(seat.seat("seat2").center(), (b + Vec2{60, 0}));

    seat.wait(1.5);
    int faces = 0;
    for (Node* card : seat.cards()) {
        const CardCode shown = card->component<CardView>()->shown();
        // The peer sent no hands, so each card turned over shows CT; the others still show the
        // seat's back.
        EXPECT_TRUE(shown == CardCode::back(CardBack::Seat) || shown == *CardCode::read("CT")) << shown.text();
        // Adds 1 for each card that is face up: two players with three cards make 6.
        faces += shown.isFace();
    }
    EXPECT_EQ(faces, 6) << "the dealer's three stay hidden";
}

TEST(MiniFlushTable, RepliesThatCannotBeReadChangeNothing) {
    FlushSeat seat("T1");
    seat.seatPlayers({player("ravi", 1, 500)});
    // This turn and the valid actions below give the table values that a wrongly accepted reply
    // would overwrite.
    seat.push("CT", {{"cutp", 1}, {"minb", 10.0}, {"maxb", 20.0}, {"ut", "ravi"}});
    seat.push("VAC", {{"acs", ParamArray{1, 2}}, {"name", "ravi"}});
    seat.sent();
    // Each reply breaks a rule of its reader: a key is missing, a seat is out of range, a number
    // comes as text, or a join lacks its comment or its success. The second "TIR" has a list in
    // which no entry can be used, and must not empty the table.
    const std::pair<const char*, ParamObject> replies[] = {
        {"CT", {{"cutp", 1}, {"maxb", 30.0}, {"ut", "ravi"}}},
        {"CT", {{"cutp", 9}, {"minb", 1.0}, {"maxb", 2.0}, {"ut", "x"}}},
        {"CT", {{"cutp", 1}, {"minb", "10"}, {"maxb", 2.0}, {"ut", "x"}}},
        {"TIR", {{"gamestarted", true}}},
        {"TIR", {{"playersinfo", ParamArray{player("x", 99, 1), player("y", 3, -1), ParamObject{}, 7}}}},
        {"NEWJOIN", {{"newplayer", "x"}, {"newplayerpos", 99}, {"newplayerchips", 1.0}}},
        {"NEWJOIN", {{"newplayer", "x"}, {"newplayerpos", 3}}},
        {"BI", {{"BI", ParamArray{ParamObject{{"pos", 1}, {"name", "ravi"}, {"rc", "lots"}}}}}},
        {"VAC", {{"acs", ParamArray{"1"}}}},
        {"TOP", {{"cutp", "1"}}},
        {"JOIN_RES", {{"comment", "ok"}, {"status", 401}, {"allotedseat", 2}, {"acs", ParamArray{1}}}},
        {"JOIN_RES", {{"status", 100}, {"allotedseat", 2}, {"acs", ParamArray{1}}}},
        {"JOIN_RES", {{"comment", "ok"}, {"status", 100}, {"allotedseat", 12}, {"acs", ParamArray{1}}}},
    };
    // All replies go to the same table, so a change made by one would also show in the passes
    // after it. The command and its parameters in each message tell which one it was.
    for (const auto& [cmd, params] : replies) {
        // Made anew for each reply, so that an uncaught error is charged to the reply that raised
        // it.
        LogCapture log;
        seat.push(cmd, params);
        const MiniFlushGameLogic& table = seat.table();
        EXPECT_EQ(table.tableref().minbet, 10) << cmd << toJson(params);
        EXPECT_EQ(table.tableref().maxbet, 20) << cmd << toJson(params);
        EXPECT_EQ(table.CurrentTurnPosition(), 1) << cmd << toJson(params);
        EXPECT_EQ(table.tableref().selfPosition, 4) << cmd << toJson(params);
        EXPECT_THAT(table.tableref().playersList, ElementsAre("ravi")) << cmd << toJson(params);
        EXPECT_THAT(table.validActions(), ElementsAre(1, 2)) << cmd << toJson(params);
        EXPECT_FALSE(table.seatsReady()) << cmd << toJson(params);
        EXPECT_THAT(seat.commands(), IsEmpty()) << cmd << toJson(params);
        EXPECT_FALSE(log.contains(kUncaughtPrefix)) << cmd << toJson(params);
    }
    // A start that cannot be read still deals, and asks to see the cards.
    seat.push("SG", {{"cutp", "1"}});
    EXPECT_THAT(seat.commands(), ElementsAre("VC"));
}

// The table waits for its seat and for the players it asked for, each until its limit: one that never comes, or comes
// unreadable, ends the visit at the login screen; once both have come, it stays.
TEST(MiniFlushTable, TheSeatAndThePlayersAskedForAreAwaitedUntilTheirLimit) {
    const ParamObject seated{{"comment", "Seated"}, {"status", 100}, {"allotedseat", 4}, {"acs", ParamArray{1}}};
    const std::pair<const char*, std::vector<std::pair<std::string, ParamObject>>> cases[] = {
        {"no seat comes", {}},
        {"no players come", {{"JOIN_RES", seated}}},
        {"the players cannot be read", {{"JOIN_RES", seated}, {"TIR", {{"gamestarted", true}}}}},
        {"both come", {{"JOIN_RES", seated}, {"TIR", {{"playersinfo", ParamArray{player("ravi", 1, 500)}}}}}},
    };
    // Each case starts with a new table, so that its waiting starts anew.
    for (const auto& [what, replies] : cases) {
        LogCapture log;
        FlushSeat seat("T1");
        for (const auto& [cmd, params] : replies) seat.push(cmd, params);
        // Looks half a second before the limit and, after one more second, half a second past it.
        // The case in which the seat came but no players did must end in the same span.
        seat.wait(kSeatAnswered.seconds - 0.5);
        EXPECT_EQ(seat.scene(), kTableScene) << what;
        seat.wait(1);
        // what is a plain char pointer; without the string_view the comparison would be of
        // addresses and not of text.
        EXPECT_EQ(seat.scene(), std::string_view(what) == "both come" ? kTableScene : "Login") << what;
    }
}

TEST(MiniFlushTable, AHandAgainstTheHouseEndsWithTheHousesBalance) {
    Driver driver;
    std::vector<house::Settlement> hands;
    const Handle settled =
        driver.house().floor().settled.connect([&](const std::string& room, const house::Settlement& hand) {
            // The house reports settlements by room; only those of this table are counted.
            if (room == kTableScene) hands.push_back(hand);
        });
    driver.login();
    driver.join(std::string(kTableScene));
    driver.click("table0");
    driver.wait(0.5);
    ASSERT_TRUE(driver.shows("delear") || driver.shows("seat4"));
    driver.wait(3);
    // The test has clicked nothing but the table's row: the first start played this blind.
    EXPECT_EQ(driver.sent("BL"),
              (std::vector<ParamObject>{{{"bets", ParamArray{ParamObject{{"bpos", 4}, {"ba", 10.0}, {"bt", 1}}}}}}));
    driver.wait(4);
    ASSERT_EQ(hands.size(), 1U);
    EXPECT_EQ(hands[0].staked, 20) << "the boot and the blind";
    // The account starts at 10000 and win is the full amount paid back, not the gain: a hand that
    // pays 0 leaves 9980, one that pays 40 leaves 10020.
    EXPECT_EQ(driver.account().balance, 10000 - 20 + hands[0].win);
    EXPECT_EQ(parseDouble(driver.text("balanceLabel")), driver.account().balance);
    // The plate at the own seat repeats the balance label's text exactly, below the player's name.
    EXPECT_EQ(driver.text("seat4/chips"), "ann\n" + driver.text("balanceLabel"));
}

TEST(MiniFlushTable, EachSeatsPlateStaysOnItsPlaceWhileItsCardsLand) {
    for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height});
        driver.login();
        driver.join(std::string(kTableScene));
        driver.click("table0");
        driver.wait(0.5);
        // Finds the plates afresh on each call and measures them in stage units, so that a seat's
        // own movement counts. A plate that is absent or hidden is left out of the map.
        const auto plates = [&driver] {
            std::map<std::string, Rect> rects;
            for (const std::string_view seat :
                 {kDealerSeatName, std::string_view("seat1"), std::string_view("seat4")}) {
                const Node* plate = driver.find(std::string(seat) + "/plate");
                if (plate && plate->isShown()) rects[std::string(seat)] = plate->toStage().bounds(plate->bounds());
            }
            return rects;
        };
        const std::map<std::string, Rect> seated = plates();
        // Without this, two empty maps would compare equal and the test would prove nothing.
        ASSERT_EQ(seated.size(), 3U);
        driver.wait(6);
        // Makes sure that cards were dealt, since plates that stay put before a deal show nothing.
        ASSERT_TRUE(driver.shows("card"));
        // The seats themselves shift to the right as cards land, so a plate must make up for its
        // seat's movement exactly.
        EXPECT_EQ(plates(), seated);
    }
}

}  // namespace
}  // namespace casino::cards::mini_flush
