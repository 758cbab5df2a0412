// The text socket's replies, each read as the answer to the request that the first byte picks: the connection, the
// login, the table list, a join or a leave. The readers behind them see the same text. A balance is finite, a table id
// is a whole one, and a login's code is one part of the reply.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "text_socket/protocol/protocol.h"
#include "text_socket/protocol/replies.h"

namespace casino::fuzz {
namespace {

using namespace text_socket;

constexpr const char* kTableList =
    "RNAME=4&G0=id=101,name=EARealRoulette&G1=id=202,name=RealRouletteTimer"
    "&G2=id=303,name=zivra36minitimer";
constexpr const char* kRooms[] = {"EARealRoulette", "RealRouletteTimer", "zivra36minitimer"};

struct Conversation {
    Clock clock;
    Scheduler scheduler{clock};
    Subject subject;
    TableDirectory tables;
    Protocol protocol{{.send = [](std::int32_t, std::string_view) { return true; },
                       .clock = clock,
                       .scheduler = scheduler,
                       .subject = subject,
                       .tables = tables},
                      "aff"};

    void connect() {
        protocol.start();
        clock.realTime += 5;
        scheduler.runBackgroundTicks();
    }
    void logIn() {
        connect();
        protocol.processResponse("CSID=s1");
        protocol.sendLoginRequest("ann", "pw");
        protocol.processResponse("CR=1&URW=50");
        protocol.processResponse(kTableList);
    }
    /// Until the reply to the request that `request` picks.
    void await(std::uint8_t request) {
        switch (request % 5) {
            case 0: return connect();
            case 1:
                connect();
                protocol.processResponse("CSID=s1");
                protocol.sendLoginRequest("ann", "pw");
                return;
            case 2:
                connect();
                protocol.processResponse("CSID=s1");
                protocol.sendRequest(Commands::C_TABLELIST);
                return;
            case 3: logIn(); return protocol.sendGameJoinRequest(kRooms[request / 5 % 3]);
            default: logIn(); return protocol.leaveTable(kRooms[request / 5 % 3]);
        }
    }
};

void readers(std::string_view reply) {
    try {
        valueOfPartWith(reply, "CSID");
        if (const auto balance = valueOfPartWith(reply, "URW")) FUZZ_CHECK(std::isfinite(readBalance(*balance)));
    } catch (const BadReply&) {
        // Dropped whole.
    }
    if (const auto code = loginCode(reply)) FUZZ_CHECK(contains(reply, "CR=" + *code));
    for (const char* room : kRooms) {
        for (const std::string& id : tableIdsOf(reply, room)) FUZZ_CHECK(id.size() > 1 && !contains(id, ","));
    }
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::text_socket;
    fuzz::Input input(data, size);
    const std::uint8_t request = input.byte();
    const std::string reply(input.rest());

    fuzz::readers(reply);
    fuzz::Conversation conversation;
    conversation.await(request);
    conversation.protocol.processResponse(reply);
    FUZZ_CHECK(std::isfinite(conversation.protocol.DRealChips()));
    conversation.tables.read(reply);
    for (const char* room : fuzz::kRooms) {
        const std::string id = conversation.tables.getGameId(room);
        FUZZ_CHECK(id.empty() || id.size() > 1);
    }
    // The next frame acts on what the reply handed off.
    conversation.protocol.takeHandOff();
    conversation.clock.realTime += 5;
    conversation.scheduler.runBackgroundTicks();
    return 0;
}
