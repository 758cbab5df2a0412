/*
 * Builds a betting board from a layout and keeps it in step with what the table shows. Each
 * block's plates are one painted sprite, and over them lie the cells, held in one list that the
 * stakes, marks and lookups go through. Presses leave as signals carrying the cell's present id,
 * and the table's answer comes back through `show`, which redraws only what differs from the last
 * call. Turning to another hundred gives the same cells new ids, so the hundred has to be settled
 * before stakes and marks are matched to cells. A new width destroys and rebuilds the cells, which
 * is why their routines are stopped first.
 */
#include "games/digit_wheels/scene/board_view.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "games/digit_wheels/art/digit_art.h"
#include "games/digit_wheels/rules/limits.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "shared/art/theme.h"
#include "shared/dice/die_art.h"
#include "shared/table/chip_stack.h"
#include "shared/ui/tooltips.h"

namespace casino::digit_wheels {
namespace {

// Cells along each side of a grid, and also the digits in a row and the hundreds tabs.
constexpr int kSide = 10;
constexpr double kRepeatSeconds = 0.5;
constexpr double kRandomSetGap = 6;
constexpr Color kHeaderPlate = rgb(0x3A2E1A);
constexpr Color kDigitPlate = rgb(0x4A1F2C);
constexpr Color kUnitPlate = rgb(0x1E4A3A);
/// The tint of each hundred of a paged grid, so that a tab change is seen at once.
constexpr std::array kHundredTints{rgb(0x23406E), rgb(0x5A2A6E), rgb(0x6E2A3A), rgb(0x6E4A1E), rgb(0x2E5E2A),
                                   rgb(0x1E5E5E), rgb(0x3A3A7A), rgb(0x6E1E5E), rgb(0x4E4E22), rgb(0x5E3422)};

// The place in the list is the digit, so the order matters. Both lists have the same type, which
// lets `keyedCell` choose between them with one reference.
constexpr std::array kDigitKeys{Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
constexpr std::array kKeypadKeys{Key::Keypad0, Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4,
                                 Key::Keypad5, Key::Keypad6, Key::Keypad7, Key::Keypad8, Key::Keypad9};

/// The label's box cut down to its text, at the right of where it was.
Rect upperRight(Label& label) {
    // Reads the label's present box, so that has to be set first. In a box at 0 that is 26 wide, a
    // text 19 wide gets a box of 20 starting at 6; the extra 1 leaves the text a little room, and
    // the box never grows past its old width.
    double width = 0;
    for (const TextLine& line : label.layout().lines) width = std::max(width, line.width);
    const Rect& box = label.node().rect;
    width = std::min(box.w, width + 1);
    return {box.right() - width, box.y, width, box.h};
}

std::string numberText(int number, bool paged) {
    return paged ? fmt::format("{:03}", number) : fmt::format("{:02}", number);
}

// What the headers leave, shared by ten. Double chance's grid gives (550 - 50) / 10 = 50 by (374 -
// 34) / 10 = 34.
Vec2 cellSizeOf(const GridLayout& grid) {
    return {(grid.place.w - grid.headerSize.x) / kSide, (grid.place.h - grid.headerSize.y) / kSide};
}

// `index` is the place on the page, 0 to 99, not the number bet on. Index 37 is column 7 of row 3,
// which on double chance's grid starts at x 50 + 7 x 50 = 400 and y 34 + 3 x 34 = 136.
Rect numberPlace(const GridLayout& grid, int index) {
    const Vec2 size = cellSizeOf(grid);
    return {grid.place.x + grid.headerSize.x + size.x * (index % kSide),
            grid.place.y + grid.headerSize.y + size.y * std::floor(index / static_cast<double>(kSide)), size.x, size.y};
}

Rect rowHeaderPlace(const GridLayout& grid, int row) {
    const Vec2 size = cellSizeOf(grid);
    return {grid.place.x, grid.place.y + grid.headerSize.y + size.y * row, grid.headerSize.x, size.y};
}

Rect columnHeaderPlace(const GridLayout& grid, int column) {
    const Vec2 size = cellSizeOf(grid);
    return {grid.place.x + grid.headerSize.x + size.x * column, grid.place.y, size.x, grid.headerSize.y};
}

Rect digitPlace(const DigitRowLayout& row, int digit) {
    const double width = (row.place.w - row.captionWidth) / kSide;
    return {row.place.x + row.captionWidth + width * digit, row.place.y, width, row.place.h};
}

/// The plates of a whole block in one sprite, in the board's units less the block's corner.
Sprite gridSprite(const GridLayout& grid, Color plate) {
    // The painter keeps its own copies of the layout and the colour, so it does not depend on how
    // long the caller's live.
    return makeSprite(grid.place.size(), [grid, plate](Canvas& canvas) {
        canvas.translate(grid.place.origin() * -1);
        const Rect corner{grid.place.x, grid.place.y, grid.headerSize.x, grid.headerSize.y};
        paintCellPlate(canvas, corner, kHeaderPlate.darker(0.3), HeaderArrow::None);
        theme::paintFittedText(canvas, grid.caption, corner.center(), corner.w - 4, {.size = 12}, theme::kGold);
        for (int i = 0; i < kSide; ++i) {
            paintCellPlate(canvas, rowHeaderPlace(grid, i), kHeaderPlate, HeaderArrow::Row);
            paintCellPlate(canvas, columnHeaderPlace(grid, i), kHeaderPlate, HeaderArrow::Column);
        }
        for (int i = 0; i < kSide * kSide; ++i) paintCellPlate(canvas, numberPlace(grid, i), plate, HeaderArrow::None);
    });
}

Sprite rowSprite(const DigitRowLayout& row, Color plate) {
    return makeSprite(row.place.size(), [row, plate](Canvas& canvas) {
        canvas.translate(row.place.origin() * -1);
        const Rect caption{row.place.x, row.place.y, row.captionWidth, row.place.h};
        paintCellPlate(canvas, caption, kHeaderPlate.darker(0.3), HeaderArrow::None);
        theme::paintFittedText(canvas, row.caption, caption.center(), caption.w - 6, {.size = 13}, theme::kGold);
        for (int i = 0; i < kSide; ++i) paintCellPlate(canvas, digitPlace(row, i), plate, HeaderArrow::None);
    });
}

/// White, to be tinted: a mark over a cell, or the outline that follows the pointer.
Sprite cellOverlay(Vec2 size, bool outline) {
    return makeSprite(size, [size, outline](Canvas& canvas) {
        const Path shape = Path::roundRect(Rect::ofSize(size).inset(1.5), 3);
        if (!outline) canvas.fill(shape, kWhite.withAlpha(0.55));
        canvas.stroke(shape, kWhite, outline ? 2.4 : 3);
    });
}

Sprite tabSprite(Vec2 size, bool lit) {
    return makeSprite(size, [size, lit](Canvas& canvas) {
        const Rect area = Rect::ofSize(size).inset(1);
        const Path shape = Path::roundRect(area, 5);
        if (lit) {
            canvas.fill(shape, theme::goldPaint(area));
        } else {
            canvas.fill(shape, Paint::vertical(area, theme::kSlate.lighter(0.1), theme::kInk));
            canvas.stroke(shape, theme::kGold.withAlpha(0.6), 1);
        }
    });
}

Sprite buttonSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Rect area = Rect::ofSize(size).inset(1);
        const Path shape = Path::roundRect(area, 6);
        canvas.fill(shape, Paint::vertical(area, rgb(0x3B4A63), rgb(0x1A2230)));
        canvas.stroke(shape, theme::kGold, 1.2);
    });
}

