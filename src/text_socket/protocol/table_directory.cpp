/*
 * Keeps one table id for each known game under its lower-case name, filled from table lists and
 * looked up when a request needs a table.
 */
#include "text_socket/protocol/table_directory.h"

#include <array>

#include "platform/core/text.h"
#include "text_socket/log.h"
#include "text_socket/protocol/replies.h"

namespace casino::text_socket {
namespace {

constexpr std::array kGamesNames{"EARealRoulette", "RealRouletteTimer", "zivra36minitimer", "triplewheel"};

}  // namespace

void TableDirectory::read(std::string_view tableList) {
    for (const std::string name : kGamesNames) {
        for (const std::string& id : tableIdsOf(tableList, name)) {
            // `emplace` leaves an existing entry alone. Of the ids 101 and 102 for one game, 101
            // is kept, and 102 ends the search for that game.
            if (gameIds_.emplace(toLower(name), id).second) continue;
            logMsg(name + " already has a table id");
            break;
        }
    }
}

std::string TableDirectory::getGameId(std::string_view gamename) const {
    const auto found = gameIds_.find(toLower(trim(gamename)));
    return found == gameIds_.end() ? "" : found->second;
}

}  // namespace casino::text_socket
