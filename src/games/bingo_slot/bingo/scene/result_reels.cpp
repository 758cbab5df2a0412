/*
 * Runs the six result reels and the bonus plane. ResultReels::PlayButton takes a snapshot of the
 * reels and, if all rest, writes each target into a reel's hidden top cell and releases it. Each
 * reel's onUpdate then moves its strip down until ResetSlot copies the target into the bottom cell
 * and puts the strip back, so the jump is not seen. The plane works apart from them, with a
 * routine of its own.
 */
#include "games/bingo_slot/bingo/scene/result_reels.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "shared/art/theme.h"

namespace casino::bingo_slot::bingo {
namespace {

constexpr int kCells = 12;
constexpr double kPlaneSeconds = 3.1;
/// Strip widths a second, as the plane's faces pass.
constexpr double kPlaneSpeed = 2.6;
constexpr std::string_view kBonus = "BONUS";
constexpr std::string_view kNormal = "NORMAL";

constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kLetterGreen{0, 1, 0, 1};
constexpr Color kCellInk{0, 0, 0, 1};

}  // namespace

// Reels land from left to right: reel 0 after 1.3 s, reel 5 after 1.3 + 0.24 * 5 = 2.5 s.
double reelFallSeconds(int reel) {
    return 1.3 + 0.24 * reel;
}

Color letterColor(int column) {
    return column % 2 == 0 ? kMagenta : kLetterGreen;
}

// The strip starts 11 cells above the window, so only its bottom cell shows. With a window 52 high
// it is 624 long and starts at -572.
ResultReel::ResultReel(Node& node, bool bonusReel, double fallSeconds, Random& random)
    : Component(node),
      bonusReel_(bonusReel),
      random_(random),
      cell_(node.rect.h),
      fallSeconds_(fallSeconds),
      strip_(node.add("strip", {0, -(kCells - 1) * node.rect.h, node.rect.w, kCells * node.rect.h})),
      highlight_(node.add("bonus_HighlightTxt")) {
    node.clips = true;
    const TextStyle style{.size = bonusReel ? 13.0 : 22.0, .color = kCellInk};
    for (int i = 0; i < kCells; ++i) {
        Label& cell = addLabel(strip_, "cell" + std::to_string(i), {0, i * cell_, node.rect.w, cell_}, "", style);
        cells_.push_back(&cell);
    }
    lastText_ = cells_.front();
    firstText_ = cells_.back();
    // Fillers between the top and the bottom cell, kept for the visit.
    for (int i = 1; i < kCells - 1; ++i) {
        // On a number reel about three fillers in four are numbers and the rest are column letters
        // in their colours.
        Label& cell = *cells_.at(static_cast<std::size_t>(i));
        if (bonusReel_) {
            cell.setText(i % 2 == 1 ? kBonus : kNormal);
        } else if (random_.below(4) < 3) {
            cell.setText(std::to_string(1 + random_.below(kHighestNumber)));
        } else {
            const int column = random_.below(kColumns);
            cell.setText(kColumnLetters.at(static_cast<std::size_t>(column)));
            cell.setColor(letterColor(column));
        }
    }
    // Number reels get this text too; addResultReels replaces it with their column letter through
    // showAtRest.
    firstText_->setText(kNormal);
    lastText_->setText(filler());
    addLabel(highlight_, "text", node.bounds(), std::string(kBonus), {.size = 13, .color = theme::kGoldLight});
    highlight_.attach<Fill>(theme::kRed.withAlpha(0.9));
    highlight_.hide();
}

std::string ResultReel::filler() {
    if (bonusReel_) return std::string(random_.below(10) % 2 == 1 ? kBonus : kNormal);
    return std::to_string(random_.below(25));
}

void ResultReel::SetTargetText(const std::string& text, std::optional<Color> color) {
    lastText_->setText(text);
    // Without a colour the cell keeps kCellInk, which ResetSlot restored after the previous fall.
    if (color) lastText_->setColor(*color);
    if (bonusReel_) StopAnimatingBonusSlot();
    falling_ = true;
    fallTime_ = 0;
}

void ResultReel::onUpdate(double frameTime) {
    if (!falling_) return;
    fallTime_ += frameTime;
    // Under constant gravity: the strip covers its fall, from rest, in the reel's own time.
    const double distance = (kCells - 1) * cell_;
    // Capped at 1 so that a long frame cannot carry the strip past its end. Half the time gives a
    // quarter of the way: of 572, the strip has covered 143.
    const double share = std::min(1.0, fallTime_ / fallSeconds_);
    strip_.rect.y = -distance + distance * share * share;
    if (share >= 1) ResetSlot();
}

// The target must be copied down before the top cell gets its new filler. On a reel already at
// rest this brings the waiting filler into view instead.
void ResultReel::ResetSlot() {
    falling_ = false;
    firstText_->setText(lastText_->text());
    firstText_->setColor(lastText_->style().color);
    lastText_->setColor(kCellInk);
    lastText_->setText(filler());
    strip_.rect.y = -(kCells - 1) * cell_;
    if (bonusReel_ && firstText_->text() == kBonus) StartAnimatingBonusSlot();
}

void ResultReel::StartAnimatingBonusSlot() {
    blink_ = startRoutine(HighlightBonusSlot());
}

TimedRoutine ResultReel::HighlightBonusSlot() {
    for (;;) {
        highlight_.show();
        co_await waitSeconds(0.4);
        highlight_.hide();
        co_await waitSeconds(0.4);
    }
}

void ResultReel::showAtRest(const std::string& text, Color color) {
    firstText_->setText(text);
    firstText_->setColor(color);
}

// Hiding is needed as well, since the routine may be stopped while the highlight shows.
void ResultReel::StopAnimatingBonusSlot() {
    blink_.stop();
    highlight_.hide();
}

bool ResultReels::anyFalling() const {
    return std::ranges::any_of(reels_, [](const ResultReel* reel) { return reel->falling(); });
}

void ResultReels::InitSlotGravity() {
    for (std::size_t i = 0; i < reels_.size(); ++i) boolArray_.at(i) = !reels_.at(i)->falling();
}

bool ResultReels::isSlotPlayable() const {
    return std::ranges::all_of(boolArray_, [](bool atRest) { return atRest; });
}

void ResultReels::ResetAllSlots() {
    for (ResultReel* reel : reels_) reel->ResetSlot();
}

bool ResultReels::PlayButton(const DrawnNumbers& numbers, bool bonus) {
    // The snapshot starts out all false and is not kept current, so it must be taken just before
    // the check.
    InitSlotGravity();
    if (!isSlotPlayable()) return false;
    for (int column = 0; column < kColumns; ++column) {
        const int number = numbers.at(static_cast<std::size_t>(column));
        ResultReel& reel = *reels_.at(static_cast<std::size_t>(column));
        if (number != 0) {
            reel.SetTargetText(std::to_string(number));
        } else {
            // A 0 means no number for the column, so its letter is the target, in the letter's
            // colour.
            reel.SetTargetText(std::string(kColumnLetters.at(static_cast<std::size_t>(column))), letterColor(column));
        }
    }
    reels_.back()->SetTargetText(std::string(bonus ? kBonus : kNormal));
    return true;
}

// faces[0] is copied before `faces` is moved, which holds because face_image_ is declared ahead of
// faces_.
BonusPlane::BonusPlane(Node& node, Sprite strip, std::array<Sprite, 2> faces)
    : Component(node),
      strip_(addImage(node, "scroll", {0, 0, node.rect.w * 2, node.rect.h}, std::move(strip))),
      face_image_(addImage(node, "face", node.bounds(), faces[0])),
      faces_(std::move(faces)) {
    node.clips = true;
    strip_.node().hide();
}

void BonusPlane::play(bool bonus) {
    spin_ = startRoutine(Spin(bonus));
}

TimedRoutine BonusPlane::Spin(bool bonus) {
    const int face = bonus ? 1 : 0;
    face_image_.node().hide();
    strip_.node().show();
    for (double t = 0; t <= kPlaneSeconds; t += engine().clock().frameTime) {
        offset_ += engine().clock().frameTime * kPlaneSpeed;
        // Only the fraction is kept, 1.04 becoming 0.04, so the strip shifts by less than one
        // window width and, being two wide, still fills the window.
        offset_ -= static_cast<int>(offset_);
        strip_.node().rect.x = -offset_ * node().rect.w;
        co_await nextFrame();
    }
    strip_.node().hide();
    // Set only after the scroll, so showsBonus tells the previous result until then.
    face_ = face;
    face_image_.sprite = faces_.at(static_cast<std::size_t>(face));
    face_image_.node().show();
}

// The array's order is what PlayButton relies on: columns first, the bonus reel last.
ResultReels& addResultReels(Node& panel, const std::array<Rect, kColumns + 1>& windows, Random& random) {
    std::array<ResultReel*, kColumns + 1> reels{};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        Node& window = panel.add("reel" + std::to_string(i + 1), windows.at(i));
        reels.at(i) = &window.attach<ResultReel>(i == kColumns, reelFallSeconds(static_cast<int>(i)), random);
        if (i < kColumns) reels.at(i)->showAtRest(std::string(kColumnLetters.at(i)), letterColor(static_cast<int>(i)));
    }
    return panel.attach<ResultReels>(reels);
}

}  // namespace casino::bingo_slot::bingo
