/*
 * Paints the discs of past results and the large plate of the current one. The strip draws its
 * empty sockets once, in the constructor, and later replaces just the discs, and this only when
 * the entries differ from those shown last. addResultPanel creates the nodes of the plate and
 * hands back references to them; the const methods of ResultPanel change those nodes and keep
 * nothing themselves, so a ResultPanel must not outlive its node tree.
 */
#include "games/roulette/scene/result_panels.h"

#include <fmt/core.h>

#include "games/roulette/wheel/wheel_art.h"
#include "shared/ui/controls.h"
#include "shared/ui/disc_grid.h"
#include "shared/ui/win_label.h"

namespace casino::roulette {
namespace {

// Height kept free at the top of the strip's panel for its caption; the grid of discs starts below
// it.
constexpr double kCaptionHeight = 32;

void addDisc(Node& parent, const Rect& place, const Scoreboard::StripEntry& entry) {
    // The painter captures values and no reference to the entry, so it does not depend on how long
    // the entry lives.
    const auto paint = [size = place.size(), color = pocketColor(entry.colour), newest = entry.newest](Canvas& canvas) {
        const Path disc = Path::circle(size / 2, size.x / 2 - 1);
        canvas.fill(disc, Paint::vertical(Rect::ofSize(size), color.lighter(0.1), color.darker(0.18)));
        canvas.stroke(disc, newest ? theme::kGold : kWhite.withAlpha(0.18), newest ? 2.4 : 1);
    };
    Node& disc = addArt(parent, "result", place, paint, 1).node();
    // Strip formats may carry colour tags, spaces and a newline; the options ask for plain ivory
    // digits without them. The size has a floor of 13: a place 40 high gives 16.8, one 20 high
    // would give 8.4 and gets 13.
    addLabel(disc, "number", disc.bounds(), entry.text,
             {.size = std::max(13.0, place.h * 0.42), .color = theme::kIvory, .markupColors = false, .trim = true});
}

}  // namespace

RouletteResultsStrip::RouletteResultsStrip(Node& panel, std::size_t length)
    : Component(panel),
      discs_(panel.add("previousResults")),
      places_(discGrid({8, kCaptionHeight, panel.rect.w - 16, panel.rect.h - kCaptionHeight - 8}, length, 40, 0.9)) {
    // The places are copied into the painter, so that it does not reach into this component.
    addArt(panel, "sockets", panel.bounds(), [places = places_](Canvas& canvas) {
        for (const Rect& place : places)
            canvas.fill(Path::circle(place.center(), place.w / 2 - 1), kBlack.withAlpha(0.2));
    });
    // discs_ was created in the initialiser list, before the sockets; parenting it again puts it
    // after them, so that the discs cover the sockets.
    discs_.setParent(panel);
}

void RouletteResultsStrip::show(const std::vector<Scoreboard::StripEntry>& entries) {
    // The table's view calls this on each show, so equal entries return before any node is
    // rebuilt.
    if (entries == shown_) return;
    shown_ = entries;
    discs_.destroyChildren();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A gap has empty text and gets no disc, but it still uses up its index, so its socket
        // stays visible and the others keep their places. at() throws if there are more entries
        // than places.
        if (!entries[i].text.empty()) addDisc(discs_, places_.at(i), entries[i]);
    }
}

// Pocket 0 is a result like the others here: the test asks whether the optional holds a value, not
// whether that value is zero.
void ResultPanel::showColour(std::optional<int> pocket, const Layout& layout) const {
    plate.color = pocket ? pocketColor(layout.colourOf(*pocket)).lighter(0.06) : kBlack.withAlpha(0.25);
    placeholder.setActive(!pocket);
}

// Centres a caption of 40 and an amount of 76 as one block, hence half of 116 in the offset. With
// the label at x 6 and 188 wide, the centre is 100, the caption starts at 42 and the amount at 82.
// Call it once, as it narrows the very rect it measures.
void ResultPanel::captionWin() const {
    Rect& amount = winLabel.node().rect;
    const double left = std::max(amount.x, amount.center().x - 58);
    winCaption.node().rect = {left, amount.y, 40, amount.h};
    winCaption.setText("WIN");
    amount = {left + 40, amount.y, 76, amount.h};
}

void ResultPanel::showWin(std::string_view text, bool won) const {
    // The qualified name is needed because this method hides the free function.
    casino::showWin(winLabel, text, won);
    winCaption.node().setActive(!text.empty());
}

ResultPanel addResultPanel(Node& parent, const Rect& rect, const BetLimits& limits) {
    Node& panel = addPanel(parent, "resultPanel", rect);
    // The 66 leaves room for the win label and the limits below the disc. A rect 150 high gives a
    // disc of 84 from 10 to 94, the win label from 97 to 125 and the limits from 125.
    const double size = std::min(120.0, rect.h - 66);
    const Rect place = Rect::around({rect.w / 2, (rect.h - 46) / 2}, {size, size});
    const Path disc = Path::circle({size / 2, size / 2}, size / 2 - 1);
    Node& field = panel.add("ResultLabelField", place);
    // Painted in white and grey so that showColour can tint it through the image's colour.
    Image& plate = addArt(field, "plate", field.bounds(), [=](Canvas& canvas) {
        canvas.fill(disc, Paint::vertical(Rect::ofSize({size, size}), kWhite, kWhite.darker(0.35)));
    });
    addArt(
        field, "rim", field.bounds(),
        [=](Canvas& canvas) {
            canvas.stroke(Path::circle({size / 2, size / 2}, size / 2 - 5), kWhite.withAlpha(0.14), 1);
            canvas.stroke(disc, theme::goldPaint(Rect::ofSize({size, size})), 2.5);
        },
        1);
    Image& glow = addArt(
        field, "glow", field.bounds(), [=](Canvas& canvas) { canvas.stroke(disc, kWhite, 9); }, 5);
    glow.color = kTransparent;
    addLabel(panel, "limits", {4, rect.h - 25, rect.w - 8, 18},
             fmt::format("Min {}  ·  Max {}", limits.minBetLimit, limits.maxBetLimit), theme::kCaption);
    // Braced initialisers run from left to right, so these labels are added in the order written,
    // the placeholder before the result.
    return {
        .node = panel,
        .glow = glow,
        .plate = plate,
        .placeholder = addLabel(field, "placeholder", field.bounds(), "RESULT", theme::kCaption).node(),
        .resultsLabel = addLabel(field, "resultsLabel", field.bounds(), "",
                                 {.size = size * 0.48, .color = theme::kIvory, .markupColors = false, .trim = true}),
        .winLabel = addLabel(panel, "winLabel", {6, place.bottom() + 3, rect.w - 12, 28}, "",
                             {.size = 21, .color = theme::kIvory, .trim = true}),
        .winCaption = addLabel(panel, "winCaption", {}, "", theme::kCaption)};
}

}  // namespace casino::roulette
