/*
 * Runs rounds between three hands as a state machine. A button message starts the deal routine,
 * which takes one card per hand from the deck at timed steps and sets each flying; the routine
 * ends in Started, and the next frame update compares the weights, raises one score and checks the
 * round limit. The game state keeps these steps apart: a button can start a deal only before the
 * first round or between rounds, and a reset only once the game is over.
 */
#include "games/cards/dealing_sample/card_game.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/widgets/button.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"

namespace casino::cards::dealing_sample {
namespace {

/// How much larger a card looks for each unit it is lifted towards the player.
constexpr double kNearer = 0.06;

const CardCode kBack = CardCode::back(CardBack::Deck);

}  // namespace

// The lift follows half a sine wave, reaching 2 units at mid-flight. The turn waits for a quarter
// of the flight and then speeds up: at t = 0.75 it is 0.5 / 0.75 squared, times 180, or 80
// degrees, and it passes 90 near t = 0.78.
FlightPose poseAt(Vec2 source, Vec2 target, double t) {
    const double along = std::clamp(t, 0.0, 1.0);
    const double turning = std::clamp(t - 0.25, 0.0, 1.0) / 0.75;
    return {source + (target - source) * along, 2 * std::sin(-3.14 * t), 180 * turning * turning};
}

Card::Card(Node& node, CardStruct definition)
    : Component(node), Definition(std::move(definition)), view_(*node.component<CardView>()) {}

// Takes the current game time as the start, so a call during a flight replaces that flight with
// the new one.
void Card::SetFlyTarget(Vec2 source, Vec2 target, double duration) {
    card_flying = true;
    card_flyTime = engine().clock().gameTime;
    card_flyDuration = duration;
    card_flySource = source;
    card_flyTarget = target;
}

void Card::onUpdate(double) {
    if (!card_flying) return;
    const double elapsed = engine().clock().gameTime - card_flyTime;
    if (elapsed < card_flyDuration) return show(poseAt(card_flySource, card_flyTarget, elapsed / card_flyDuration));
    // Lands exactly on the target, flat and fully turned, whatever the last frame's share was. A
    // duration of 0 comes straight here, so the division above is never reached with it.
    show({card_flyTarget, 0, 180});
    card_flying = false;
}

void Card::show(const FlightPose& pose) {
    // The flight is reckoned on the stage, but a node is placed within its parent, so the point is
    // converted first.
    node().setCenter(node().parent()->fromStage(pose.position));
    // Negative z enlarges the card: at the top of the flight, z = -2 gives a size of 1.12.
    const double size = 1 - kNearer * pose.z;
    // The cosine narrows the card to nothing at 90 degrees, where the picture changes from back to
    // face, so the swap is not seen. The absolute value keeps the face from being mirrored beyond
    // that.
    node().scale = {size * std::abs(std::cos(radians(pose.turn))), size};
    const CardCode side = pose.turn > 90 ? Definition.code().value_or(kBack) : kBack;
    if (view_.shown() != side) view_.setCode(side);
}

Score::Score(Node& node, std::string name, int upperLimit)
    : Component(node), Name(std::move(name)), UpperLimit(upperLimit), testMesh_(*node.component<Label>()) {
    reset();
}

void Score::reset() {
    score_ = 0;
    display();
}

void Score::increment() {
    ++score_;
    display();
}

void Score::display() {
    testMesh_.setText(Name + ": " + std::to_string(score_));
}

CardGame::CardGame(Node& node, std::unique_ptr<CardDeck> deck)
    : Component(node),
      PlayerScore(scoreAt("Score_Player")),
      Player1Score(scoreAt("Score_Player1")),
      Player2Score(scoreAt("Score_Player2")),
      RoundCounter(scoreAt("Round_Counter")),
      deck_(std::move(deck)),
      Transform_Deck(child("PlayingCard_Revers")),
      DummyCard(*Transform_Deck.find("mesh")),
      Banner_player(child("Text_player")),
      Banner_player1(child("Text_player1")),
      Banner_player2(child("Text_player2")),
      Transform_PlayerHand(child("DealPosition_Player")),
      Transform_Player1Hand(child("DealPosition_Player1")),
      Transform_Player2Hand(child("DealPosition_Player2")) {
    deck_->Initialize();
    ResetTable();
}

Node& CardGame::child(std::string_view name) const {
    Node* found = node().find(name);
    if (!found) throw std::logic_error(fmt::format("The card table has no {}", name));
    return *found;
}

// The node must already carry its Score when the game is constructed, because the result is
// dereferenced at once.
Score& CardGame::scoreAt(std::string_view name) const {
    return *child(name).component<Score>();
}

void CardGame::OnButton(const std::string& msg) {
    logDebug(msg);
    if (msg == "ClickedButtonDeal" && canDeal()) startRoutine(OnDeal());
    if (msg == "ClickedButtonReset" && canReset()) startRoutine(OnReset());
}

bool CardGame::canDeal() const {
    using enum GameState;
    return gameState_ == Invalid || gameState_ == RoundEnd_Player || gameState_ == RoundEnd_Player1 ||
           gameState_ == RoundEnd_Player2;
}

bool CardGame::canReset() const {
    return gameState_ == GameState::GameOver;
}

void CardGame::ResetTable() {
    gameState_ = GameState::Invalid;
    ClearMessages();
    deck_->Reset();
    deck_->Shuffle();
    for (Score* score : {&PlayerScore, &Player1Score, &Player2Score, &RoundCounter}) score->reset();
    DummyCard.show();
    PlayerHand = Player1Hand = Player2Hand = nullptr;
}

void CardGame::ClearMessages() {
    for (Node* banner : {&Banner_player, &Banner_player1, &Banner_player2}) banner->hide();
}

TimedRoutine CardGame::OnDeal() {
    if (gameState_ == GameState::Resolving) co_return;
    // Leaves the states that allow a deal before the first wait, so a second press during the deal
    // starts nothing.
    gameState_ = GameState::Resolving;
    ClearMessages();
    Clear();
    RoundCounter.increment();
    DealComputer();
    co_await waitSeconds(DealDelay);
    DealPlayer();
    co_await waitSeconds(DealDelay);
    DealPlayer1();
    co_await waitSeconds(DealDelay);
    gameState_ = GameState::Started;
}

TimedRoutine CardGame::OnReset() {
    gameState_ = GameState::Invalid;
    // Has to precede ResetTable, which sets to null the hand pointers that Clear uses to find the
    // cards.
    Clear();
    ResetTable();
    co_await waitSeconds(DealDelay);
}

// Finds the card's object by name among the deck's children. The Hand holds a reference to the
// game's own pointer, so storing the dealt card there updates the hand that the scores read.
void CardGame::deal(const Hand& hand) {
    const auto card = deck_->Pop();
    // Tested after the pop, so the deck's picture disappears along with the last card taken.
    if (deck_->IsEmpty()) DummyCard.hide();  // OnDeckConsumed
    if (!card) return;
    const std::string name = card->objectName();
    Node* object = Transform_Deck.find(name);
    if (!object) {
        logDebug(fmt::format("{} - Object Not Found: {}", hand.dealer, name));
        return;
    }
    // A card dealt before keeps its component, which takes the new deal.
    Card* dealt = object->component<Card>();
    if (dealt) {
        dealt->Definition = *card;
    } else {
        dealt = &object->attach<Card>(*card);
    }
    object->setParent(Transform_Deck);
    hand.card = dealt;
    object->show();
    dealt->SetFlyTarget(Transform_Deck.stageCenter(), hand.landing.stageCenter(), CardFlipDuration);
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Deal), false, 1);
}

