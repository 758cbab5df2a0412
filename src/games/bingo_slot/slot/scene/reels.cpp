/*
 * Spins three strips of cards behind a clipped window and plays out the result. A strip's position
 * follows from a height that tweens lower from `initialPos_` to `kRestHeight`, where child 1 of
 * each strip stands in the middle and carries the result. `Initialize` sets `initialPos_`, so it
 * must come before `startSpin`; `SetResult` then places the cards and sets off the stop. From
 * there control passes through routines and tween completions to the win or lose effects, and
 * `events` tells the listener of each stage.
 */
#include "games/bingo_slot/slot/scene/reels.h"

#include <cmath>
#include <numbers>

#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "shared/art/theme.h"
#include "shared/cards/card_art.h"

namespace casino::bingo_slot::slot {
namespace {

constexpr std::array kSuits{Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};
constexpr Vec2 kRaisedScale{1.15, 1.25};
constexpr double kRaiseSeconds = 1.25;
constexpr double kShakeDegrees = 10;
// Full swings over the whole shake: 30 in 1.25 seconds are 24 a second.
constexpr double kShakeVibrations = 30;
constexpr double kBorderMargin = 7;

// The two callers differ only on a text that names no known set: `raisedCards` falls back to the
// outer cards, `borderedCards` to none.
std::vector<int> cardsOf(std::string_view highlight, bool otherwiseOuter) {
    if (highlight == "0-1-2") return {0, 1, 2};
    if (highlight == "0-1") return {0, 1};
    if (highlight == "1-2") return {1, 2};
    if (highlight == "0-2" || otherwiseOuter) return {0, 2};
    return {};
}

Sprite borderSprite(Vec2 size) {
    return makeSprite(
        size,
        [size](Canvas& canvas) {
            // A glow that fades outwards, and the gold edge on it; the card stays in view.
            const Rect frame = Rect::ofSize(size).inset(3);
            const Path outline = Path::roundRect(frame, 9);
            canvas.stroke(outline, theme::kGold.withAlpha(0.18), 12);
            canvas.stroke(outline, theme::kGold.withAlpha(0.35), 7);
            canvas.stroke(outline, theme::goldPaint(frame), 3.5);
        },
        14);
}

Sprite glowSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        // The glow reaches zero at 0.6 of the width from the centre, so at the left and right
        // edges, 0.5 away, a faint 0.075 of alpha is left.
        canvas.fill(Path::rect(area),
                    Paint::radial(area.center(), size.x * 0.6,
                                  {{0, theme::kGold.withAlpha(0.45)}, {1, theme::kGold.withAlpha(0)}}));
    });
}

}  // namespace

std::vector<int> raisedCards(std::string_view highlight) {
    return cardsOf(highlight, true);
}

std::vector<int> borderedCards(std::string_view highlight) {
    return cardsOf(highlight, false);
}

// The glow is added in the initializer list, ahead of the strips, so it comes before them among
// the node's children. `pitch_`, the step from one card to the next, is used for the strips'
// layout below.
ReelAnimationController::ReelAnimationController(Node& node, Vec2 cardSize, double gap)
    : Component(node),
      cardSize_(cardSize),
      gap_(gap),
      pitch_(cardSize.y + gap),
      glow_(addImage(node, "ShadowEffect", node.bounds(), glowSprite(node.rect.size())).node()) {
    node.clips = true;
    glow_.hide();
    for (int reel = 0; reel < 3; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        Node& strip = node.add("ReelScroll" + std::to_string(reel + 1), {0, 0, cardSize.x, kCardsPerStrip * pitch_});
        for (int i = 0; i < kCardsPerStrip; ++i) {
            Node& card = strip.add(std::to_string(i), {0, i * pitch_, cardSize.x, cardSize.y});
            card.attach<Image>(nullptr);
        }
        strips_[r] = &strip;
        // Drawn tall enough that, once squashed, it frames the card.
        Rect around = card(reel, 1).bounds().inset(-kBorderMargin);
        around = Rect::around(around.center(), {around.w / kBorderScale.x, around.h / kBorderScale.y});
        // The border is a child of card 1, not of the strip, so it travels and scales with that
        // card and leaves the strip's child indices equal to the card indices.
        borders_[r] =
            &addImage(card(reel, 1), "BorderEffect" + std::to_string(reel + 1), around, borderSprite(around.size()))
                 .node();
        borders_[r]->hide();
        setHeight(reel, kRestHeight);
    }
    AdjustBorderEffect();
}

// Goes through `strips_` rather than the window's children, whose order changes when a winning
// strip is raised.
Node& ReelAnimationController::card(int reel, int index) const {
    return *strips_[static_cast<std::size_t>(reel)]->children()[static_cast<std::size_t>(index)];
}