/// A die showing five for the random picture, the cube of the dice tables, in the middle of `size`.
Sprite randomDieSprite(Vec2 size) {
    const double side = std::min(size.x, size.y);
    return makeSprite(
        size,
        [size, side](Canvas& canvas) {
            paintDie(canvas, Rect::around(size / 2, {side, side}), 5);
        },
        side * 0.12);
}

Node& groupOf(Node& spots, int bettype) {
    const std::string name = std::to_string(bettype);
    // Cells are named by numbers as well, so the parent is checked: a cell "3" inside group "1"
    // must not be taken for group "3".
    if (Node* group = spots.find(name); group && group->parent() == &spots) return *group;
    return spots.add(name);
}

/// The width of each of a grid's random-set buttons, which share the grid's width beside its header.
double randomSetWidth(const GridLayout& grid) {
    // Callers first make sure that the grid has random sets, as the count divides. The triple
    // wheel's grids give (240 - 30 - 18) / 4 = 48 and (300 - 30 - 18) / 4 = 63.
    const auto count = static_cast<double>(grid.randomSets.size());
    return (grid.place.w - grid.headerSize.x - kRandomSetGap * (count - 1)) / count;
}

}  // namespace

// Held by pointer in `cells_`, so that its address stays the same while the list grows; the
// listeners and the routines keep that address.
struct DigitBoardView::Cell {
    DigitCell id;
    Node& node;
    Label& label;
    Node& hover;
    Image& mark;
    AmountChip* chip = nullptr;  ///< number and digit cells; headers show no chips
    Rect labelBesideChip;        ///< where the number goes while a chip is on the cell
    // The amount last drawn, compared to skip cells that did not change; -1 matches no stake and
    // forces a redraw.
    double shownStake = 0;
    RoutineHandle blink;
};

