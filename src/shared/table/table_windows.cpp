/*
 * Shows either window only after hiding both, so that a switch from one to the other needs no call
 * to `close`.
 */
#include "shared/table/table_windows.h"

namespace casino {

// The members are initialised in the order of their declaration, and that order puts the rules
// above the history.
TableWindows::TableWindows(Node& overlay, const std::vector<std::string>& headings, const Rules& ruleText,
                           RoundHistory::Order order)
    : history(addRoundHistory(overlay, headings, order)), rules(addRulesWindow(overlay, ruleText)) {}

void TableWindows::openHistory() const {
    close();
    history.window.node.show();
}

void TableWindows::openRules() const {
    close();
    rules.node.show();
}

void TableWindows::close() const {
    history.window.node.hide();
    rules.node.hide();
}

void TableWindows::onClose(Component& owner, const std::function<void()>& closed) const {
    owner.listen(history.window.closeButton.clicked, closed);
    owner.listen(rules.closeButton.clicked, closed);
}

}  // namespace casino