const std::string& ReelAnimationController::face(int reel, int index) const {
    return faces_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(index)];
}

bool ReelAnimationController::bordered(int reel) const {
    return borders_[static_cast<std::size_t>(reel)]->isActive();
}

void ReelAnimationController::setHeight(int reel, double height) {
    const auto r = static_cast<std::size_t>(reel);
    heights_[r] = height;
    // At the rest height child 1 stands in the middle of the window; the higher the strip, the later a card.
    const double top = (node().rect.h - cardSize_.y) / 2;
    // At `kRestHeight` the strip lies one pitch above `top`, which puts child 1 in the middle. One
    // `kHeightPerCard` more moves it up another pitch and brings child 2 there. A falling height
    // therefore moves the cards down.
    strips_[r]->rect.y = top - pitch_ - (height - kRestHeight) / kHeightPerCard * pitch_;
}

// Changes the picture only; callers update `faces_` alongside, or `face` would report the old
// card.
void ReelAnimationController::showCard(Node& card, const CardCode& code) {
    card.component<Image>()->sprite = cardSprite(code, cardSize_);
}

void ReelAnimationController::randomCards() {
    Random& random = engine().random();
    for (int reel = 0; reel < 3; ++reel) {
        for (int i = 0; i < kCardsPerStrip; ++i) {
            const Suit suit = kSuits[static_cast<std::size_t>(random.below(4))];
            // Ranks run from 1, the ace, to 13, the king. Each card is drawn on its own, so
            // duplicates can appear.
            const auto rank = static_cast<Rank>(1 + random.below(13));
            const CardCode code = CardCode::face(suit, rank);
            showCard(card(reel, i), code);
            faces_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(i)] = code.text();
        }
    }
}

void ReelAnimationController::Initialize() {
    randomCards();
    // The height at which the last child stands in the middle: child 1 at rest, plus
    // kCardsPerStrip - 2 further cards.
    initialPos_ = kRestHeight + (kCardsPerStrip - 2) * kHeightPerCard;
    EffectDisplay(false);
    AdjustBorderEffect();
}

void ReelAnimationController::AdjustBorderEffect() {
    // Centres the three strips in the window. With a width of 360, cards of 100 and gaps of 15,
    // `left` is 15 and the strips start at 15, 130 and 245.
    const double left = (node().rect.w - 3 * cardSize_.x - 2 * gap_) / 2;
    for (int reel = 0; reel < 3; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        borders_[r]->scale = kBorderScale;
        strips_[r]->rect.x = left + reel * (cardSize_.x + gap_);
    }
}

void ReelAnimationController::EffectDisplay(bool show) {
    const std::vector<int> lit = show ? borderedCards(highlight_) : std::vector<int>{};
    for (int reel = 0; reel < 3; ++reel) {
        // Sets all three borders on each call, so those left from an earlier result go out as
        // well.
        borders_[static_cast<std::size_t>(reel)]->setActive(std::ranges::count(lit, reel) > 0);
    }
}

void ReelAnimationController::ResetToNoEffect() {
    for (int reel = 0; reel < 3; ++reel) card(reel, 1).setScale(1);
    EffectDisplay(false);
    glow_.hide();
}

void ReelAnimationController::startSpin() {
    // ResetTheReels
    for (int reel = 0; reel < 3; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        // The last result's raise or shake is stopped before scale and rotation are reset; one
        // still running would write its own values over them.
        raises_[r].kill();
        card(reel, 1).setScale(1);
        for (int i = 0; i < kCardsPerStrip; ++i) card(reel, i).rotation = 0;
        setHeight(reel, initialPos_);
    }
    // New faces replace the last result, including child 1, before the strips start to move.
    randomCards();
    EffectDisplay(false);
    glow_.hide();
    reelstop_ = false;
    // StartRotationRoutine and KeepReelSpinning
    isReelSpinning_ = true;
    for (int reel = 0; reel < 3; ++reel) {
        // Each loop takes a second from `initialPos_` down to rest and then jumps back to the top,
        // until `finalRun` kills it.
        runs_[static_cast<std::size_t>(reel)] = engine().scheduler().tween(
            {.seconds = 1, .loops = kEndless},
            [this, reel](double t) { setHeight(reel, initialPos_ + (kRestHeight - initialPos_) * t); });
    }
    events.play(Sound::ReelSpin, true);
}

void ReelAnimationController::SetResult(const Deal& cards, std::string highlight, bool won) {
    // Kept for later: the highlight and the outcome are not read until the reels have stopped and
    // the effects begin.
    highlight_ = std::move(highlight);
    won_ = won;
    placing_ = startRoutine(DelayResultTest(cards));
}