void CardGame::Clear() {
    for (Card* hand : {PlayerHand, Player1Hand, Player2Hand}) {
        // Hands are null until their first deal and again after a reset.
        if (!hand) continue;
        Node& object = hand->node();
        // Ends any unfinished flight, so that the card's own update does not carry it away from
        // the deck again.
        hand->card_flying = false;
        // The deck is the card's parent, so the deck's own bounds give the position directly.
        object.setCenter(Transform_Deck.bounds().center());
        object.scale = {1, 1};
        object.hide();
        logDebug("Deactivated: " + object.name);
    }
}

void CardGame::onUpdate(double) {
    if (gameState_ == GameState::Started) resolve();
}

void CardGame::resolve() {
    using enum GameState;
    // Leaving Started at once makes the frame update resolve each round a single time.
    gameState_ = Resolving;
    const int p = GetDealerScore();
    const int p1 = GetPlayerScore();
    const int p2 = GetPlayer1Score();
    logDebug(fmt::format("Player={} Player1={}   Player2={}", p, p1, p2));
    // Every round without a single highest card goes to the second player.
    if (p1 > p2 && p1 > p) {
        gameState_ = RoundEnd_Player1;
    } else if (p > p1 && p > p2) {
        gameState_ = RoundEnd_Player;
    } else {
        gameState_ = RoundEnd_Player2;
    }
    // The score comes first because it is chosen by the round's end state, which UpdateGameCount
    // may replace with GameOver, and because the final comparison must include this round.
    UpdateScore();
    UpdateGameCount();
}

void CardGame::UpdateScore() {
    ClearMessages();
    switch (gameState_) {
        case GameState::RoundEnd_Player: PlayerScore.increment(); break;
        case GameState::RoundEnd_Player1: Player1Score.increment(); break;
        case GameState::RoundEnd_Player2: Player2Score.increment(); break;
        default: break;
    }
}

void CardGame::UpdateGameCount() {
    ClearMessages();
    // The round was counted when its deal began, so with a limit of 5 the game ends as the fifth
    // round is resolved.
    if (!RoundCounter.isMaxed()) return;
    gameState_ = GameState::GameOver;
    const int player = PlayerScore.getValue();
    const int player1 = Player1Score.getValue();
    const int player2 = Player2Score.getValue();
    if (player1 > player && player1 > player2) {
        Banner_player.show();
    } else if (player > player1 && player > player2) {
        Banner_player1.show();
    } else {
        Banner_player2.show();
    }
}

// The node needs its Button beforehand. The game is looked up at each click, so it may be attached
// to the parent after this button; without one, a click does nothing.
GameButton::GameButton(Node& node, std::string message) : Component(node), Message(std::move(message)) {
    listen(node.component<Button>()->clicked, [this] {
        if (auto* game = this->node().parent()->component<CardGame>()) game->OnButton(Message);
    });
}

}  // namespace casino::cards::dealing_sample
