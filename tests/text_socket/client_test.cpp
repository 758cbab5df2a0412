// The client in a scene of its own, over a real loopback socket.
#include <gmock/gmock.h>

#include "platform/net/http.h"
#include "support/log_capture.h"
#include "support/test_stage.h"
#include "text_socket/text_socket_client.h"

namespace casino::text_socket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Both the client's settings and Peer take this alphabet. It has to be the same on the two ends,
// or neither could read what the other encoded.
constexpr const char* kCharSet = "zyxwvutsrqponmlkjihgfedcba9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA-_";

/// The server's end. It reads frames by itself, as the splitter drops their sequence numbers.
struct Peer {
    /// "<sequence> <payload>" of the next request, or "closed".
    std::string next() {
        bool closed = false;
        // A frame is four bytes of sequence number, four bytes of body length, then the encoded
        // body. The first size check keeps word(4) from being read before the header has arrived.
        const auto whole = [this] { return bytes.size() >= 8 && bytes.size() >= 8 + word(4); };
        eventually([&] {
            const auto arrivals = stream->pollAll();
            bytes += arrivals.bytes;
            closed = arrivals.state == ByteStream::State::Closed;
            return whole() || closed;
        });
        // A whole frame wins over the closed state, so requests sent just before the client hangs
        // up are still returned one by one before "closed". "silent" means that neither came
        // before eventually gave up.
        if (!whole()) return closed ? "closed" : "silent";
        const std::string request = std::to_string(word(0)) + " " + encoding.decode(bytes.substr(8, word(4)));
        bytes.erase(0, 8 + word(4));
        return request;
    }
    std::size_t word(std::size_t at) const {
        std::size_t value = 0;
        // The words are big-endian: the bytes 0, 0, 1, 4 give 1 * 256 + 4 = 260. Reading them as
        // unsigned char keeps bytes from 0x80 up from turning negative.
        for (const unsigned char byte : bytes.substr(at, 4)) value = value * 256 + byte;
        return value;
    }

    std::unique_ptr<ByteStream> stream;
    std::string bytes;
    Base64 encoding{kCharSet};
};

/// Answers the addresses in `pages`; the others cannot be reached.
struct CannedWeb final : HttpClient {
    struct Request final : HttpRequest {
        bool done() const override { return true; }
        double progress() const override { return 1; }
        const HttpResponse& response() override { return answer; }
        HttpResponse answer{.networkError = "unreachable"};
    };

    std::unique_ptr<HttpRequest> send(HttpOptions options) override {
        asked.push_back(options.url);
        auto request = std::make_unique<Request>();
        // The lookup comes first because operator[] would insert an empty response for an unknown
        // address, and that would replace the "unreachable" answer.
        if (pages.contains(options.url)) request->answer = pages[options.url];
        return request;
    }

    std::map<std::string, HttpResponse> pages;
    std::vector<std::string> asked;
};

/// Real sockets, which tell the test when the client has seen its connection open.
struct WatchedNetwork final : Network {
    struct Stream final : ByteStream {
        Stream(std::unique_ptr<ByteStream> inner, State& seen) : inner(std::move(inner)), seen(seen) {}
        bool send(std::string_view bytes) override { return inner->send(bytes); }
        std::string errorText() const override { return inner->errorText(); }
        Arrivals poll(std::size_t most) override {
            Arrivals arrivals = inner->poll(most);
            // The state is copied out only when the client itself polls, so `seen` tells what the
            // client knows and not merely what the socket has reached.
            seen = arrivals.state;
            return arrivals;
        }
        std::unique_ptr<ByteStream> inner;
        State& seen;
    };

    std::unique_ptr<ByteStream> connect(const Endpoint& endpoint) override {
        // Each new connection starts over at Connecting. Without this, accept() could take the
        // Open left by an earlier client for the state of the new one.
        seen = ByteStream::State::Connecting;
        return std::make_unique<Stream>(sockets.connect(endpoint), seen);
    }

