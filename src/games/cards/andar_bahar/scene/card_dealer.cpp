#include "games/cards/andar_bahar/scene/card_dealer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/cards/andar_bahar/art/table_art.h"
#include "platform/scene/engine.h"
#include "shared/sound/sounds.h"

namespace casino::cards::andar_bahar {
namespace {

constexpr double kCardSeconds = 0.5;
/// The last card dealt is tinted green.
constexpr Color kLastCardTint{0, 1, 0, 1};

/// The house card's turn: a quarter of a second to its edge, where it rests until a second after the turn began, then
/// a quarter of a second back with its face.
constexpr double kHouseTurnSeconds = 0.25;
constexpr double kHouseEdgeUntil = 1;
constexpr double kHouseCardSeconds = kHouseEdgeUntil + kHouseTurnSeconds;

double houseCardWidth(double t) {
    const double at = t * kHouseCardSeconds;
    if (at < kHouseTurnSeconds) return std::cos(std::numbers::pi / 2 * at / kHouseTurnSeconds);
    if (at < kHouseEdgeUntil) return 0;
    return std::sin(std::numbers::pi / 2 * std::min(1.0, (at - kHouseEdgeUntil) / kHouseTurnSeconds));
}

}  // namespace

CardsController::CardsController(Node& node, AndarBaharView& view)
    : Component(node),
      view_(view),
      houseCard_(view.houseCardPlace.attach<CardView>(CardCode::back(CardBack::Deck))),
      audio_(engine().device().audio) {
    view.houseCardPlace.hide();
}

void CardsController::OnHouseCardDisplay(std::optional<CardCode> card, bool next) {
    houseCard_.setCode(CardCode::back(CardBack::Deck));
    rotating_ = startRoutine(RotateCards(card, next));
}

TimedRoutine CardsController::RotateCards(std::optional<CardCode> card, bool isNotAtStart) {
    view_.houseCardPlace.hide();
    co_await waitSeconds(0.5);
    if (isNotAtStart) co_await waitUntil([this] { return IsDistributingDone_; });
    view_.houseCardPlace.show();
    co_await waitSeconds(1);
    if (!card) co_return;
    audio_.play(soundClip(Sound::Flip));
    // The face shows from halfway, while the card stands on its edge.
    houseCard_.flip(*card, {.seconds = kHouseCardSeconds, .scaleCurve = houseCardWidth});
}

void CardsController::DistributeCards(std::vector<DealtCard> deal) {
    IsDistributingDone_ = false;
    dealing_ =
        startRoutine(TweenRoutine(std::move(deal), {.seconds = kCardSeconds, .sounds = true, .marksLast = true}));
}

void CardsController::OnFocusTweenRoutine(std::vector<DealtCard> mergerdCards) {
    IsDistributingDone_ = false;
    dealing_ =
        startRoutine(TweenRoutine(std::move(mergerdCards), {.seconds = 0.01, .sounds = false, .marksLast = false}));
}

TimedRoutine CardsController::TweenRoutine(std::vector<DealtCard> deal, Pace pace) {
    Node& layer = view_.cardLayer;
    const Vec2 from = layer.fromStage(view_.houseCardPlace.stageCenter());
    std::array<int, 2> laid{0, 0};
    CardView* lastCard = nullptr;
    for (const DealtCard& dealt : deal) {
        const SideView& row = view_.side(dealt.row);
        const Vec2 to = layer.fromStage(row.cardRow.stageCenter()) +
                        Vec2{view_.rowStep() * laid[static_cast<std::size_t>(dealt.row)]++, 0};
        // A code that names no card costs its turn and leaves none.
        if (dealt.code) {
            CardView& card = addPlayingCard(layer, "card", Rect::around(from, row.cardRow.rect.size()), *dealt.code);
            card.node().attach<DestroyCard>();
            ActiveCards_.push_back(&card);
            card.flyTo(to, {.seconds = pace.seconds, .ease = Ease::OutSine});
            if (pace.sounds) audio_.play(soundClip(Sound::Deal));
            lastCard = &card;
        }
        co_await waitSeconds(pace.seconds);
    }
    if (lastCard && pace.marksLast) lastCard->setTint(kLastCardTint);
    IsDistributingDone_ = true;
    DistributionDone.emit();
}

void CardsController::ClearDeck() {
    // A deal cut short still ends, so that its round is settled.
    if (!IsDistributingDone_) {
        dealing_.stop();
        IsDistributingDone_ = true;
        DistributionDone.emit();
    }
    for (CardView* card : ActiveCards_) card->node().destroy();
    ActiveCards_.clear();
}

}  // namespace casino::cards::andar_bahar
