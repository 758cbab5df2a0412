// The room Blackjack in the real app, played by clicks against the house.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "drive/any_room.h"
#include "drive/seated_player.h"
#include "games/cards/blackjack/round/blackjack_game_logic.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "support/log_capture.h"

namespace casino {
namespace {

using cards::blackjack::BJAction;
using cards::blackjack::BJResult;
using cards::blackjack::DealerState;
using cards::blackjack::encodeActions;
using cards::blackjack::encodeHand;
using cards::blackjack::HandDeal;
using cards::blackjack::kReplySeconds;

/// By then the first cards of one hand and the dealer's, or of two hands and the dealer's, have been dealt: each card
/// takes the dealer's reach and its way back, and half a second more.
constexpr double kDealOfOneHand = 6;
constexpr double kDealOfTwoHands = 8.5;

class Blackjack : public SeatedPlayer {
public:
    Blackjack() : SeatedPlayer("Blackjack") {}
    /// Against a server that says only what the test pushes.
    Blackjack(ParamObject usual, const ParamObject& state) : SeatedPlayer("Blackjack", std::move(usual), state) {}

    cards::blackjack::BlackjackGameLogic& logic() {
        return dynamic_cast<cards::blackjack::BlackjackGameLogic&>(*roomOf(*this));
    }
    bool betting() { return !logic().table().gameInProgress(); }
    std::string houseBalance() { return formatMoney(account().balance); }
    /// 10 on spot 3 and 50 on spot 9, or the last round's stakes again.
    void stakeAndDeal() {
        if (shows("rebetButton")) {
            click("rebetButton");
        } else {
            click("chips/10");
            click("spots/9");
            click("chips/50");
        }
        click("dealButton");
    }
};

/// The hand's buttons that are offered stand side by side in their order, with no gap for one that is not, in the
/// middle of their tray.
void expectActionsSideBySide(Blackjack& table) {
    std::vector<Rect> shown;
    for (const char* name : {"hitButton", "standButton", "doubleButton", "splitButton"}) {
        if (table.shows(name)) shown.push_back(table.pixelsOf(*table.find(name)));
    }
    ASSERT_FALSE(shown.empty());
    const Transform toScreen = table.engine().stageToScreen();
    const double gap = (toScreen.apply({10, 0}) - toScreen.apply({0, 0})).x;
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i].x - shown[i - 1].right(), gap, 1.5) << "button " << i;
    }
    const Rect tray = table.pixelsOf(*table.find("actionPanel"));
    EXPECT_NEAR(shown.front().x - tray.x, tray.right() - shown.back().right(), 1.5);
}

TEST(BlackjackRoom, PlaysHandAfterHandThroughSplitDoubleAndInsuranceAndShowsTheHousesBalance) {
    Blackjack table;
    std::map<std::string, int> done;
    for (int round = 0; round < 300 && (done["splitButton"] == 0 || done["doubleButton"] == 0 ||
                                        done["insuranceYes"] == 0 || round < 5);
         ++round) {
        ASSERT_TRUE(table.waitUntil([&] { return table.betting(); }, 60)) << "round " << round;
        table.wait(0.5);
        EXPECT_EQ(table.text("balanceLabel"), table.houseBalance()) << "round " << round;
        EXPECT_FALSE(table.shows("actionPanel")) << "the hand's tray goes with its buttons";
        table.stakeAndDeal();
        while (!table.betting()) {
            bool acted = false;
            for (const char* button : {"insuranceYes", "splitButton", "doubleButton", "standButton"}) {
                if (!table.shows(button)) continue;
                if (button != std::string_view("insuranceYes")) {
                    EXPECT_TRUE(table.shows("actionPanel")) << button;
                    expectActionsSideBySide(table);
                }
                table.click(button);
                ++done[button];
                acted = true;
                break;
            }
            table.wait(acted ? 0.1 : 0.3);
            ASSERT_LT(table.engine().clock().gameTime, 20000) << "the round does not end";
        }
    }
    EXPECT_GT(done["splitButton"], 0);
    EXPECT_GT(done["doubleButton"], 0);
    EXPECT_GT(done["insuranceYes"], 0);
    table.wait(1);
    EXPECT_EQ(table.text("balanceLabel"), table.houseBalance());
}

