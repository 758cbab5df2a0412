// The card-dealing sample: three hands each get a card, the highest scores, and after a set number of rounds the game
// is over. It runs on the device alone, with no server and no money.
#pragma once

#include <memory>
#include <string>

#include "games/cards/dealing_sample/deck.h"
#include "platform/widgets/label.h"
#include "shared/cards/card_view.h"

namespace casino::cards::dealing_sample {

/// Where a card stands at a share `t` of its flight: along the straight line, lifted `z` towards the player (negative
/// is nearer) and turned `turn` degrees about its upright axis, face up from 90 on.
struct FlightPose {
    Vec2 position;
    double z = 0;
    double turn = 0;
};
FlightPose poseAt(Vec2 source, Vec2 target, double t);

/// A dealt card, on a node with a `CardView`. It shows its back until it has turned half round.
class Card : public Component {
public:
    Card(Node& node, CardStruct definition);

    CardStruct Definition;
    bool card_flying = false;
    double card_flyTime = 0;
    double card_flyDuration = 0;
    /// On the stage.
    Vec2 card_flySource;
    Vec2 card_flyTarget;

    void SetFlyTarget(Vec2 source, Vec2 target, double duration);

private:
    void onUpdate(double frameTime) override;
    void show(const FlightPose& pose);

    CardView& view_;
};

/// "Name: score", on its node's label.
class Score : public Component {
public:
    Score(Node& node, std::string name, int upperLimit);

    std::string Name;
    int UpperLimit;

    void reset();
    void increment();
    void display();
    bool isMaxed() const { return score_ >= UpperLimit; }
    int getValue() const { return score_; }

private:
    Label& testMesh_;
    int score_ = 0;
};

class CardGame : public Component {
public:
    enum class GameState { Invalid, Started, Resolving, RoundEnd_Player, RoundEnd_Player1, RoundEnd_Player2, GameOver };

    /// The table's named children must be there: the deck "PlayingCard_Revers" with its picture "mesh" and the card
    /// objects "PlayingCards_" with symbol and suit, the three "DealPosition_"s, the "Score_"s, "Round_Counter" and the
    /// three "Text_" banners.
    CardGame(Node& node, std::unique_ptr<CardDeck> deck);

    double CardFlipDuration = 0.5;
    double DealDelay = 0.35;

    /// "ClickedButtonDeal" and "ClickedButtonReset"; any other does nothing.
    void OnButton(const std::string& msg);
    bool canDeal() const;
    bool canReset() const;
    GameState gameState() const { return gameState_; }

    /// The weights of the three hands' cards: the computer's, the first player's and the second's; 0 for none.
    int GetDealerScore() const { return weightOf(PlayerHand); }
    int GetPlayerScore() const { return weightOf(Player1Hand); }
    int GetPlayer1Score() const { return weightOf(Player2Hand); }

    CardDeck& Deck() const { return *deck_; }
    Card* PlayerHand = nullptr;
    Card* Player1Hand = nullptr;
    Card* Player2Hand = nullptr;
    Score& PlayerScore;
    Score& Player1Score;
    Score& Player2Score;
    Score& RoundCounter;

private:
    struct Hand {
        Card*& card;
        Node& landing;
        const char* dealer;  ///< For the log: "DealComputer()" and the two others.
    };

    static int weightOf(const Card* card) { return card ? card->Definition.Weight : 0; }
    Node& child(std::string_view name) const;
    Score& scoreAt(std::string_view name) const;

    void onUpdate(double frameTime) override;
    TimedRoutine OnDeal();
    TimedRoutine OnReset();
    void ResetTable();
    void ClearMessages();
    void Clear();
    void deal(const Hand& hand);
    void DealComputer() { deal({PlayerHand, Transform_PlayerHand, "DealComputer()"}); }
    void DealPlayer() { deal({Player1Hand, Transform_Player1Hand, "DealPlayer()"}); }
    void DealPlayer1() { deal({Player2Hand, Transform_Player2Hand, "DealPlayer1()"}); }
    void resolve();
    void UpdateScore();
    void UpdateGameCount();

    std::unique_ptr<CardDeck> deck_;
    Node& Transform_Deck;
    /// The deck's face-down picture, apart from the deck, which holds the cards.
    Node& DummyCard;
    Node& Banner_player;
    Node& Banner_player1;
    Node& Banner_player2;
    Node& Transform_PlayerHand;
    Node& Transform_Player1Hand;
    Node& Transform_Player2Hand;
    GameState gameState_ = GameState::Invalid;
};

/// A pressable child of the table: passes its message to the table's `CardGame`.
class GameButton : public Component {
public:
    GameButton(Node& node, std::string message);

    std::string Message;
};

}  // namespace casino::cards::dealing_sample
