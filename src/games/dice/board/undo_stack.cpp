/*
 * Keeps two lists between which entries move one at a time, and switches a list's button only when
 * that list becomes empty or stops being so.
 */
#include "games/dice/board/undo_stack.h"

namespace casino::dice {

void UndoStack::push(UndoEntry entry) {
    if (undoList_.empty()) screen_.enable(BoardButton::Undo, true);
    undoList_.push_back(std::move(entry));
    clearList(redoList_, BoardButton::Redo);
}

void UndoStack::clear() {
    clearList(undoList_, BoardButton::Undo);
    clearList(redoList_, BoardButton::Redo);
}

void UndoStack::showButtons() {
    if (!undoList_.empty()) screen_.enable(BoardButton::Undo, true);
    if (!redoList_.empty()) screen_.enable(BoardButton::Redo, true);
}

void UndoStack::clearList(std::vector<UndoEntry>& list, BoardButton button) {
    if (list.empty()) return;
    list.clear();
    screen_.enable(button, false);
}

void UndoStack::replay(std::vector<UndoEntry>& from, BoardButton fromButton, std::vector<UndoEntry>& to,
                       BoardButton toButton, const Apply& apply, bool backwards) {
    // The flag turns an undo or redo called from within `apply` into a no-op. `push` does not look
    // at it, so `apply` must not record its own changes as a new entry.
    if (from.empty() || bUndoRedo_) return;
    bUndoRedo_ = true;
    const UndoEntry entry = std::move(from.back());
    from.pop_back();
    if (from.empty()) screen_.enable(fromButton, false);
    apply(entry, backwards);
    if (to.empty()) screen_.enable(toButton, true);
    to.push_back(entry);
    bUndoRedo_ = false;
}

}  // namespace casino::dice