// The house answers the last insurance with "FINAL" when the dealer has a natural: the insurance must still be seen
// to come off before the dealer's cards are shown and the round's balance with them.
TEST(BlackjackRoom, InsuranceComesOffTheBalanceWhenTheHouseTakesItThoughTheDealerHasANatural) {
    Blackjack table;
    bool naturalSeen = false;
    for (int round = 0; round < 400 && !naturalSeen; ++round) {
        ASSERT_TRUE(table.waitUntil([&] { return table.betting(); }, 60)) << "round " << round;
        table.wait(0.5);
        table.stakeAndDeal();
        while (!table.betting()) {
            if (table.shows("insuranceYes")) {
                const cards::blackjack::BlackjackTable& felt = table.logic().table();
                const double before = table.logic().audit().balance;
                const double insurance = felt.stakeOn(felt.currentTurn()) / 2;
                table.click("insuranceYes");
                table.wait(0.1);
                naturalSeen = felt.phase() == cards::blackjack::Phase::DealerDraws;
                EXPECT_EQ(table.text("balanceLabel"), formatMoney(before - insurance)) << "round " << round;
                EXPECT_DOUBLE_EQ(table.logic().audit().balance, before - insurance) << "round " << round;
            } else if (table.shows("standButton")) {
                table.click("standButton");
            }
            table.wait(0.3);
            ASSERT_LT(table.engine().clock().gameTime, 20000) << "the round does not end";
        }
    }
    EXPECT_TRUE(naturalSeen);
    table.wait(1);
    EXPECT_EQ(table.text("balanceLabel"), table.houseBalance());
}

// The dealer's total stands left of the cards, and a badge as wide as "BLACKJACK" spreads past them.
TEST(BlackjackRoom, AHandsTotalAndItsResultBadgeLieClearOfEachOther) {
    Blackjack table;
    int dealerBadges = 0;
    for (int round = 0; round < 100 && dealerBadges == 0; ++round) {
        ASSERT_TRUE(table.waitUntil([&] { return table.betting(); }, 60)) << "round " << round;
        table.stakeAndDeal();
        while (!table.betting()) {
            for (const char* place : {"3", "4", "9", "10", "15"}) {
                const Node* total = table.find(std::string(place) + "/cardsTotal");
                const Node* badge = table.find(std::string(place) + "/result");
                if (!total || !badge) continue;
                dealerBadges += place == std::string_view("15");
                const Rect overlap = table.pixelsOf(*total).intersection(table.pixelsOf(*badge));
                EXPECT_FALSE(overlap.w > 0 && overlap.h > 0) << "place " << place << ", round " << round;
            }
            for (const char* answer : {"insuranceNo", "standButton"}) {
                if (table.shows(answer)) table.click(answer);
            }
            table.wait(0.2);
            ASSERT_LT(table.engine().clock().gameTime, 20000) << "the round does not end";
        }
    }
    EXPECT_GT(dealerBadges, 0);
}

/// A step of a round at a table whose server says only what the test pushes: a reply, or a click and a moment.
struct RoundStep {
    std::string push;  ///< a reply's name, or empty for a click
    ParamObject params;
    std::string click;
    std::optional<BJAction> action;  ///< an action that no button offers, asked of the table as a scene binding would
};

ParamObject dealt(const std::vector<int>& spots, std::vector<BJAction> actions) {
    ParamArray hands;
    for (const int spot : spots)
        hands.push_back(encodeHand(HandDeal{spot, {"H5", "C7"}, actions, "12", BJResult::UNKNOWN}));
    return {{"status", 100},      {"comment", ""},        {"handid", "77"},
            {"dealerCard", "S9"}, {"dealercardsum", "9"}, {"decksdata", std::move(hands)},
            {"insurance", false}};
}

RoundStep reply(std::string cmd, ParamObject params = {{"status", 100}, {"comment", ""}}) {
    return {std::move(cmd), std::move(params), ""};
}
RoundStep click(std::string button) {
    return {"", {}, std::move(button)};
}
RoundStep act(BJAction action) {
    return {"", {}, "", action};
}

