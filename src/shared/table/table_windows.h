// The two windows of a table's menu on its room frame's overlay: the round history and the rules.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/table/round_history.h"
#include "shared/ui/modal_window.h"

namespace casino {

/// Both start hidden, the history below the rules. One is open at a time.
struct TableWindows {
    /// `overlay` must cover the stage.
    TableWindows(Node& overlay, const std::vector<std::string>& headings, const Rules& ruleText,
                 RoundHistory::Order order = RoundHistory::Order::OldestFirst);

    RoundHistory& history;
    const RulesWindow rules;

    /// Each closes the other first.
    void openHistory() const;
    void openRules() const;
    void close() const;
    bool isOpen() const { return history.window.node.isActive() || rules.node.isActive(); }
    /// Either window's close button calls `closed`, for as long as `owner` lives.
    void onClose(Component& owner, const std::function<void()>& closed) const;
};

}  // namespace casino
