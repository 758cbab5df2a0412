/*
 * Builds the table of the sample from fixed coordinates: three hands, the deck, the banners, the
 * labels and two buttons. `buildScene` is the entry; it adds the visible nodes first and attaches
 * the `CardGame` after them, then the `ButtonLights` that watch it. Nodes and clicks are named by
 * plain texts, so the compiler does not check a rename. After the build, control lies with the
 * attached components.
 */
#include "games/cards/dealing_sample/scene.h"

#include "games/cards/common/local_frame.h"
#include "games/cards/dealing_sample/card_game.h"
#include "platform/scene/engine.h"
#include "shared/cards/card_art.h"
#include "shared/ui/controls.h"

namespace casino::cards::dealing_sample {
namespace {

constexpr Vec2 kCardSize{104, 104 * kCardAspect};
// The deck's height equals `kHandsY`, so the deck stands in one row with the hands. Change both
// together.
constexpr Vec2 kDeckAt{120, 290};
constexpr double kHandsY = 290;

struct HandPlace {
    const char* position;
    const char* score;
    const char* name;
    double x;
};

/// The computer deals itself first; the player is the middle hand.
constexpr HandPlace kHands[] = {
    {"DealPosition_Player", "Score_Player", "Dealer", 320},
    {"DealPosition_Player1", "Score_Player1", "You", 480},
    {"DealPosition_Player2", "Score_Player2", "Rival", 640},
};

/// Which banner says what: the first player's win is "the player's", the computer's "the first player's".
constexpr std::pair<const char*, const char*> kBanners[] = {
    {"Text_player", "You win the game!"},
    {"Text_player1", "The dealer wins the game"},
    {"Text_player2", "The rival wins the game"},
};

void paintSlot(Canvas& canvas, Vec2 size) {
    // A stroke 1.5 wide reaches 0.75 beyond its path, so the inset of 1 keeps the outline within
    // the slot's size.
    const Rect slot = Rect::ofSize(size).inset(1);
    canvas.fill(Path::roundRect(slot, 8), kBlack.withAlpha(0.16));
    canvas.stroke(Path::roundRect(slot, 8), theme::kGold.withAlpha(0.45), 1.5);
}

void addHand(Node& table, const HandPlace& hand) {
    // The slot is 8 larger than a card both ways, which leaves a rim of 4 on each side of a card
    // centred on it.
    addArt(table, hand.position, Rect::around({hand.x, kHandsY}, kCardSize + Vec2{8, 8}), [](Canvas& canvas) {
        paintSlot(canvas, kCardSize + Vec2{8, 8});
    });
    // At 290 - 118 = 172, level with the deck's caption. The label starts empty, and the `Score`
    // gets the hand's name and the number of rounds.
    Label& label = addLabel(table, hand.score, Rect::around({hand.x, kHandsY - 118}, {150, 30}), "",
                            {.size = 20, .color = theme::kIvory, .markup = false});
    label.node().attach<Score>(hand.name, kRoundsInAGame);
}

void addDeck(Node& table) {
    Node& deck = table.add("PlayingCard_Revers", Rect::around(kDeckAt, kCardSize));
    addLabel(table, "deckCaption", Rect::around(kDeckAt - Vec2{0, 118}, {150, 30}), "Deck", theme::kHeading);
    addPlayingCard(deck, "mesh", deck.bounds(), CardCode::back(CardBack::Deck));
    // This deck only lists the cards to make nodes for. It is never shuffled, so its seed has no
    // effect, and `deckItems` is read directly, so it needs no `Reset`.
    DeckStandard cards{Random(0)};
    cards.Initialize();
    for (const auto& [card] : cards.deckItems) {
        // One hidden node for each card, face down and as large as the deck. Its name comes from
        // `objectName`, such as "PlayingCards_AHeart", and is unique because no two cards share
        // both symbol and suit.
        addPlayingCard(deck, card.objectName(), deck.bounds(), CardCode::back(CardBack::Deck)).node().hide();
    }
}

void addBanners(Node& table) {
    for (const auto& [name, text] : kBanners) {
        // All three banners take the same rectangle, so two shown at once would cover each other.
        Node& banner = table.add(name, Rect::around({400, 455}, {420, 56}));
        // The size is captured by value, so the painter does not depend on a local of this loop.
        banner.attach<Image>(makeSprite(banner.rect.size(), [size = banner.rect.size()](Canvas& canvas) {
            theme::paintPanel(canvas, Rect::ofSize(size));
        }));
        addLabel(banner, "text", banner.bounds(), text, {.size = 22, .color = theme::kGold, .markup = false});
    }
}

/// The buttons are dimmed where the game would not take them.
class ButtonLights : public Component {
public:
    ButtonLights(Node& node, CardGame& game, Button& deal, Button& reset)
        : Component(node), game_(game), deal_(deal), reset_(reset) {}

private:
    // The state is asked for at each update, so the game need not tell the buttons of a change.
    // The game and both buttons are held by reference and must outlive this component.
    void onUpdate(double) override {
        deal_.setInteractable(game_.canDeal());
        reset_.setInteractable(game_.canReset());
    }

    CardGame& game_;
    Button& deal_;
    Button& reset_;
};

}  // namespace

void buildScene(Node& root) {
    Node& table = addLocalFrame(root, theme::kGreenFelt, "Card Dealing").table;
    addLabel(table, "Round_Counter", {470, 0, 200, 56}, "",
             {.size = 18, .color = theme::kIvory, .align = Align::Right, .markup = false})
        .node()
        .attach<Score>("Round", kRoundsInAGame);
    // The cards fly over the places of the hands.
    for (const HandPlace& hand : kHands) addHand(table, hand);
    addDeck(table);
    addBanners(table);
    addLabel(table, "howToPlay", {100, 505, 600, 40},
             "The highest card scores a point. A round without one highest card goes to the rival. " +
                 std::to_string(kRoundsInAGame) + " rounds make a game.",
             {.size = 13, .weight = Weight::Regular, .color = theme::kIvory, .wrap = true, .markup = false});

    Button& deal = addButton(table, "Button_Deal", {430, 580, 150, 44}, "DEAL", ButtonLook::Primary);
    deal.node().attach<GameButton>("ClickedButtonDeal");
    Button& reset = addButton(table, "Button_Reset", {600, 580, 150, 44}, "RESET");
    reset.node().attach<GameButton>("ClickedButtonReset");
    // The game takes ownership of the deck. The deck's generator is seeded with one number from
    // the engine's, and draws on its own from then on.
    auto& game = table.attach<CardGame>(std::make_unique<DeckStandard>(Random(root.engine().random().next())));
    table.attach<ButtonLights>(game, deal, reset);
}

}  // namespace casino::cards::dealing_sample