// Whichever reply of a round never comes, or comes unreadable, the round ends by its limit: Leave, locked while the
// round runs, opens, the network's alert shows, and the login screen follows, as after a lost connection.
TEST(BlackjackRoom, AReplyThatNeverComesOrCannotBeReadEndsTheRoundByItsLimitWithLeaveOpen) {
    const std::vector<BJAction> play{BJAction::HIT, BJAction::STAND, BJAction::SURRENDER};
    const ParamObject full = dealt({3}, play);
    ParamObject withoutHandId;
    for (const ParamEntry& entry : full.entries()) {
        if (entry.key != "handid") withoutHandId.put(entry.key, entry.value);
    }
    const ParamObject noRealCard{{"realchips", 990.0},
                                 {"dealerCards", ParamArray{std::string("S9"), std::string("ZZ")}},
                                 {"dealercardsum", "19"},
                                 {"dealerresult", 5},
                                 {"finalbetposinfo", ParamArray{}}};
    const std::vector<std::pair<std::string, std::vector<RoundStep>>> cases{
        {"DEAL_RES never comes", {}},
        {"DEAL_RES without its hand id", {reply("DEAL_RES", withoutHandId)}},
        {"FINAL never comes", {reply("DEAL_RES", dealt({3}, play)), click("standButton"), reply("STAND_RES")}},
        {"FINAL names no card",
         {reply("DEAL_RES", dealt({3}, play)), click("standButton"), reply("STAND_RES"), reply("FINAL", noRealCard)}},
        {"GETACTIONS_RES never comes",
         {reply("DEAL_RES", dealt({3, 9}, play)), click("standButton"), reply("STAND_RES")}},
        {"GETACTIONS_RES without its actions",
         {reply("DEAL_RES", dealt({3, 9}, play)), click("standButton"), reply("STAND_RES"), reply("GETACTIONS_RES")}},
        {"NOBJ never comes after a surrender",
         {reply("DEAL_RES", dealt({3}, play)), act(BJAction::SURRENDER), reply("SURRENDER_RES")}},
    };
    bool leaves = false;  // every other case leaves by Leave, the others wait for the login screen
    for (const auto& [name, steps] : cases) {
        leaves = !leaves;
        LogCapture log;
        SeatedPlayer table("Blackjack", {}, {});
        auto& logic = *table.engine().root().findComponent<cards::blackjack::BlackjackGameLogic>();
        table.click("chips/10");
        table.click("spots/9");
        table.click("chips/10");
        table.click("dealButton");
        for (const RoundStep& step : steps) {
            if (step.action) {
                logic.OnClickedAction(*step.action);
            } else if (step.push.empty()) {
                ASSERT_TRUE(table.shows(step.click)) << name;
                table.click(step.click);
            } else {
                table.push(step.push, step.params);
            }
            table.wait(step.push == "DEAL_RES" ? kDealOfTwoHands : 0.5);
        }
        ASSERT_TRUE(logic.awaiting()) << name;
        table.waitUntil([&] { return *logic.deadline() - table.engine().clock().gameTime < 0.5; }, kReplySeconds);
        EXPECT_FALSE(logic.mayLeave()) << name;
        logic.LeaveTable();
        EXPECT_FALSE(logic.hasExited()) << name << ": Leave does nothing while the round runs";
        EXPECT_NE(table.alert(), kNetworkAlert) << name;
        table.wait(1);
        EXPECT_EQ(table.alert(), kNetworkAlert) << name;
        EXPECT_TRUE(logic.mayLeave()) << name;
        EXPECT_EQ(table.balance(), "980.00") << name << ": no stake comes back, none is taken twice";
        if (leaves) {
            // Through the menu, which the round had locked.
            table.click("menuButton");
            table.wait(1);
            table.click("closebtn");
            const auto sent = table.sent();
            EXPECT_EQ(std::ranges::count_if(sent, [](const ParamObject& m) { return m.findString("type") == "leave"; }),
                      1)
                << name;
            table.wait(0.5);
            EXPECT_EQ(table.scene(), "MainMenu") << name;
            continue;
        }
        table.wait(3.1);
        EXPECT_EQ(table.scene(), "Login") << name;
    }
}

ParamObject dealtHand(std::vector<std::string> cards, std::string total, std::vector<BJAction> actions) {
    return {{"status", 100},
            {"comment", ""},
            {"handid", "77"},
            {"dealerCard", "S9"},
            {"dealercardsum", "9"},
            {"decksdata", ParamArray{encodeHand(
                              HandDeal{3, std::move(cards), std::move(actions), std::move(total), BJResult::UNKNOWN})}},
            {"insurance", false}};
}

ParamObject final(double win) {
    return {{"realchips", 990.0 + win},
            {"dealerCards", ParamArray{std::string("S9"), std::string("DK")}},
            {"dealercardsum", "19"},
            {"dealerresult", 5},
            {"finalbetposinfo", ParamArray{ParamObject{{"deckposition", 3}, {"winamount", 0.0}, {"result", 3}}}}};
}

