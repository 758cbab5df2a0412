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

/// A soft ring of light in white, tinted by the image's colour.
Sprite glowSprite(const BoardSpot& spot, double alpha) {
    return makeSprite(
        spot.place.size(),
        [spot, alpha](Canvas& canvas) {
            const Rect area = Rect::ofSize(spot.place.size()).inset(1.5);
            const Path outline = outlineOf(area, spot.shape);
            canvas.shadow(outline, 7, kWhite.withAlpha(0.9 * alpha));
            canvas.fill(outline, kWhite.withAlpha(0.22 * alpha));
            canvas.stroke(outline, kWhite.withAlpha(alpha), 3);
        },
        10);
}

double chipSize(const Rect& place) {
    return std::clamp(std::min(place.w, place.h) * 0.5, 18.0, 34.0);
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
      hover_(addImage(node, "hover", node.bounds(), glowSprite(spot_, 0.55)).node()),
      glow_(addImage(node, "light", node.bounds(), glowSprite(spot_, 1)).node()),
      pile_(node.add("pile", Rect::around(node.bounds().center(), {chipSize(node.rect), chipSize(node.rect)}))
                .attach<ChipStack>()),
      single_(node.add("chip", Rect::around(node.bounds().center(), {chipSize(node.rect), chipSize(node.rect)}))) {
    node.attach<Image>(spotSprite(spot_));
    if (spot_.shape == SpotShape::Round) node.hitShape = outlineOf(node.bounds(), SpotShape::Round);
    button.dimsWhenDisabled = false;
    hover_.component<Image>()->color = theme::kGoldLight;
    hover_.hide();
    glow_.hide();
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
    glow_.component<Image>()->color = color;
    glow_.show();
}

void BetSpotView::unlight() {
    lit_.reset();
    glow_.hide();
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
