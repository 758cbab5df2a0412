/*
 * Checks the network layer from JSON parameters and frames up to whole connections, along with
 * HTTP, XML and the preference store. The client tests feed bytes to a GameServerClient and read
 * back a list of event names: PipeNetwork does so in memory, under the test's full control, while
 * SocketNetwork goes over TCP on the loopback address. Events arrive while DispatchEvents runs, so
 * a test has to call it, directly or through Client::awaitEvents, before it looks at the list.
 * Where sockets take part, the tests wait with eventually instead of expecting a result at once.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/core/files.h"
#include "platform/net/game_server_client.h"
#include "platform/net/xml.h"
#include "support/serving.h"
#include "support/stopwatch.h"
#include "support/temp_folder.h"
#include "support/test_stage.h"

namespace casino {
namespace {

using testing::ElementsAre;

// Puts the four-byte length, high byte first, before the JSON. The upper two bytes are fixed at
// zero, so the text must be shorter than 65,536 bytes; 300 bytes give 0, 0, 1, 44.
std::string frameOf(const std::string& json) {
    return std::string{0, 0, static_cast<char>(json.size() >> 8), static_cast<char>(json.size())} + json;
}

struct Client {
    explicit Client(Network& network) : client(network, clock) {}

    // The order of the members matters: the client is built with the clock, and the handles,
    // declared last, go first, while the list their callbacks write to still exists. The callbacks
    // hold this, so a Client must stay where it was made.
    Clock clock;
    GameServerClient client;
    std::vector<std::string> events;
    Handle connection =
        client.connection.connect([this](bool ok) { events.emplace_back(ok ? "connected" : "failed"); });
    Handle lost = client.connectionLost.connect([this] { events.emplace_back("lost"); });
    Handle replies =
        client.commandResponse.connect([this](const CommandResponse& reply) { events.push_back(reply.cmd); });

    // Counts all events since the start, not new ones: after "connected", one more reply needs a
    // count of 2. Dispatching again on each try is what lets the events come in.
    bool awaitEvents(std::size_t count) {
        return eventually([&] {
            client.DispatchEvents();
            return events.size() >= count;
        });
    }
};

// Hands the client one end of a pipe and keeps the other as server, for the test to write to,
// inspect or close. A second connect would replace the first server end.
struct PipeNetwork : Network {
    std::unique_ptr<ByteStream> connect(const Endpoint&) override {
        auto ends = makePipe();
        server = std::move(ends.second);
        return std::move(ends.first);
    }
    std::unique_ptr<ByteStream> server;
};

TEST(Params, KeepTheirOrderAndTheirTypes) {
    const std::string json = R"({"z":20,"a":20.0,"m":"20","big":5000000000,"list":[{"x":true},null]})";
    const ParamObject params = parseJson(json)->object();
    EXPECT_EQ(toJson(params), json);
    // A number keeps the type it was written in: 20.0 is a double, while the 20 of z is an integer
    // and is refused as a double. 5000000000 is beyond 32 bits, so getLong takes it and getInt
    // throws. A find on the wrong type comes back without a value instead of throwing.
    EXPECT_EQ(params.getDouble("a"), 20);
    EXPECT_EQ(params.getLong("big"), 5000000000);
    EXPECT_THROW(params.getDouble("z"), ParamError);
    EXPECT_THROW(params.getInt("big"), ParamError);
    EXPECT_FALSE(params.findInt("m"));
}

TEST(Params, TakeAKeyAgainInAnotherObjectAndEvery64BitInteger) {
    const auto params =
        parseJson(R"({"a":{"a":-9223372036854775808},"b":[{"a":9223372036854775807},{"a":1e19}],"c":"\u0000"})");
    ASSERT_TRUE(params);
    // A repeated key is an error within one object only, so the inner a may stand inside the outer
    // one. The integers are the two ends of the 64-bit range; 1e19 lies beyond them and, written
    // with an exponent, is read as a double.
    EXPECT_EQ(params->object().getObject("a").getLong("a"), INT64_MIN);
    EXPECT_EQ(params->object().getArray("b")[0].object().getLong("a"), INT64_MAX);
    EXPECT_EQ(params->object().getArray("b")[1].object().getDouble("a"), 1e19);
    EXPECT_EQ(params->object().getString("c"), std::string(1, '\0'));
}

TEST(Params, AnObjectOfManyKeysTakesNoLongerThanManySmallObjects) {
    // The same keys in one object, and in objects of 100: a search for a repeated key among all the keys before
    // would take a thousand times longer in the first.
    constexpr int kKeys = 100'000;
    std::string one = "{";
    std::string many = "[{";
    for (int i = 0; i < kKeys; ++i) {
        const std::string entry = "\"k" + std::to_string(i) + "\":0";
        one += (i ? "," : "") + entry;
        // Every hundredth key closes an object and opens the next: k0 gets nothing before it, k1 a
        // comma, k100 "},{". That makes 1,000 objects of 100 keys.
        many += (i % 100 == 0 ? (i ? "},{" : "") : ",") + entry;
    }
    one += "}";
    many += "}]";
    const auto fastest = [](const std::string& text) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            best = std::min(best, millisecondsOf([&] { EXPECT_TRUE(parseJson(text)); }));
        }
        return best;
    };
    EXPECT_LT(fastest(one), 5 * fastest(many) + 10);
}

TEST(GameServerClient, ABadFrameEndsTheConnectionAfterTheRepliesBeforeIt) {
    const std::string reply = frameOf(R"({"type":"response","cmd":"chips"})");
    // The entries break different rules. The bare header announces 0x100001 bytes, one over the
    // limit, and is built with its length because it holds NULs. The 32 arrays inside an object
    // make 33 levels, one too deep. The two large integers lie just outside what 64 bits hold, and
    // the last two repeat a key, once in a nested object and once with another key between.
    const std::string badFrames[] = {
        frameOf("{\"type\":"),
        frameOf("[1]"),
        frameOf(""),
        frameOf("{\"a\":\"\xFF\"}"),
        std::string("\0\x10\0\1", 4),
        frameOf("{\"a\":" + std::string(32, '[') + std::string(32, ']') + "}"),
        frameOf(std::string("{\"a\":1}\0{", 9)),
        frameOf(R"({"a":18446744073709551616})"),
        frameOf(R"({"a":-9223372036854775809})"),
        frameOf(R"({"a":1,"b":{"c":1,"c":2}})"),
        frameOf(R"({"a":1,"b":2,"a":1})"),
    };
    for (const std::string& bad : badFrames) {
        PipeNetwork network;
        Client c(network);
        c.client.connect({});
        // One byte at a time, so that a frame has to be put together over many dispatches. The
        // reply after the bad frame must not show: "chips" is expected once.
        for (const char byte : reply + bad + reply) {
            network.server->send({&byte, 1});
            c.client.DispatchEvents();
        }
        EXPECT_THAT(c.events, ElementsAre("connected", "chips", "lost")) << bad;
    }
}

TEST(GameServerClient, TakesFramesRightAtTheLimits) {
    // The object, its params and 30 arrays are 32 levels, the most that is taken; one more is
    // refused in the test above.
    const std::string deepest =
        R"({"type":"response","cmd":"deep","params":{"a":)" + std::string(30, '[') + std::string(30, ']') + "}}";
    const std::string head = R"({"type":"response","cmd":"large","params":{"s":")";
    const std::string largest = head + std::string(kMaxFrameBytes - head.size() - 3, 'x') + "\"}}";
    ASSERT_EQ(largest.size(), kMaxFrameBytes);
    PipeNetwork network;
    Client c(network);
    c.client.connect({});
    c.client.DispatchEvents();
    // frameOf writes only two length bytes, so this header is set out by hand: 0x100000, or
    // 1,048,576 bytes.
    network.server->send(frameOf(deepest) + std::string{0, 0x10, 0, 0} + largest);
    c.client.DispatchEvents();
    EXPECT_THAT(c.events, ElementsAre("connected", "deep", "large"));
    EXPECT_TRUE(c.client.isConnected());
}

/// A server that sends far faster than the client reads waits for it: the client takes no more than two of the
/// longest frames ahead of what it has handled, and the rest stays with the connection.
TEST(GameServerClient, ReadsNoFurtherAheadThanTwoFramesAndMissesNothing) {
    PipeNetwork network;
    Client c(network);
    c.client.connect({});
    c.client.DispatchEvents();
    const std::string reply =
        frameOf(R"({"type":"response","cmd":"chips","params":{"s":")" + std::string(1000, 'x') + "\"}}");
    constexpr std::size_t kReplies = 3000;
    std::string flood;
    for (std::size_t i = 0; i < kReplies; ++i) flood += reply;
    network.server->send(flood);
    c.client.DispatchEvents();
    // A reply takes 1,055 bytes with its header, and 3,000 of them 3,165,000. Two of the longest
    // frames with their headers are 2,097,160 bytes, so at least 1,067,840 must still be waiting
    // after one dispatch.
    EXPECT_GE(network.server->unsent(), flood.size() - 2 * (kMaxFrameBytes + 4));
    ASSERT_TRUE(c.awaitEvents(kReplies + 1));
    EXPECT_EQ(network.server->unsent(), 0u);
    EXPECT_TRUE(c.client.isConnected());
}

/// A flood is handed on a share at a time, by count or by bytes, in order, and the end of the stream comes after
/// the last of it.
TEST(GameServerClient, HandsOnABoundedShareOfAFloodInEachDispatchInOrder) {
    struct Flood {
        std::size_t frames;
        std::size_t padding;
        std::size_t firstShare;
    };
    const Flood floods[] = {
        {1000, 0, GameServerClient::kMostMessagesADispatch},
        {10, std::size_t{100} << 10, 3},  // 256 KiB reached with the third
    };
    for (const Flood& flood : floods) {
        PipeNetwork network;
        Client c(network);
        c.client.connect({});
        c.client.DispatchEvents();
        std::vector<std::string> expected{"connected"};
        std::string bytes;
        for (std::size_t i = 0; i < flood.frames; ++i) {
            expected.push_back(std::to_string(i));
            bytes += encodeFrame({{"type", "response"},
                                  {"cmd", expected.back()},
                                  {"params", ParamObject{{"s", std::string(flood.padding, 'x')}}}});
        }
        expected.emplace_back("lost");
        network.server->send(bytes);
        // The stream has already ended before the client reads a frame of the flood, so "lost"
        // must wait behind all the frames still to be handed on.
        network.server.reset();
        c.client.DispatchEvents();
        EXPECT_EQ(c.events.size(), 1 + flood.firstShare) << flood.frames;
        ASSERT_TRUE(c.awaitEvents(expected.size()));
        EXPECT_EQ(c.events, expected);
    }
}

/// The socket thread reads only a little ahead of a stream's reader: a peer who sends more waits in the system's
/// buffers, not in ours, and nothing is lost or cut off.
TEST(SocketNetwork, ReadsALittleAheadOfTheReaderAndHoldsThePeerBack) {
    SocketNetwork network;
    const auto listener = network.listen(0);
    const auto peer = network.connect({"127.0.0.1", listener->port()});
    std::unique_ptr<ByteStream> server;
    ASSERT_TRUE(eventually([&] { return (server = listener->accept()) != nullptr; }));
    std::string sent;
    for (int block = 0; sent.size() < (std::size_t{32} << 20); ++block)
        sent += std::string(1 << 16, char('a' + block % 26));
    peer->send(sent);
    // Until the peer's bytes stop going out: the system's buffers are full.
    std::size_t unsent = sent.size();
    // Any change in the unsent count starts the wait over, so the loop ends after about 300 ms of
    // standing still. std::exchange hands back the old count while it stores the new one.
    for (int still = 0; still < 30; ++still) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (peer->unsent() != std::exchange(unsent, peer->unsent())) still = 0;
    }
    EXPECT_GT(unsent, sent.size() - (std::size_t{12} << 20)) << "the system's buffers and a little more";
    std::string received;
    ASSERT_TRUE(eventually([&] {
        const auto [bytes, state] = server->poll(std::size_t{1} << 16);
        EXPECT_LE(bytes.size(), std::size_t{1} << 16);
        EXPECT_EQ(state, ByteStream::State::Open);
        received += bytes;
        return received.size() >= sent.size();
    }));
    // A plain comparison, since EXPECT_EQ would print both 32 MiB strings when they differ.
    EXPECT_TRUE(received == sent);
}

/// A server that never reads: what the client sends waits up to its stream's bound, and the first send past it loses
/// the connection, once. Nothing more is taken, and what waited is let go.
TEST(GameServerClient, LosesTheConnectionOnceWhenItsSendsCannotLeave) {
    constexpr std::size_t kBound = std::size_t{256} << 10;
    SocketNetwork network("", {.eachStream = kBound});
    const auto listener = network.listen(0);
    Client c(network);
    c.client.connect({"127.0.0.1", listener->port()});
    std::unique_ptr<ByteStream> server;
    ASSERT_TRUE(eventually([&] { return (server = listener->accept()) != nullptr; }));
    ASSERT_TRUE(c.awaitEvents(1));
    const ParamObject answer{{"s", std::string(std::size_t{16} << 10, 'x')}};
    // Far more than the system's buffers and the bound together.
    for (std::size_t sent = 0; c.events.size() < 2 && sent < (std::size_t{64} << 20); sent += std::size_t{16} << 10) {
        // The loop stops at the second event, or after 64 MiB if none comes, so a client that
        // never gives up fails the test rather than hanging it.
        c.client.sendToZone("HTBT", answer);
        c.client.DispatchEvents();
    }
    EXPECT_THAT(c.events, ElementsAre("connected", "lost"));
    EXPECT_FALSE(c.client.isConnected());
    c.client.sendToZone("HTBT", answer);
    for (int i = 0; i < 10; ++i) c.client.DispatchEvents();
    EXPECT_EQ(c.events.size(), 2u);
    EXPECT_TRUE(eventually([&] { return network.unsent() == 0; }));
}

/// The streams of one network share a bound besides their own: a stream past it is refused and breaks, whatever it
/// holds itself, while the others go on; a closed stream counts until its lingering sends are let go.
TEST(SocketNetwork, BoundsWhatAllItsStreamsHoldUnsent) {
    constexpr std::size_t kEach = std::size_t{1} << 20;
    SocketNetwork network("", {.eachStream = kEach, .whole = kEach * 3 / 2});
    const auto listener = network.listen(0);
    const Endpoint endpoint{"127.0.0.1", listener->port()};
    // The ends are kept so that the connections stay open: letting one go would close it.
    std::vector<std::unique_ptr<ByteStream>> deaf;  // the server's ends, never read
    const auto connect = [&] {
        auto stream = network.connect(endpoint);
        std::unique_ptr<ByteStream> accepted;
        EXPECT_TRUE(eventually([&] { return (accepted = listener->accept()) != nullptr; }));
        deaf.push_back(std::move(accepted));
        return stream;
    };
    auto first = connect();
    const std::string piece(std::size_t{64} << 10, 'a');
    // Until the system's buffers are full and the first holds most of its own bound, which it keeps from then on.
    std::size_t held = 0;
    // A piece goes out only below 896 KiB, so the first holds less than 960 KiB and does not meet
    // its own 1 MiB bound. What the system still takes is topped up until the count stands still
    // for about 300 ms.
    for (int still = 0; still < 30; ++still) {
        while (first->unsent() < kEach * 7 / 8) ASSERT_TRUE(first->send(piece));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (first->unsent() != std::exchange(held, first->unsent())) still = 0;
    }
    // 768 KiB. With the 896 KiB or so of the first that is 1,664 KiB, over the shared 1,536 KiB.
    const std::string large(kEach * 3 / 4, 'b');  // within a stream's own bound, but not beside the first
    auto second = connect();
    EXPECT_FALSE(second->send(large));
    EXPECT_FALSE(second->send("b")) << "a stream that was refused takes nothing more";
    EXPECT_TRUE(first->send("a"));
    ASSERT_TRUE(eventually([&] { return second->poll(ByteStream::kAllBytes).state == ByteStream::State::Closed; }));
    EXPECT_NE(second->errorText(), "");

    first.reset();
    EXPECT_FALSE(connect()->send(large)) << "the first's sends linger, and count";
    ASSERT_TRUE(eventually([&] { return network.unsent() == 0; }));
    EXPECT_TRUE(connect()->send(large));
}

/// A server can tell at once what a new peer has already sent: a login that came with the connection.
TEST(SocketNetwork, AStreamHoldsAtItsAcceptWhatThePeerHadSent) {
    SocketNetwork network;
    const auto listener = network.listen(0);
    const auto peer = network.connect({"127.0.0.1", listener->port()});
    peer->send("hello");
    // Polling for 0 bytes asks for the state alone. Once nothing is unsent, the peer's bytes have
    // gone out before the accept, so the single poll below must find them.
    ASSERT_TRUE(eventually([&] { return peer->poll(0).state == ByteStream::State::Open && peer->unsent() == 0; }));
    std::unique_ptr<ByteStream> server;
    ASSERT_TRUE(eventually([&] { return (server = listener->accept()) != nullptr; }));
    EXPECT_EQ(server->poll(ByteStream::kAllBytes).bytes, "hello");
}

TEST(GameServerClient, TalksOverTcpAndNoticesTheServerGoing) {
    SocketNetwork network;
    const auto listener = network.listen(0);
    Client c(network);
    c.client.connect({"127.0.0.1", listener->port()});
    std::unique_ptr<ByteStream> server;
    ASSERT_TRUE(eventually([&] { return (server = listener->accept()) != nullptr; }));
    // The joined frame makes no event of its own, hence a count of 2 with "connected" and "LR",
    // but it sets the room that the next command carries. After the leave there is no room, and a
    // command goes out with null.
    server->send(frameOf(R"({"type":"joined","room":"Wheel"})") + frameOf(R"({"type":"response","cmd":"LR"})"));
    ASSERT_TRUE(c.awaitEvents(2));

    c.client.sendToRoom("MD", {{"amount", 5.0}});
    c.client.send(RoomLeaveRequest{});
    c.client.sendToRoom("getrooms");
    const std::string expected = frameOf(R"({"type":"command","cmd":"MD","room":"Wheel","params":{"amount":5.0}})") +
                                 frameOf(R"({"type":"leave"})") +
                                 frameOf(R"({"type":"command","cmd":"getrooms","room":null,"params":{}})");
    std::string received;
    eventually([&] { return (received += server->pollAll().bytes).size() >= expected.size(); });
    EXPECT_EQ(received, expected);

    server.reset();
    ASSERT_TRUE(c.awaitEvents(3));
    EXPECT_THAT(c.events, ElementsAre("connected", "LR", "lost"));
}

TEST(GameServerClient, GivesUpOnAServerThatNeverShakesHands) {
    SocketNetwork network;
    const auto listener = network.listen(0);
    Client c(network);
    c.client.connect({"127.0.0.1", listener->port(), true});
    // The clock is moved by hand, so the ten seconds allowed for the handshake pass without
    // waiting. As the connection was never up, the end is "failed", not "lost".
    c.clock.realTime = 9.9;
    c.client.DispatchEvents();
    EXPECT_TRUE(c.events.empty());
    c.clock.realTime = 10;
    c.client.DispatchEvents();
    EXPECT_THAT(c.events, ElementsAre("failed"));
}

/// A self-signed certificate, "cert.pem" with its "key.pem" in the folder. `altNames` is like "DNS:a,IP:b".
std::string makeCertificate(const TempFolder& folder, const std::string& subject, const std::string& altNames) {
    const std::string certificate = folder.path() / "cert.pem";
    const std::string extension = altNames.empty() ? "" : " -addext subjectAltName=" + altNames;
    const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj " + subject + extension + " -keyout " +
                                (folder.path() / "key.pem").string() + " -out " + certificate + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot make a certificate");
    return certificate;
}

TEST(GameServerClient, TlsVerifiesTheCertificateAndTheHostName) {
    const TempFolder folder;
    const std::string certificate = makeCertificate(folder, "/CN=localhost", "DNS:localhost");
    httplib::SSLServer server(certificate.c_str(), (folder.path() / "key.pem").c_str());
    const Serving serving(server);

    // One thing is wrong in each case: first the name fits but the certificate is not among the
    // trusted ones, then it is trusted but does not name 127.0.0.1.
    for (const auto& [trusted, host] : {std::pair{std::string(), "localhost"}, {certificate, "127.0.0.1"}}) {
        SocketNetwork network(trusted);
        Client c(network);
        c.client.connect({host, serving.port, true});
        ASSERT_TRUE(c.awaitEvents(1));
        EXPECT_THAT(c.events, ElementsAre("failed")) << host;
    }
}

TEST(GameServerClient, TlsFindsTheHostInTheAlternativeNamesOnlyAndSendsOnlyANameForSni) {
    const struct {
        const char* subject;
        const char* altNames;
        const char* host;
        const char* answer;  ///< The name that the server heard for SNI, or "failed".
    } cases[] = {
        {"/CN=localhost", "", "localhost", "failed"},
        {"/CN=127.0.0.1", "", "127.0.0.1", "failed"},
        {"/CN=casino", "DNS:127.0.0.1", "127.0.0.1", "failed"},
        {"/CN=casino", "DNS:casino.example,DNS:localhost", "localhost", "localhost"},
        {"/CN=casino", "DNS:localhost,IP:127.0.0.1", "127.0.0.1", "no name"},
    };
    for (const auto& [subject, altNames, host, answer] : cases) {
        const TempFolder folder;
        const std::string certificate = makeCertificate(folder, subject, altNames);
        httplib::SSLServer server(certificate.c_str(), (folder.path() / "key.pem").c_str());
        server.Get("/", [](const httplib::Request& request, httplib::Response& response) {
            const char* name = SSL_get_servername(request.ssl, TLSEXT_NAMETYPE_host_name);
            response.set_content(name ? name : "no name", "text/plain");
        });
        const Serving serving(server);

        SocketNetwork network(certificate);
        const auto stream = network.connect({host, serving.port, true});
        // With HTTP/1.0 the server closes the connection after its answer, which ends the loop
        // below.
        stream->send("GET / HTTP/1.0\r\n\r\n");
        std::string received;
        ByteStream::State state{};
        ASSERT_TRUE(eventually([&] {
            auto [bytes, now] = stream->pollAll();
            received += bytes;
            return (state = now) == ByteStream::State::Failed || state == ByteStream::State::Closed;
        }));
        // Without the blank line that ends the headers no answer came, which counts as "failed".
        const std::size_t body = received.find("\r\n\r\n");
        EXPECT_EQ(body == std::string::npos ? "failed" : received.substr(body + 4), answer)
            << subject << " " << altNames;
    }
}

TEST(Http, TellsPagesErrorPagesAndNetworkErrorsApart) {
    httplib::Server server;
    server.Post("/echo", [](const auto& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain");
    });
    const Serving serving(server);
    SocketNetwork network;
    const auto silent = network.listen(0);
    const auto at = [](int port) { return "http://127.0.0.1:" + std::to_string(port) + "/echo"; };

    CurlHttp http;
    const auto fetch = [&](HttpOptions options) { return HttpResponse(http.send(std::move(options))->response()); };
    // A form makes the request a POST, which /echo answers; without one the page is not found, and
    // the error text is the HTTP status. An answer over maxBytes, a server that stays silent and a
    // file URL fail as network errors instead.
    EXPECT_EQ(fetch({.url = at(serving.port), .form = "a=b"}).body, "a=b");
    EXPECT_EQ(fetch({.url = at(serving.port)}).errorText(), "HTTP 404");
    EXPECT_NE(fetch({.url = at(serving.port), .form = "a=b", .maxBytes = 2}).networkError, "");
    EXPECT_NE(fetch({.url = at(silent->port()), .timeoutSeconds = 0.05}).networkError, "");
    EXPECT_NE(fetch({.url = "file:///etc/hostname"}).networkError, "");
}

TEST(Xml, LoadsNoExternalEntity) {
    const TempFolder folder;
    writeFileAtomically(folder.path() / "outside.xml", "<build version='1'/>");
    const std::string xml = "<!DOCTYPE r [<!ENTITY e SYSTEM '" + (folder.path() / "outside.xml").string() +
                            "'>]><r>&e;<build version='2'/></r>";
    // Were the entity loaded, its build of version 1 would stand first and be found instead.
    EXPECT_EQ(findXmlElement(xml, [](const XmlElement& e) { return e.name == "build"; })->attribute("version"), "2");
}

TEST(Preferences, SurviveARestartAndACorruptFileIsSetAside) {
    const TempFolder folder;
    const auto file = folder.path() / "new" / "preferences.json";
    // Each PreferenceStore is a temporary, so the second one has to read the file that the first
    // left, as after a restart. The folder "new" does not exist yet and has to be made.
    PreferenceStore(file).set("cat", "DRAW");
    EXPECT_EQ(PreferenceStore(file).getString("cat"), "DRAW");

    writeFileAtomically(file, "{\"cat\":");
    EXPECT_EQ(PreferenceStore(file).getString("cat"), "");
    EXPECT_EQ(readFile(file.string() + ".corrupt"), "{\"cat\":");
}

}  // namespace
}  // namespace casino