/// A two on hand 3, for 14 and no further action.
ParamObject twoToFourteen() {
    return {{"status", 100},
            {"comment", ""},
            {"currentpos", 3},
            {"card", "D2"},
            {"cardssum", "14"},
            {"result", 5},
            {"validactions", encodeActions(std::vector<BJAction>{})}};
}

/// Hand 3's aces split: an ace and a nine on 3, and a blackjack on 4.
ParamObject splitOfAces() {
    return {{"status", 100},
            {"comment", ""},
            {"realchips", 980.0},
            {"betamount", 10.0},
            {"decksdata", ParamArray{encodeHand(HandDeal{3, {"HA", "C9"}, {}, "20", BJResult::UNKNOWN}),
                                     encodeHand(HandDeal{4, {"SA", "DK"}, {}, "21", BJResult::BLACKJACK})}}};
}

bool overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.w > 0 && both.h > 0;
}

// Insurance asks hand by hand, names the hand it asks about, lights its spot and points at it, and covers neither
// hand, nor the dealer's ace, nor the arrow.
TEST(BlackjackRoom, InsuranceAsksAboutOneNamedHandAndCoversNoCard) {
    Blackjack table({}, {});
    auto& view = *table.engine().root().findComponent<cards::blackjack::BlackjackView>();
    table.stakeAndDeal();
    ParamArray hands;
    for (const auto& [spot, cards] : {std::pair{3, std::vector<std::string>{"H5", "C7"}}, {9, {"D9", "C8"}}}) {
        hands.push_back(encodeHand(
            HandDeal{spot, cards, {BJAction::HIT, BJAction::STAND, BJAction::INSURANCE}, "12", BJResult::UNKNOWN}));
    }
    table.push("DEAL_RES", {{"status", 100},
                            {"comment", ""},
                            {"handid", "77"},
                            {"dealerCard", "SA"},
                            {"dealercardsum", "11"},
                            {"decksdata", std::move(hands)},
                            {"insurance", true}});
    table.wait(kDealOfTwoHands);
    const std::vector<std::pair<int, std::string>> asked{{3, "your left hand of 10 for 5?"},
                                                         {9, "your right hand of 50 for 25?"}};
    for (const auto& [spot, question] : asked) {
        ASSERT_TRUE(table.shows("insuranceYes")) << spot;
        EXPECT_THAT(table.text("insuranceText"), testing::EndsWith(question));
        EXPECT_TRUE(view.spots.at(spot).highlight.isShown()) << spot;
        EXPECT_FALSE(view.spots.at(spot == 3 ? 9 : 3).highlight.isShown()) << spot;
        const Rect prompt = table.pixelsOf(*table.find("windowInsurance"));
        ASSERT_TRUE(view.arrow.isShown());
        EXPECT_FALSE(overlaps(prompt, table.pixelsOf(view.arrow))) << spot;
        const double arrowX = table.pixelsOf(view.arrow).center().x;
        EXPECT_GT(arrowX, table.pixelsOf(view.place(spot).cards().front()->node()).x) << spot;
        EXPECT_LT(arrowX, table.pixelsOf(view.place(spot).cards().back()->node()).right()) << spot;
        for (const int place : {3, 9, 15}) {
            for (CardView* card : view.place(place).cards()) {
                EXPECT_FALSE(overlaps(prompt, table.pixelsOf(card->node())))
                    << "place " << place << ", asking " << spot;
            }
        }
        table.click("insuranceNo");
        table.push("INSURANCE_RES", {{"status", 100}, {"comment", ""}, {"insuranceAmount", 0.0}});
        table.wait(0.5);
    }
    EXPECT_FALSE(table.shows("windowInsurance"));
    EXPECT_TRUE(view.spots.at(9).highlight.isShown()) << "the selected spot glows again";
}

