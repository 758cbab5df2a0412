/*
 * Server messages drive the table: OnGameMoveResponse picks a handler by command, handlers update
 * tableref_ and the turn fields, and the labels are redrawn from them. onStart asks for a seat;
 * the join reply, table info and new-join messages then record players, which shows their seats
 * and adds them to availDeckList_. A boot message copies that list to availDeckArray_ and sends
 * out the chips. The start message deals three cards to each seat in the copy, so a boot has to
 * come before a start. Animations run as routines that the handlers start and do not wait for.
 */
#include "games/cards/mini_flush/mini_flush_game_logic.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"

namespace casino::cards::mini_flush {
namespace {

// Seconds from one card to the next: six seats with three cards each take 18 times 0.3, or 5.4 s.
constexpr double kDealGap = 0.3;
// How far a seat moves after each card, so that the next one lands beside the last. At 20 the
// players' cards overlap; at 80 the dealer's lie apart.
constexpr Vec2 kPlayerFanStep{20, 0};
constexpr Vec2 kDealerFanStep{80, 0};
constexpr double kTurnedAt = 1.2;
/// The picture "CT" that a player's card turns to; the dealer's turn to the seat back "--".
constexpr CardCode kPlayersCard = CardCode::face(Suit::Club, Rank::Ten);

/// The card's width as it turns three quarters round about its upright axis in `rotTime`, seen over `kTurnedAt`,
/// at whose end it stands square on again.
std::function<double(double)> threeQuarterTurn(double rotTime) {
    // t runs from 0 to 1 over kTurnedAt, so t * kTurnedAt / rotTime is the share of the turn done.
    // With rotTime 0.5, t 0.25 gives 0.6; from about t 0.42 the share is held at 1, where the
    // cosine of 270 degrees is 0 and the card is edge on. The 1.0 returned at the end brings it
    // back to full width. A rotTime of 0 counts as fully turned, which avoids dividing by it.
    return [rotTime](double t) {
        if (t >= 1) return 1.0;
        const double share = rotTime > 0 ? std::min(1.0, t * kTurnedAt / rotTime) : 1;
        return std::abs(std::cos(1.5 * std::numbers::pi * eased(Ease::OutExpo, share)));
    };
}

}  // namespace

MiniFlushGameLogic::MiniFlushGameLogic(Node& node, TableScene scene) : GameRoom(node), scene_(std::move(scene)) {}

void MiniFlushGameLogic::onStart() {
    logDebug("MiniFlushGameLogic start");
    tableref_ = MiniFlushTable();
    // The lobby keeps the table it connected to in the session.
    tableref_.tableid = roomSession().tableId();
    // Hiding the seats and emptying the list belong together: enablePos lists a seat only when it
    // finds it hidden, so one left showing here would get no chips or cards.
    for (Node* seat : scene_.deckObj) seat->hide();
    availDeckList_.clear();
    initBool_ = false;
    scene_.balance.setText(formatBalance(roomSession().balance()));
    sendSitRequest();
    for (Node* button : scene_.actionButtons) button->hide();
}

// Reads the balance back from the label, so it reports what the screen shows; text that does not
// parse counts as 0.
TableAudit MiniFlushGameLogic::audit() const {
    return {.balance = parseDouble(scene_.balance.text()).value_or(0)};
}

// Only logs while the session has no table id, as when the table list still lies over the table.
// Otherwise kAskedSeat stands as the own seat until handleJointableResponse puts the server's seat
// in its place.
void MiniFlushGameLogic::sendSitRequest() {
    const auto& tid = tableref_.getTableId();
    if (!tid || trim(*tid).empty()) {
        logDebug("Oops tableid is null" + tid.value_or(""));
        return;
    }
    tableref_.selfPosition = kAskedSeat;
    showTurn();
    send("JOIN", sitRequest(*tid, kAskedSeat), kSeatAnswered);
}

void MiniFlushGameLogic::requestTableInfo() {
    send("TI", {}, kTableInfoAnswered);
}

void MiniFlushGameLogic::requestViewCards() {
    send(std::string(MiniFlushResponseConstants::VIEWCARDS));
}

void MiniFlushGameLogic::OnGameMoveResponse(const CommandResponse& reply) {
    logDebug(" Command Arrived " + reply.cmd);
    namespace names = MiniFlushResponseConstants;
    const ParamObject& params = reply.params;
    // These two replies are for the table list, which hears them through listReplied; the room
    // keeps nothing from them. A command that matches no branch is just logged.
    if (reply.cmd == names::TABLESLIST || reply.cmd == names::CONNECTION) {
        listReplied.emit(reply);
    } else if (reply.cmd == "VAC") {
        handleValidActionsResponse(params);
    } else if (reply.cmd == names::BOOTINFO) {
        handleBootinfoResponse(params);
    } else if (reply.cmd == names::TIMEDOUTANDPACKED) {
        handleTimedoutReponse(params);
    } else if (reply.cmd == names::TABLEINFO) {
        handleTableinfoResponse(params);
    } else if (reply.cmd == names::NEWJOIN) {
        handleNewjoinResponse(params);
    } else if (reply.cmd == names::STARTTHEGAME) {
        logDebug("Start The Game fired");
        handleStartTheGameResponse(params);
    } else if (reply.cmd == names::CURRENTURN) {
        handleCurrentTurnResponse(params);
    } else if (reply.cmd == names::JOIN) {
        // The join reply carries exactly the keys that its processing reads.
        handleJointableResponse(params);
    }
}

void MiniFlushGameLogic::connectTable(const std::string& tid) {
    send(std::string(MiniFlushResponseConstants::CONNECTION), connectRequest(tid), kConnectionAnswered);
}

// playersList and playerDetails grow together under the same key, so a player told twice is
// updated and not listed twice.
void MiniFlushGameLogic::recordPlayer(const std::string& name, int position, double chips) {
    const std::string key = playerKey(name);
    MiniFlushPlayer* record = tableref_.recordOf(key);
    logDebug(fmt::format("2>>player {} {} {}", record ? "already found" : "NOT found", key, position));
    if (!record) {
        tableref_.playersList.push_back(key);
        record = &tableref_.playerDetails.emplace_back(key, MiniFlushPlayer{}).second;
    }
    record->name = key;
    record->position = position;
    record->realChips = chips;
    enablePos(position);
    showSeats();
}

// Lists a seat at the moment it is shown, so availDeckList_ follows the order in which seats
// filled, not their numbers: players recorded at 3, 0 and 5 are dealt to in that order. kNoSeat is
// turned away before it can serve as an index; at() throws on any other position outside deckObj.
void MiniFlushGameLogic::enablePos(int pos) {
    if (pos == kNoSeat) return;
    Node* seat = scene_.deckObj.at(static_cast<std::size_t>(pos));
    if (seat->isActive()) return;
    seat->show();
    availDeckList_.push_back(seat);
}

// Redraws every label from the records, so a seat without a recorded player goes blank.
void MiniFlushGameLogic::showSeats() {
    for (std::size_t seat = 0; seat < scene_.seatChips.size(); ++seat) {
        const std::string name = tableref_.getPlayerNameByPosition(static_cast<int>(seat));
        const MiniFlushPlayer* record = name.empty() ? nullptr : tableref_.recordOf(name);
        if (!record) {
            scene_.seatChips[seat]->setText("");
        } else if (static_cast<int>(seat) == kDealerSeat) {
            scene_.seatChips[seat]->setText("DEALER");
        } else {
            scene_.seatChips[seat]->setText(fmt::format("{}\n{}", name, formatBalance(record->realChips)));
        }
    }
}

void MiniFlushGameLogic::takeChipsTold(const SeatedPlayer& player) {
    recordPlayer(player.name, player.position, player.realChips);
    // Both names go through playerKey, so they are compared in the form under which records are
    // kept.
    if (playerKey(player.name) == playerKey(scene_.userid.text()))
        scene_.balance.setText(formatBalance(player.realChips));
}

void MiniFlushGameLogic::handleTableinfoResponse(const ParamObject& params) {
    const auto info = readTableInfo(params);
    if (!info) {
        replyUnreadable();
        return logDebug("*******Exception unreadable table info");
    }
    // Players that could not be read are only counted; the readable ones are still taken.
    // replyUnreadable is for a message that fails as a whole.
    for (int skipped = 0; skipped < info->skipped; ++skipped) logDebug("*******Exception unreadable player");
    for (const SeatedPlayer& player : info->players) takeChipsTold(player);
}

void MiniFlushGameLogic::handleNewjoinResponse(const ParamObject& params) {
    const auto player = readNewJoin(params);
    if (!player) return logError("New Join: unreadable");
    takeChipsTold(*player);
    // The message tells of one player; the table info asked for here refreshes the others.
    requestTableInfo();
}

// Counts the seats still hidden, not those in use: with four of six shown it gives 2.
int MiniFlushGameLogic::GetAvailableDeck() const {
    return static_cast<int>(std::ranges::count_if(scene_.deckObj, [](const Node* seat) { return !seat->isActive(); }));
}

void MiniFlushGameLogic::EnableDeck(int deckToEnable) {
    if (GetAvailableDeck() < deckToEnable) {
        logDebug("Unable to alocate deck, due to lack of seats");
        return;
    }
    for (const std::string& name : tableref_.playersList) {
        if (const MiniFlushPlayer* player = tableref_.getPlayerInstanceByName(name)) enablePos(player->position);
    }
}

// The seats read here go to the log only. InitBtn sends the chips from the seats listed so far,
// and an unreadable message starts nothing.
void MiniFlushGameLogic::handleBootinfoResponse(const ParamObject& params) {
    const auto boot = readBootInfo(params);
    if (!boot) return logDebug("Exception unreadable boot");
    std::string seats;
    for (const SeatedPlayer& seat : *boot) {
        logDebug(fmt::format("boot seat {} {} {}", seat.position, seat.name, seat.realChips));
        seats += std::to_string(seat.position) + ",";
    }
    InitBtn();
    logDebug("boot collected from seats " + seats);
}

void MiniFlushGameLogic::InitBtn() {
    totPlayers_ = echoPlayerCount();
    if (totPlayers_ <= 0) {
        logDebug("Please enter no. of players");
        return;
    }
    EnableDeck(totPlayers_);
    // A copy, so seats shown after this boot wait in availDeckList_ for the next one. initBool_
    // has to be true before PlayChips starts, as that routine ends at once without it.
    availDeckArray_ = availDeckList_;
    initBool_ = true;
    startRoutine(PlayChips());
}

// selfTurn_ changes here alone, so callers run this before showTurn, which chooses between "You"
// and the user's name by it.
void MiniFlushGameLogic::setTurn(int position) {
    currentTurnPosition_ = position;
    selfTurn_ = position == tableref_.selfPosition;
}

void MiniFlushGameLogic::showTurn() {
    scene_.turn.setText(selfTurn_ ? "You" : currentTurnUser_);
    scene_.seat.setText(tableref_.selfPosition == kNoSeat ? "" : std::to_string(tableref_.selfPosition));
}

void MiniFlushGameLogic::handleCurrentTurnResponse(const ParamObject& params) {
    const auto turn = readCurrentTurn(params);
    if (!turn) return logDebug("Exception unreadable turn");
    // These limits become the stakes of the bet entries that sendRequest adds. An unreadable
    // message leaves the old limits and turn in place.
    tableref_.minbet = turn->minbet;
    tableref_.maxbet = turn->maxbet;
    currentTurnUser_ = turn->user;
    setTurn(turn->position);
    showTurn();
    logDebug(fmt::format("current turn {} {}", currentTurnPosition_, currentTurnUser_));
}

void MiniFlushGameLogic::handleStartTheGameResponse(const ParamObject& params) {
    logDebug(fmt::format("Start the game with {} players", echoPlayerCount()));
    if (const auto seat = readTurnSeat(params)) {
        setTurn(*seat);
        currentTurnUser_ = tableref_.getPlayerNameByPosition(*seat);
        // Plays by itself once, at the first start that gives this client the turn; flag_ is not
        // cleared afterwards. setTurn must run before this test, as it settles selfTurn_.
        if (selfTurn_ && !flag_) {
            sendRequest(MiniFlushActionConstants::PLAY);
            flag_ = true;
        }
        showTurn();
    } else {
        logDebug("Exception unreadable start");
    }
    totPlayers_ = echoPlayerCount();
    // The deal begins even when the turn could not be read. It serves the seats fixed at the last
    // boot; before any boot that list is empty and no card goes out.
    startRoutine(RoundOne());
    requestViewCards();
}

void MiniFlushGameLogic::handleTimedoutReponse(const ParamObject& params) {
    const auto seat = readTurnSeat(params);
    if (!seat) return logDebug("Exception unreadable time-out");
    logDebug(fmt::format("USER TIMEDOUT {} {}", *seat, tableref_.getPlayerNameByPosition(*seat)));
}

void MiniFlushGameLogic::handleValidActionsResponse(const ParamObject& params) {
    auto actions = readValidActions(params);
    if (!actions) return logDebug("Exception unreadable valid actions");
    // The new list replaces the old one whole; an unreadable message keeps the old one.
    vactions_ = std::move(*actions);
    logDebug("~~~~~~~~~~ Valid Actions ~~~~~~~~");
    for (std::size_t i = 0; i < vactions_.size(); ++i) {
        logDebug(fmt::format("{} {} => {}", i + 1, vactions_[i], MiniFlushActionConstants::getAction(vactions_[i])));
    }
}

void MiniFlushGameLogic::handleJointableResponse(const ParamObject& params) {
    const auto join = readJoinReply(params);
    if (!join) return;
    tableref_.selfPosition = join->allotedSeat;
    showTurn();
    logDebug(fmt::format("seat {} at {}", join->allotedSeat, join->time.value_or(0)));
    const std::string self = playerKey(scene_.userid.text());
    node().name = self;
    // The reply gives no chips, so 0 stands until a later message tells them. takeChipsTold would
    // write that 0 to the balance label as well.
    recordPlayer(self, tableref_.selfPosition, 0);
    for (const int code : join->actions) {
        logDebug("Actions      " + std::string(MiniFlushActionConstants::getAction(code)));
        requestTableInfo();
    }
}

// A code without a request sends nothing. Take minbet 10 and maxbet 40: a code that stakes minbet
// sends [10], a next one that stakes maxbet sends [10, 40], and a code that adds no entry then
// sends [10, 40] again, because obj_ is kept between calls.
void MiniFlushGameLogic::sendRequest(int code) {
    const auto request = actionRequest(code);
    if (!request) return;
    if (request->addsEntry) {
        const double stake = request->stakesMaxbet ? tableref_.maxbet : tableref_.minbet;
        // Every request carries every entry sent before it, the new one last.
        temparr_.push_back(betEntry(tableref_.selfPosition, stake, request->betType));
        obj_ = {{"bets", temparr_}};
    }
    logDebug(std::string(request->logLine));
    send(std::string(request->command), obj_);
}

void MiniFlushGameLogic::Play() {
    startRoutine(RoundOne());
}

void MiniFlushGameLogic::dealGame() {
    for (const Ref<CardView>& card : deckCards_) {
        // A turn of 5 s is seen for 1.2 s only, so it gets to a share of 0.24 before the card
        // jumps to full width. A Ref that has become empty is passed over.
        if (card) startRoutine(cardRotation(card, 5));
    }
}

// Bets are not touched: temparr_ and obj_ keep their entries. The players' cards stay too, as
// deckCards_ does not hold them.
void MiniFlushGameLogic::clearAllBets() {
    for (const Ref<CardView>& card : deckCards_) {
        if (card) card->node().destroy();
    }
    deckCards_.clear();
}

void MiniFlushGameLogic::playGame() {
    logDebug("play game called");
}

// The label lies inside the pot's node, so its centre is taken on the stage and brought into the
// units in which seats, chips and cards are placed.
Vec2 MiniFlushGameLogic::potCenter() const {
    return scene_.table.fromStage(scene_.betText.node().stageCenter());
}

Node& MiniFlushGameLogic::GetCloneObject(const ObjectTemplate& initTemplate, Vec2 inPos) {
    Node& copy = initTemplate(scene_.table);
    copy.setCenter(inPos);
    copy.setScale(1);
    return copy;
}

TimedRoutine MiniFlushGameLogic::PlayChips() {
    if (!initBool_) co_return;
    // Nothing waits inside this loop, so all the chips leave together and share the one sound
    // below.
    for (Node* seat : availDeckArray_) {
        Node& chip = GetCloneObject(scene_.chipTemplate, seat->center());
        keep(tweenCenter(chip, potCenter(), {.seconds = scene_.chipDistributionTime, .ease = Ease::OutExpo}));
        logDebug("chip from " + seat->name);
    }
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Chip), false, 1);
    co_await waitSeconds(1);
}