// `layout` refers into the view's `layout_`, so the grids have to be gone before `layout_` is
// replaced.
struct DigitBoardView::Grid {
    const GridLayout& layout;
    Image& plates;
    std::vector<Cell*> numbers;
    std::vector<Cell*> columns;
    std::vector<Image*> tabs;
    Label* corner = nullptr;             ///< names the hundred shown
    // The key is the page, 0 to 9, so hundred 300 is under 3; a grid without pages uses 0. Each
    // sprite is made when its page is first shown.
    std::map<int, Sprite> plateSprites;  ///< by hundred
    Sprite tabOff;
    Sprite tabOn;
};

DigitBoardView::DigitBoardView(Node& node, const BoardLayout& layout, SpotInput input, GlobalToolTip* tooltip,
                               std::optional<double> width)
    : Component(node),
      base_(layout),
      layout_(width ? widened(layout, *width) : layout),
      input_(input),
      tooltip_(tooltip) {
    // `build` leaves the grids without plates and the numbers without their leading zeros;
    // `showHundred` supplies both, so it has to follow.
    build();
    showHundred(0);
}

// Stretches places along x only. Header and caption widths stay as they are, so the cells take up
// the whole gain: double chance's grid at twice its width has cells of (1100 - 50) / 10 = 105, not
// 100.
BoardLayout widened(const BoardLayout& layout, double width) {
    BoardLayout wide = layout;
    const double factor = width / layout.size.x;
    const auto widen = [factor](Rect& place) {
        place.x *= factor;
        place.w *= factor;
    };
    wide.size.x = width;
    for (GridLayout& grid : wide.grids) {
        widen(grid.place);
        widen(grid.tabRow);
    }
    for (DigitRowLayout& row : wide.digitRows) widen(row.place);
    return wide;
}

// The new width is always reckoned from `base_`, so repeated changes do not multiply. Marks are
// put back at the end by way of `showHundred`; stakes are forgotten here, so that the next `show`
// draws them on the new cells.
void DigitBoardView::setWidth(double width) {
    if (width == layout_.size.x) return;
    // Built anew at the new width, showing what it showed; the signals, and who listens to them, stay.
    node().destroyChildren();
    repeat_.stop();
    // A routine outlives its handle: each blink writes to its cell, which goes now.
    for (const auto& cell : cells_) cell->blink.stop();
    cells_.clear();
    // Before `layout_` changes, because each grid refers to a layout inside it.
    grids_.clear();
    overlays_.clear();
    stakes_.reset();
    layout_ = widened(base_, width);
    build();
    const int hundred = std::exchange(hundred_, -1);
    showHundred(hundred);
}

