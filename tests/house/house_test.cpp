#include "house/house.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <functional>

#include "games/bingo_slot/bingo/rules/messages.h"
#include "games/cards/blackjack/rules/messages.h"
#include "games/cards/casino_war/war_messages.h"
#include "house/tables/bingo.h"
#include "house/tables/blackjack.h"
#include "house/tables/casino_war.h"
#include "house/tables/number_wheels.h"
#include "house/tables/roulette.h"
#include "house/tables/wheel_of_riches.h"
#include "platform/backend/net/socket_network.h"
#include "platform/core/text.h"
#include "platform/net/wire.h"
#include "support/test_stage.h"

namespace casino::house {
namespace {

using testing::ElementsAre;

/// A coin that always falls on heads, and returns twice the stake.
struct Coin final : Game {
    std::size_t spots() const override { return 2; }
    std::optional<Stake> onSpot(const Stake& record) const override { return record; }
    bool accepts(std::span<const Stake> stakes) const override {
        return std::ranges::all_of(
            stakes, [](const Stake& stake) { return stake.position == "heads" || stake.position == "tails"; });
    }
    Outcome draw(Random&) const override { return {"heads"}; }
    double payout(const Stake& stake, const Outcome& outcome) const override {
        return stake.position == outcome.result ? 2 * stake.amount : 0;
    }
    void describe(const Settlement&, ParamObject&) const override {}
};

ParamObject stakeOn(const char* side, ParamValue amount) {
    return {{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", side}, {"betamount", std::move(amount)}}}}};
}

ParamObject stakesOn(std::initializer_list<std::pair<const char*, double>> stakes) {
    ParamArray records;
    for (const auto& [position, amount] : stakes)
        records.emplace_back(ParamObject{{"bettype", 1}, {"betpos", position}, {"betamount", amount}});
    return {{"MDOS", records}};
}

/// The house's time at this second of the timed tables' first round.
double roundSecond(double second) {
    return second - kFirstRoundUnderWay;
}

ParamObject loginAs(const char* name, const char* password = "pw", int version = 79) {
    return {{"type", "login"}, {"user", name}, {"password", password}, {"params", ParamObject{{"version", version}}}};
}

struct Visitor {
    explicit Visitor(House& house) : house(house), stream(house.connect({})) {}

    /// The names of what has arrived; `last` holds the last one's parameters.
    std::vector<std::string> at(double now) {
        house.update(now);
        const auto [bytes, state] = stream->pollAll();
        reader.append(bytes);
        closed = state == ByteStream::State::Closed;
        std::vector<std::string> names;
        while (const auto message = reader.next()) {
            if (message->findString("cmd") == "CHTBT") continue;
            names.push_back(message->findString("cmd").value_or(message->getString("type")));
            last = message->contains("params") ? message->getObject("params") : *message;
        }
        return names;
    }
    std::vector<std::string> send(const ParamObject& message) {
        stream->send(encodeFrame(message));
        return at(house.floor().now);
    }
    std::vector<std::string> command(const char* cmd, const ParamObject& params = {}) {
        return send({{"type", "command"}, {"cmd", cmd}, {"params", params}});
    }
    std::vector<std::string> join(const char* room) { return send({{"type", "join"}, {"room", room}}); }
    int login(const char* password = "pw", int version = 79) {
        send(loginAs("ann", password, version));
        return last.findInt("errorCode").value_or(0);
    }

    House& house;
    std::unique_ptr<ByteStream> stream;
    FrameReader reader;
    ParamObject last;
    bool closed = false;
};

struct TheHouse : testing::Test {
    void SetUp() override {
        house.addTable("Spun", {std::make_unique<Coin>()}, true);
        house.addTable("Timed", {std::make_unique<Coin>(), Schedule{.cycle = 49, .earlyResultAt = 41, .resultAt = 42}},
                       true);
        house.addTable("Take", {std::make_unique<Coin>(), Schedule{.cycle = 49, .resultAt = 40, .holdsWins = true}},
                       false);
        ann.login();
    }
    double balance() { return house.account("ann").balance; }

    House house{1};
    Visitor ann{house};
};

TEST_F(TheHouse, ChecksVersionPasswordAndASecondLogin) {
    Visitor other(house);
    EXPECT_TRUE(other.command("getchips").empty());
    EXPECT_EQ(other.login("pw", 78), 28);
    EXPECT_EQ(other.login("wrong"), 3);
    EXPECT_EQ(other.login(), 6);
    ann.stream->send("\xFF\xFF\xFF\xFF");
    EXPECT_EQ(other.login(), 0);
    other.command("getrooms");
    EXPECT_EQ(other.last.getString("listrooms"), "Spun`Timed");
    EXPECT_THAT(other.join("Nowhere"), ElementsAre("joinError"));
}

TEST_F(TheHouse, RefusesABadPasswordChange) {
    const std::string longest(House::kMaxPasswordBytes, 'x');
    const struct {
        std::string old, now, again;
        int code;
    } cases[] = {
        {"", "secret", "secret", 501},
        {"wrong", "secret", "secret", 42},
        {"pw", "secret", "other", 40},
        {"pw", "short", "short", 501},
        {"pw", " five ", " five ", 501},  // five characters once trimmed
        {"pw", longest + "x", longest + "x", 501},
    };
    for (const auto& c : cases) {
        ann.command("CHANGE_PWD", {{"UN", "ann"}, {"UP", c.old}, {"NP1", c.now}, {"NP2", c.again}});
        EXPECT_EQ(ann.last, (ParamObject{{"success", false}, {"status_code", c.code}})) << c.now;
    }
    ann.command("CHANGE_PWD", {{"UN", "Ann"}, {"UP", "pw"}, {"NP1", "äöüßéè"}, {"NP2", "äöüßéè"}});
    EXPECT_EQ(ann.last.getInt("status_code"), 1) << "six letters, in twelve bytes";
    Visitor other(house);
    EXPECT_EQ(other.login("pw"), 3);
    EXPECT_EQ(other.login("äöüßéè"), 6);
}

TEST_F(TheHouse, KeepsOneAccountANameHoweverItIsWrittenAndBoundsWhatItKeeps) {
    const std::string longestName(House::kMaxNameBytes, 'n');
    const std::string longestPassword(House::kMaxPasswordBytes, 'p');
    const struct {
        std::string name, password;
        int code;
    } cases[] = {
        {" ANN\t", "pw", 6},  // ann's, and she is in
        {"Ann", "PW", 3},
        {"", "pw", 2},
        {"   ", "pw", 2},
        {"bob", " ", 3},
        {longestName + "n", "pw", 2},
        {"bob", longestPassword + "p", 3},
        {" " + longestName + " ", longestPassword, 0},
    };
    for (const auto& c : cases) {
        Visitor other(house);
        other.send(loginAs(c.name.c_str(), c.password.c_str()));
        EXPECT_EQ(other.last.findInt("errorCode").value_or(0), c.code) << c.name;
    }
    EXPECT_EQ(house.account(longestName).password, longestPassword);
}

TEST_F(TheHouse, ClosesAConnectionAtItsThirdWrongPassword) {
    Visitor other(house);
    for (const char* guess : {"a", "b"}) EXPECT_EQ(other.login(guess), 3);
    EXPECT_FALSE(other.closed);
    EXPECT_EQ(other.login("c"), 3);
    EXPECT_TRUE(other.closed);

    const ParamObject wrong{{"UN", "ann"}, {"UP", "guess"}, {"NP1", "secret"}, {"NP2", "secret"}};
    for (int guess = 1; guess <= 3; ++guess) {
        EXPECT_FALSE(ann.closed);
        ann.command("CHANGE_PWD", wrong);
        EXPECT_EQ(ann.last.getInt("status_code"), 42);
    }
    EXPECT_TRUE(ann.closed);
    EXPECT_EQ(Visitor(house).login(), 0);
}

TEST_F(TheHouse, PaysASpinAndRefusesBadStakesUncharged) {
    ann.join("Spun");
    for (const ParamObject& bad : {stakeOn("edge", 5.0), stakeOn("heads", -5.0), stakeOn("heads", "5"),
                                   stakeOn("heads", 10001.0), ParamObject{{"MDOS", 5}}, ParamObject{}}) {
        ann.command("MD", bad);
        EXPECT_EQ(ann.last.getString("handid"), "0") << toJson(bad);
    }
    ann.command("MD", stakeOn("heads", 5.0));
    EXPECT_EQ(ann.last.getString("winamount"), "10");
    EXPECT_EQ(ann.last.getString("realchips"), "10005");
}

TEST_F(TheHouse, TopsUpAPlayerWhoHasRunDry) {
    ann.join("Spun");
    ann.command("MD", stakeOn("tails", 10000.0));
    EXPECT_TRUE(ann.at(11).empty());
    EXPECT_THAT(ann.at(60), ElementsAre("refreshChips"));
    EXPECT_EQ(balance(), 10000);
}

/// What a seat is still owed is money in play, whatever it comes to: a player who has staked all but what is owed is
/// not topped up, at a balance of nothing or of exactly the least that counts as solvent.
TEST(HouseTopUps, ComeToNobodyWhileMoneyIsInPlayOrOwed) {
    // Each plays at its table until the seat is owed something, staking little, and says whether it is.
    const struct {
        const char* owed;
        const char* room;
        std::function<bool(Visitor&)> bringAbout;
    } cases[] = {
        {"nothing: stakes played out", "Spun",
         [](Visitor& ann) { return ann.command("MD", stakeOn("tails", 1.0)) == std::vector<std::string>{"MR"}; }},
        {"free spins", "WheelOfRiches",
         [](Visitor& ann) {
             for (int round = 0; round < 20000; ++round) {
                 ann.command("MD", stakesOn({{"17", 2}}));
                 if (ann.last.findBool("freespin") == true) return true;
             }
             return false;
         }},
        {"a held win", "Take",
         [](Visitor& ann) {
             ann.command("MD", stakeOn("heads", 1.0));
             return ann.at(roundSecond(41)) == std::vector<std::string>{"MR"} && ann.last.getString("winamount") == "2";
         }},
        {"stakes awaiting their round", "Take",
         [](Visitor& ann) { return ann.command("MD", stakeOn("tails", 1.0)).empty(); }},
        {"a bingo win waiting for Take", "Bingo",
         [](Visitor& ann) {
             for (int round = 0; round < 5000; ++round) {
                 ann.command("MD", bingo_slot::bingo::encodeRequest(
                                       {bingo_slot::bingo::stateElement(0), bingo_slot::bingo::stakeElement(0, 1)}));
                 if (!ann.last.getBool("gameover")) return true;
             }
             return false;
         }},
        {"a war's tie", "CasinoWar",
         [](Visitor& ann) {
             for (int hand = 0; hand < 500; ++hand) {
                 ann.command("MD", cards::casino_war::encodeMove(cards::casino_war::encodeDeal(10, std::nullopt)));
                 if (ann.last.getString("gameOver") == "0") return true;
             }
             return false;
         }},
        {"a blackjack hand", "Blackjack",
         [](Visitor& ann) {
             ann.command("DEAL", cards::blackjack::encodeDeal(std::vector<cards::blackjack::DealBet>{{3, 10}}));
             return ann.last.getInt("status") == cards::blackjack::kStatusOk && !ann.last.contains("realchips");
         }},
    };
    for (const auto& c : cases) {
        for (const double left : {0.0, 10.0}) {
            House house{3};
            house.addTable("Spun", {std::make_unique<Coin>()}, true);
            house.addTable("Take", {std::make_unique<Coin>(), Schedule{.cycle = 49, .resultAt = 40, .holdsWins = true}},
                           true);
            house.addTable("WheelOfRiches", wheelOfRiches(), true);
            house.addTable("Bingo", bingo(), true);
            house.addTable("CasinoWar", casinoWar(), true);
            house.addTable("Blackjack", blackjack(), true);
            Visitor ann(house);
            ann.login();
            ann.join(c.room);
            bool owed = false;
            // A blackjack hand may end at its deal: try another.
            for (int attempt = 0; attempt < 20 && !owed; ++attempt) owed = c.bringAbout(ann);
            ASSERT_TRUE(owed) << c.owed;
            Account& account = house.account("ann");
            account.balance = left;
            std::vector<std::string> told;
            // Past the house's wait before a top-up, and within the round of the stakes that await it.
            for (int second = 1; second <= 30; ++second) {
                for (const std::string& name : ann.at(house.floor().now + 1)) told.push_back(name);
            }
            const bool toppedUp = std::ranges::count(told, "refreshChips") > 0;
            const bool dry = left + account.inPlay < 10 && std::string_view(c.owed).starts_with("nothing");
            EXPECT_EQ(toppedUp, dry) << c.owed << ", with " << left << " left";
        }
    }
}

TEST_F(TheHouse, RunsTimedRoundsForEverySeatAndRefusesLateStakes) {
    ann.at(roundSecond(12.5));
    ann.join("Timed");
    EXPECT_EQ(ann.last.getInt("timer"), 12);
    ann.command("MD", stakeOn("tails", 10000.0));
    EXPECT_THAT(ann.at(roundSecond(41)), ElementsAre("PMR"));
    house.account("ann").balance = 100;
    EXPECT_THAT(ann.command("MD", stakeOn("heads", 5.0)), ElementsAre("INVALID_BET"));
    EXPECT_THAT(ann.at(roundSecond(42)), ElementsAre("MR"));
    EXPECT_NE(ann.last.getString("handid"), "0");
    EXPECT_THAT(ann.at(roundSecond(49 * 3)), ElementsAre("PMR", "MR", "PMR", "MR"));
    EXPECT_EQ(ann.last.getString("handid"), "0");
    EXPECT_EQ(balance(), 100);
}

TEST_F(TheHouse, HoldsAWinAcrossLeavingAndPaysItOnce) {
    ann.join("Take");
    ann.command("MD", stakeOn("heads", 50.0));
    ann.send({{"type", "leave"}});
    EXPECT_TRUE(ann.at(roundSecond(45)).empty());
    ann.join("Take");
    EXPECT_EQ(ann.last.getString("takebtnflag"), "1");
    EXPECT_EQ(ann.last.getString("nextHandStart"), "4000");
    EXPECT_EQ(balance(), 9950);
    ann.command("REQ_TAKE");
    EXPECT_EQ(ann.last.getDouble("winamt"), 100);
    ann.command("REQ_TAKE");
    EXPECT_EQ(ann.last.getDouble("realchips"), 10050);
}

TEST(HouseWheels, SumARoundsStakesOnEachSpotAcrossItsMessagesAndChargeNoRefusal) {
    House house{1};
    house.addTable("Spun", cardRoulette(), true);
    house.addTable("Timed", singleChanceTimer(), true);
    Visitor ann{house};
    ann.login();
    ann.join("Spun");
    ann.command("MD", stakesOn({{"3", 3000}, {"03", 3000}}));
    EXPECT_EQ(ann.last.getString("handid"), "0");
    EXPECT_EQ(ann.last.getString("realchips"), "10000");

    ann.join("Timed");
    EXPECT_TRUE(ann.command("MD", stakesOn({{"7", 4000}})).empty());
    for (const char* again : {"7", "07", " +7"}) {
        EXPECT_THAT(ann.command("MD", stakesOn({{"8", 10}, {again, 1001}})), ElementsAre("INVALID_BET")) << again;
        EXPECT_EQ(ann.last.getString("realchips"), "6000");
    }
    EXPECT_TRUE(ann.command("MD", stakesOn({{"7", 1000}, {"8", 5000}})).empty());
    EXPECT_THAT(ann.command("MD", stakesOn({{"9", 5}})), ElementsAre("INVALID_BET")) << "above the balance";
    EXPECT_EQ(house.account("ann").inPlay, 10000);
}

TEST(HouseGuests, HaveTheirSecondsToLogInAndWaitOnlySoManyAtOnce) {
    House house{1, {.loginSeconds = 2, .atOnce = 3}};
    house.update(100);  // The clock has run before they come.
    std::deque<Visitor> guests;
    const auto closed = [&](double now) {
        std::vector<bool> closed;
        for (Visitor& guest : guests) closed.push_back((guest.at(now), guest.closed));
        return closed;
    };
    for (int i = 0; i < 4; ++i) guests.emplace_back(house);
    EXPECT_THAT(closed(100), ElementsAre(true, false, false, false)) << "the guest who waited longest made way";
    house.update(101.5);
    EXPECT_EQ(guests[1].login(), 0);
    guests.emplace_back(house);
    EXPECT_THAT(closed(101.5), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(closed(101.99), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(closed(102), ElementsAre(true, false, true, true, false));
    EXPECT_THAT(closed(103.5), ElementsAre(true, false, true, true, true));

    // A guest's frame is a login's size; a player's may be larger.
    const std::string large(House::kMaxGuestFrameBytes, 'x');
    guests.emplace_back(house);
    guests.back().send({{"type", "hello"}, {"padding", large}});
    EXPECT_TRUE(guests.back().closed);
    guests[1].command("getchips", {{"padding", large}});
    EXPECT_FALSE(guests[1].closed);
    EXPECT_EQ(guests[1].last.getDouble("realchips"), House::kStartingBalance);
    // But not past what any table takes.
    guests[1].command("getchips", {{"padding", std::string(House::kMaxPlayerFrameBytes, 'x')}});
    EXPECT_TRUE(guests[1].closed);
}

TEST(HouseGuests, WhoNeverLogInKeepOutNobodyWhoDoes) {
    House house{1};
    // More squatters than the house lets wait, each back as soon as it is closed.
    std::vector<std::unique_ptr<Visitor>> squatters;
    for (int i = 0; i < 40; ++i) squatters.push_back(std::make_unique<Visitor>(house));
    const auto squat = [&] {
        for (auto& squatter : squatters) {
            squatter->at(house.floor().now);
            if (squatter->closed) squatter = std::make_unique<Visitor>(house);
        }
    };
    for (int player = 0; player < 60; ++player) {
        squat();
        // A player logs in as soon as the connection is open.
        Visitor honest(house);
        honest.stream->send(encodeFrame(loginAs(("player" + std::to_string(player)).c_str())));
        squat();
        honest.at(house.floor().now);
        EXPECT_FALSE(honest.closed) << "player " << player;
        EXPECT_EQ(honest.last.findString("type"), "login") << "player " << player;
        house.update(house.floor().now + 0.1);
    }
}

/// Squatters who connect and send a byte, many at once, evict no login on its way, whether it came with its
/// connection or after it, and whether the squatters before it have been served or not.
TEST(HouseGuests, WhoSendAByteEvictNoLoginOnItsWay) {
    const struct {
        const char* shape;
        bool loginWithTheConnection;
        bool squattersServed;  ///< before the player comes
    } cases[] = {
        {"with its connection, among new squatters", true, false},
        {"after its connection, among new squatters", false, false},
        {"with its connection, after squatters served once", true, true},
    };
    for (const auto& c : cases) {
        House house{1};
        std::vector<std::unique_ptr<ByteStream>> squatters;
        const auto squat = [&](int count) {
            for (int i = 0; i < count; ++i) {
                auto [house_end, squatter] = makePipe();
                squatter->send("\x00");
                house.accept(std::move(house_end));
                squatters.push_back(std::move(squatter));
            }
        };
        squat(40);
        if (c.squattersServed) house.update(0.1);
        // All of these come before the house's next update.
        auto [house_end, player] = makePipe();
        const std::string login = encodeFrame(loginAs("ann"));
        if (c.loginWithTheConnection) player->send(login);
        house.accept(std::move(house_end));
        squat(1);
        if (!c.loginWithTheConnection) player->send(login);
        squat(40);
        house.update(0.2);
        FrameReader reader;
        reader.append(player->pollAll().bytes);
        const auto reply = reader.next();
        EXPECT_TRUE(reply && reply->findString("type") == "login") << c.shape;
    }
}

TEST_F(TheHouse, ServesEachPlayerInTurnWhileOneFloods) {
    Visitor bob(house);
    bob.send(loginAs("bob", "pw", 79));
    // Four large messages from ann, each of them more than a turn's share, then a small one from bob.
    const ParamObject large{{"padding", std::string(House::kTurnBytes, 'x')}};
    for (int message = 0; message < 4; ++message) {
        ann.stream->send(encodeFrame({{"type", "command"}, {"cmd", "getchips"}, {"params", large}}));
    }
    bob.stream->send(encodeFrame({{"type", "command"}, {"cmd", "getchips"}, {"params", ParamObject{}}}));
    EXPECT_THAT(bob.at(house.floor().now), ElementsAre("chips"));
    EXPECT_THAT(ann.at(house.floor().now), ElementsAre("chips", "chips"));
    EXPECT_THAT(ann.at(house.floor().now), ElementsAre("chips"));
    EXPECT_THAT(ann.at(house.floor().now), ElementsAre("chips"));
}

/// A player who streams messages that want no reply faster than the house handles them is read no faster than they
/// are handled: the rest waits with the connection, which holds the player back, and the others are served meanwhile.
TEST_F(TheHouse, ReadsAFloodingPlayerNoFurtherAheadThanTwoFramesAndServesTheOthers) {
    Visitor bob(house);
    bob.send(loginAs("bob", "pw", 79));
    std::string flood;
    while (flood.size() < (std::size_t{4} << 20))
        flood += encodeFrame({{"type", "command"}, {"cmd", "HTBT"}, {"params", ParamObject{}}});
    ann.stream->send(flood);
    bob.stream->send(encodeFrame({{"type", "command"}, {"cmd", "getchips"}, {"params", ParamObject{}}}));
    EXPECT_THAT(bob.at(house.floor().now), ElementsAre("chips"));
    EXPECT_GE(ann.stream->unsent(), flood.size() - 2 * (House::kMaxPlayerFrameBytes + 4) - House::kTurnBytes);
    for (int update = 0; update < 1000 && ann.stream->unsent() > 0; ++update) ann.at(house.floor().now);
    EXPECT_EQ(ann.stream->unsent(), 0u);
    // What the house had read ahead takes a turn or so of each update.
    for (std::size_t turn = 0; turn <= 2 * House::kMaxPlayerFrameBytes / House::kTurnBytes; ++turn)
        ann.at(house.floor().now);
    EXPECT_THAT(ann.command("getchips"), ElementsAre("chips"));
}

/// Some 4 KB of room names in every "availRooms".
constexpr std::size_t kNameBytes = 150;
void addLongNamedTables(House& house, std::size_t nameBytes = kNameBytes) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        house.addTable(std::string(nameBytes, letter), {std::make_unique<Coin>()}, true);
}

std::string requests(std::size_t count, const char* cmd = "getrooms") {
    std::string frames;
    for (std::size_t i = 0; i < count; ++i)
        frames += encodeFrame({{"type", "command"}, {"cmd", cmd}, {"params", ParamObject()}});
    return frames;
}

/// Frames in what a stream has been sent, read all at once.
std::size_t framesIn(ByteStream& stream) {
    FrameReader reader;
    reader.append(stream.pollAll().bytes);
    std::size_t frames = 0;
    while (reader.next()) ++frames;
    return frames;
}

/// Whether `name` is logged in on some connection: a second login is refused as one.
bool loggedIn(House& house, const char* name) {
    Visitor other(house);
    other.send(loginAs(name));
    return other.last.findInt("errorCode") == 6;
}

/// A peer who asks and does not read its replies is served until they wait past the mark, and no further until they
/// have gone; past the mark for long, or past the hard limit, it is closed, and its account is free again.
TEST(HouseReplies, WaitingUnsentPastTheMarkHoldTheConnectionBackAndInTimeCloseIt) {
    const struct {
        const char* shape;
        std::size_t nameBytes;
        std::optional<double> readsFrom;  ///< the second from which the peer reads what has come
        double closedAt;                  ///< by then, and not before it less the updates that take it past the mark
    } cases[] = {
        {"never reads", kNameBytes, std::nullopt, House::kHeldSeconds + 2},
        {"reads at last", kNameBytes, House::kHeldSeconds - 1, 1000},
        {"one reply past the hard limit", House::kMaxUnsentBytes / 26 + 1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        House house{1};
        addLongNamedTables(house, c.nameBytes);
        Visitor ann(house);
        ann.login();
        ann.stream->send(requests(2000));
        std::size_t replies = 0;
        for (double now = 0; now <= 4 * House::kHeldSeconds; now += 0.5) {
            if (c.readsFrom && *c.readsFrom <= now) replies += framesIn(*ann.stream);
            house.update(now);
            const bool in = loggedIn(house, "ann");
            if (now < c.closedAt - 2 || now >= c.closedAt) {
                EXPECT_EQ(in, now < c.closedAt) << c.shape << " at " << now;
            }
        }
        replies += framesIn(*ann.stream);
        const std::size_t reply = 26 * c.nameBytes;
        if (c.readsFrom) {
            EXPECT_EQ(replies, 1 + 2000u) << c.shape << ": all of them, once it read";
        } else {
            EXPECT_LE(replies * reply, House::kUnsentMark + 2 * reply) << c.shape << ": no further than the mark";
        }
    }
}

/// The first `bytes` of a frame whose body is `body` bytes long: a header and as much of the body as fits.
std::string startOfFrame(std::size_t body, std::size_t bytes) {
    std::string frame;
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(body >> shift & 0xFF);
    return (frame + std::string(body, ' ')).substr(0, bytes);
}

/// Past a bound of the whole house, the connections that hold most of it are closed until the rest hold no more,
/// while one that holds little of it is served as ever.
TEST(HouseLimits, PastTheWholeHousesBoundCloseThoseThatHoldMost) {
    const struct {
        const char* held;
        HouseLimits limits;
        std::function<void(Visitor& hoarder, std::size_t size)> hold;  ///< `size` from 1 to 4
    } cases[] = {
        // Each asks as much as one turn answers.
        {"replies unsent",
         {.unsentBytes = 30 << 10},
         [](Visitor& hoarder, std::size_t size) { hoarder.stream->send(requests(size + 1)); }},
        {"frames unfinished",
         {.unfinishedBytes = 250 << 10},
         [](Visitor& hoarder, std::size_t size) {
             hoarder.stream->send(startOfFrame(House::kMaxPlayerFrameBytes, (50 + 20 * size) << 10));
         }},
    };
    for (const auto& c : cases) {
        House house{1, {}, c.limits};
        addLongNamedTables(house);
        std::vector<std::unique_ptr<Visitor>> hoarders;
        const std::vector<std::string> names{"h1", "h2", "h3", "h4"};
        for (std::size_t size = 1; size <= names.size(); ++size) {
            hoarders.push_back(std::make_unique<Visitor>(house));
            hoarders.back()->send(loginAs(names[size - 1].c_str()));
            hoarders.back()->stream->pollAll();
        }
        for (std::size_t size = 1; size <= names.size(); ++size) c.hold(*hoarders[size - 1], size);
        // A newcomer whose login comes in two halves, the first of them while the house is past its bound.
        Visitor newcomer(house);
        const std::string login = encodeFrame(loginAs("ann"));
        newcomer.stream->send(login.substr(0, login.size() / 2));
        house.update(0);
        newcomer.stream->send(login.substr(login.size() / 2));
        house.update(0);
        EXPECT_TRUE(loggedIn(house, "ann")) << c.held << ": in at the first try";
        std::vector<bool> in;
        for (const std::string& name : names) in.push_back(loggedIn(house, name.c_str()));
        EXPECT_THAT(in, ElementsAre(true, true, false, false)) << c.held;
    }
}

/// A frame begun has its seconds to come whole, however it trickles in; each frame has them afresh.
TEST(HouseFrames, CloseTheirConnectionWhenOneHasNotComeWholeInItsTime) {
    House house{1};
    Visitor ann(house);
    EXPECT_EQ(ann.login(), 0);
    const std::string frame = requests(1, "getchips");
    const std::string first = frame.substr(0, 3);
    const std::string rest = frame.substr(3);
    // Frames that each come whole just in time, the next begun as the last ends.
    ann.stream->send(first);
    for (int frames = 1; frames <= 3; ++frames) {
        const double now = frames * (House::kFrameSeconds - 0.5);
        ann.at(now - 1);
        ann.stream->send(rest + first);
        EXPECT_THAT(ann.at(now), ElementsAre("chips")) << frames;
    }
    EXPECT_FALSE(ann.closed);
    // And one that trickles in, a byte a second.
    const double began = house.floor().now;
    for (double now = began + 1; now < began + House::kFrameSeconds; now += 1) {
        ann.stream->send(" ");
        ann.at(now);
        EXPECT_FALSE(ann.closed) << now - began;
    }
    ann.at(began + House::kFrameSeconds);
    EXPECT_TRUE(ann.closed);
}

/// Past the players at once, or the accounts, a login is refused with a code that the client shows, and its
/// connection closed; a player who has an account gets in once another has gone.
TEST(HouseLimits, RefuseALoginPastThePlayersAtOnceOrTheAccounts) {
    House house{1, {}, {.players = 2, .accounts = 3}};
    const auto login = [&](Visitor& visitor, const char* name) {
        visitor.send(loginAs(name));
        return std::pair{visitor.last.findInt("errorCode").value_or(0), visitor.closed};
    };
    Visitor a(house);
    auto b = std::make_unique<Visitor>(house);
    Visitor c(house);
    EXPECT_EQ(login(a, "a"), std::pair(0, false));
    EXPECT_EQ(login(*b, "b"), std::pair(0, false));
    EXPECT_EQ(login(c, "c"), std::pair(33, true)) << "two players at once";
    b.reset();
    Visitor again(house);
    EXPECT_EQ(login(again, "c"), std::pair(0, false));
    Visitor d(house);
    EXPECT_EQ(login(d, "d"), std::pair(32, true)) << "three accounts";
    Visitor b2(house);
    EXPECT_EQ(login(b2, "b"), std::pair(33, true));
    EXPECT_THROW(house.account("d"), std::out_of_range);
}

/// Many players who stream requests at once share an update: it handles a bounded amount of them all, each a
/// share of it and at least a message until it is spent, and those passed over come first in the next; a player who
/// asks once is answered as soon.
TEST(HouseTurns, ShareAnUpdateAmongManyFloodersAndAnswerTheOthersInIt) {
    for (const auto& [count, each] : {std::pair<std::size_t, std::size_t>{64, 3000}, {2000, 10}}) {
        House house{1, {}, {.players = count + 1}};
        std::vector<std::unique_ptr<Visitor>> flooders;
        const std::string request = requests(1, "getchips");
        for (std::size_t i = 0; i < count; ++i) {
            flooders.push_back(std::make_unique<Visitor>(house));
            flooders.back()->send(loginAs(("flooder" + std::to_string(i)).c_str()));
        }
        Visitor ann(house);
        ann.login();
        for (auto& flooder : flooders) {
            flooder->stream->pollAll();
            flooder->stream->send(requests(each, "getchips"));
        }
        std::vector<std::size_t> answered(count);
        for (int update = 1; update <= 4; ++update) {
            ann.stream->send(request);
            std::size_t updates = 1;
            std::vector<std::string> told = ann.at(house.floor().now);
            if (told.empty()) {
                ++updates;
                told = ann.at(house.floor().now);
            }
            EXPECT_THAT(told, ElementsAre("chips")) << count << " flooders, update " << update;
            // What the updates handled: the requests and their replies.
            std::size_t handled = 0;
            for (std::size_t i = 0; i < count; ++i) {
                FrameReader reader;
                const std::string replies = flooders[i]->stream->pollAll().bytes;
                reader.append(replies);
                while (reader.next()) {
                    handled += request.size() + reader.lastFrameBytes();
                    ++answered[i];
                }
            }
            EXPECT_LE(handled, updates * (House::kUpdateBytes + 256)) << count << " flooders, update " << update;
            if (update % 2 == 0) {
                EXPECT_EQ(std::ranges::count(answered, 0), 0) << count << " flooders: everyone in two updates";
                std::ranges::fill(answered, 0);
            }
        }
    }
}

/// A player on a real socket, which reads only when asked to.
class SocketPeer {
public:
    explicit SocketPeer(int port) {
        const int smallest = 4096;
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
        fcntl(socket_, F_SETFL, O_NONBLOCK);
    }
    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;
    ~SocketPeer() { close(socket_); }

    /// What the system took of it.
    std::size_t send(std::string_view bytes) {
        const auto sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }
    /// What has come, which may be nothing; none once the connection is closed.
    std::optional<std::string> read() {
        std::array<char, 1 << 16> buffer;
        const auto count = recv(socket_, buffer.data(), buffer.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return "";
        if (count <= 0) return std::nullopt;
        return std::string(buffer.data(), static_cast<std::size_t>(count));
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

/// On a socket, what waits is what the system has not taken: the house holds the peer back, serves the others, and
/// closes it once it has stayed past the mark.
TEST(HouseOnASocket, HoldsBackAPlayerWhoAsksAndNeverReadsThenClosesItAndServesTheOthers) {
    House house{1};
    addLongNamedTables(house);
    SocketNetwork sockets;
    const auto listener = sockets.listen(0);
    double now = 0;
    const auto run = [&] {
        while (auto stream = listener->accept()) house.accept(std::move(stream));
        house.update(now += 0.01);
    };

    SocketPeer peer(listener->port());
    constexpr std::size_t kRequests = 400000;  // far more than the system's buffers take
    const std::string outgoing = encodeFrame(loginAs("ann")) + requests(kRequests);
    std::size_t sent = 0;
    while (now < House::kHeldSeconds + 1) {
        sent += peer.send(std::string_view(outgoing).substr(sent));
        run();
    }
    EXPECT_LT(sent, outgoing.size()) << "held back";
    std::size_t received = 0;
    std::optional<std::string> bytes;
    ASSERT_TRUE(eventually([&] {
        run();
        bytes = peer.read();
        received += bytes ? bytes->size() : 0;
        return !bytes;
    }));
    EXPECT_LT(received, kRequests * 26 * kNameBytes) << "closed before all its replies went";

    Visitor ann(house);
    EXPECT_EQ(ann.login(), 0);
    ann.command("getrooms");
    EXPECT_EQ(split(ann.last.getString("listrooms"), '`').size(), 26u);
}

TEST(HouseRoulette, TheNeighboursTablesAnnounceAndSettleAtTheirSeconds) {
    for (const auto& [plan, early, settled] :
         {std::tuple{&neighboursMiniTimer, 37, 38}, std::tuple{&neighboursTimer, 52, 53}}) {
        House house{1};
        house.addTable("Timed", plan(), true);
        Visitor ann{house};
        ann.login();
        ann.join("Timed");
        EXPECT_TRUE(ann.at(roundSecond(early - 0.01)).empty()) << early;
        EXPECT_THAT(ann.at(roundSecond(early)), ElementsAre("PMR"));
        EXPECT_TRUE(ann.at(roundSecond(settled - 0.01)).empty()) << settled;
        EXPECT_THAT(ann.at(roundSecond(settled)), ElementsAre("MR"));
    }
}

}  // namespace
}  // namespace casino::house
