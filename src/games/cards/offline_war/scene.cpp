/*
 * Builds the practice table: two card rows, a dealer, two stake places, a chip rack and the deal
 * button. The parts find each other at run time by node names and tags, so those strings must
 * match what the war logic and the card dealer look up. Chips and places report to the logic on
 * the GameController node, while the deal button drives the card dealer directly. The two sides
 * share no state.
 */
#include "games/cards/offline_war/scene.h"

#include <array>

#include "games/cards/common/local_frame.h"
#include "games/cards/offline_war/card_dealer.h"
#include "games/cards/offline_war/war_logic.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/cards/card_art.h"
#include "shared/cards/card_view.h"
#include "shared/table/chip_rack.h"
#include "shared/ui/controls.h"

namespace casino::cards::offline_war {
namespace {

constexpr std::array kChips{10.0, 50.0, 100.0, 500.0, 1000.0};
constexpr Vec2 kCardSize{56, 56 * kCardAspect};
constexpr Vec2 kDealerAt{720, 250};
constexpr Vec2 kUpperRowAt{100, 165};
constexpr Vec2 kLowerRowAt{100, 325};
constexpr Vec2 kPlaceSize{120, 120};

// The number becomes the node's name, from which CWDeckRegion reads its slot, so it must be a
// whole number from 0 to 15.
struct Place {
    int number;
    const char* caption;
    Vec2 center;
};

/// Place 9 is the one selected at the start.
constexpr Place kPlaces[] = {{9, "PLAY", {330, 470}}, {10, "TIE", {490, 470}}};

void paintPlace(Canvas& canvas) {
    const Vec2 center = kPlaceSize / 2;
    canvas.fill(Path::circle(center, 52), kBlack.withAlpha(0.18));
    canvas.stroke(Path::circle(center, 52), theme::kGold.withAlpha(0.8), 2);
}

// A wide faint stroke under a narrow bright one gives the ring its glow. Its outer edge, at radius
// 57, stays inside the 120-unit square.
void paintRing(Canvas& canvas) {
    const Vec2 center = kPlaceSize / 2;
    canvas.fill(Path::circle(center, 52), theme::kGoldLight.withAlpha(0.12));
    canvas.stroke(Path::circle(center, 54), theme::kGoldLight.withAlpha(0.5), 6);
    canvas.stroke(Path::circle(center, 54), theme::kGoldLight, 2.5);
}

void addPlace(Node& spots, const Place& place) {
    Node& node = addArt(spots, std::to_string(place.number), Rect::around(place.center, kPlaceSize), paintPlace).node();
    addLabel(node, "caption", {0, kPlaceSize.y + 2, kPlaceSize.x, 18}, place.caption,
             {.size = 14, .color = theme::kGoldLight, .markup = false});
    // Hidden at first; CWBetRegion::showHighlight finds it by this name when the selection
    // changes.
    addArt(node, "highlight", node.bounds(), paintRing, 8).node().hide();
    // The pile must exist before CWDeckRegion is attached, since that constructor looks for it and
    // keeps a reference.
    node.add("pile", Rect::around(node.bounds().center() + Vec2{0, 8}, {56, 80})).attach<cards::StakePile>();
    node.attach<CWBetRegion>(place.number);
    node.attach<CWDeckRegion>();
}

// The frame is 3 units larger than a card on each side, so a card dealt to its centre sits within
// it. The caption's lower edge ends 6 units above the card's top.
Node& addRow(Node& table, std::string name, Vec2 at, const char* caption) {
    // Reads the name before the call below moves it away.
    addLabel(table, name + "Caption", Rect::around(at - Vec2{0, kCardSize.y / 2 + 16}, {120, 20}), caption,
             theme::kCaption);
    return addArt(table, std::move(name), Rect::around(at, kCardSize + Vec2{6, 6}),
                  [](Canvas& canvas) {
                      canvas.stroke(Path::roundRect(Rect::ofSize(kCardSize + Vec2{6, 6}).inset(1), 6),
                                    theme::kGold.withAlpha(0.35), 1.5);
                  })
        .node();
}

// The template that CardDistributionScript calls for each card and once to measure its width. It
// places the card around the origin, and Next1 then moves it to the dealer.
Node& makeCard(Node& parent) {
    CardView& card = addPlayingCard(parent, "card", Rect::around({}, kCardSize), CardCode::back(CardBack::Deck));
    // Next1 hides this child by its exact name, odd capitals included.
    addArt(card.node(), "HIghLightSprite", card.node().bounds(), [](Canvas& canvas) {
        canvas.stroke(Path::roundRect(Rect::ofSize(kCardSize), 5), theme::kGoldLight, 3);
    }).node();
    return card.node();
}

/// Deal runs the dealer's rounds in turn; once the last is over it only says so.
class DealButton : public Component {
public:
    // The node must already carry its Button.
    DealButton(Node& node, CardDistributionScript& dealer) : Component(node), dealer_(dealer) {
        listen(node.component<Button>()->clicked, [this] { deal(); });
    }

private:
    void deal() {
        using Round = void (CardDistributionScript::*)();
        constexpr Round kRounds[] = {&CardDistributionScript::RoundOneFuntion, &CardDistributionScript::RoundTwoFuntion,
                                     &CardDistributionScript::RoundThreeFuntion,
                                     &CardDistributionScript::RoundFourFuntion,
                                     &CardDistributionScript::RoundFiveFuntion};
        // round() also ignores a call while cards are flying, but next_ would still move on, so
        // the click has to end here.
        if (dealer_.isDealing()) return;
        (dealer_.*kRounds[next_])();
        // Stops at the last index, 4: a click after round five calls it again, and with 50 cards
        // out it only logs.
        next_ = std::min<int>(next_ + 1, std::size(kRounds) - 1);
    }