// A total that the cards cannot make is not shown; the dealer's running total takes each card half a second after the
// card starts, as it lands or its face has turned; an amount beyond a trillion fits its label by its size.
TEST(BlackjackRoom, ShowsOnlyTotalsTheCardsMakeAsTheyShowAndFitsAHugeWinToItsLabels) {
    Blackjack table({}, {});
    auto& view = *table.engine().root().findComponent<cards::blackjack::BlackjackView>();
    table.click("chips/10");
    table.click("dealButton");
    table.push("DEAL_RES", dealtHand({"H5", "C7"}, "-5", {BJAction::HIT, BJAction::STAND}));
    table.wait(kDealOfOneHand);
    ASSERT_TRUE(table.shows("standButton"));
    EXPECT_FALSE(table.shows("3/cardsTotal")) << "-5 beside a 5 and a 7";
    EXPECT_EQ(table.text("15/cardsTotal"), "9");
    table.click("standButton");
    table.push("STAND_RES");
    ParamObject result = final(0);
    result.put("realchips", 1e308);
    result.put("dealerCards", ParamArray{std::string("S9"), std::string("D5"), std::string("CA"), std::string("H3")});
    result.put("dealercardsum", "18");
    result.put("finalbetposinfo", ParamArray{ParamObject{{"deckposition", 3}, {"winamount", 1e308}, {"result", 2}}});
    // After a stand the hole card turns over at once.
    const double revealed = table.engine().clock().gameTime;
    table.push("FINAL", result);
    cards::blackjack::HandPlace& dealer = view.place(15);
    // The running total takes each card half a second after it starts: its flight, or the hole card's turn.
    std::map<const CardView*, double> started;
    std::set<std::string> totals;
    const auto now = [&] { return table.engine().clock().gameTime; };
    for (int step = 0; step < 300 && !table.text("winAmtLabel").size(); ++step) {
        table.wait(0.02);
        std::vector<std::string> counted;
        bool nearTurn = false;
        for (std::size_t i = 0; i < dealer.cards().size(); ++i) {
            const CardView* card = dealer.cards()[i];
            if (!started.contains(card) && (i != 1 || card->isFlipping() || card->shown().isFace())) {
                started[card] = i == 0 ? 0 : i == 1 ? revealed : now();
            }
            if (!started.contains(card)) continue;
            const double since = now() - started[card];
            nearTurn = nearTurn || std::abs(since - 0.5) < 0.05;
            if (since >= 0.5) counted.push_back(card->code().text(TenAs::Digits));
        }
        if (!table.shows("15/cardsTotal") || nearTurn) continue;
        totals.insert(table.text("15/cardsTotal"));
        EXPECT_EQ(table.text("15/cardsTotal"), std::to_string(cards::blackjack::handPoints(counted)))
            << "cards " << join(counted, ",") << " at " << now();
    }
    EXPECT_EQ(totals, (std::set<std::string>{"9", "14", "15", "18"}));
    EXPECT_EQ(table.text("winAmtLabel"), "1 × 10³⁰⁸");
    EXPECT_EQ(table.text("txtWinAmount"), "1 × 10³⁰⁸");
    EXPECT_FALSE(table.shows("3/cardsTotal"));
    table.wait(1);
    EXPECT_EQ(table.balance(), "1 × 10³⁰⁸");
    const auto& rows = view.chrome.history.rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][5], "1 × 10³⁰⁸");
}

