/*
 * Stands between the house and the client: `deliver` takes the replies withheld so far and pushes
 * them on through the player's script, some of them lost, changed, repeated or kept for a later
 * call. The choices come from one seeded generator, so the same seed and the same replies give the
 * same faults.
 */
#include "rooms/faulty_line.h"

namespace casino {
namespace {

// Odd values come both as text and as native types. `-2147483647 - 1` gives the lowest 32-bit int,
// since 2147483648 by itself does not fit one.
const ParamArray kOddValues{"",
                            "junk",
                            "nan",
                            "-1",
                            "0",
                            "13",
                            "37",
                            "38",
                            "999",
                            "2147483647",
                            "99999999999999999999",
                            "1e308",
                            "-5.5",
                            "`x`99``-3",
                            "1,2",
                            -1,
                            0,
                            1000,
                            2147483647,
                            -2147483647 - 1,
                            std::int64_t{1} << 40,
                            -0.5,
                            1e300,
                            -1e300,
                            true,
                            ParamObject{},
                            ParamArray{1, "x"}};

}  // namespace

FaultyLine::FaultyLine(Driver& driver, RandomPlayer& player, std::uint64_t seed)
    : driver_(driver), player_(player), random_(seed) {
    player_.run("withhold");
}

void FaultyLine::deliver() {
    lostOne_ = spoiledOne_ = false;
    if (random_.chance(0.002)) return player_.run("drop");
    if (!late_.empty() && random_.chance(0.05)) {
        spoiledOne_ = true;
        push(late_.back());
        late_.pop_back();
    }
    for (const ParamObject& reply : std::exchange(driver_.wiretap().withheld, {})) {
        // The copy is kept whatever becomes of the reply below, so one lost now may still arrive
        // later, and one delivered may arrive again.
        if (random_.chance(0.2)) late_.push_back(reply);
        if (random_.chance(0.15)) {
            lostOne_ = spoiledOne_ = true;
            continue;
        }
        const bool garbles = random_.chance(0.35);
        spoiledOne_ = spoiledOne_ || garbles;
        push(garbles ? garbled(reply) : reply);
        if (random_.chance(0.1)) push(reply);
    }
}

void FaultyLine::push(const ParamObject& reply) {
    player_.run("push " + reply.getString("cmd") + ' ' + toJson(reply.getObject("params")));
}

// Changes its own copy, so the repeat in `deliver` still carries the reply as the house sent it. A
// reply without params comes back as it was.
ParamObject FaultyLine::garbled(ParamObject reply) {
    ParamObject params = reply.getObject("params");
    if (params.entries().empty()) return reply;
    const std::string key = random_.pick(params.entries()).key;
    if (random_.chance(0.25)) {
        params.remove(key);
    } else {
        params.put(key, random_.pick(kOddValues));
    }
    return reply.put("params", params);
}

}  // namespace casino
