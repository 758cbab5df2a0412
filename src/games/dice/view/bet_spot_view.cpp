#include "games/dice/view/bet_spot_view.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "shared/art/chips.h"
#include "shared/art/theme.h"
#include "shared/ui/amount_text.h"

namespace casino::dice {
namespace {

constexpr double kPayoutHeight = 14;
constexpr double kTagHeight = 16;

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

/// The part of a spot that its chips may cover: all of it above the "PAY x" line.
Rect chipArea(const BoardSpot& spot) {
    const Vec2 size = spot.place.size();
    return {0, 0, size.x, size.y - (spot.showsPayout ? kPayoutHeight + 2 : 0)};
}

/// How far a pile may rise above its lowest chip, as a share of a chip: its room holds that much above the chip.
constexpr double kPileRise = 0.3;
constexpr double kLeastChip = 14;
constexpr double kMostChip = 34;
constexpr double kMostTag = 44;

/// Where the pile and its tag stand on a spot, in the spot's own units.
struct StakePlace {
    Rect chip;
    Rect tag;
};

/// The pile and its stake's tag within the spot's stake room: side by side in a low room, the tag under the chip in a
/// tall one, whichever gives the larger chip; the pile's rise stays in the room too.
StakePlace stakePlace(const BoardSpot& spot) {
    const Rect room = spot.stakeRoom ? spot.stakeRoom(spot.place.size()) : chipArea(spot).inset(4, 3);
    const double across = std::min(room.h / (1 + kPileRise), room.w - 32);
    const double down = std::min(room.w, (room.h - kTagHeight * 0.6) / (1 + kPileRise));
    if (across > down) {
        const double size = std::clamp(across, kLeastChip, kMostChip);
        const double tagWidth = std::min(kMostTag, room.w - size - 2);
        const double left = room.center().x - (size + 2 + tagWidth) / 2;
        const double top = room.bottom() - (room.h - size * kPileRise - size) / 2 - size;
        const Rect chip{left, top, size, size};
        return {chip, {chip.right() + 2, chip.center().y - kTagHeight / 2, tagWidth, kTagHeight}};
    }
    const double size = std::clamp(down, kLeastChip, kMostChip);
    const double tagWidth = std::min(room.w, std::max(size + 14, kMostTag - 4));
    const double height = size * (1 + kPileRise) + kTagHeight * 0.6;
    const double top = room.y + (room.h - height) / 2 + size * kPileRise;
    const Rect chip{room.center().x - size / 2, top, size, size};
    return {chip, {room.center().x - tagWidth / 2, chip.bottom() - kTagHeight * 0.4, tagWidth, kTagHeight}};
}

Sprite tagSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        canvas.fill(Path::roundRect(area, size.y / 2), theme::kInk.withAlpha(0.82));
        canvas.stroke(Path::roundRect(area.inset(0.5), size.y / 2), theme::kGoldDark, 1);
    });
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
      pile_(node.add("pile", stakePlace(spot_).chip).attach<ChipStack>()),
      single_(node.add("chip", stakePlace(spot_).chip)),
      tag_(addImage(node, "stake", stakePlace(spot_).tag, tagSprite(stakePlace(spot_).tag.size())).node()),
      tagText_(addLabel(tag_, "amount", tag_.bounds().inset(5, 0), "",
                        {.size = 11, .weight = Weight::SemiBold, .color = theme::kIvory, .markup = false})) {
    if (spot_.shape == SpotShape::Round) node.hitShape = outlineOf(node.bounds(), SpotShape::Round);
    button.dimsWhenDisabled = false;
    hover_.component<Image>()->color = theme::kGoldLight;
    hover_.hide();
    glow_.hide();
    frame_.hide();
    if (piles_.rules.totalOnSingleChip) {
        single_.attach<AmountChip>(piles_.rules.values);
    } else {
        single_.attach<Image>(nullptr);
    }
    single_.hide();
    tag_.hide();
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
        tag_.hide();
        return;
    }
    if (piles_.multipleChips) {
        single_.hide();
        std::vector<double> chips = FindChips(total, piles_.rules.values, ChipRemainder::Dropped);
        // However tall, the pile keeps to its room: its chips press together rather than rise over the print.
        const double chip = pile_.node().rect.h;
        const double rise = piles_.rules.rise > 0 ? piles_.rules.rise : chip * 0.08;
        pile_.rise = chips.size() > 1 ? std::min(rise, chip * kPileRise / static_cast<double>(chips.size() - 1)) : rise;
        pile_.setChips(std::move(chips));
        // A pile says its amount only to one who counts it: the tag says it at once.
        tagText_.setText(formatAmount(total));
        tag_.show();
        return;
    }
    tag_.hide();
    pile_.setChips({});
    single_.show();
    if (auto* amount = single_.component<AmountChip>()) {
        amount->setAmount(total);
    } else {
        single_.component<Image>()->sprite = chipSprite(total);
    }
}

void BetSpotView::setPayout(double payout) {
    if (payout_) payout_->setText("PAY x" + formatPlainAmount(payout));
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