    CardDistributionScript& dealer_;
    int next_ = 0;
};

/// The top bar's total, as the stakes change.
class TotalLabel : public Component {
public:
    TotalLabel(Node& node, const CasinoWarLogic& logic) : Component(node), logic_(logic) {}

private:
    // Read anew each frame, so the logic has no need to announce a changed stake.
    void onUpdate(double) override { node().component<Label>()->setText(formatPlain(logic_.totalBetPlaced)); }

    const CasinoWarLogic& logic_;
};

}  // namespace

void buildScene(Node& root) {
    const LocalFrame frame = addLocalFrame(root, theme::kTealFelt, "Casino War Practice");
    Label& total = addStat(frame.topBar, "totalBetLabel", "TOTAL BET", 470, 160);
    Node& table = frame.table;
    Node& upper = addRow(table, "upperRow", kUpperRowAt, "DEALER");
    Node& lower = addRow(table, "lowerRow", kLowerRowAt, "PLAYER");
    Node& dealer =
        addPlayingCard(table, "dealer", Rect::around(kDealerAt, kCardSize), CardCode::back(CardBack::Deck)).node();
    auto& distribution = dealer.attach<CardDistributionScript>(makeCard, upper, lower);

    Node& spots = table.add("spots");
    // CWGameLogic::onStart collects the places under this tag, and the chips under "Chips".
    spots.tag = "BetRegion";
    for (const Place& place : kPlaces) addPlace(spots, place);
    addLabel(table, "howToPlay", {120, 66, 560, 18},
             "Pick a place, then chips to stake on it. Right-click or hold a place to take its last chip off.",
             {.size = 13, .weight = Weight::Regular, .color = theme::kIvory, .markup = false});

    Node& bottomBar = frame.bottomBar;
    ChipRack& rack = addChipRack(bottomBar, kChips, 1);
    rack.node().tag = "Chips";
    // A chip stakes at once, so none stays chosen.
    ownerOf(rack.node()).listen(rack.picked, [&rack](double) { rack.select(0); });
    // Relies on the rack naming each chip's node with formatPlain of its value. Each chip then
    // stakes that value on the selected place.
    for (const double value : kChips) rack.node().find(formatPlain(value))->attach<CWChip>(value);
    Button& deal = addButton(bottomBar, "dealButton", {620, 12, 160, 44}, "DEAL", ButtonLook::Primary);
    deal.node().attach<DealButton>(distribution);

    Node& controller = table.add("GameController");
    // The places and chips look the logic up by this tag. A deck region throws when it starts
    // without it, so the controller must be in the scene by then.
    controller.tag = "GameController";
    auto& logic = controller.attach<CWGameLogic>();
    controller.attach<Cards>(cardSprites(kCardSize));
    // Attached last, because the label was made before the logic it reads.
    total.node().attach<TotalLabel>(logic);
}

}  // namespace casino::cards::offline_war
