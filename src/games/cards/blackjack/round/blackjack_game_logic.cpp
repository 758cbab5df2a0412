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

/// How long each move of the deal takes: the dealer's reach to a hand and back.
constexpr double kReachSeconds = 0.1;
constexpr double kFlightSeconds = 0.5;
constexpr double kTurnSeconds = 0.5;

/// The card's width over a turn, sampled: it narrows to an edge and widens again a touch faster than it narrowed.
constexpr std::array kFlipCurve{1.0, 0.93, 0.76, 0.5, 0.2, 0.0, 0.24, 0.56, 0.82, 0.96, 1.0};

double flipCurve(double t) {
    const double at = std::clamp(t, 0.0, 1.0) * (kFlipCurve.size() - 1);
    const auto index = static_cast<std::size_t>(std::floor(at));
    if (index + 1 >= kFlipCurve.size()) return kFlipCurve.back();
    return std::lerp(kFlipCurve[index], kFlipCurve[index + 1], at - static_cast<double>(index));
}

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
    std::array<double, kChipValues.size()> values{};
    std::ranges::copy(kChipValues, values.begin());
    if (amount == 5) values.front() = 5;
    return FindChips(amount, values);
}

/// A hand's cards joined by ", ", three to a line, so that no line is wider than its column.
void appendCardLines(std::vector<std::string>& lines, const std::vector<std::string>& cards) {
    constexpr std::size_t kPerLine = 3;
    for (std::size_t first = 0; first < cards.size(); first += kPerLine) {
        const auto last = cards.begin() + static_cast<std::ptrdiff_t>(std::min(cards.size(), first + kPerLine));
        const std::string line =
            join(std::vector<std::string>(cards.begin() + static_cast<std::ptrdiff_t>(first), last), ", ");
        lines.push_back(last == cards.end() ? line : line + ",");
    }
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
    if (!totalFits(total, cards)) return std::nullopt;
    return trim(total);
}

/// Which hand the insurance asks about, where the player has two.
std::string insuranceQuestion(int position, double stake, bool twoHands) {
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
    const bool replaying = table_.rebetWaits();
    const auto refusal = table_.placeChip(chipValue);
    refuse(refusal, Action::Place);
    if (!refusal) view_.winAmtLabel.setText("");
    if (!refusal && !replaying) {
        audio_.play(soundClip(Sound::Chip));
        view_.winPanel.hide();
    }
}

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

void BlackjackGameLogic::Deal() {
    Request request;
    if (const auto refusal = table_.deal(request)) return refuse(refusal, Action::Spin);
    send(request);
    view_.chrome.menu.close();
    view_.winPanel.hide();
}

void BlackjackGameLogic::OnClickInsurance(bool getInsured) {
    if (table_.phase() != Phase::InsuranceOffered) return;
    closeInsurance();
    send(table_.insure(getInsured));
}

void BlackjackGameLogic::closeInsurance() {
    view_.insuranceWindow.hide();
    view_.select(table_.selected());
    view_.showArrow(std::nullopt);
}

void BlackjackGameLogic::clearPrompts() {
    view_.showActions(false, false, false, false);
    closeInsurance();
}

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

void BlackjackGameLogic::refuse(const std::optional<Refusal>& refusal, Action action) {
    if (!refusal) return;
    const std::array<std::span<const RefusalText>, 1> words{kWords};
    const auto text = wordRefusal(words, action, *refusal);
    // A message keeps its time: nothing takes it away, and one that comes while it shows, a chip's own too, is dropped.
    if (text && !text->empty()) view_.alerts.ShowAlert(*text);
}

void BlackjackGameLogic::onChipTopUp(const ChipTopUp& push) {
    table_.offerTopUp(push.refreshAmount);
}

bool BlackjackGameLogic::namesChipTopUp(std::string_view cmd) const {
    return namesChipTopUpInAnyCase(cmd);
}

// The server

void BlackjackGameLogic::send(const Request& request) {
    logDebug("Send Action - " + std::string(request.cmd) + " " + toJson(request.params));
    GameRoom::send(std::string(request.cmd), request.params, awaitedAfter(request));
}

