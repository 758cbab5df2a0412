/*
 * Turns an outline on the cloth into a node that reports bets. `addBetSpot` makes the node, gives
 * it its hit shape and attaches a `GridBetSpot`, which passes pointer signals on to the table's
 * shared `SpotEvents` and lights its glow while the pointer is over it. `markSpotPrints` runs
 * after the spots exist, and notes on each which texts of the cloth lie in it.
 */
#include "shared/board/bet_spot.h"

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "shared/art/theme.h"
#include "shared/table/spot_print.h"

namespace casino {
namespace {

constexpr double kRepeatSeconds = 0.5;

// Finds or adds. A destroyed child may still be in the list, and is passed over so that new spots
// don't go into a node on its way out.
Node& childNamed(Node& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        if (child->name == name && !child->isDestroyed()) return *child;
    }
    return parent.add(name);
}

Rect boundsOf(const Path& path) {
    Rect bounds;
    // A bare point has no area, so each becomes a tiny square before it is united with the rest.
    // Only the first contour counts, and the path must have one.
    for (Vec2 point : path.contours().front().points) bounds = bounds.united(Rect::around(point, {1e-3, 1e-3}));
    return bounds;
}

bool liesOnALine(Spot spot) {
    // Relies on the order of `BetType`: SPLIT, STREET, CORNER, ZERO and LINE stand together. A
    // value added between them would count as a line spot too.
    return spot.type >= BetType::SPLIT && spot.type <= BetType::LINE;
}

/// Lights a box. A spot on a line has no shape of its own, and shows where the chip would lie.
Node& addGlow(Node& node, Spot spot) {
    if (!liesOnALine(spot)) {
        const auto paint = [outline = node.hitShape.value_or(Path())](Canvas& canvas) {
            canvas.fill(outline, kWhite.withAlpha(0.2));
        };
        return addArt(node, "glow", node.bounds(), paint).node();
    }
    const auto paint = [](Canvas& canvas) {
        canvas.fill(Path::circle({13, 13}, 12), kWhite.withAlpha(0.3));
        canvas.stroke(Path::circle({13, 13}, 12), theme::kGoldLight, 1.5);
    };
    return addArt(node, "glow", Rect::around(node.bounds().center(), {26, 26}), paint).node();
}

}  // namespace

// The glow is made from the node's hit shape, so that shape must be set before this component is
// attached.
GridBetSpot::GridBetSpot(Node& node, Spot spot, SpotInput input, SpotEvents& events)
    : Component(node), spot_(spot), events_(events), glow_(addGlow(node, spot)) {
    glow_.hide();
    PointerSignals& pointer = node.pointer();
    listen(pointer.rightClicked, [this] { events_.rightClicked.emit(spot_); });
    listen(pointer.entered, [this] {
        glow_.show();
        events_.entered.emit(spot_);
    });
    listen(pointer.exited, [this] {
        glow_.hide();
        // Leaving the spot with the button down would otherwise go on placing bets, as the release
        // may happen elsewhere.
        stopAllRoutines();
        events_.exited.emit();
    });
    if (input == SpotInput::Click) {
        listen(pointer.clicked,
               [this](const PointerEvent& event) { events_.clicked.emit(spot_, event.isTouchHold()); });
    } else {
        listen(pointer.pressed,
               [this](const PointerEvent& event) { startRoutine(PlaceTheBetContinously(event.isTouch)); });
        listen(pointer.released, [this] { stopAllRoutines(); });
    }
}

void GridBetSpot::ChangeLabel() {
    if (!node().find("label")) addLabel(node(), "label", node().bounds(), node().name, theme::kCaption);
}

void GridBetSpot::TurnOffCollider() {
    // Not a routine of this component, which stops them all when the pointer leaves.
    ownerOf(node()).after(1, [this] { node().hide(); });
    turningOn_ = events_.cleared.connect([this] { node().show(); });
}

// Bets at once, then every half second until a release or an exit stops the routine; it has no end
// of its own. A touch held for 1.2 seconds reports false at 0, then true at 0.5 and 1.0, while a
// mouse reports false three times.
TimedRoutine GridBetSpot::PlaceTheBetContinously(bool isTouch) {
    for (bool held = false;; held = true) {
        events_.clicked.emit(spot_, isTouch && held);
        co_await waitSeconds(kRepeatSeconds);
    }
}

void addBetSpot(Node& parent, Spot spot, const Path& outline, SpotInput input, SpotEvents& events) {
    Node& group = childNamed(childNamed(parent, "spots"), std::to_string(static_cast<int>(spot.type)));
    Node& node = group.add(std::to_string(spot.pos), boundsOf(outline));
    // Hit shapes are in the node's own units: an outline that starts at x = 100 in the parent
    // starts at 0 here.
    node.hitShape = outline.transformed(Transform::translation(node.rect.origin() * -1));
    node.attach<GridBetSpot>(spot, input, events);
}

void markSpotPrints(Node& parent, const std::vector<Rect>& texts) {
    // The spots' groups lie at the parent's origin, so a spot's rect is in the parent's units.
    Node* spots = parent.find("spots");
    if (!spots) return;
    spots->visit([&](Node& node) {
        const auto* spot = node.component<GridBetSpot>();
        if (!spot) return;
        std::vector<Rect> own;
        if (!liesOnALine(spot->spot())) {
            const Vec2 origin = node.rect.origin();
            for (const Rect& text : texts) {
                const Vec2 middle = text.center() - origin;
                if (node.hitShape ? node.hitShape->contains(middle) : node.bounds().contains(middle))
                    own.push_back({text.x - origin.x, text.y - origin.y, text.w, text.h});
            }
            if (own.empty()) own.push_back(node.bounds());
        }
        // An existing print is refilled, so the function can run again after the cloth changes
        // without attaching a second one. A spot on a line gets an empty list.
        if (auto* print = node.component<SpotPrint>()) {
            print->rects = std::move(own);
        } else {
            node.attach<SpotPrint>(std::move(own));
        }
    });
}

}  // namespace casino
