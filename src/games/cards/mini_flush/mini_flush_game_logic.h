// The mini flush table: asks for a seat, mirrors the players, seats and turn from the server's messages, sends the
// player's actions, and deals the chips and cards of a boot. The model is `MiniFlushTable`; this is its screen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/cards/mini_flush/beans.h"
#include "games/cards/mini_flush/messages.h"
#include "platform/widgets/label.h"
#include "shared/cards/card_view.h"
#include "shared/table/game_room.h"

namespace casino::cards::mini_flush {

/// The seat objects' name for the dealer's.
inline constexpr std::string_view kDealerSeatName = "delear";

/// The replies that the table waits for: a seat for its "JOIN", the players for its "TI". The server answers both at
/// once, so each limit is the margin. "VC" and the moves are answered by no reply of their own: the turn moves on.
inline const AwaitedReply kSeatAnswered{{std::string(MiniFlushResponseConstants::JOIN)}, kReplyMargin};
inline const AwaitedReply kTableInfoAnswered{{std::string(MiniFlushResponseConstants::TABLEINFO)}, kReplyMargin};
/// The table list's: the public table for its "TL", the connection for its "CON", each at once.
inline const AwaitedReply kTablesAnswered{{std::string(MiniFlushResponseConstants::TABLESLIST)}, kReplyMargin};
inline const AwaitedReply kConnectionAnswered{{std::string(MiniFlushResponseConstants::CONNECTION)}, kReplyMargin};

/// What the scene gives the table.
struct TableScene {
    Label& userid;                  ///< Its text is this client's user name.
    Label& balance;                 ///< The own seat's chips as the server last told them.
    Label& turn;                    ///< Whose turn it is.
    Label& seat;                    ///< The own seat's number.
    Node& table;                    ///< "Table": the parent of the seats, the chips and the cards.
    Label& betText;                 ///< Chips fly to it, cards fly from it.
    std::vector<Node*> deckObj;     ///< Every seat; the index is the seat number.
    std::vector<Label*> seatChips;  ///< Each seat's name and chips.
    ObjectTemplate chipTemplate;
    ObjectTemplate cardTemplate;         ///< A node with a `CardView`.
    std::array<Node*, 5> actionButtons;  ///< play, deal, fold, double, clear
    double chipDistributionTime = 0.5;
    double cardDistributionTime = 0.5;
};

class MiniFlushGameLogic final : public GameRoom {
public:
    MiniFlushGameLogic(Node& node, TableScene scene);

    TableAudit audit() const override;

    // Bound to the action buttons.
    void sendPlayRequest() { sendRequest(MiniFlushActionConstants::PLAY); }
    void sendDealRequest() { sendRequest(MiniFlushActionConstants::DEAL); }
    void sendFoldRequest() { sendRequest(MiniFlushActionConstants::FOLD); }
    void sendDoubleRequest() { sendRequest(MiniFlushActionConstants::DOUBLE); }
    void sendClearRequest() { sendRequest(MiniFlushActionConstants::CLEAR); }
    /// Sends the request of an action code: a new bet entry after all earlier ones, or the last request again.
    void sendRequest(int code);

    // For the table list over the table, whose messages go through the room.
    /// "TL": the server names its public table.
    void askForTables() { send(std::string(MiniFlushResponseConstants::TABLESLIST), {}, kTablesAnswered); }
    /// "CON" to the table `tid`: the answer opens it.
    void connectTable(const std::string& tid);
    /// The list's replies, "TL" and "CON".
    Signal<const CommandResponse&> listReplied;
    /// A readable top-up has come.
    Signal<> toppedUp;

    /// Deals the cards.
    void Play();
    /// Turns the dealer's cards.
    void dealGame();
    /// Takes the dealer's cards away.
    void clearAllBets();
    void playGame();

    const MiniFlushTable& tableref() const { return tableref_; }
    int CurrentTurnPosition() const { return currentTurnPosition_; }
    const std::string& CurrentTurnUser() const { return currentTurnUser_; }
    bool SelfTurn() const { return selfTurn_; }
    const std::vector<int>& validActions() const { return vactions_; }
    bool seatsReady() const { return initBool_; }
    /// The seats served by the chip and card deals, fixed at each boot.
    const std::vector<Node*>& availDeckArray() const { return availDeckArray_; }
    const std::vector<Ref<CardView>>& deckCards() const { return deckCards_; }

private:
    void onStart() override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    void onChipTopUp(const ChipTopUp& /*push*/) override { toppedUp.emit(); }

    void sendSitRequest();
    void requestTableInfo();
    void requestViewCards();

    void handleValidActionsResponse(const ParamObject& params);
    void handleBootinfoResponse(const ParamObject& params);
    void handleTimedoutReponse(const ParamObject& params);
    void handleTableinfoResponse(const ParamObject& params);
    void handleNewjoinResponse(const ParamObject& params);
    void handleStartTheGameResponse(const ParamObject& params);
    void handleCurrentTurnResponse(const ParamObject& params);
    void handleJointableResponse(const ParamObject& params);

    /// Updates the player's record, or adds one, and activates the seat.
    void recordPlayer(const std::string& name, int position, double chips);
    void enablePos(int pos);
    int GetAvailableDeck() const;
    void EnableDeck(int deckToEnable);
    int echoPlayerCount() const { return static_cast<int>(tableref_.playersList.size()); }
    void InitBtn();
    void setTurn(int position);
    void showTurn();
    void showSeats();
    /// Records a player whose chips the server told, the own balance among them.
    void takeChipsTold(const SeatedPlayer& player);

    TimedRoutine PlayChips();
    TimedRoutine RoundOne();
    TimedRoutine DistributeCardToDeck();
    TimedRoutine deckRotation(Ref<CardView> target);
    TimedRoutine cardRotation(Ref<CardView> target, double rotTime);
    Node& GetCloneObject(const ObjectTemplate& initTemplate, Vec2 inPos);
    /// Where `betText` stands, in the table's units.
    Vec2 potCenter() const;

    TableScene scene_;
    MiniFlushTable tableref_;
    int currentTurnPosition_ = kNoSeat;
    std::string currentTurnUser_;
    bool selfTurn_ = false;
    int totPlayers_ = 0;
    std::vector<Node*> availDeckArray_;
    std::vector<Node*> availDeckList_;
    std::vector<int> vactions_;
    bool initBool_ = false;
    ParamObject obj_;
    ParamArray temparr_;
    std::vector<Ref<CardView>> deckCards_;
    bool flag_ = false;
};

}  // namespace casino::cards::mini_flush
