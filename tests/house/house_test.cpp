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

TEST(HouseOnASocket, DropsAPlayerWhoAsksAndNeverReadsAndServesTheOthers) {
    House house{1};
    // Some 4 KB of room names in every "availRooms".
    constexpr std::size_t kNameBytes = 150;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        house.addTable(std::string(kNameBytes, letter), {std::make_unique<Coin>()}, true);
    SocketNetwork sockets;
    const auto listener = sockets.listen(0);
    double now = 0;
    const auto run = [&] {
        while (auto stream = listener->accept()) house.accept(std::move(stream));
        house.update(now += 0.001);
    };

    SocketPeer peer(listener->port());
    const std::size_t requests = 8 * House::kMaxUnsentBytes / (26 * kNameBytes);
    std::string outgoing = encodeFrame(loginAs("ann"));
    for (std::size_t i = 0; i < requests; ++i)
        outgoing += encodeFrame({{"type", "command"}, {"cmd", "getrooms"}, {"params", ParamObject()}});
    for (std::size_t sent = 0; sent < outgoing.size(); run())
        sent += peer.send(std::string_view(outgoing).substr(sent));

    std::size_t received = 0;
    std::optional<std::string> bytes;
    ASSERT_TRUE(eventually([&] {
        run();
        bytes = peer.read();
        received += bytes ? bytes->size() : 0;
        return !bytes || received >= requests * 26 * kNameBytes;
    }));
    EXPECT_FALSE(bytes) << "all " << received << " bytes of replies came";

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