void DigitBoardView::build() {
    Node& board = node();
    plates_ = &board.add("plates");
    spots_ = &board.add("spots");
    blocker_ = &board.add("RaycastBlocker");
    for (const GridLayout& grid : layout_.grids) addGrid(grid);
    for (const DigitRowLayout& row : layout_.digitRows) addDigitRow(row);
    blocker_->attach<Fill>(kBlack.withAlpha(0.18));
    blocker_->pointer();
    blocker_->hide();
    // Set again after the grids have added their tabs and random sets, so that the blocker comes
    // after them among the board's children.
    blocker_->setParent(board);
    // Added later than the blocker, so that a picture can still be pressed while the board is
    // blocked and tell why it waits.
    for (const GridLayout& grid : layout_.grids) {
        if (!grid.randomSets.empty()) addRandomImage(grid);
    }
}

// Defined here, where `Cell` and `Grid` are complete, as destroying the pointers to them requires.
DigitBoardView::~DigitBoardView() = default;

void DigitBoardView::addGrid(const GridLayout& layout) {
    // No sprite yet: the plate depends on the hundred, and `showHundred` sets it.
    Image& plates = addImage(*plates_, "grid" + std::to_string(layout.cellType), layout.place, nullptr);
    auto& grid = *grids_.emplace_back(std::make_unique<Grid>(Grid{.layout = layout, .plates = plates}));
    Node& numbers = groupOf(*spots_, layout.cellType);
    for (int i = 0; i < kSide * kSide; ++i) {
        grid.numbers.push_back(
            &addCell(numbers, {layout.cellType, i}, numberPlace(layout, i), true, layout.paged ? 3 : 2));
    }
    Node& rows = groupOf(*spots_, layout.rowType);
    Node& columns = groupOf(*spots_, layout.columnType);
    for (int i = 0; i < kSide; ++i) {
        addCell(rows, {layout.rowType, i}, rowHeaderPlace(layout, i), false);
        grid.columns.push_back(&addCell(columns, {layout.columnType, i}, columnHeaderPlace(layout, i), false));
    }
    if (layout.paged) addPager(grid);
    if (!layout.randomSets.empty()) addRandomSets(layout);
}

void DigitBoardView::addDigitRow(const DigitRowLayout& row) {
    // Type 2 is on both boards. Only where it is the single digit row, as on the triple wheel,
    // does it get the units' colour; double chance has two rows, and both get the digit plate.
    const Color plate = row.bettype == 2 && layout_.digitRows.size() == 1 ? kUnitPlate : kDigitPlate;
    addImage(*plates_, "digits" + std::to_string(row.bettype), row.place, rowSprite(row, plate));
    Node& group = groupOf(*spots_, row.bettype);
    for (int digit = 0; digit < kSide; ++digit) addCell(group, {row.bettype, digit}, digitPlace(row, digit), true);
}

void DigitBoardView::addPager(Grid& grid) {
    const Rect row = grid.layout.tabRow;
    constexpr double kGap = 4;
    // Ten tabs with nine gaps between them: a row of 550 gives (550 - 36) / 10 = 51.4 for each.
    const Vec2 size{(row.w - kGap * (kSide - 1)) / kSide, row.h};
    grid.tabOff = tabSprite(size, false);
    grid.tabOn = tabSprite(size, true);
    const GridLayout& layout = grid.layout;
    grid.corner = &addLabel(node(), "hundredCaption",
                            Rect{layout.place.x, layout.place.y, layout.headerSize.x, layout.headerSize.y}.inset(2, 0),
                            "", {.size = 12, .color = theme::kGold, .markup = false});
    Node& tabs = node().add("tabs");
    for (int i = 0; i < kSide; ++i) {
        const int hundred = i * 100;
        const Rect place{row.x + (size.x + kGap) * i, row.y, size.x, size.y};
        Image& tab = addImage(tabs, std::to_string(hundred), place, grid.tabOff);
        addLabel(tab.node(), "label", tab.node().bounds(), numberText(hundred, true),
                 {.size = 14, .color = theme::kIvory, .markup = false});
        // A tab only reports the press. The page turns when `show` is next given another hundred,
        // so the table can refuse the change.
        listen(tab.node().attach<Button>().clicked, [this, hundred] { hundredClicked.emit(hundred); });
        grid.tabs.push_back(&tab);
    }
}