// Takes the deal by value, because the routine goes on after `SetResult` has returned and a
// reference could dangle.
TimedRoutine ReelAnimationController::DelayResultTest(Deal cards) {
    co_await waitSeconds(kPlaceDelay);
    for (int reel = 0; reel < 3; ++reel) {
        const auto r = static_cast<std::size_t>(reel);
        // The result replaces child 1 while the strips still turn, since that is the card in the
        // middle once they rest.
        showCard(card(reel, 1), cards[r]);
        faces_[r][1] = cards[r].text();
    }
    StopSpinning();
}

void ReelAnimationController::StopSpinning() {
    isReelSpinning_ = false;
    stopping_ = startRoutine(StopReelsRoutine());
}

TimedRoutine ReelAnimationController::StopReelsRoutine() {
    // Reel 0 stands for all three, as their loops start together. Waiting until it is below
    // `kStopHeight` puts the final run's jump to the top near the point where the loop would jump
    // anyway.
    if (heights_[0] >= kStopHeight) co_await waitUntil([this] { return heights_[0] < kStopHeight; });
    finalRun(0);
    // The final runs start one frame apart, from left to right.
    co_await nextFrame();
    finalRun(1);
    co_await nextFrame();
    finalRun(2);
}

void ReelAnimationController::finalRun(int reel) {
    const auto r = static_cast<std::size_t>(reel);
    // The endless loop must end first, or two tweens would set the same strip's height.
    runs_[r].kill();
    setHeight(reel, initialPos_);
    runs_[r] = engine().scheduler().tween(
        {.seconds = kFinalRunSeconds[r],
         .onComplete =
             [this, reel] {
                 // Reels 0 and 1 only sound their stop. Reel 2 completes the whole spin, so the
                 // times in `kFinalRunSeconds` must let it land last.
                 if (reel < 2) return events.play(Sound::ReelStop, false);
                 ReelScrollCompletion();
             }},
        [this, reel](double t) { setHeight(reel, initialPos_ + (kRestHeight - initialPos_) * t); });
}

void ReelAnimationController::ReelScrollCompletion() {
    events.play(Sound::ReelStop, false);
    reelstop_ = true;
    startRoutine(AnimateResultCards());
    events.stopped();
}

TimedRoutine ReelAnimationController::AnimateResultCards() {
    co_await waitSeconds(kAnimateDelay);
    if (won_) {
        glow_.show();
        // With a highlight that names no known set, the outer two cards are raised although no
        // border is lit for them.
        for (const int reel : raisedCards(highlight_)) {
            Node& raised = card(reel, 1);
            // Above its neighbours, as far as the window lets it grow.
            strips_[static_cast<std::size_t>(reel)]->setParent(node());
            raises_[static_cast<std::size_t>(reel)] =
                tweenScale(raised, kRaisedScale, {.seconds = kRaiseSeconds, .ease = Ease::OutSine});
        }
        startRoutine(EffectPosWait());
        events.play(Sound::Win, false);
    } else {
        Random& random = engine().random();
        for (int reel = 0; reel < 3; ++reel) {
            const double phase = random.between(0, 2 * std::numbers::pi);
            const double sign = random.chance(0.5) ? 1 : -1;
            // The shake shares `raises_` with the win's raise, so the next `startSpin` stops
            // either one.
            raises_[static_cast<std::size_t>(reel)] =
                engine().scheduler().tween({.seconds = kRaiseSeconds}, [this, reel, phase, sign](double t) {
                    // The swing shrinks with 1 - t: up to 10 degrees at the start, 5 halfway and
                    // exactly 0 at the end, so the card finishes upright. Random phase and sign
                    // keep the three cards from shaking in step.
                    card(reel, 1).rotation =
                        sign * kShakeDegrees * (1 - t) * std::sin(2 * std::numbers::pi * kShakeVibrations * t + phase);
                });
        }
        events.play(Sound::Try, false);
    }
    events.resultShown(won_);
}

// Runs after a win only. Borders light after `kBorderDelay`, and `effectsEnded` follows
// `kEffectsEnd` later, while `waitToSpinAgain_` is still set.
TimedRoutine ReelAnimationController::EffectPosWait() {
    waitToSpinAgain_ = true;
    co_await waitSeconds(kBorderDelay);
    EffectDisplay(true);
    co_await waitSeconds(kEffectsEnd);
    events.effectsEnded();
    waitToSpinAgain_ = false;
}

}  // namespace casino::bingo_slot::slot