// The dealer turns the hole card over once the last move has come to rest: at once after a stand, a second after
// the deal, a second and a half after a hit's card, three and a half seconds after a split's cards. A split hand that
// the server calls a blackjack shows its badge; no button offers a surrender; the win label tells the round's win,
// 0 included, until the next chip.
TEST(BlackjackRoom, TheDealerRevealsAfterTheLastMoveRestsAndTheWinLabelTellsEveryRound) {
    const std::vector<BJAction> play{BJAction::HIT, BJAction::STAND, BJAction::SURRENDER};
    const ParamObject splitHands = splitOfAces();
    ParamObject splitFinal = final(40);
    splitFinal.put("finalbetposinfo", ParamArray{ParamObject{{"deckposition", 3}, {"winamount", 0.0}, {"result", 3}},
                                                 ParamObject{{"deckposition", 4}, {"winamount", 40.0}, {"result", 0}}});
    struct Case {
        std::string name;
        ParamObject deal;
        std::vector<RoundStep> steps;
        ParamObject result;
        double reveal;
        std::string win;
        int hands;  ///< reset one after another, the dealer's among them
    };
    const std::vector<Case> cases{
        {"stand", dealtHand({"H5", "C7"}, "12", play), {click("standButton"), reply("STAND_RES")}, final(0), 0, "0", 2},
        {"deal", dealtHand({"H5", "C7"}, "12", {}), {}, final(0), 1, "0", 2},
        {"hit",
         dealtHand({"H5", "C7"}, "12", play),
         {click("hitButton"), reply("HIT_RES", twoToFourteen())},
         final(0),
         1.5,
         "0",
         2},
        {"split",
         dealtHand({"HA", "SA"}, "12", {BJAction::HIT, BJAction::STAND, BJAction::SPLIT}),
         {click("splitButton"), reply("SPLIT_RES", splitHands)},
         splitFinal,
         3.5,
         "40",
         3},
    };
    for (const Case& c : cases) {
        Blackjack table({}, {});
        auto& view = *table.engine().root().findComponent<cards::blackjack::BlackjackView>();
        table.click("chips/10");
        table.click("dealButton");
        table.push("DEAL_RES", c.deal);
        table.wait(kDealOfOneHand);
        if (c.name == "stand") {
            EXPECT_TRUE(table.shows("hitButton") && table.shows("standButton"));
            EXPECT_EQ(table.find("surrenderButton"), nullptr) << "the server offers a surrender";
            expectActionsSideBySide(table);
        }
        for (const RoundStep& step : c.steps) {
            if (step.push.empty()) {
                ASSERT_TRUE(table.shows(step.click)) << c.name;
                table.click(step.click);
            } else {
                table.push(step.push, step.params);
            }
        }
        // Every card has landed.
        table.wait(5);
        if (c.name == "split") {
            EXPECT_TRUE(view.place(4).resultNode().isShown()) << "a split hand's blackjack";
            EXPECT_FALSE(view.place(3).resultNode().isShown());
        }
        CardView& hole = *view.place(15).cards().at(1);
        const double sent = table.engine().clock().gameTime;
        table.push("FINAL", c.result);
        ASSERT_TRUE(table.waitUntil([&] { return hole.isFlipping(); }, 5)) << c.name;
        EXPECT_NEAR(table.engine().clock().gameTime - sent, c.reveal, 0.12) << c.name;
        ASSERT_TRUE(table.waitUntil([&] { return !table.text("winAmtLabel").empty(); }, 5)) << c.name;
        const double ended = table.engine().clock().gameTime;
        EXPECT_EQ(table.text("winAmtLabel"), c.win) << c.name;
        EXPECT_EQ(table.shows("panelWinning"), c.win != "0") << c.name;
        // Rebet comes two seconds after the round's end, and half a second after each hand's reset.
        ASSERT_TRUE(table.waitUntil([&] { return table.shows("rebetButton"); }, 10)) << c.name;
        EXPECT_NEAR(table.engine().clock().gameTime - ended, 2 + 0.5 * c.hands, 0.05) << c.name;
        EXPECT_FALSE(table.logic().table().gameInProgress()) << c.name;
        table.wait(0.1);
        EXPECT_EQ(table.text("winAmtLabel"), c.win) << c.name << ": until the next chip";
        table.click("rebetButton");
        EXPECT_EQ(table.text("winAmtLabel"), "") << c.name << ": a chip clears it";
    }
}

// The table reads every reply's name upper-cased: the top-up comes in any case of its name, is read by its amount
// alone, and Refresh credits what the pushes offered, once.
TEST(BlackjackRoom, TakesTheTopUpInAnyCaseOfItsNameAndCreditsItOnceWithRefresh) {
    Blackjack table({}, {});
    const std::string before = table.balance();
    table.push("REFRESHCHIPS", {{"refreshAmount", 50.0}});
    EXPECT_TRUE(table.shows("RefreshButton")) << "the amount alone is read";
    table.push("RefreshChips", {{"realchips", 1080.0}, {"refreshAmount", 30.0}});
    table.push("refreshChips", {{"realchips", 1100.0}, {"refreshAmount", 20.0}});
    EXPECT_EQ(table.balance(), before) << "nothing is credited before Refresh";
    table.click("RefreshButton");
    EXPECT_EQ(table.balance(), formatMoney(std::stod(before) + 100));
    EXPECT_FALSE(table.shows("RefreshButton"));
}