void BlackjackGameLogic::onReplyOverdue(const std::string& awaited) {
    // The round cannot go on without the server, which holds its stakes and knows its balance: the session's road, as
    // after a lost connection, and Leave is open meanwhile.
    logError("No \"" + awaited + "\" came in time");
    clearPrompts();
    GameRoom::onReplyOverdue(awaited);
}

const NetworkRoad& BlackjackGameLogic::networkRoad() const {
    static const NetworkRoad road{.seconds = 3};
    return road;
}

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
    showPlaces();
    const bool betting = !table_.gameInProgress();
    view_.dealButton.node().setActive(betting && table_.buttons().deal && !table_.rebetWaits());
    view_.clearButton.node().setActive(betting && table_.buttons().clear && !table_.betsPlaced().empty());
    view_.rebetButton.node().setActive(betting && table_.rebetWaits());
    view_.frame.refreshButton.node().setActive(table_.topUpWaits());
    view_.chrome.menu.setInteractable(mayLeave());
    showBalance();
    view_.frame.totalBetLabel.setText(
        table_.totalBetPlaced() > 0 && !table_.rebetWaits() ? formatPlainAmount(table_.totalBetPlaced()) : "");
    view_.frame.handIdLabel.setText(table_.handId());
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
        place->pile().show(stake, chipsOf(stake));
        if (StakePile* insurance = place->insurance()) {
            const double insured = table_.insuranceOn(position);
            insurance->show(insured, chipsOf(insured));
        }
    }
}

void BlackjackGameLogic::playCard(int position, std::size_t index) {
    const HandRecord& hand = table_.hand(position);
    if (index >= hand.cards.size()) return;
    const auto code = CardCode::read(hand.cards[index]).value_or(CardCode::back(CardBack::Hole));
    placeOf(position).dealCard(view_.dealPos(), code, flipCurve, kTurnSeconds);
    audio_.play(soundClip(Sound::Deal));
}

/// A card has landed: a player's hand shows its total, and a blackjack or a bust its badge.
void BlackjackGameLogic::showLanded(int position) {
    if (position == deck::kDealer || table_.lastAction() == BJAction::DEAL) return;
    const HandRecord& hand = table_.hand(position);
    placeOf(position).showTotal(fittingTotal(hand.cardsTotal, hand.cards));
    if (hand.result == BJResult::BLACKJACK || hand.result == BJResult::BURST) {
        placeOf(position).showResult(hand.result);
        if (hand.result == BJResult::BLACKJACK) audio_.play(multiplierWin(3));
    }
}