TimedRoutine MiniFlushGameLogic::RoundOne() {
    co_await waitSeconds(1);
    startRoutine(DistributeCardToDeck());
}

TimedRoutine MiniFlushGameLogic::DistributeCardToDeck() {
    // Copied: a boot while the cards go out fixes the next deal's seats, not this one's.
    const std::vector<Ref<Node>> seats(availDeckArray_.begin(), availDeckArray_.end());
    // One card goes to each seat per round. The seats are held as Refs because one may be
    // destroyed during the waits between cards.
    for (int round = 0; round < 3; ++round) {
        for (const Ref<Node>& seat : seats) {
            if (!seat) continue;
            Node& card = GetCloneObject(scene_.cardTemplate, potCenter());
            logDebug("card to " + seat->name);
            auto* view = card.component<CardView>();
            // The landing place is read before the seat moves on. With no spread, a player's seat
            // whose fan is centred at x 132 starts at 112, so its cards land at 112, 132 and 152;
            // the dealer's, about 400, land at 320, 400 and 480.
            view->flyTo(seat->center(), {.seconds = scene_.cardDistributionTime, .ease = Ease::OutExpo});
            AudioManager::instance(engine()).PlaySound(soundClip(Sound::Deal), false, 1);
            co_await waitSeconds(kDealGap);
            if (!seat) continue;
            // The dealer is told by the node's name, as this list holds no seat numbers. Those
            // cards are kept for dealGame and clearAllBets.
            if (seat->name == kDealerSeatName) {
                startRoutine(deckRotation(view));
                seat->setCenter(seat->center() + kDealerFanStep);
                deckCards_.emplace_back(view);
            } else {
                startRoutine(cardRotation(view, scene_.cardDistributionTime));
                seat->setCenter(seat->center() + kPlayerFanStep);
            }
        }
    }
}

// The wait, on top of the 0.3 s gap, lets the card land first at the default flight of 0.5 s. The
// Ref is tested afterwards, since clearAllBets may destroy the card meanwhile.
TimedRoutine MiniFlushGameLogic::deckRotation(Ref<CardView> target) {
    co_await waitSeconds(1);
    if (target) target->setCode(CardCode::back(CardBack::Seat));
}

TimedRoutine MiniFlushGameLogic::cardRotation(Ref<CardView> target, double rotTime) {
    if (!target) co_return;
    // Turned three quarters round, edge on, until it shows its face square on.
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Flip), false, 1);
    // The flip lasts kTurnedAt whatever rotTime is; rotTime sets only how fast the width changes
    // within it.
    target->flip(kPlayersCard, {.seconds = kTurnedAt, .scaleCurve = threeQuarterTurn(rotTime)});
    co_return;
}

}  // namespace casino::cards::mini_flush