// A message keeps its time: the next chip does not take a limit's message away, and one that comes while it shows,
// a chip's refusal as much as any, is dropped. Once its 1.5 s are over, the next is shown.
TEST(BlackjackRoom, AMessageKeepsItsTimeAndTheOnesThatComeMeanwhileAreDropped) {
    constexpr std::string_view kPassesMaximum = "With this chip it will reach max bet try with another chip";
    Blackjack table({}, {{"realchips", 20000.0}});
    const auto now = [&] { return table.engine().clock().gameTime; };
    table.click("chips/5000");
    for (int i = 0; i < 4; ++i) table.click("chips/1000");
    const double shown = now();
    table.click("chips/5000");
    ASSERT_EQ(table.alert(), kPassesMaximum);
    table.click("chips/10");
    EXPECT_EQ(table.text("totalBetLabel"), "9010");
    EXPECT_EQ(table.alert(), kPassesMaximum);
    table.push("REFRESHCHIPS", {{"realchips", 20050.0}, {"refreshAmount", 50.0}});
    table.click("chips/10");
    EXPECT_EQ(table.alert(), kPassesMaximum);
    ASSERT_TRUE(table.waitUntil([&] { return table.alert().empty(); }, 3));
    EXPECT_NEAR(now() - shown, 1.5, 0.05);
    table.click("chips/10");
    EXPECT_EQ(table.alert(), "Accept Refresh Amount");
}

TEST(BlackjackRoom, AChipGoesOnTheSelectedSpotAndAHeldTouchOrClearTakesTheLastOneOff) {
    Blackjack table;
    table.click("chips/10");
    table.click("spots/9");
    table.click("chips/50");
    table.click("chips/100");
    EXPECT_EQ(table.text("totalBetLabel"), "160");
    table.hold("spots/9", 0.7);
    EXPECT_EQ(table.text("totalBetLabel"), "60");
    table.hold("spots/9", 0.1);  // too short: it selects
    EXPECT_EQ(table.text("totalBetLabel"), "60");
    table.click("clearButton");
    EXPECT_EQ(table.text("totalBetLabel"), "10");
    table.rclick("spots/3");
    EXPECT_EQ(table.text("totalBetLabel"), "0") << "the last stake's coming off is written too";
    EXPECT_FALSE(table.shows("clearButton") || table.shows("dealButton"));
    EXPECT_EQ(table.text("balanceLabel"), "10000.00");
}

/// What the dealer did while the test watched: each move as it began, and each card as it was dealt.
struct DealerWatch {
    std::vector<DealerState> states;
    std::vector<double> began;
    std::vector<int> dealtTo;

    void watch(Blackjack& table, double seconds) {
        auto& view = *table.engine().root().findComponent<cards::blackjack::BlackjackView>();
        std::map<int, std::size_t> cards;
        for (const auto& [position, place] : view.places) cards[position] = place->cards().size();
        for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
            table.wait(1.0 / 60);
            if (states.empty() || view.dealer.playing() != states.back()) {
                states.push_back(view.dealer.playing());
                began.push_back(table.engine().clock().gameTime);
            }
            for (const auto& [position, place] : view.places) {
                if (place->cards().size() > cards[position]) dealtTo.push_back(position);
                cards[position] = place->cards().size();
            }
        }
    }
};

/// How long the deal holds each of the dealer's moves before the next: a reach towards a hand until the card goes and
/// the move's length after it, the first move to the shoe its length after a frame, and any other its length and half
/// a second more.
double heldFor(DealerState state) {
    const double seconds = cards::blackjack::dealerMove(state).seconds;
    switch (state) {
        case DealerState::DeckToDealer:
        case DealerState::DeckToPlayer2:
        case DealerState::DeckToPlayer4: return 0.05 + seconds;
        case DealerState::IdleToDeck: return seconds + 1.0 / 60;
        default: return seconds + 0.5;
    }
}