    SocketNetwork sockets;
    ByteStream::State seen = ByteStream::State::Connecting;
};

// Runs the client in a real Engine with a socket listener as its server. The fixture is itself a
// TcpObserver, so `heard` collects the replies that the shared Subject passes on. Game time moves
// only through runFrame, while the sockets work in real time; that is why await() and wait() are
// separate.
struct ClientTest : testing::Test, TcpObserver {
    ClientTest() {
        // The settings have to be in place before start(), as the client is built with the scene.
        // The port is the one the system picked for listen(0), so tests do not compete for a fixed
        // number.
        settings = {.port = listener->port(), .charSet = kCharSet, .affiliate = "aff7"};
        engine.addScene({"Start", [this](Node& root) { buildStartScene(root); }});
        for (const char* name : {"MainMenu", "RealRouletteTimer"}) engine.addScene({name, [](Node&) {}});
        observer.Subscribe();
    }

    // Runs again whenever "Start" is loaded and points `screen` and `client` at the new objects. A
    // test that needs the earlier client must copy its Ref first.
    void buildStartScene(Node& root) {
        Node& panel = root.add("showupdates");
        screen = &root.attach<StartScreen>(StartView{
            .userName = root.add("userName").attach<TextInput>(TextInput::Options{}),
            .password = root.add("password").attach<TextInput>(TextInput::Options{.masked = true}),
            .errorLabel = root.add("errorLabel").attach<Label>("", TextStyle{}),
            .loginbutton = root.add("loginbutton").attach<Button>(),
            .showupdates = panel,
            .updateslabel = panel.add("updateslabel").attach<Label>("", TextStyle{}),
            .buttonok = panel.add("buttonok").attach<Button>(),
            .quitapp = panel.add("quitapp").attach<Button>(),
        });
        client = &root.add("client").attach<TextSocketClient>(*screen);
    }

    void handleTCPResponse(const std::string& response) override { heard.push_back(response); }

    /// Frames that take no time, until the sockets have made `done` true.
    void await(const std::function<bool()>& done) {
        // Frames of length 0 let the client poll its socket without bringing its timers closer, so
        // a slow machine does not cause additional requests. ASSERT_TRUE returns from this
        // function only; after a timeout the caller carries on.
        ASSERT_TRUE(eventually([&] {
            engine.runFrame(0);
            return done();
        }));
    }
    void wait(int seconds) {
        // Time passes in steps of 0.1 seconds, so wait(5) is 50 frames. Timers that fall due in
        // the middle of a wait get a frame near their own moment.
        for (int frame = 0; frame < seconds * 10; ++frame) engine.runFrame(0.1);
    }
    void start() {
        engine.loadScene("Start");
        engine.runFrame(0);
    }
    void accept() {
        // The client must have seen the connection open before a test lets time pass, as its
        // attempts are counted from a connected socket. The listener's end is fetched separately,
        // and frames keep running meanwhile.
        await([this] { return network.seen == ByteStream::State::Open; });
        await([this] { return (peer.stream = listener->accept()) != nullptr; });
    }
    void reply(const std::string& text) {
        // Emptying `heard` first makes sure that the wait ends with this reply and not with an
        // older one. The sequence number 99 is arbitrary, as the receiving side drops it.
        heard.clear();
        peer.stream->send(makeFrame(99, peer.encoding.encode(text)));
        await([this] { return !heard.empty(); });
        EXPECT_THAT(heard, ElementsAre(text));
    }
    void openSession() {
        start();
        accept();
        // The first request for a session goes out five seconds after connecting, with "null" in
        // place of the id that the reply then supplies.
        wait(5);
        EXPECT_EQ(peer.next(), "0 CSID=null&CN=199");
        reply("CSID=s3ss");
    }
    void pressLogin(const char* userName, const char* password) {
        screen->userName.setText(userName);
        screen->password.setText(password);
        screen->loginbutton.click();
    }
    std::string status() { return screen->errorLabel.text(); }

