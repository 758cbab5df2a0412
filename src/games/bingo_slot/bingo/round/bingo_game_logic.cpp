#include "games/bingo_slot/bingo/round/bingo_game_logic.h"

#include <cmath>
#include <numbers>

#include "games/bingo_slot/bingo/rules/refusals.h"
#include "games/bingo_slot/bingo/scene/bingo_art.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "shared/effects/card_flips.h"
#include "shared/sound/audio_manager.h"
#include "shared/sound/sounds.h"

namespace casino::bingo_slot::bingo {
namespace {

constexpr std::array kDigitKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};
constexpr std::array kKeypadKeys{Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4, Key::Keypad5, Key::Keypad6};
/// The table takes the session's balance this long after it starts.
constexpr double kBalanceWaitSeconds = 0.3;
constexpr double kHoldDelaySeconds = 0.2;
constexpr double kRepeatSeconds = 0.05;
/// The double-up card turns edge-on at 120 degrees a second.
constexpr double kCardTurnSeconds = 90.0 / 120.0;

}  // namespace

BingoGameLogic::BingoGameLogic(Node& node, BingoView& view) : GameRoom(node), view_(view), table_(*this, 0) {
    bindButtons();
}

void BingoGameLogic::onStart() {
    view_.present(table_);
    startRoutine(GetBalance());
}

TimedRoutine BingoGameLogic::GetBalance() {
    co_await waitSeconds(kBalanceWaitSeconds);
    table_.takeBalance(roomSession().balance());
}

TableAudit BingoGameLogic::audit() const {
    TableAudit audit = auditOf(table_.ledger(), TableStatus{});
    // A round runs from every request, the draw's and those about its win, until its display has taken the balance.
    audit.awaitsResult = table_.awaitsReply() || showing_;
    return audit;
}

void BingoGameLogic::bindButtons() {
    for (int n = 1; n <= kTickets; ++n) {
        TicketView& ticket = view_.tickets.at(static_cast<std::size_t>(n - 1));
        listen(ticket.input->selected, [this, n] {
            if (table_.model().ticketsEnabled) table_.press(n);
        });
        listen(ticket.input->removeLast, [this, n] { table_.removeWhole(n); });
        // Taking a step off is bound only while the tickets take presses, and its own gesture is the press it swallows.
        listen(ticket.input->rightClicked, [this, n] {
            if (n == 1 && table_.model().ticketsEnabled) logDebug("Table one bet Removed");
            table_.removeOne(n);
        });
        listen(ticket.field->endedEdit, [this, n](const std::string& text) {
            TicketView& field = view_.tickets.at(static_cast<std::size_t>(n - 1));
            if (table_.typed(n, text)) field.field->setText("");
        });
    }
    listen(view_.startButton.clicked, [this] {
        view_.frame.zoom.ResetZoom();
        table_.start();
    });
    listen(view_.clearButton.clicked, [this] { table_.clearAll(); });
    listen(view_.takeButton.clicked, [this] { table_.take(); });
    listen(view_.bigButton.clicked, [this] { table_.big(); });
    listen(view_.smallButton.clicked, [this] { table_.small(); });
    listen(view_.jackpotButton.clicked, [this] { table_.takeJackpot(); });
    listen(view_.frame.refreshButton.clicked, [this] { table_.acceptTopUp(); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { LevelSelect(); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { ShowHistory(); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { ShowRules(); });
}

void BingoGameLogic::ShowRules() {
    if (!table_.mayOpenWindow() || view_.chrome.windows.isOpen()) return;
    openWindow(view_.chrome.rules.node);
}

void BingoGameLogic::ShowHistory() {
    if (table_.mayOpenWindow()) openWindow(view_.chrome.history.window.node);
}

void BingoGameLogic::openWindow(Node& window) {
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Click), false, 1);
    view_.chrome.windows.close();
    view_.chrome.menu.close();
    window.show();
}

void BingoGameLogic::onUpdate(double frameTime) {
    readKeys(frameTime);
    view_.present(table_);
    view_.chrome.menu.closebtn.setInteractable(mayLeave());
}

void BingoGameLogic::readKeys(double frameTime) {
    myTime_ += frameTime;
    if (view_.chrome.windows.isOpen() || hasExited()) return;
    const Input& input = engine().input();
    if (!input.anyKeyHeld()) {
        // A delay still running would let the next press repeat at once.
        waitSomeTime_.stop();
        anyKeyPressed_ = false;
        waitCalled_ = false;
    }
    // The digits press the tickets only while no amount field has the focus; the other keys work either way.
    if (dynamic_cast<TextInput*>(input.selected()) == nullptr) heldDigits(input);
    actionKeys(input);
    readTouch(input, frameTime);
}

void BingoGameLogic::heldDigits(const Input& input) {
    for (std::size_t i = 0; i < kDigitKeys.size(); ++i) {
        if ((input.keyDown(kDigitKeys.at(i)) || input.keyDown(kKeypadKeys.at(i))) && table_.model().ticketsEnabled) {
            table_.press(static_cast<int>(i) + 1);
        }
    }
    for (std::size_t i = 0; i < kDigitKeys.size(); ++i) {
        const bool held = input.keyHeld(kDigitKeys.at(i)) || input.keyHeld(kKeypadKeys.at(i));
        if (!held || !table_.model().ticketsEnabled || myTime_ <= nextHit_) continue;
        if (!waitCalled_) {
            waitCalled_ = true;
            waitSomeTime_ = after(kHoldDelaySeconds, [this] { anyKeyPressed_ = true; });
        }
        if (anyKeyPressed_) {
            myTime_ = 0;
            nextHit_ = kRepeatSeconds;
            table_.press(static_cast<int>(i) + 1);
        }
    }
}

void BingoGameLogic::actionKeys(const Input& input) {
    const BingoModel& model = table_.model();
    if (input.keyDown(Key::B) && model.winButtonsShown) return table_.big();
    if (input.keyDown(Key::S) && model.winButtonsShown) return table_.small();
    if ((input.keyDown(Key::Delete) || input.keyDown(Key::KeypadPeriod)) && model.winButtonsShown) return table_.take();
    if (input.keyDown(Key::C) && model.startShown) return table_.clearAll();
    if (input.enterDown() && model.startShown) {
        view_.frame.zoom.ResetZoom();
        table_.start();
    }
}

void BingoGameLogic::readTouch(const Input& input, double frameTime) {
    const bool touching = !input.touches().empty();
    if (touching && !m_bPressed_) {
        m_bPressed_ = true;
    } else if (!touching && m_bPressed_) {
        // The lift's own click, if it was on a ticket, has been taken already, in removal mode.
        m_bPressed_ = false;
        table_.setRemoveMode(false);
        m_fTimer_ = 0;
    } else if (m_bPressed_) {
        m_fTimer_ += frameTime;
        if (m_fTimer_ >= kHoldSeconds - kTimeEpsilon) table_.setRemoveMode(true);
    }
}

void BingoGameLogic::showRoadAlert(std::string_view text) {
    text == kReloginNotice ? view_.alerts.ShowAlert(text) : view_.alerts.showLasting(text);
}

void BingoGameLogic::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd != "MR") return;
    if (!table_.awaitsReply()) {
        // A copy of a reply already played, or one that no request asked for: neither its balance nor its draw is
        // this table's any more.
        logError("bingo: an \"MR\" that no request awaits");
        return;
    }
    const auto result = readBingoReply(reply.params, table_.model().state);
    if (!result) {
        // Nothing is paid or lit from it, and the round waits on for a reply it can read until its limit.
        logError("bingo: an \"MR\" that cannot be read");
        table_.onUnreadableReply(readReplyBalance(reply.params));
        replyUnreadable();
        return;
    }
    const int state = table_.onReply(*result);
    switch (state) {
        case 0:
            showing_ = true;
            display_ = startRoutine(ShowResultTicket(*result));
            break;
        case 1:
            table_.takeShown(*result);
            view_.showStars(result->jackpot);
            break;
        case 2: ShowCardAnim(*result); break;
        case 3:
            table_.jackpotTakeShown(*result);
            view_.showStars(result->jackpot);
            break;
        default: break;
    }
}

