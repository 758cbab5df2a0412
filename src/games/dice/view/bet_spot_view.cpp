#include "games/dice/view/bet_spot_view.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "shared/art/chips.h"
#include "shared/art/theme.h"

namespace casino::dice {
namespace {

constexpr double kPayoutHeight = 14;

Path outlineOf(const Rect& area, SpotShape shape) {
    if (shape == SpotShape::Round) return Path::circle(area.center(), std::min(area.w, area.h) / 2);
    return Path::roundRect(area, std::min(10.0, std::min(area.w, area.h) * 0.18));
}

Sprite spotSprite(const BoardSpot& spot) {
    const Vec2 size = spot.place.size();
    return makeSprite(size, [spot](Canvas& canvas) {
        const Rect area = Rect::ofSize(spot.place.size());
        if (spot.paint) return spot.paint(canvas, area, spot);
        paintPlainSpot(canvas, area, spot);
    });
}

/// The light of a winning spot, in white for the image's colour to tint: a glow that shows around and through the
/// spot's picture, which lies over it.
Sprite glowSprite(const BoardSpot& spot) {
    return makeSprite(
        spot.place.size(),
        [spot](Canvas& canvas) {
            const Path outline = outlineOf(Rect::ofSize(spot.place.size()).inset(1.5), spot.shape);
            canvas.shadow(outline, 9, kWhite.withAlpha(0.95));
            canvas.fill(outline, kWhite.withAlpha(0.55));
        },
        12);
}

/// A frame over the picture, in white for the image's colour to tint.
Sprite frameSprite(const BoardSpot& spot, double width) {
    return makeSprite(spot.place.size(), [spot, width](Canvas& canvas) {
        const Rect area = Rect::ofSize(spot.place.size()).inset(width / 2 + 0.5);
        canvas.stroke(outlineOf(area, spot.shape), kWhite, width);
    });
}

/// On the top right corner, a little over the edge, so that what the spot says can still be read beside its chips.
Rect chipPlace(const Rect& place) {
    const double size = std::clamp(std::min(place.w, place.h) * 0.42, 16.0, 30.0);
    return {place.w - size * 0.8, -size * 0.25, size, size};
}

}  // namespace

void paintPlainSpot(Canvas& canvas, const Rect& area, const BoardSpot& spot) {
    const Rect inner = area.inset(1.5);
    const Path outline = outlineOf(inner, spot.shape);
    canvas.fill(outline, Paint::vertical(inner, theme::kInk.withAlpha(0.34), theme::kInk.withAlpha(0.52)));
    canvas.stroke(outline, theme::goldPaint(inner), 1.5);
    const double foot = spot.showsPayout ? kPayoutHeight : 0;
    const double room = inner.h - foot;
    const double size = std::clamp(room * 0.34, 11.0, 20.0);
    if (spot.note.empty()) {
        theme::paintFittedText(canvas, spot.label, {inner.center().x, inner.y + room / 2}, inner.w - 8, Font{size},
                               theme::kIvory);
        return;
    }
    theme::paintFittedText(canvas, spot.label, {inner.center().x, inner.y + room * 0.4}, inner.w - 8, Font{size},
                           theme::kIvory);
    theme::paintFittedText(canvas, spot.note, {inner.center().x, inner.y + room * 0.75}, inner.w - 8,
                           Font{std::max(10.0, size * 0.62), Weight::SemiBold}, theme::kGoldLight);
}

BetSpotView::BetSpotView(Node& node, BoardSpot spot, PileState& piles)
    : Component(node),
      button(node.attach<Button>()),
      spot_(std::move(spot)),
      piles_(piles),
      glow_(addImage(node, "light", node.bounds(), glowSprite(spot_)).node()),
      picture_(addImage(node, "picture", node.bounds(), spotSprite(spot_)).node()),
      hover_(addImage(node, "hover", node.bounds(), frameSprite(spot_, 2)).node()),
      frame_(addImage(node, "lightFrame", node.bounds(), frameSprite(spot_, 3.5)).node()),
      pile_(node.add("pile", chipPlace(node.rect)).attach<ChipStack>()),
      single_(node.add("chip", chipPlace(node.rect))) {
    if (spot_.shape == SpotShape::Round) node.hitShape = outlineOf(node.bounds(), SpotShape::Round);
    button.dimsWhenDisabled = false;
    hover_.component<Image>()->color = theme::kGoldLight;
    hover_.hide();
    glow_.hide();
    frame_.hide();
    if (piles_.rules.rise > 0) pile_.rise = piles_.rules.rise;
    if (piles_.rules.totalOnSingleChip) {
        single_.attach<AmountChip>();
    } else {
        single_.attach<Image>(nullptr);
    }
    single_.hide();
    if (spot_.showsPayout) {
        payout_ = &addLabel(node, "payout", {2, node.rect.h - kPayoutHeight - 2, node.rect.w - 4, kPayoutHeight}, "",
                            {.size = 11, .weight = Weight::SemiBold, .color = theme::kGoldLight, .markup = false});
    }
    PointerSignals& pointer = node.pointer();
    listen(pointer.clicked, [this](const PointerEvent& event) {
        if (button.interactable()) clicked.emit(event.isTouchHold());
    });
    listen(pointer.rightClicked, [this] {
        if (button.interactable()) rightClicked.emit();
    });
    listen(pointer.entered, [this] {
        hover_.show();
        hovered.emit(true);
    });
    listen(pointer.exited, [this] {
        hover_.hide();
        hovered.emit(false);
    });
}

void BetSpotView::setTotal(double total) {
    total_ = total;
    // The sic bo board's piles come on for good with the second change of any one spot.
    if (piles_.rules.secondChangeStacks && ++changes_ >= 2) piles_.multipleChips = true;
    if (total <= 0) {
        pile_.setChips({});
        single_.hide();
        return;
    }
    if (piles_.multipleChips) {
        single_.hide();
        pile_.setChips(FindChips(total, piles_.rules.values, ChipRemainder::Dropped));
        return;
    }
    pile_.setChips({});
    single_.show();
    if (auto* amount = single_.component<AmountChip>()) {
        amount->setAmount(total);
    } else {
        single_.component<Image>()->sprite = chipSprite(total);
    }
}

void BetSpotView::setPayout(double payout) {
    if (payout_) payout_->setText("PAY x" + formatPlain(payout));
}

void BetSpotView::light(Color color) {
    lit_ = color;
    for (Node* light : {&glow_, &frame_}) {
        light->component<Image>()->color = color;
        light->show();
    }
}

void BetSpotView::unlight() {
    lit_.reset();
    glow_.hide();
    frame_.hide();
}

BetSpotView& addBetSpot(Node& table, const BoardSpot& spot, PileState& piles) {
    Node* spots = table.find("spots");
    if (!spots) spots = &table.add("spots");
    const std::string type = std::to_string(spot.betType);
    Node* group = nullptr;
    for (const auto& child : spots->children()) {
        if (child->name == type) group = child.get();
    }
    if (!group) group = &spots->add(type);
    return group->add(std::to_string(spot.betPos), spot.place).attach<BetSpotView>(spot, piles);
}

}  // namespace casino::dice