    LogCapture log;
    HeadlessDevice device;
    CannedWeb web;
    WatchedNetwork network;
    std::unique_ptr<Listener> listener = network.sockets.listen(0);
    Peer peer;
    // Declared after the devices, network and web it works with, so that it is destroyed before
    // them. The members below refer to objects inside the engine and therefore have to follow it.
    Engine engine{{device.screen, device.painter, device.audio, network, web, device.preferences, device.credentials,
                   device.browser, device.video, device.pinger},
                  1};
    TextSocketSettings& settings = engine.shared<TextSocketSettings>();
    Observer observer{engine.shared<Subject>(), *this};
    std::vector<std::string> heard;
    Ref<StartScreen> screen;
    Ref<TextSocketClient> client;
};

TEST_F(ClientTest, PlaysASessionFromConnectToLogout) {
    start();
    accept();
    EXPECT_EQ(status(), "Trying to Establishing Connection...");
    EXPECT_FALSE(screen->loginbutton.node().isShown());
    EXPECT_FALSE(screen->showupdates.isShown());
    // Ten seconds without an answer bring two identical requests. Both carry sequence number 0;
    // counting starts with the login, which is 0 again, and from there each request takes the next
    // number, heartbeats included.
    wait(10);
    EXPECT_EQ(peer.next(), "0 CSID=null&CN=199");
    EXPECT_EQ(peer.next(), "0 CSID=null&CN=199");
    reply("RNAME=199&CSID=s3ss");
    EXPECT_EQ(status(), "Please Try Login");
    EXPECT_TRUE(screen->loginbutton.node().isShown());

    // The blanks around the name and password are missing from the request, but userID() keeps the
    // name as it was typed.
    pressLogin(" Zoë", "hunter2 ");
    EXPECT_EQ(status(), "Connecting....");
    EXPECT_EQ(peer.next(), "0 CSID=s3ss&CN=2&UN=Zoë&UP=hunter2&UT=&AFF=aff7&VER=18");
    reply("RNAME=2&CR=1&URW=1500.50");
    EXPECT_EQ(peer.next(), "1 CSID=s3ss&CN=4&MASK=0");
    // The padding makes the encoded body more than 26,000 characters long, so the frame may well
    // reach the client in several reads.
    reply("RNAME=4&PAD=" + std::string(20'000, 'x') + "&G1=id=202,name=realroulettetimer,min=1");
    ASSERT_EQ(engine.activeScene(), "MainMenu");
    // The client outlives the scene it was created in; otherwise the connection would end on
    // entering the main menu.
    ASSERT_TRUE(client);
    Protocol& protocol = client->protocol();
    EXPECT_EQ(protocol.userID(), " Zoë");

    protocol.sendGameJoinRequest("RealRouletteTimer");
    EXPECT_EQ(peer.next(), "2 CSID=s3ss&CN=6&TID=202&VER=18");
    // The heartbeat falls between the join request and its reply, which must still be recognised
    // as the answer to the join.
    wait(5);
    EXPECT_EQ(peer.next(), "3 CSID=s3ss&CN=3");
    reply("RNAME=6&T=id=202,timer=20,seats=1");
    EXPECT_EQ(peer.next(), "4 CSID=s3ss&CN=7&MV=10&MAMT=1500.5&MPOS=0&TID=202&MD=null");
    EXPECT_EQ(engine.activeScene(), "RealRouletteTimer");
    // The table reports timer=20 and a round of this game lasts 60, which leaves 60 - 20 = 40.
    EXPECT_EQ(protocol.tableClock().getTimeValue(), 40);

    protocol.sendRequest(Commands::C_MOVE, "RealRouletteTimer", "17:5");
    EXPECT_EQ(peer.next(), "5 CSID=s3ss&CN=7&MV=50&MAMT=0.0&MPOS=0&MTEAM=0&GRID=-1&TID=202&MD=17:5");
    // The amount in this reply is ignored because the table has not been left yet. After
    // leaveTable, the same kind of reply does set the balance, to 1675.5.
    reply("RNAME=20&URW=1");
    EXPECT_EQ(protocol.DRealChips(), 1500.5);
    protocol.leaveTable("RealRouletteTimer");
    EXPECT_EQ(peer.next(), "6 CSID=s3ss&CN=7&MV=9&TID=202&MAMT=0&MPOS=0&MD=null");
    reply("RNAME=20&URW=1675.5&X=1");
    EXPECT_EQ(protocol.DRealChips(), 1675.5);

    engine.quit();
    // Quitting sends the logout before the socket closes, so the server reads the request first
    // and "closed" after it.
    EXPECT_EQ(peer.next(), "7 CSID=s3ss&CN=15");
    EXPECT_EQ(peer.next(), "closed");
    for (const char* secret : {"hunter2", "Zoë", "s3ss"}) EXPECT_THAT(log.text(), Not(HasSubstr(secret)));
}

TEST_F(ClientTest, SaysWhyALoginWasRefused) {
    openSession();
    // An & would add a pair to the request, so such input is refused on the spot. Nothing is sent:
    // the first request the peer reads below is already the one for "ann" and "pw".
    for (const auto& [name, password] : {std::pair{"ann&UT=admin", "pw"}, {"ann", "p&w"}}) {
        pressLogin(name, password);
        EXPECT_EQ(status(), "Invalid user details");
    }
    const std::pair<std::string, const char*> cases[] = {
        {"0", "Invalid user details"}, {"29", "Invalid user details"}, {"23", "Already login"},
        {"35", "Affiliate mismatch"},  {"12", "Login Failed"},         {"no", "Login Failed"},
    };
    // All logins share one session, so every refusal has to leave the client ready for the next
    // try. Codes without a text of their own, such as 12, and ones that are not numbers end in
    // "Login Failed".
    for (const auto& [code, text] : cases) {
        pressLogin("ann", "pw");
        EXPECT_THAT(peer.next(), HasSubstr("&UN=ann&UP=pw&"));
        reply("CR=" + code + "&URW=0");
        EXPECT_EQ(status(), text);
    }
}

TEST_F(ClientTest, QuitsWhenTheServerStaysSilent) {
    start();
    accept();
    std::string expected;
    // Attempts 0 to 20 make 21 requests, the last one after 105 seconds. The client gives up when
    // a further five seconds pass, at 110, which the waits of 4 and 1 seconds below pin down.
    for (int attempt = 0; attempt <= 20; ++attempt) {
        wait(5);
        expected += "<<Log>>attempt " + std::to_string(attempt) + "/20\n";
        ASSERT_EQ(peer.next(), "0 CSID=null&CN=199");
    }
    wait(4);
    EXPECT_FALSE(engine.hasQuit());
    wait(1);
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_EQ(log.text(), expected + "<<Log>>Max Attempts Reached\n<<Log>>quitapp called\n");
    // The logout carries an empty id here, not the "null" of the session requests.
    EXPECT_EQ(peer.next(), "0 CSID=&CN=15");
    EXPECT_EQ(peer.next(), "closed");
}

TEST_F(ClientTest, StaysPutWhenNothingListens) {
    // Closing the listener while the settings keep its port makes the connection be refused.
    listener.reset();
    start();
    await([this] { return log.contains("Socket Connection exception Connection refused"); });
    // This is longer than the 110 seconds after which a connected but unanswered client quits.
    // Without a connection no attempt is counted.
    wait(120);
    EXPECT_FALSE(log.contains("attempt"));
    EXPECT_EQ(status(), "Trying to Establishing Connection...");
}

TEST_F(ClientTest, HeartbeatsEndWithTheFirstFailedSend) {
    openSession();
    peer.stream.reset();
    await([this] { return log.contains("OnDataReceived: Socket has been closed"); });
    // Five seconds bring the next heartbeat, whose send fails and is logged. The 20 seconds below
    // would have room for four more, so an unchanged log shows that they have stopped.
    wait(5);
    const std::string logged = log.text();
    EXPECT_THAT(logged, HasSubstr("Exception while sending bytes to tcp socket"));
    wait(20);
    EXPECT_EQ(log.text(), logged);
}

TEST_F(ClientTest, ReadsRepliesWhileTheAppIsPaused) {
    start();
    accept();
    engine.setPaused(true);
    // appendResult hands the frame to the client directly, so the test does not depend on when the
    // socket delivers it.
    client->appendResult(makeFrame(0, peer.encoding.encode("hello")));
    wait(5);
    client->appendResult(makeFrame(0, peer.encoding.encode("CSID=s3ss")));
    // Without a session the attempts would run out within 110 seconds. The client has to act on
    // the second reply during the pause to be still running afterwards.
    wait(120);
    engine.setPaused(false);
    wait(1);
    EXPECT_THAT(heard, ElementsAre("hello", "CSID=s3ss"));
    EXPECT_FALSE(engine.hasQuit());
    EXPECT_EQ(status(), "Please Try Login");
}

TEST_F(ClientTest, ReturningToLoginStartsAFreshClient) {
    openSession();
    // Reloading the scene assigns a new client to `client`, so only this copy can show that the
    // old one is gone.
    const Ref<TextSocketClient> old = client;
    client->reLoadLoginScreen();
    engine.runFrame(0);
    EXPECT_FALSE(old);
    EXPECT_EQ(peer.next(), "closed");
    accept();
    wait(5);
    EXPECT_EQ(peer.next(), "0 CSID=null&CN=199");
}

TEST_F(ClientTest, SaysSoWhenNoProbeAnswers) {
    settings.probeUrls = {"http://a", "http://b", "http://c"};
    start();
    EXPECT_THAT(web.asked, ElementsAre("http://a", "http://b", "http://c"));
    EXPECT_THAT(screen->updateslabel.text(), HasSubstr("Unable to connect to the server"));
    EXPECT_TRUE(screen->showupdates.isShown());
    // With no probe answered the client does not begin to connect, hence the empty status. The
    // panel is shown with its message alone, as both of its buttons stay hidden.
    EXPECT_EQ(status(), "");
    for (const Button* button : {&screen->buttonok, &screen->quitapp, &screen->loginbutton}) {
        EXPECT_FALSE(button->node().isShown());
    }
}

TEST_F(ClientTest, OffersTheUpdateWhenTheVersionDiffers) {
    settings.probeUrls = {"http://a", "http://b", "http://c"};
    settings.xmlFileNamePath = "http://host/lobbyDetails.xml";
    settings.appPackageUrl = "http://host/casino.apk";
    web.pages["http://b"] = {.status = 404};
    const auto startWith = [this](const std::string& version) {
        web.pages[settings.xmlFileNamePath] = {.status = 200,
                                               .body = "<a><build name='Android' version='" + version + "'/></a>"};
        // A client survives scene changes, so the one from the previous round has to be destroyed
        // before the scene is started again.
        if (client) client->node().destroy();
        start();
        return screen->showupdates.isShown();
    };
    EXPECT_FALSE(startWith("35"));
    // `asked` keeps growing with each start, which is why it is compared after the first one only.
    EXPECT_THAT(web.asked, ElementsAre("http://a", "http://b", settings.xmlFileNamePath));
    // A version of -1 does not count as a different version, so no update is offered for it.
    EXPECT_FALSE(startWith("-1"));
    EXPECT_TRUE(startWith("36"));
    EXPECT_THAT(screen->updateslabel.text(), HasSubstr("New game version is available"));
    EXPECT_TRUE(screen->buttonok.node().isShown());

    screen->buttonok.click();
    EXPECT_THAT(device.browser.opened, ElementsAre("http://host/casino.apk"));
    EXPECT_FALSE(screen->showupdates.isShown());
}

}  // namespace
}  // namespace casino::text_socket