void DigitBoardView::addRandomSets(const GridLayout& layout) {
    Node& sets =
        groupOf(node().find("randomSets") ? *node().find("randomSets") : node().add("randomSets"), layout.cellType);
    const double height = 44;  // a finger's
    const double width = randomSetWidth(layout);
    const Sprite sprite = buttonSprite({width, height});
    // On the triple wheel the grid ends at 48 + 330 = 378, so the buttons run from 386 to 430 and
    // clear the units row at 436. A change to the gap or the height has to keep to that.
    const double top = layout.place.bottom() + 8;
    // Where one grid's buttons are too narrow for their words on one line, every button of the board takes them on
    // two, so that they keep one look and one size of print.
    constexpr double kOneLineWidth = 60;  // "PICK 50" at 12, and the insets
    // The empty test comes first because `randomSetWidth` divides by the count. The triple wheel's
    // 48 is below the limit, so its wider grid, at 63, breaks its words too.
    const bool twoLines = std::ranges::any_of(layout_.grids, [&](const GridLayout& grid) {
        return !grid.randomSets.empty() && randomSetWidth(grid) < kOneLineWidth;
    });
    for (std::size_t i = 0; i < layout.randomSets.size(); ++i) {
        const int n = layout.randomSets[i];
        const Rect place{layout.place.x + layout.headerSize.x + (width + kRandomSetGap) * static_cast<double>(i), top,
                         width, height};
        Image& button = addImage(sets, std::to_string(n), place, sprite);
        addLabel(button.node(), "label", button.node().bounds().inset(4, 0),
                 std::string(twoLines ? "PICK\n" : "PICK ") + std::to_string(n),
                 {.size = 12, .color = theme::kIvory, .markup = false, .lineHeight = 1.1});
        // The type and the count are copied into the listener, since the loop's variables are gone
        // when a press comes.
        listen(button.node().attach<Button>().clicked,
               [this, type = layout.cellType, n] { randomClicked.emit(type, n); });
        listen(button.node().pointer().rightClicked,
               [this, type = layout.cellType, n] { randomRightClicked.emit(type, n); });
    }
}

void DigitBoardView::addRandomImage(const GridLayout& layout) {
    Node& pictures = node().find("randomImage") ? *node().find("randomImage") : node().add("randomImage");
    // In the corner under the grid's row headers, beside its random-set buttons.
    const Rect place{layout.place.x, layout.place.bottom() + 8, layout.headerSize.x, 44};
    Image& picture = addImage(pictures, std::to_string(layout.cellType), place, randomDieSprite(place.size()));
    listen(picture.node().pointer().clicked, [this](const PointerEvent&) { randomImageClicked.emit(); });
}

