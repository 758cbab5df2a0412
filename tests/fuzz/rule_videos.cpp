// The rule-video configuration, a JSON document from the operator's host: a room's video is looked up in it, and an
// address found is the one that the room's first record holds.
#include <algorithm>

#include "fuzz/fuzz.h"
#include "lobby/rule_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* scene : {"ERoulette", "CardRouletteTimer", ""}) {
        try {
            const std::string url = ruleVideoUrlOf(text, scene, LogLevel::Debug);
            if (url.empty()) continue;
            const auto root = parseJson(text);
            const ParamArray& games = root->object().getArray("games");
            const auto first = std::ranges::find_if(games, [scene](const ParamValue& game) {
                return game.object().findString("gameName").value_or("") == scene;
            });
            FUZZ_CHECK(first != games.end() && first->object().findString("videoUrl") == url);
        } catch (const ParamError&) {
            // No configuration: the room shows no video button.
        }
    }
    return 0;
}
