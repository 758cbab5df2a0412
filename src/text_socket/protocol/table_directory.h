// The server's table ids by game. It outlives a client: `engine.shared<TableDirectory>()`.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace casino::text_socket {

class TableDirectory {
public:
    int currentTid = -1;  ///< The table of the last join request.

    /// Takes the ids of the known games from a table list. An id, once taken, is never replaced.
    void read(std::string_view tableList);
    /// Ignores case and blanks around the name; empty for a game without a table.
    std::string getGameId(std::string_view gamename) const;

private:
    std::map<std::string, std::string> gameIds_;
};

}  // namespace casino::text_socket