// The dealer plays its moves towards each hand in the order of the cards, turning to rest only after the last, and
// the deal waits for each move's length: the first cards, a hit's card, a split's two and the dealer's own draws.
TEST(BlackjackRoom, TheDealerPlaysAMoveForEachCardAndTheDealWaitsForEachMovesLength) {
    using enum DealerState;
    const std::vector<BJAction> play{BJAction::HIT, BJAction::STAND, BJAction::SPLIT};
    ParamObject draws = final(0);
    draws.put("dealerCards", ParamArray{std::string("S9"), std::string("D5"), std::string("C2"), std::string("H3")});
    struct Case {
        std::string name;
        std::vector<int> spots;
        std::vector<RoundStep> steps;  ///< after the deal; the dealer is watched from the last
        std::vector<DealerState> states;
        std::vector<int> dealtTo;
    };
    const std::vector<Case> cases{
        {"deal",
         {3, 9},
         {},
         {IdleToDeck, DeckToDealer, DealerToDeck, DeckToPlayer2, Player2ToDeck, DeckToPlayer4, Player4ToDeck,
          DeckToDealer, DealerToDeck, DeckToPlayer2, Player2ToDeck, DeckToPlayer4, Player4ToIdle},
         {15, 3, 9, 15, 3, 9}},
        {"hit",
         {3},
         {click("hitButton"), reply("HIT_RES", twoToFourteen())},
         {IdleToDeck, DeckToPlayer2, Player2ToIdle},
         {3}},
        {"split",
         {3},
         {click("splitButton"), reply("SPLIT_RES", splitOfAces())},
         {IdleToDeck, DeckToPlayer2, Player2ToDeck, DeckToPlayer2, Player2ToIdle},
         {3, 4}},
        {"dealer draws",
         {3},
         {click("standButton"), reply("STAND_RES"), reply("FINAL", draws)},
         {IdleToDeck, DeckToDealer, DealerToDeck, DeckToDealer, DealerToIdle},
         {15, 15}},
    };
    for (const Case& c : cases) {
        Blackjack table({}, {});
        ParamObject deal = dealtHand({"HA", "SA"}, "12", play);
        if (c.spots.size() > 1) deal = dealt(c.spots, play);
        table.click("chips/10");
        if (c.spots.size() > 1) {
            table.click("spots/9");
            table.click("chips/10");
        }
        table.click("dealButton");
        DealerWatch seen;
        table.push("DEAL_RES", deal);
        if (c.steps.empty()) {
            seen.watch(table, kDealOfTwoHands);
        } else {
            table.wait(kDealOfOneHand);
            for (std::size_t i = 0; i < c.steps.size(); ++i) {
                const RoundStep& step = c.steps[i];
                if (step.push.empty()) {
                    ASSERT_TRUE(table.shows(step.click)) << c.name;
                    table.click(step.click);
                } else {
                    table.push(step.push, step.params);
                }
                if (i + 1 < c.steps.size()) table.wait(0.2);
            }
            seen.watch(table, 6);
        }
        ASSERT_FALSE(seen.states.empty()) << c.name;
        // The first move seen is the one the step starts; what comes before it is the last step's.
        const auto first = std::ranges::find(seen.states, IdleToDeck) - seen.states.begin();
        const std::vector<DealerState> states(seen.states.begin() + first, seen.states.end());
        EXPECT_EQ(states, c.states) << c.name;
        EXPECT_EQ(seen.dealtTo, c.dealtTo) << c.name;
        // A move seen in the watch's first frame may have begun in the push before it.
        for (std::size_t i = std::max<std::ptrdiff_t>(first, 1); i + 1 < seen.states.size(); ++i) {
            EXPECT_NEAR(seen.began[i + 1] - seen.began[i], heldFor(seen.states[i]), 0.035)
                << c.name << ": " << cards::blackjack::dealerMove(seen.states[i]).name;
        }
    }
}

// The menu's tabs come out in 0.55, 0.75 and 1 s, and go back in 0.3, 0.45 and 0.55 s.
TEST(BlackjackRoom, TheMenusTabsSlideAtTheTablesOwnPace) {
    Blackjack table({}, {});
    auto& view = *table.engine().root().findComponent<cards::blackjack::BlackjackView>();
    const std::array<const Node*, 3> tabs{&view.chrome.menu.historybtn.node(), &view.chrome.menu.rulesbtn.node(),
                                          &view.chrome.menu.closebtn.node()};
    // From the first frame in which a tab moves to the last, for each tab.
    const auto slide = [&] {
        std::array<double, 3> last{};
        std::array<Rect, 3> was;
        for (std::size_t i = 0; i < tabs.size(); ++i) was[i] = tabs[i]->rect;
        // As the menu button does, without the click's own time.
        view.chrome.menu.OpenButtonTabsInMenu();
        const double start = table.engine().clock().gameTime;
        for (int frame = 0; frame < 120; ++frame) {
            table.wait(1.0 / 60);
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                if (tabs[i]->rect == was[i]) continue;
                last[i] = table.engine().clock().gameTime - start;
                was[i] = tabs[i]->rect;
            }
        }
        return last;
    };
    const std::array<double, 3> out = slide();
    const std::array<double, 3> in = slide();
    const std::array<double, 3> outSeconds{0.55, 0.75, 1};
    const std::array<double, 3> inSeconds{0.3, 0.45, 0.55};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_NEAR(out[i], outSeconds[i], 0.04) << "out, tab " << i;
        EXPECT_NEAR(in[i], inSeconds[i], 0.04) << "in, tab " << i;
    }
}

}  // namespace
}  // namespace casino
