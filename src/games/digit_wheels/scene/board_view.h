// The betting board of the digit games: 10 x 10 grids of numbers with their row and column headers, rows of single
// digits, and for the triple wheel the ten hundreds tabs and the random-set buttons. Double chance and the triple wheel
// are two layouts of it. It keeps no stakes: it reports clicks and draws, each frame, the `BoardShow` it is given.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/scene/component.h"
#include "shared/table/spot_input.h"

namespace casino {
class GlobalToolTip;
class Label;
}  // namespace casino

namespace casino::digit_wheels {

/// A cell as the wire names it: "bettype" and the number of "betpos". Its node is "spots/<bettype>/<betpos>".
struct DigitCell {
    int bettype = 0;
    int betpos = 0;

    auto operator<=>(const DigitCell&) const = default;
};

/// Which keys put a chip on the ten cells of a digit row, the cell of digit d taking the key of d.
enum class DigitKeys { None, Digits, Keypad };

/// Ten cells side by side whose positions are the digits 0 to 9, behind a caption box.
struct DigitRowLayout {
    int bettype = 0;
    Rect place;  ///< caption and cells, in the board's units
    double captionWidth = 0;
    std::string_view caption;
    DigitKeys keys = DigitKeys::None;
};

/// A block of a header row over a header column and 10 x 10 numbers. Row header r covers the numbers 10r to 10r + 9
/// of the block, column header c the numbers c, c + 10, ..., c + 90; both place chips on those numbers' cells.
struct GridLayout {
    int cellType = 0;
    int rowType = 0;
    int columnType = 0;
    Rect place;       ///< the block with its headers, in the board's units
    Vec2 headerSize;  ///< width of the header column, height of the header row
    std::string_view caption;
    /// Shows one hundred of 000 to 999 at a time: the cells are named hundred + i, the column headers hundred + c,
    /// the row headers keep 0 to 9. Ten tabs, "tabs/<hundred>", lie side by side in `tabRow`, and the block's corner
    /// names the hundred shown ("3xx").
    bool paged = false;
    Rect tabRow;
    /// The counts n of the random-set buttons below the block, "randomSets/<cellType>/<n>", beside a picture of a
    /// die, "randomImage/<cellType>".
    std::vector<int> randomSets;
    Color plate;  ///< of the number cells; a paged grid tints it by the hundred shown
};

struct BoardLayout {
    Vec2 size;
    std::vector<GridLayout> grids;
    std::vector<DigitRowLayout> digitRows;
    /// While a chip lies on a number or digit cell, the chip takes the middle of the cell and the number keeps to its
    /// upper right; else the number keeps beside the chip, or over it in a narrow cell.
    bool chipInTheMiddle = false;
};

/// Double chance: numbers 00 to 99 (1) with rows (3) and columns (4), the outer digits (5) and the inner digits (2).
const BoardLayout& doubleChanceBoard();
/// The triple wheel: the units (2), the pairs 00 to 99 (3) with rows (4) and columns (5), and the paged triples
/// 000 to 999 (6) with rows (7) and columns (8); random sets on both grids.
const BoardLayout& tripleWheelBoard();

/// The layout at `width`: its grids and rows widened in step, their headers as they were.
BoardLayout widened(const BoardLayout& layout, double width);

/// The chip a cell shows: the whole stake that lies on its number or digit (a group's share on each of its numbers).
struct CellStake {
    DigitCell cell;  ///< a number or digit cell, never a header
    double amount = 0;

    bool operator==(const CellStake&) const = default;
};

/// A result lit on the board: the colour, steady or blinking with the clear look every `halfPeriod` seconds.
struct CellMark {
    DigitCell cell;
    Color color;
    double halfPeriod = 0;  ///< 0: steady

    bool operator==(const CellMark&) const = default;
};

/// What the board shows this frame.
struct BoardShow {
    std::vector<CellStake> stakes;  ///< cells of a hundred not shown are left out of the picture
    std::vector<CellMark> marks;
    std::optional<double> tooltip;  ///< the stake under the pointer; shown above 1
    int hundred = 0;                ///< of the paged grid: 0, 100, ..., 900
    bool blocked = false;           ///< a cover over the board takes every click
};

class DigitBoardView : public Component {
public:
    /// `node` is the board, of `layout.size`. Cells take clicks as `input` says (a click, or a repeat while held).
    /// Given a `width`, it is built at once as `setWidth` would build it.
    DigitBoardView(Node& node, const BoardLayout& layout, SpotInput input, GlobalToolTip* tooltip,
                   std::optional<double> width = std::nullopt);
    ~DigitBoardView() override;

    /// A click, or the end of a press, on a cell; with whether a touch was held 0.5 s, which asks to take it off.
    Signal<DigitCell, bool> clicked;
    Signal<DigitCell> rightClicked;
    Signal<DigitCell> entered;
    Signal<> exited;
    /// A hundreds tab.
    Signal<int> hundredClicked;
    /// A random-set button: the grid's cell type and the count.
    Signal<int, int> randomClicked;
    Signal<int, int> randomRightClicked;
    /// The random picture beside a grid's random sets. It lies over the board's cover, so that it answers while
    /// the board waits.
    Signal<> randomImageClicked;

    /// Cheap when nothing changed; call it every frame.
    void show(const BoardShow& shown);
    /// The cell whose key went down in this frame, if no finger is on the screen.
    std::optional<DigitCell> keyedCell() const;

    const BoardLayout& layout() const { return layout_; }
    /// Lays the board out again at `width`, its grids and rows widened in step and its headers as they were.
    void setWidth(double width);
    /// The node of a cell as it is named now; none for a hundred not shown.
    Node* cellNode(DigitCell cell) const;
    /// The label of a number cell, which shows it with its leading zeros.
    Label* cellLabel(DigitCell cell) const;
    int hundred() const { return hundred_; }
    Node& blocker() const { return *blocker_; }

private:
    struct Cell;
    struct Grid;

    void build();
    void addGrid(const GridLayout& grid);
    void addDigitRow(const DigitRowLayout& row);
    void addPager(Grid& grid);
    void addRandomSets(const GridLayout& grid);
    void addRandomImage(const GridLayout& grid);
    /// `chars`: the most characters its label shows.
    Cell& addCell(Node& group, DigitCell cell, const Rect& place, bool number, int chars = 1);
    void showHundred(int hundred);
    void showStakes(const std::vector<CellStake>& stakes);
    void showMarks(const std::vector<CellMark>& marks);
    Cell* find(DigitCell cell) const;
    TimedRoutine repeatClicks(Cell& cell, bool isTouch);
    TimedRoutine blinkMark(Cell& cell, Color color, double halfPeriod);

    const BoardLayout& base_;
    BoardLayout layout_;
    SpotInput input_;
    GlobalToolTip* tooltip_;
    Node* plates_ = nullptr;
    Node* spots_ = nullptr;
    Node* blocker_ = nullptr;
    std::vector<std::unique_ptr<Grid>> grids_;
    std::vector<std::unique_ptr<Cell>> cells_;
    std::vector<CellMark> marks_;
    std::optional<std::vector<CellStake>> stakes_;  ///< as last drawn; none after a page change
    int hundred_ = -1;
    std::map<std::pair<double, double>, std::pair<Sprite, Sprite>> overlays_;  ///< mark and hover, by cell size
    RoutineHandle repeat_;
};

}  // namespace casino::digit_wheels