TimedRoutine BlackjackGameLogic::DealCards() {
    co_await waitSeconds(kReachSeconds);
    const std::vector<int> hands = table_.inPlay();
    for (std::size_t index = 0; index < 2; ++index) {
        for (const int position : hands) {
            co_await waitSeconds(0.05);
            playCard(position, index);
            co_await waitSeconds(2 * kReachSeconds + kFlightSeconds);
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

TimedRoutine BlackjackGameLogic::AddCard(int position) {
    co_await waitSeconds(kReachSeconds + 0.05);
    playCard(position, table_.hand(position).cards.size() - 1);
    co_await waitSeconds(2 * kFlightSeconds);
    showLanded(position);
    follow(table_.cardShown());
}

TimedRoutine BlackjackGameLogic::SplitDeck(int position) {
    logDebug("Split Deck - " + std::to_string(position));
    HandPlace& first = placeOf(position);
    HandPlace& second = placeOf(position + 1);
    if (CardView* card = first.releaseLastCard()) second.takeCard(*card);
    first.showTotal(std::nullopt);
    first.moveToSplit(kFlightSeconds);
    second.moveToSplit(kFlightSeconds);
    co_await waitSeconds(1);
    for (const int place : {position, position + 1}) {
        co_await waitSeconds(kReachSeconds + 0.05);
        playCard(place, table_.hand(place).cards.size() - 1);
        co_await waitSeconds(2 * kFlightSeconds);
        showLanded(place);
    }
    follow(table_.cardShown());
}

TimedRoutine BlackjackGameLogic::ShowDealerCard(BJAction lastAction) {
    logDebug("Show Dealer card: " + std::to_string(static_cast<int>(lastAction)));
    clearPrompts();
    // Let the last move come to rest first.
    co_await waitSeconds(revealWait(lastAction));
    const HandRecord& dealer = table_.hand(deck::kDealer);
    HandPlace& place = placeOf(deck::kDealer);
    RunningTotal& total = table_.dealerTotal();
    // The running total changes as each card's face comes into view, half way through its turn.
    const auto showTotal = [&](std::size_t cards) {
        const std::span<const std::string> shown(dealer.cards.data(), std::min(cards, dealer.cards.size()));
        place.showTotal(fittingTotal(std::to_string(total.value()), shown));
    };
    if (place.cards().size() >= 2 && dealer.cards.size() >= 2) {
        place.cards()[1]->flip(CardCode::read(dealer.cards[1]).value_or(CardCode::back(CardBack::Hole)),
                               {.seconds = kTurnSeconds, .scaleCurve = flipCurve});
        audio_.play(soundClip(Sound::Flip));
        total.add(dealer.cards[1]);
    }
    co_await waitUntil([this] { return dealerShows(1); });
    showTotal(2);
    co_await waitSeconds(0.6 - kTurnSeconds / 2);
    for (std::size_t index = 2; index < dealer.cards.size(); ++index) {
        co_await waitSeconds(kReachSeconds + 0.05);
        playCard(deck::kDealer, index);
        total.add(dealer.cards[index]);
        co_await waitUntil([this, index] { return dealerShows(index); });
        showTotal(index + 1);
        co_await waitSeconds(kFlightSeconds - kTurnSeconds / 2 + kReachSeconds + kFlightSeconds);
    }
    startRoutine(OnGameComplete(table_.dealerShown()));
}

bool BlackjackGameLogic::dealerShows(std::size_t index) {
    const std::vector<CardView*>& cards = placeOf(deck::kDealer).cards();
    return index >= cards.size() || cards[index]->shown() == cards[index]->code();
}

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
        Node& flying = view_.cardLayer.add("chipsLeaving", pile->node().rect);
        flying.add("chips", {0, 0, flying.rect.w, flying.rect.h - 20})
            .attach<ChipStack>()
            .setChips(chipsOf(pile->shownTotal()));
        Component& owner = ownerOf(flying);
        owner.keep(tweenCenter(flying, to, {.seconds = kFlightSeconds}));
        owner.after(kFlightSeconds, [&flying] { flying.destroy(); });
    }
    table_.resetHand(position);
}

void BlackjackGameLogic::UpdateHistory(const RoundEnd& end) {
    logDebug("UpdateHistory");
    ++handsCount_;
    std::vector<std::string> players;
    for (const int position : table_.inPlay()) {
        if (position != deck::kDealer) appendCardLines(players, table_.hand(position).cards);
    }
    std::vector<std::string> dealer;
    appendCardLines(dealer, table_.hand(deck::kDealer).cards);
    std::vector<std::vector<std::string>> columns{
        {std::to_string(handsCount_)},   {table_.handId()},           players, dealer,
        {formatPlainAmount(end.staked)}, {formatPlainAmount(end.win)}};
    // Every column has as many lines, so that the row's values stand on its first line whatever the others hold, and
    // a blank one below sets the round apart from the next.
    std::size_t lines = 0;
    for (const auto& column : columns) lines = std::max(lines, column.size() + 1);
    std::vector<std::string> row;
    for (auto& column : columns) {
        column.resize(lines, "\u00a0");
        row.push_back(join(column, "\n"));
    }
    view_.chrome.history.addRow(row);
}

void buildScene(Node& root) {
    BlackjackView& view = root.attach<BlackjackView>();
    root.add("GameController").attach<BlackjackGameLogic>(view);
}

}  // namespace casino::cards::blackjack