TimedRoutine BingoGameLogic::ShowResultTicket(BingoReply reply) {
    table_.setWinOn(reply.winon);
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Bell), true, 0.6);
    // The reels take the numbers as drawn, before a column without one becomes the free cell.
    if (!view_.reels.PlayButton(reply.numbers, reply.bonus))
        logDebug("bingo: the reels are still falling, and keep the last draw");
    view_.plane.play(reply.bonus);
    for (std::size_t i = 0; i < marked_.size(); ++i) {
        marked_.at(i) = reply.numbers.at(i) == 0 ? kFreeCell : reply.numbers.at(i);
    }
    co_await waitSeconds(1.6);
    for (std::size_t i = 0; i < marked_.size(); ++i) {
        if (i > 0) co_await waitSeconds(0.3);
        view_.mark(marked_.at(i));
    }
    table_.drawMarked();
    AudioManager::instance(engine()).StopSound();
    table_.drawEnded(reply);
    view_.showStars(reply.jackpot);
    showing_ = false;
    winOn_ = startRoutine(WinOnTicket());
}

TimedRoutine BingoGameLogic::WinOnTicket() {
    co_await waitSeconds(1.1);
    for (const LitCells& lit : readWinOn(table_.winOn())) view_.blink(lit.ticket, lit.cells);
}

void BingoGameLogic::ShowCardAnim(const BingoReply& reply) {
    showing_ = true;
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Flip), false, 1);
    Node& card = view_.Card.node();
    // Edge-on, the card shows its face at once, at its full width.
    display_ = startRoutine(turnCard(
        card, kCardTurnSeconds, 1, [](double t) { return std::cos(t * std::numbers::pi / 2); }, [] {},
        [this, &card, reply] {
            card.scale.x = 1;
            view_.Card.setCode(*reply.card);
            table_.cardShown(reply);
            view_.showStars(reply.jackpot);
            showing_ = false;
        }));
}

void BingoGameLogic::refused(Action action, Refusal refusal) {
    view_.alerts.ShowAlert(refusalText(action, refusal));
}

void BingoGameLogic::send(const ParamObject& params) {
    GameRoom::send("MD", params, kMoveReply);
}

void BingoGameLogic::staked() {
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Chip), false, 1);
}

void BingoGameLogic::unmark() {
    winOn_.stop();
    view_.stopBlinking();
    // On the next frame, as the text has it; the numbers are this draw's, whatever comes meanwhile.
    after(0, [this, numbers = marked_] { view_.unmark(numbers); });
}

void BingoGameLogic::cardToBack() {
    if (view_.Card.code() != CardCode::back(CardBack::Seat)) view_.Card.setCode(CardCode::back(CardBack::Seat));
}

void BingoGameLogic::trySound() {
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Try), false, 1);
}

void BingoGameLogic::winSound() {
    AudioManager::instance(engine()).PlaySound(soundClip(Sound::Win), false, 1);
}

void buildScene(Node& root) {
    BingoView& view = root.attach<BingoView>();
    root.add("BingoGameLogic").attach<BingoGameLogic>(view);
}

Sprite tile() {
    return bingoTile();
}

}  // namespace casino::bingo_slot::bingo