// Makes one cell: its mark, label and outline, a chip if it is a number or a digit, and its
// listeners. `chars` is the length of the longest text it will show, from which the print size and
// the room for a chip are reckoned.
DigitBoardView::Cell& DigitBoardView::addCell(Node& group, DigitCell id, const Rect& place, bool number, int chars) {
    // Cells of one size share their two overlay sprites; an entry just created by this lookup is
    // empty and is painted below.
    auto& [markSprite, hoverSprite] = overlays_[{place.w, place.h}];
    if (!markSprite) {
        markSprite = cellOverlay(place.size(), false);
        hoverSprite = cellOverlay(place.size(), true);
    }
    Node& node = group.add(std::to_string(id.betpos), place);
    Image& mark = addImage(node, "mark", node.bounds(), markSprite);
    mark.node().hide();
    // The print is the smaller of half the height and what the width allows, kept within 12 to 16.
    // A 50 by 34 cell with two digits gives 17, cut to 16; a 27 by 30 cell with three gives 10.35,
    // raised to 12.
    Label& label = addLabel(node, "label", node.bounds().inset(1.5, 0), "",
                            {.size = std::clamp(std::min(place.h * 0.5, place.w * 1.15 / chars), 12.0, 16.0),
                             .color = theme::kIvory,
                             .markup = false});
    Image& hover = addImage(node, "hover", node.bounds(), hoverSprite);
    hover.color = theme::kGoldLight;
    hover.node().hide();
    auto& cell = *cells_.emplace_back(
        std::make_unique<Cell>(Cell{.id = id, .node = node, .label = label, .hover = hover.node(), .mark = mark}));
    if (number) {
        // Where the cell is wide enough, the chip keeps to its right and the number to its left; in a narrow cell
        // the number keeps to its top and the chip comes under it. Both stay whole and inside the cell.
        constexpr double kDigitWidth = 10;
        constexpr double kEdge = 2;  // from the number to the cell's left, and from the chip to its right
        constexpr double kGap = 3;   // between the number and the chip
        constexpr double kNumberHeight = 14;
        // In a 50 by 34 cell with two digits the full chip is 29.24 and the room left is 50 - 4 -
        // 3 - 20 = 23. That is over 0.7 of the full size, so the chip goes beside the number at
        // 23, and the number keeps a box 20 wide.
        const double fullSide = std::min(place.w, place.h) * 0.86;
        const double roomLeft = place.w - 2 * kEdge - kGap - kDigitWidth * chars;
        const bool beside = !layout_.chipInTheMiddle && roomLeft >= fullSide * 0.7;
        const double side =
            beside ? std::min(fullSide, roomLeft) : std::min(place.w - 2 * kEdge, place.h - kNumberHeight - kEdge);
        Vec2 chipCenter =
            beside ? Vec2{place.w - side / 2 - kEdge, place.h / 2} : Vec2{place.w / 2, place.h - kEdge / 2 - side / 2};
        // In the middle, as far up as the number over it leaves room for.
        if (layout_.chipInTheMiddle) chipCenter.y = std::max(place.h / 2, kNumberHeight + side / 2);
        cell.chip = &node.add("chip", Rect::around(chipCenter, {side, side})).attach<AmountChip>(kStackChips);
        cell.chip->node().hide();
        cell.labelBesideChip = beside                    ? Rect{kEdge, 0, place.w - side - 2 * kEdge - kGap, place.h}
                               : layout_.chipInTheMiddle ? Rect{0, 0, place.w - 1, kNumberHeight}
                                                         : Rect{0, 0, place.w, kNumberHeight + 1};
    }
    // Row headers and digits keep this text; numbers and column headers are renamed by
    // `showHundred`.
    label.setText(std::to_string(id.betpos));
    PointerSignals& pointer = node.pointer();
    // The listeners keep the cell and read its id when they fire. A copy of the id would go on
    // naming the hundred that was shown when the cell was made.
    Cell* at = &cell;
    listen(pointer.rightClicked, [this, at] { rightClicked.emit(at->id); });
    listen(pointer.entered, [this, at] {
        at->hover.show();
        entered.emit(at->id);
    });
    listen(pointer.exited, [this, at] {
        at->hover.hide();
        // A press held while the pointer leaves must not go on betting on a cell that it is no
        // longer over.
        repeat_.stop();
        exited.emit();
    });
    // With `Click`, a cell reports once, and the event itself tells whether the touch was held.
    // Otherwise the press reports at once and repeats until it is released or leaves the cell.
    if (input_ == SpotInput::Click) {
        listen(pointer.clicked, [this, at](const PointerEvent& event) { clicked.emit(at->id, event.isTouchHold()); });
    } else {
        listen(pointer.pressed, [this, at](const PointerEvent& event) {
            // Letting go of the handle would not end the old routine, so it is stopped before
            // another takes its place; two running together would bet twice as fast.
            repeat_.stop();
            repeat_ = startRoutine(repeatClicks(*at, event.isTouch));
        });
        listen(pointer.released, [this] { repeat_.stop(); });
    }
    return cell;
}

