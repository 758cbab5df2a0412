// What a table says about its results: the number, the win, the hand id and the strip of past results.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/roulette/rules/layout.h"
#include "games/roulette/rules/messages.h"
#include "games/roulette/table/table_rules.h"

namespace casino::roulette {

/// Format strings that take the pocket's text.
struct PocketFormats {
    std::string_view red, black, green;
    std::string_view doubleZero = green;
};

struct StripRules {
    std::size_t length = 15;
    bool newestFirst = false;
    bool deferred = false;          ///< a result joins the strip only when an action moves it there
    bool blanksUnreadable = false;  ///< an unreadable past result leaves a gap instead of repeating the one before
    PocketFormats entry = {
        .red = "<color=#ff0000ff>{}</color>\n", .black = "     {}\n", .green = "<color=#11F02EFF>   {}</color>\n"};
};

struct ResultStyle {
    PocketFormats label = {.red = "<color=#ff0000ff>{}</color>", .black = "{}", .green = "<color=#11F02EFF>{}</color>"};
    std::string_view won = "<color=#11F02EFF> You Won  : {}</color>";
    std::string_view lost = " You Won  : {}";
    bool silentWhenNotPlayed = false;
    StripRules strip;
};

class Scoreboard {
public:
    struct StripEntry {
        PocketColour colour;
        std::string text;  ///< empty for a gap
        bool newest;

        bool operator==(const StripEntry&) const = default;
    };

    Scoreboard(const Layout& layout, const ResultStyle& style) : layout_(layout), style_(style) {}

    /// Fills the strip from the room's past results, oldest first. One that is none of the wheel's pockets is as
    /// unreadable as one that is no number.
    void ShowPastResults(const std::vector<std::string>& results);
    void ShowNumber(int pocket);
    void showResult(const RouletteResult& result);
    void wipe(Wipe what);
    void RestorePreviousResults() { pr_.clear(); }

    /// The pocket that is marked on the board.
    std::optional<int> marker() const { return marker_; }
    std::string resultsLabel() const;
    const std::string& winLabel() const { return winLabel_; }
    /// The win label tells of a round that paid.
    bool showsWin() const { return won_; }
    const std::string& hid() const { return hid_; }

    /// In the order they are shown.
    std::vector<StripEntry> strip() const;

private:
    void AppendPrevResult(std::optional<int> pocket);
    std::string format(const PocketFormats& formats, int pocket) const;

    const Layout& layout_;
    const ResultStyle& style_;
    std::optional<int> marker_;
    std::optional<int> notInStrip_;
    std::string winLabel_;
    bool won_ = false;
    std::string hid_;
    std::deque<std::optional<int>> pr_;  ///< oldest first
};

}  // namespace casino::roulette
