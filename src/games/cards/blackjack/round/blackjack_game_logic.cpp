/*
 * Runs the blackjack table: clicks become requests, server replies become steps, and steps become
 * animation. table_ holds the round's state and judges the moves; this code shows its refusals and
 * sends its requests. A reply goes through OnGameMoveResponse to table_.apply, and follow carries
 * out the resulting Step, often by starting a routine. A routine that has shown its cards reports
 * to table_ and follows the next step, so the round waits for the drawing. After the dealer's
 * cards OnGameComplete shows the results, clears the places and finishes the round.
 */
#include "games/cards/blackjack/round/blackjack_game_logic.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"

namespace casino::cards::blackjack {
namespace {

/// A card flies for half a second, and turns over in as long.
constexpr double kFlightSeconds = 0.5;
constexpr double kTurnSeconds = 0.5;

/// The card's width over a turn, sampled: it narrows to an edge and widens again a touch faster than it narrowed.
constexpr std::array kFlipCurve{1.0, 0.93, 0.76, 0.5, 0.2, 0.0, 0.24, 0.56, 0.82, 0.96, 1.0};

// The 11 samples lie 0.1 apart with straight lines between them: t = 0.25 falls halfway between
// 0.76 and 0.5 and gives 0.63, and t = 0.5 gives 0, the card on its edge. At t = 1 the index has
// no right neighbour, so the last sample is returned.
double flipCurve(double t) {
    const double at = std::clamp(t, 0.0, 1.0) * (kFlipCurve.size() - 1);
    const auto index = static_cast<std::size_t>(std::floor(at));
    if (index + 1 >= kFlipCurve.size()) return kFlipCurve.back();
    return std::lerp(kFlipCurve[index], kFlipCurve[index + 1], at - static_cast<double>(index));
}

// An empty text silences a refusal, because refuse passes none on to the alert.
constexpr RefusalText kWords[] = {
    {Reason::RoundRunning, Action::Place, "Please wait!"},
    {Reason::RoundRunning, Action::Remove, "Please wait"},
    {Reason::RoundRunning, std::nullopt, ""},
    {Reason::TopUpWaits, std::nullopt, "Accept Refresh Amount"},
    {Reason::RebetWaiting, std::nullopt, "Please Click On Rebet"},
    {Reason::ChipAboveBalance, std::nullopt, "Not enough balance"},
    {Reason::AboveSpotMaximum, std::nullopt, "Max bet limit reached"},
    {Reason::RaisePassesSpotMaximum, std::nullopt, "With this chip it will reach max bet try with another chip"},
    {Reason::BelowMinimumTotal, std::nullopt, "Min bet amount is: {}"},
    {Reason::BelowSpotMinimum, std::nullopt, "Each Bet Region Min bet amt is: {}"},
    {Reason::ShortOfBalance, std::nullopt, "Not Enough Balance"},
    {Reason::ShortOfRebet, std::nullopt, "Insufficient Balance for Rebet"},
};

/// The piles show a stake of 5 as a chip of 5.
std::vector<double> chipsOf(double amount) {
    // A copy, so that its first value can be changed for a stake of exactly 5; other amounts use
    // kChipValues as they are.
    std::array<double, kChipValues.size()> values{};
    std::ranges::copy(kChipValues, values.begin());
    if (amount == 5) values.front() = 5;
    return FindChips(amount, values);
}

/// A hand's cards joined by ", ", three to a line, so that no line is wider than its column.
/// A hand on one line of the history, its cards joined by ", ".
std::string handLine(const std::vector<std::string>& cards) {
    return join(cards, ", ");
}

/// How long the dealer waits after the last reply's action before turning the hole card over: the deal's cards, a
/// hit's or a double's card, and a split's two cards have come to rest.
double revealWait(BJAction lastAction) {
    switch (lastAction) {
        case BJAction::DEAL: return 1;
        case BJAction::HIT:
        case BJAction::DOUBLEDOWN: return 1.5;
        case BJAction::SPLIT: return 3.5;
        default: return 0;
    }
}

/// The total beside a hand's cards, where the cards can make it.
std::optional<std::string> fittingTotal(const std::string& total, std::span<const std::string> cards) {
    // Without a value showTotal shows no total, rather than one that the cards contradict.
    if (!totalFits(total, cards)) return std::nullopt;
    return trim(total);
}

/// Which hand the insurance asks about, where the player has two.
std::string insuranceQuestion(int position, double stake, bool twoHands) {
    // With two hands, kSpot1 is the left one and another position the right. A stake of 100 asks
    // to insure for 50.
    const char* hand = !twoHands ? "your hand" : position == deck::kSpot1 ? "your left hand" : "your right hand";
    return fmt::format("The dealer shows an ace. Insure {} of {} for {}?", hand, formatPlainAmount(stake),
                       formatPlainAmount(stake / 2));
}

/// A reply that the server writes in upper case may come in lower case too; the table reads it either way.
AwaitedReply awaiting(std::string_view cmd) {
    return {{std::string(cmd), toLower(cmd)}, kReplySeconds};
}

}  // namespace

AwaitedReply awaitedAfter(const Request& request) {
    if (request.cmd == command::kDeal) return awaiting(reply::kDeal);
    if (request.cmd == command::kHit) return awaiting(reply::kHit);
    if (request.cmd == command::kDouble) return awaiting(reply::kDouble);
    if (request.cmd == command::kStand) return awaiting(reply::kStand);
    if (request.cmd == command::kSplit) return awaiting(reply::kSplit);
    if (request.cmd == command::kSurrender) return awaiting(reply::kSurrender);
    if (request.cmd == command::kInsurance) return awaiting(reply::kInsurance);
    // Requests with none of the commands above are told apart by betposition: kNone waits for the
    // final result, a real position for that hand's actions. A new command needs its own line
    // above, or it would wait for one of these two replies.
    if (request.params.findInt("betposition") == deck::kNone) return awaiting(reply::kFinal);
    return awaiting(reply::kActions);
}

BlackjackGameLogic::BlackjackGameLogic(Node& node, BlackjackView& view)
    : GameRoom(node), view_(view), table_(roomSession().balance()), audio_(engine().device().audio) {
    view_.select(table_.selected());
    bind();
    showPlaces();
}

void BlackjackGameLogic::bind() {
    listen(view_.chipRack.picked, [this](double value) { OnChipClicked(value); });
    for (auto& [position, spot] : view_.spots) {
        // position is captured by value, so the listener keeps its own spot after the loop. The
        // glow is set from table_.selected(), not from position, and so stays true to the table if
        // it does not take the choice.
        listen(spot.input.selected, [this, position] {
            table_.select(position);
            view_.select(table_.selected());
        });
        listen(spot.input.removeLast, [this, position] { refuse(table_.removeLast(position), Action::Remove); });
    }
    listen(view_.dealButton.clicked, [this] { OnClickedAction(BJAction::DEAL); });
    listen(view_.hitButton.clicked, [this] { OnClickedAction(BJAction::HIT); });
    listen(view_.standButton.clicked, [this] { OnClickedAction(BJAction::STAND); });
    listen(view_.doubleButton.clicked, [this] { OnClickedAction(BJAction::DOUBLEDOWN); });
    listen(view_.splitButton.clicked, [this] { OnClickedAction(BJAction::SPLIT); });
    listen(view_.clearButton.clicked, [this] { refuse(table_.removeLatest(), Action::Remove); });
    listen(view_.rebetButton.clicked, [this] { Rebet(); });
    listen(view_.frame.refreshButton.clicked, [this] { RefreshChips(); });
    listen(view_.insuranceYes.clicked, [this] { OnClickInsurance(true); });
    listen(view_.insuranceNo.clicked, [this] { OnClickInsurance(false); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { LeaveTable(); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { ShowHistory(); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { ShowGameRules(); });
}

TableAudit BlackjackGameLogic::audit() const {
    return table_.audit();
}

// The player

void BlackjackGameLogic::OnChipClicked(double chipValue) {
    // Read before placeChip, as that call can change the table's state. A chip accepted while a
    // rebet waits clears the win amount but plays no sound and leaves the win panel alone.
    const bool replaying = table_.rebetWaits();
    const auto refusal = table_.placeChip(chipValue);
    refuse(refusal, Action::Place);
    if (!refusal) view_.winAmtLabel.setText("");
    if (!refusal && !replaying) {
        audio_.play(soundClip(Sound::Chip));
        view_.winPanel.hide();
    }
}

// request counts only when act refuses nothing. The buttons and the arrow go before the request is
// sent, and follow brings them back when table_ next offers a choice, so a second click cannot
// send another action meanwhile.
void BlackjackGameLogic::OnClickedAction(BJAction action) {
    if (action == BJAction::DEAL) return Deal();
    Request request;
    const auto refusal = table_.act(action, request);
    if (refusal) return refuse(refusal, Action::Double);
    view_.showActions(false, false, false, false);
    view_.showArrow(std::nullopt);
    if (action == BJAction::SURRENDER) logError("Handle Surrender");
    send(request);
}

// The menu and the win panel close after the request has gone out, so a refused deal leaves them
// as they were.
void BlackjackGameLogic::Deal() {
    Request request;
    if (const auto refusal = table_.deal(request)) return refuse(refusal, Action::Spin);
    send(request);
    view_.chrome.menu.close();
    view_.winPanel.hide();
}

// The phase check lets one answer through: once table_ has left InsuranceOffered, a further click
// does nothing.
void BlackjackGameLogic::OnClickInsurance(bool getInsured) {
    if (table_.phase() != Phase::InsuranceOffered) return;
    closeInsurance();
    send(table_.insure(getInsured));
}

// Undoes what follow shows for an insurance question; the glow returns from the hand asked about
// to the table's own choice.
void BlackjackGameLogic::closeInsurance() {
    view_.insuranceWindow.hide();
    view_.select(table_.selected());
    view_.showArrow(std::nullopt);
}

void BlackjackGameLogic::clearPrompts() {
    view_.showActions(false, false, false, false);
    closeInsurance();
}

// Nothing is sent here: the bets go out with Deal. The selection is read after table_.rebet(), in
// case that changed it.
void BlackjackGameLogic::Rebet() {
    table_.rebet();
    view_.winPanel.hide();
    view_.winAmtLabel.setText("");
    view_.select(table_.selected());
    audio_.play(soundClip(Sound::Chip));
}

void BlackjackGameLogic::RefreshChips() {
    table_.acceptTopUp();
}

void BlackjackGameLogic::LeaveTable() {
    leave();
}

void BlackjackGameLogic::ShowHistory() {
    if (table_.topUpWaits()) return refuse(Refusal{Reason::TopUpWaits}, Action::OpenWindow);
    view_.chrome.windows.close();
    view_.chrome.history.window.node.show();
}

void BlackjackGameLogic::ShowGameRules() {
    view_.chrome.windows.close();
    view_.chrome.rules.node.show();
}

// An empty refusal means the move was accepted, so callers can pass a result on without testing
// it.
void BlackjackGameLogic::refuse(const std::optional<Refusal>& refusal, Action action) {
    if (!refusal) return;
    const std::array<std::span<const RefusalText>, 1> words{kWords};
    const auto text = wordRefusal(words, action, *refusal);
    // A message keeps its time: nothing takes it away, and one that comes while it shows, a chip's own too, is dropped.
    if (text && !text->empty()) view_.alerts.ShowAlert(*text);
}

// The amount is only offered here: while topUpWaits holds, onUpdate shows the refresh button, and
// its click accepts the amount through RefreshChips.
void BlackjackGameLogic::onChipTopUp(const ChipTopUp& push) {
    table_.offerTopUp(push.refreshAmount);
}

bool BlackjackGameLogic::namesChipTopUp(std::string_view cmd) const {
    return namesChipTopUpInAnyCase(cmd);
}

// The server

void BlackjackGameLogic::send(const Request& request) {
    logDebug("Send Action - " + std::string(request.cmd) + " " + toJson(request.params));
    // The wait for the matching reply is handed over with the request, and onReplyOverdue handles
    // one that does not come. The base class is named because this send hides its send.
    GameRoom::send(std::string(request.cmd), request.params, awaitedAfter(request));
}

void BlackjackGameLogic::onReplyOverdue(const std::string& awaited) {
    // The round cannot go on without the server, which holds its stakes and knows its balance: the session's road, as
    // after a lost connection, and Leave is open meanwhile.
    logError("No \"" + awaited + "\" came in time");
    // The prompts go first, so that no button or question is left to send a further request.
    clearPrompts();
    GameRoom::onReplyOverdue(awaited);
}

const NetworkRoad& BlackjackGameLogic::networkRoad() const {
    static const NetworkRoad road{.seconds = 3};
    return road;
}

// A reply that comes in another scene or cannot be read does not reach table_. Otherwise table_
// applies it, a sound may play, and follow carries out the step. The phase is noted ahead of
// apply, since the test for a dropped reply compares it with the phase afterwards.
void BlackjackGameLogic::OnGameMoveResponse(const CommandResponse& reply) {
    if (engine().activeScene() != kScene) return logError("Loaded level is not correct: " + reply.cmd);
    const auto read = readReply(reply.cmd, reply.params);
    if (!read) {
        // Not played: a wait for it goes on to its limit.
        if (isTableReply(reply.cmd)) {
            logError("Unreadable reply: " + reply.cmd);
            replyUnreadable();
        }
        return;
    }
    const Phase before = table_.phase();
    const Step step = table_.apply(*read);
    // A reply that the table dropped moved nothing on, so it answers no wait either.
    if (!table_.dropped().empty() && table_.phase() == before && step.show == Step::Show::Nothing && !step.send) {
        // A dropped reply counts as no answer only if the phase, the display and the outgoing
        // requests are all untouched.
        replyUnreadable();
    }
    if (!table_.dropped().empty()) logError(toUpper(reply.cmd) + ": " + table_.dropped());
    if (std::holds_alternative<CardReply>(*read) || std::holds_alternative<StandReply>(*read)) {
        audio_.play(soundClip(Sound::Click));
    } else if (std::holds_alternative<SplitReply>(*read)) {
        audio_.play(soundClip(Sound::Chip));
    }
    follow(step);
}

// A request of the step goes out first and brings its own wait. Without one, a wait starts only
// when the phase differs from the one at the last call, so a second step in AwaitingFinal leaves
// the running wait alone; this needs followed_ to be set on each call. The card routines started
// below come back here with the next step once their cards are shown.
void BlackjackGameLogic::follow(const Step& step) {
    if (step.send) send(*step.send);
    // What the round waits for from the server that no request of this step asked for.
    const Phase phase = table_.phase();
    if (!step.send && phase != followed_) {
        if (phase == Phase::AwaitingPlay) await(kPlayOrResult);
        if (phase == Phase::AwaitingFinal) await(kResult);
    }
    followed_ = phase;
    // The result is in: nothing else of the round is awaited.
    if (phase == Phase::DealerDraws) stopAwaiting();
    switch (step.show) {
        case Step::Show::Deal: startRoutine(DealCards()); break;
        case Step::Show::Card: startRoutine(AddCard(step.position)); break;
        case Step::Show::Split: startRoutine(SplitDeck(step.position)); break;
        case Step::Show::Dealer: startRoutine(ShowDealerCard(table_.lastAction())); break;
        case Step::Show::Buttons: showButtons(step.position); break;
        case Step::Show::Insurance: {
            // inPlay holds the dealer's place too, so it is left out of the count that decides
            // whether the question names a left or right hand.
            const auto hands = std::ranges::count_if(table_.inPlay(), [](int at) { return at != deck::kDealer; });
            view_.insuranceText.setText(insuranceQuestion(step.position, table_.stakeOn(step.position), hands > 1));
            view_.insuranceWindow.show();
            // The spot of the hand it asks about glows while it asks.
            view_.select(step.position);
            view_.showArrow(placeOf(step.position).arrowPoint());
            break;
        }
        case Step::Show::Reopen:
        case Step::Show::Nothing: break;
    }
    if (step.show == Step::Show::Nothing && step.position != deck::kNone && table_.phase() == Phase::Insuring) {
        view_.showArrow(placeOf(step.position).arrowPoint());
        logDebug("send no option");
    }
}

void BlackjackGameLogic::showButtons(int position) {
    const HandRecord& hand = table_.hand(position);
    // A surrender that the server offers has no button.
    view_.showActions(hand.has(BJAction::HIT), hand.has(BJAction::STAND), hand.has(BJAction::DOUBLEDOWN),
                      hand.has(BJAction::SPLIT));
    view_.showArrow(placeOf(position).arrowPoint());
}

// The scene

void BlackjackGameLogic::onUpdate(double) {
    // These parts are read anew from table_ each frame, so the handlers need not refresh them.
    // Deal gives way to Rebet while a rebet waits, and both go while a round runs.
    showPlaces();
    const bool betting = !table_.gameInProgress();
    view_.dealButton.node().setActive(betting && table_.buttons().deal && !table_.rebetWaits());
    view_.clearButton.node().setActive(betting && table_.buttons().clear && !table_.betsPlaced().empty());
    view_.rebetButton.node().setActive(betting && table_.rebetWaits());
    view_.frame.refreshButton.node().setActive(table_.topUpWaits());
    view_.chrome.menu.setInteractable(mayLeave());
    showBalance();
    const auto play = table_.playAmount();
    view_.frame.totalBetLabel.setText(play ? formatPlainAmount(*play) : "");
    view_.frame.handIdLabel.setText(table_.handId());
    // This has to come after the buttons are set: Enter tests the deal button's state of this
    // frame, and so obeys the same conditions as a click. An open window blocks it.
    if (betting && !view_.chrome.windows.isOpen() && engine().input().enterDown() &&
        view_.dealButton.node().isActive()) {
        OnClickedAction(BJAction::DEAL);
    }
}

void BlackjackGameLogic::showBalance() {
    view_.frame.balanceLabel.setText(formatBalance(table_.balance()));
}

void BlackjackGameLogic::showPlaces() {
    for (auto& [position, place] : view_.places) {
        const double stake = table_.stakeOn(position);
        // Shown each frame, so a stake that falls to 0 empties its pile without a further call;
        // resetPlace counts on this.
        place->pile().show(stake, chipsOf(stake));
        if (StakePile* insurance = place->insurance()) {
            const double insured = table_.insuranceOn(position);
            insurance->show(insured, chipsOf(insured));
        }
    }
}

void BlackjackGameLogic::playCard(int position, std::size_t index) {
    const HandRecord& hand = table_.hand(position);
    // For an empty hand the callers' size() - 1 wraps to the largest index, which is turned away
    // here. A card that cannot be read is dealt face down.
    if (index >= hand.cards.size()) return;
    const auto code = CardCode::read(hand.cards[index]).value_or(CardCode::back(CardBack::Hole));
    placeOf(position).dealCard(view_.dealPos(), code, flipCurve, kTurnSeconds);
    audio_.play(soundClip(Sound::Deal));
}

/// A card has landed: a player's hand shows its total, and a blackjack or a bust its badge.
void BlackjackGameLogic::showLanded(int position) {
    // During the deal the totals wait until DealCards has laid its last card, and DoTheSum keeps
    // the dealer's. Results other than a blackjack or a bust wait for OnGameComplete.
    if (position == deck::kDealer || table_.lastAction() == BJAction::DEAL) return;
    const HandRecord& hand = table_.hand(position);
    placeOf(position).showTotal(fittingTotal(hand.cardsTotal, hand.cards));
    if (hand.result == BJResult::BLACKJACK || hand.result == BJResult::BURST) {
        placeOf(position).showResult(hand.result);
        if (hand.result == BJResult::BLACKJACK) audio_.play(multiplierWin(3));
    }
}

void BlackjackGameLogic::PlayDealerAnimation(DealerState state) {
    view_.dealer.play(state);
}

void BlackjackGameLogic::SetAnimationState(int position, bool deal, bool idle) {
    // The next state depends on the one now playing, so the order of calls matters, and
    // stateLength must be read after this call to give the new state's length.
    view_.dealer.play(dealerStateFor(position, deal, idle, view_.dealer.playing()));
    logDebug(fmt::format("Animation: {} Duration: {}", dealerMove(view_.dealer.playing()).name, stateLength()));
}

double BlackjackGameLogic::stateLength() const {
    return view_.dealer.stateSeconds();
}

void BlackjackGameLogic::landAfterFlight(int position) {
    // The hand takes the card once its flight and its rest are over, whatever the dealer does meanwhile.
    after(2 * kFlightSeconds, [this, position] { showLanded(position); });
}

// Deals in two rounds, the first card to each place in play and then the second. With one hand and
// the dealer toOpen is 4, and idle is passed as true only after the fourth card. hands is a copy,
// so the order holds over the waits. Totals and blackjacks appear once the last card lies, and
// dealShown then gives the next step.
TimedRoutine BlackjackGameLogic::DealCards() {
    PlayDealerAnimation(DealerState::IdleToDeck);
    logDebug("DealerState: " + std::string(dealerMove(DealerState::IdleToDeck).name));
    co_await nextFrame();
    co_await waitSeconds(stateLength());
    const std::vector<int> hands = table_.inPlay();
    const std::size_t toOpen = 2 * hands.size();
    std::size_t opened = 0;
    for (std::size_t index = 0; index < 2; ++index) {
        for (const int position : hands) {
            ++opened;
            SetAnimationState(position, true, false);
            co_await waitSeconds(0.05);
            playCard(position, index);
            co_await waitSeconds(stateLength());
            SetAnimationState(position, false, opened == toOpen);
            co_await waitSeconds(stateLength() + 0.5);
        }
    }
    for (const int position : hands) {
        const HandRecord& hand = table_.hand(position);
        placeOf(position).showTotal(fittingTotal(hand.cardsTotal, hand.cards));
        if (hand.result == BJResult::BLACKJACK) {
            placeOf(position).showResult(hand.result);
            logDebug("blackjack came");
            audio_.play(multiplierWin(3));
        }
    }
    follow(table_.dealShown());
}

// The new card must already be in the hand's record, as its last, when this routine starts. Its
// total is shown by landAfterFlight, on a timer apart from the dealer's moves.
TimedRoutine BlackjackGameLogic::AddCard(int position) {
    PlayDealerAnimation(DealerState::IdleToDeck);
    co_await nextFrame();
    co_await waitSeconds(stateLength());
    SetAnimationState(position, true, false);
    co_await waitSeconds(0.05);
    playCard(position, table_.hand(position).cards.size() - 1);
    landAfterFlight(position);
    co_await waitSeconds(stateLength());
    SetAnimationState(position, false, true);
    co_await waitSeconds(stateLength() + 0.5);
    follow(table_.cardShown());
}

// table_ already holds two hands, and this brings the picture in line. The first place gives its
// last card to the next place and loses its total, which counted that card. The wait of 1 second
// outlasts the slide of 0.5, so the new cards fly to places at rest.
TimedRoutine BlackjackGameLogic::SplitDeck(int position) {
    logDebug("Split Deck - " + std::to_string(position));
    HandPlace& first = placeOf(position);
    HandPlace& second = placeOf(position + 1);
    if (CardView* card = first.releaseLastCard()) second.takeCard(*card);
    first.showTotal(std::nullopt);
    first.moveToSplit(kFlightSeconds);
    second.moveToSplit(kFlightSeconds);
    co_await waitSeconds(1);
    PlayDealerAnimation(DealerState::IdleToDeck);
    co_await nextFrame();
    co_await waitSeconds(stateLength());
    for (const int place : {position, position + 1}) {
        SetAnimationState(place, true, false);
        co_await waitSeconds(0.05);
        playCard(place, table_.hand(place).cards.size() - 1);
        landAfterFlight(place);
        co_await waitSeconds(stateLength());
        SetAnimationState(place, false, place == position + 1);
        co_await waitSeconds(stateLength() + 0.5);
    }
    follow(table_.cardShown());
}

// Turns the hole card over in its place, then deals the dealer's further cards, which the record
// already holds: with 4 cards the loop deals index 2 and 3 and idles after 3, and with 2 the
// dealer does not move. The turn needs two cards both in the view and in the record; otherwise the
// round goes on without it.
TimedRoutine BlackjackGameLogic::ShowDealerCard(BJAction lastAction) {
    logDebug("Show Dealer card: " + std::to_string(static_cast<int>(lastAction)));
    clearPrompts();
    // Let the last move come to rest first.
    co_await waitSeconds(revealWait(lastAction));
    const HandRecord& dealer = table_.hand(deck::kDealer);
    HandPlace& place = placeOf(deck::kDealer);
    if (place.cards().size() >= 2 && dealer.cards.size() >= 2) {
        place.cards()[1]->flip(CardCode::read(dealer.cards[1]).value_or(CardCode::back(CardBack::Hole)),
                               {.seconds = kTurnSeconds, .scaleCurve = flipCurve});
        audio_.play(soundClip(Sound::Flip));
        CalculateCardSum(1);
    }
    // Longer than the 0.5 seconds in DoTheSum, so the hole card is counted before the next card is
    // dealt.
    co_await waitSeconds(0.6);
    const std::size_t cards = dealer.cards.size();
    if (cards >= 3) {
        PlayDealerAnimation(DealerState::IdleToDeck);
        co_await nextFrame();
        co_await waitSeconds(stateLength());
        for (std::size_t index = 2; index < cards; ++index) {
            SetAnimationState(deck::kDealer, true, false);
            co_await waitSeconds(0.05);
            playCard(deck::kDealer, index);
            CalculateCardSum(index);
            co_await waitSeconds(stateLength());
            SetAnimationState(deck::kDealer, false, index + 1 == cards);
            co_await waitSeconds(stateLength() + 0.5);
        }
    }
    startRoutine(OnGameComplete(table_.dealerShown()));
}

void BlackjackGameLogic::CalculateCardSum(std::size_t index) {
    // A routine of its own, so the dealer's moves do not wait for the sum.
    startRoutine(DoTheSum(index));
}

// Adds one card to the running total, so an index must come once and in order. The phase is
// checked after the wait, as the round may have moved on. The total is tested against the cards up
// to this one, three for index 2, because the record already holds cards not yet shown. The wait
// has to match kFlightSeconds and kTurnSeconds.
TimedRoutine BlackjackGameLogic::DoTheSum(std::size_t index) {
    // The card's flight, or its turn.
    co_await waitSeconds(0.5);
    const HandRecord& dealer = table_.hand(deck::kDealer);
    if (table_.phase() != Phase::DealerDraws || index >= dealer.cards.size()) co_return;
    RunningTotal& total = table_.dealerTotal();
    total.add(dealer.cards[index]);
    const std::span<const std::string> counted(dealer.cards.data(), index + 1);
    placeOf(deck::kDealer).showTotal(fittingTotal(std::to_string(total.value()), counted));
}

// The history row is written before the places are cleared, because it reads the hands that
// resetPlace empties. end is taken by value: a routine can outlive the call that started it, and a
// reference to a temporary would then dangle.
TimedRoutine BlackjackGameLogic::OnGameComplete(RoundEnd end) {
    const std::vector<int> hands = table_.inPlay();
    for (const int position : hands) {
        const HandRecord& hand = table_.hand(position);
        placeOf(position).showTotal(fittingTotal(hand.cardsTotal, hand.cards));
        placeOf(position).showResult(hand.result);
    }
    showBalance();
    view_.winAmtLabel.setText(formatPlainAmount(std::max(end.win, 0.0)));
    if (end.win > 0) {
        view_.winLabel.setText(formatPlainAmount(end.win));
        view_.winPanel.show();
        audio_.play(soundClip(Sound::Win));
    } else {
        audio_.play(soundClip(Sound::Try));
    }
    UpdateHistory(end);
    co_await waitSeconds(2);
    for (int position = 0; position < deck::kPlaces; ++position) {
        if (!table_.isInPlay(position) || !view_.places.contains(position)) continue;
        logDebug("Reset of Deck pos " + std::to_string(position));
        // This runs beside the loop. With five cards it takes about 5 * 0.03 + 0.1 = 0.25 seconds
        // to reach resetHand, so the 0.5 below lets the last place finish before finishRound.
        startRoutine(resetPlace(position));
        co_await waitSeconds(0.5);
    }
    const auto refusal = table_.finishRound();
    if (refusal) view_.winPanel.hide();
    refuse(refusal, Action::Rebet);
}

TimedRoutine BlackjackGameLogic::resetPlace(int position) {
    HandPlace& place = placeOf(position);
    place.showTotal(std::nullopt);
    place.showResult(std::nullopt);
    // Copied before moveHome and the waits, so the loop keeps to the cards that lay here. A card
    // is not touched again once its flight has started, since its node is destroyed on arrival.
    const std::vector<CardView*> cards = place.cards();
    place.moveHome();
    for (CardView* card : cards) {
        Node& node = card->node();
        card->flip(CardCode::back(CardBack::Collected), {.seconds = kTurnSeconds, .scaleCurve = flipCurve});
        card->flyTo(view_.discardPos(), {.seconds = kFlightSeconds, .onArrive = [&node] { node.destroy(); }});
        co_await waitSeconds(0.03);
    }
    co_await waitSeconds(0.1);
    // The chips go to the player for a win, else to the dealer.
    const HandRecord& hand = table_.hand(position);
    const Vec2 to = hand.winAmount > 0 ? kPlayerChipsPos : kDealerChipsPos;
    for (StakePile* pile : {&place.pile(), place.insurance()}) {
        if (!pile || pile->shownTotal() <= 0) continue;
        // The chips that fly are a copy on the card layer, since the pile itself empties once
        // resetHand has cleared the stake. The tween and the timer are given to the copy's own
        // component, because this routine ends before the flight does.
        Node& flying = view_.cardLayer.add("chipsLeaving", pile->node().rect);
        flying.add("chips", {0, 0, flying.rect.w, flying.rect.h - 20})
            .attach<ChipStack>()
            .setChips(chipsOf(pile->shownTotal()));
        Component& owner = ownerOf(flying);
        owner.keep(tweenCenter(flying, to, {.seconds = kFlightSeconds}));
        owner.after(kFlightSeconds, [&flying] { flying.destroy(); });
    }
    // Comes last, because winAmount above decides where the chips go and has to be read first.
    table_.resetHand(position);
}

// handsCount_ rises by one a round, not by one a hand. After a split the players' column holds two
// lines, one for each hand.
void BlackjackGameLogic::UpdateHistory(const RoundEnd& end) {
    logDebug("UpdateHistory");
    ++handsCount_;
    std::vector<std::string> players;
    for (const int position : table_.inPlay()) {
        if (position != deck::kDealer) players.push_back(handLine(table_.hand(position).cards));
    }
    // One line for each of the player's hands; the other columns stand on the first, and the history keeps the rounds
    // an empty line apart.
    const std::vector<std::string> row{std::to_string(handsCount_),   table_.handId(),
                                       join(players, "\n"),           handLine(table_.hand(deck::kDealer).cards),
                                       formatPlainAmount(end.staked), formatPlainAmount(end.win)};
    view_.chrome.history.addRow(row);
}

// The view comes first, as the logic takes a reference to it and uses it in its constructor.
void buildScene(Node& root) {
    BlackjackView& view = root.attach<BlackjackView>();
    root.add("GameController").attach<BlackjackGameLogic>(view);
}

}  // namespace casino::cards::blackjack