// The hundred goes first: it renames the cells and clears `stakes_`, so the stakes are then
// compared as new and drawn on the right cells. Calling this with an unchanged state does little
// work.
void DigitBoardView::show(const BoardShow& shown) {
    if (shown.hundred != hundred_) showHundred(shown.hundred);
    if (shown.stakes != stakes_) {
        showStakes(shown.stakes);
        stakes_ = shown.stakes;
    }
    if (shown.marks != marks_) showMarks(shown.marks);
    blocker_->setActive(shown.blocked);
    if (tooltip_) {
        // An amount of 1 or less shows no tooltip, and takes away one that is up.
        if (shown.tooltip && *shown.tooltip > 1) {
            tooltip_->showToolTip(*shown.tooltip);
        } else if (tooltip_->isShown()) {
            tooltip_->hideToolTip();
        }
    }
}

void DigitBoardView::showHundred(int hundred) {
    hundred_ = hundred;
    for (const auto& grid : grids_) {
        const GridLayout& layout = grid->layout;
        // A grid without pages keeps 0 to 99 whichever hundred is shown.
        const int first = layout.paged ? hundred : 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            Cell& cell = *grid->numbers[static_cast<std::size_t>(i)];
            cell.id.betpos = first + i;
            cell.node.name = std::to_string(first + i);
            cell.label.setText(numberText(first + i, layout.paged));
            // Unequal to 0 as well, so that even a cell left empty gets its label's box set again.
            cell.shownStake = -1;  // the next stakes are drawn afresh
        }
        stakes_.reset();
        for (int c = 0; c < kSide; ++c) {
            Cell& cell = *grid->columns[static_cast<std::size_t>(c)];
            // On hundred 200, column 3 stands for position 203 but is still labelled "3". Row
            // headers are not touched and keep 0 to 9.
            cell.id.betpos = first + c;
            cell.node.name = std::to_string(first + c);
            cell.label.setText(std::to_string(c));
        }
        // Hundred 300 is page 3. The clamp keeps the page inside the ten tints, which `at` would
        // otherwise reject with an exception.
        const int page = std::clamp(hundred / 100, 0, kSide - 1);
        Sprite& plates = grid->plateSprites[layout.paged ? page : 0];
        if (!plates) plates = gridSprite(layout, layout.paged ? kHundredTints.at(page) : layout.plate);
        if (grid->corner) grid->corner->setText(std::to_string(page) + "xx");
        grid->plates.sprite = plates;
        for (std::size_t t = 0; t < grid->tabs.size(); ++t) {
            const bool lit = static_cast<int>(t) == page;
            grid->tabs[t]->sprite = lit ? grid->tabOn : grid->tabOff;
            grid->tabs[t]->node().find("label")->component<Label>()->setColor(lit ? theme::kInk : theme::kIvory);
        }
    }
    // Marks follow the names: one on a hundred no longer shown goes out.
    const std::vector<CellMark> marks = std::exchange(marks_, {});
    showMarks(marks);
}

