// The bet board's undo and redo, which no other table has. Every stake operation leaves one entry: each spot with the
// stake it added (positive) or took off (negative). Undo plays the top entry back and hands it to redo, which plays it
// again; a new entry empties redo. The lists switch their buttons on the screen as they fill and empty.
#pragma once

#include <functional>
#include <vector>

#include "games/dice/board/board_screen.h"
#include "shared/seat/stake_ledger.h"

namespace casino::dice {

/// One undo entry.
using UndoEntry = std::vector<Stake<BetSpot>>;

class UndoStack {
public:
    /// Applies an entry: as recorded, or `backwards` for undo.
    using Apply = std::function<void(const UndoEntry& entry, bool backwards)>;

    explicit UndoStack(BoardScreen& screen) : screen_(screen) {}

    const std::vector<UndoEntry>& undoList() const { return undoList_; }
    const std::vector<UndoEntry>& redoList() const { return redoList_; }

    /// A new step: Undo lights, and redo is emptied.
    void push(UndoEntry entry);
    /// Both lists are emptied, and their buttons go.
    void clear();
    /// The buttons of the lists that hold entries come back.
    void showButtons();
    void undo(const Apply& apply) { replay(undoList_, BoardButton::Undo, redoList_, BoardButton::Redo, apply, true); }
    void redo(const Apply& apply) { replay(redoList_, BoardButton::Redo, undoList_, BoardButton::Undo, apply, false); }

private:
    void clearList(std::vector<UndoEntry>& list, BoardButton button);
    /// Moves the top entry of one list onto the other, applying it on the way.
    void replay(std::vector<UndoEntry>& from, BoardButton fromButton, std::vector<UndoEntry>& to, BoardButton toButton,
                const Apply& apply, bool backwards);

    BoardScreen& screen_;
    std::vector<UndoEntry> undoList_;
    std::vector<UndoEntry> redoList_;
    bool bUndoRedo_ = false;  ///< a replay runs
};

}  // namespace casino::dice
