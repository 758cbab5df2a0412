/*
 * Holds the current number, win text, hand id and past results, and formats them when asked. A new
 * number becomes the marker and also waits in notInStrip_; wipe moves it on to the strip, at once
 * or, for a deferred strip, with a later wipe that asks for it. Layout and style are kept by
 * reference and must outlive the scoreboard.
 */
#include "games/roulette/table/scoreboard.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace casino::roulette {

void Scoreboard::ShowPastResults(const std::vector<std::string>& results) {
    std::optional<int> last;
    for (const std::string& text : results) {
        const auto pocket = readPocket(text, layout_);
        if (!pocket) logDebug("exception came in pastresult");
        // With 5, an unreadable text and 7, the strip gets 5, 5, 7, or 5, a gap, 7 if
        // blanksUnreadable is set.
        if (pocket || style_.strip.blanksUnreadable) last = pocket;
        AppendPrevResult(last);
    }
}

void Scoreboard::ShowNumber(int pocket) {
    // A number still waiting must join the strip first, or the next line would overwrite it.
    wipe({.toStrip = true});
    marker_ = notInStrip_ = pocket;
    wipe({.toStrip = !style_.strip.deferred});
}

void Scoreboard::showResult(const RouletteResult& result) {
    winLabel_ = fmt::format(fmt::runtime(result.won ? style_.won : style_.lost), result.winText);
    if (style_.silentWhenNotPlayed && !result.played()) winLabel_.clear();
    // Checked after the label may have been cleared, so a silent round does not count as a shown
    // win.
    won_ = result.won && !winLabel_.empty();
    hid_ = result.handText();
}

void Scoreboard::wipe(Wipe what) {
    if (what.win) {
        winLabel_.clear();
        won_ = false;
    }
    if (what.hand) hid_.clear();
    if (what.marker) marker_.reset();
    // The exchange empties the waiting number, so a second wipe cannot add it twice.
    if (what.toStrip && notInStrip_) AppendPrevResult(std::exchange(notInStrip_, std::nullopt));
}

std::string Scoreboard::resultsLabel() const {
    return marker_ ? format(style_.label, *marker_) : "";
}

std::vector<Scoreboard::StripEntry> Scoreboard::strip() const {
    std::vector<StripEntry> entries;
    for (const auto& pocket : pr_) {
        // A gap borrows the colour of pocket 0 as a filler; its empty text is what marks it.
        // Newest is set by position before any reversal and travels with the entry: of three
        // results, the one added when two are present gets it.
        entries.push_back({.colour = layout_.colourOf(pocket.value_or(0)),
                           .text = pocket ? format(style_.strip.entry, *pocket) : "",
                           .newest = entries.size() + 1 == pr_.size()});
    }
    if (style_.strip.newestFirst) std::ranges::reverse(entries);
    return entries;
}

void Scoreboard::AppendPrevResult(std::optional<int> pocket) {
    // A gap before the first result would only push the others along.
    if (!pocket && pr_.empty()) return;
    pr_.push_back(pocket);
    // With a length of 15, the sixteenth result pushes out the oldest.
    if (pr_.size() > style_.strip.length) pr_.pop_front();
}

std::string Scoreboard::format(const PocketFormats& formats, int pocket) const {
    // Starts from the texts for the zeros; red or black then replaces them.
    std::string_view text = pocket == kDoubleZero ? formats.doubleZero : formats.green;
    if (layout_.colourOf(pocket) == PocketColour::Red) text = formats.red;
    if (layout_.colourOf(pocket) == PocketColour::Black) text = formats.black;
    // The format comes from the room's style and is unknown at compile time, so a malformed one
    // throws here.
    return fmt::format(fmt::runtime(text), pocketText(pocket));
}

}  // namespace casino::roulette