void DigitBoardView::showStakes(const std::vector<CellStake>& stakes) {
    // Several stakes on one cell show as one chip: 10 and 20 give 30. A stake on a hundred that is
    // not shown matches no cell and is passed over.
    std::map<DigitCell, double> byCell;
    for (const CellStake& stake : stakes) byCell[stake.cell] += stake.amount;
    for (const auto& cell : cells_) {
        if (!cell->chip) continue;
        const auto found = byCell.find(cell->id);
        const double amount = found == byCell.end() ? 0 : found->second;
        if (amount == cell->shownStake) continue;
        cell->shownStake = amount;
        cell->chip->node().setActive(amount > 0);
        if (amount > 0) cell->chip->setAmount(amount);
        // The box is set before `upperRight` reads it, since that cuts down whatever box the label
        // has. An emptied cell gives the number its whole width back.
        cell->label.node().rect = amount > 0 ? cell->labelBesideChip : cell->node.bounds();
        if (amount > 0 && layout_.chipInTheMiddle) cell->label.node().rect = upperRight(cell->label);
    }
}

void DigitBoardView::showMarks(const std::vector<CellMark>& marks) {
    // Every blink is stopped before any mark is lit, as one left running would go on writing its
    // old colour over the new mark.
    for (const auto& cell : cells_) {
        cell->blink.stop();
        cell->mark.node().hide();
    }
    // The full list is kept, also for cells not on the board now; when their hundred comes back,
    // `showHundred` passes the list in again and they light up.
    marks_ = marks;
    for (const CellMark& mark : marks) {
        Cell* cell = find(mark.cell);
        if (!cell) continue;
        cell->mark.color = mark.color;
        cell->mark.node().show();
        // A period of zero or less means a steady mark, and starts no routine that would wait for
        // no time.
        if (mark.halfPeriod <= 0) continue;
        cell->blink = startRoutine(blinkMark(*cell, mark.color, mark.halfPeriod));
    }
}

// Reports at once, then every half second until stopped. A touch sends false the first time and
// true from the second on; a mouse sends false throughout. The cell has to outlive the routine.
TimedRoutine DigitBoardView::repeatClicks(Cell& cell, bool isTouch) {
    for (bool held = false;; held = true) {
        clicked.emit(cell.id, isTouch && held);
        co_await waitSeconds(kRepeatSeconds);
    }
}

TimedRoutine DigitBoardView::blinkMark(Cell& cell, Color color, double halfPeriod) {
    while (true) {
        cell.mark.color = color;
        co_await waitSeconds(halfPeriod);
        // Faded out rather than hidden, so that whether the node is shown remains for `showMarks`
        // alone to decide. One full blink takes twice `halfPeriod`.
        cell.mark.color = color.withAlpha(0);
        co_await waitSeconds(halfPeriod);
    }
}

// Only answers which cell a key names, and bets nothing. On double chance the upper 7 gives the
// outer digit 7 and the keypad's 7 the inner one. If several keys go down together, the first row
// wins, then the lowest digit; while a finger is on the screen, keys do not count.
std::optional<DigitCell> DigitBoardView::keyedCell() const {
    Input& input = engine().input();
    if (!input.touches().empty()) return std::nullopt;
    for (const DigitRowLayout& row : layout_.digitRows) {
        if (row.keys == DigitKeys::None) continue;
        const auto& keys = row.keys == DigitKeys::Digits ? kDigitKeys : kKeypadKeys;
        for (int digit = 0; digit < kSide; ++digit) {
            if (input.keyDown(keys.at(static_cast<std::size_t>(digit)))) return DigitCell{row.bettype, digit};
        }
    }
    return std::nullopt;
}

// Null when the cell is not on the board, for example a number of another hundred. The node is
// good only until `setWidth` rebuilds the board.
Node* DigitBoardView::cellNode(DigitCell cell) const {
    Cell* found = find(cell);
    return found ? &found->node : nullptr;
}

Label* DigitBoardView::cellLabel(DigitCell cell) const {
    Cell* found = find(cell);
    return found ? &found->label : nullptr;
}

// Compares present ids, so the same cell is found under 137 or 237 according to the hundred shown.
DigitBoardView::Cell* DigitBoardView::find(DigitCell cell) const {
    for (const auto& candidate : cells_) {
        if (candidate->id == cell) return candidate.get();
    }
    return nullptr;
}

}  // namespace casino::digit_wheels
