/*
 * Counts a round up in `timeValue_`: a background tick raises it, `onUpdate` writes out what is
 * left of `timerLimit_`, and `reportZones` tells the game its zones. Between rounds
 * `waitForNextRound` sleeps, asks for the time and goes back through `StartTimer`. `Intialize`
 * picks one of these two ways in from the join state.
 */
#include "shared/timer/round_timer.h"

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "session/room_session.h"
#include "shared/round/replies.h"

namespace casino {
namespace {

/// A little under a second, so that betting closes here before it does on the server.
constexpr double kTickSeconds = 0.985;

}  // namespace

void TimerControllerModule::StartTimer(double timerValue, bool waitFlag, double timerLimit, IGameManager& manager) {
    // Otherwise an older `reportZones` would run on beside the new one and report each zone twice.
    stopAllRoutines();
    tick_.reset();
    timerLimit_ = timerLimit;
    timeValue_ = timerValue;
    if (waitFlag) {
        startRoutine(waitForNextRound(timerValue, &manager));
        return;
    }
    tick_ = engine().scheduler().backgroundTick(kTickSeconds, kTickSeconds, [this] { timeValue_ += 1; });
    startRoutine(reportZones(&manager));
}

void TimerControllerModule::onUpdate(double) {
    // The limit itself still counts: with a limit of 20, second 20 shows nothing left, and 21 ends
    // the count.
    if (tick_.active() && timeValue_ != -1 && timeValue_ <= timerLimit_) {
        look_.countDownTxt->setText(look_.countDownTextStyle + formatTwoDigits(timerLimit_ - timeValue_));
    } else {
        tick_.reset();
        timeValue_ = 0;
    }
}

TimedRoutine TimerControllerModule::waitForNextRound(double seconds, IGameManager* manager) {
    look_.countDownTxt->setText("");
    // Cleared before the request, so that a flag left set by an earlier reply does not pass for
    // the answer.
    manager->bUpdateTheTimer = false;
    co_await waitRealSeconds(seconds);
    manager->GetTime();
    while (!manager->bUpdateTheTimer) co_await nextFrame();
    StartTimer(manager->SetTime(), false, timerLimit_, *manager);
    manager->Reset();
    // Zones set colours on entry and never set them back, so the new count has to.
    setColors(look_.NormalColor, rgb(0x00FF00));
}

TimedRoutine TimerControllerModule::reportZones(IGameManager* manager) {
    // Once a count is over, `onUpdate` holds the value at 0, so this goes on reporting the whole
    // length until `StartTimer` stops it.
    while (timeValue_ <= timerLimit_) {
        const double remaining = timerLimit_ - timeValue_;
        // The fill is the part gone by: at second 5 of 20, 15 remain and it is 0.25.
        if (look_.countDownImage) look_.countDownImage->fillAmount = 1 - remaining / timerLimit_;
        SetActivitesRelatedToZones(remaining, *manager);
        co_await waitRealSeconds(1);
    }
}

void TimerControllerModule::SetActivitesRelatedToZones(double remaining, IGameManager& manager) {
    // Zones overlap: with one from 10 and one from 5, both apply at 4 seconds left and the later
    // in the list gives the colour, so the list should run from long to short.
    for (const ZoneData& zone : look_.zones) {
        const bool inside = remaining <= zone.timeValue;
        if (inside) setColors(zone.color, zone.color);
        manager.SetUpZoneRelatedProcess(inside ? zone.name : kNormalZone, remaining);
    }
}

void TimerControllerModule::setColors(Color text, Color image) {
    if (!look_.shouldControlColor) return;
    look_.countDownTxt->setColor(text);
    if (look_.countDownImage) look_.countDownImage->color = image;
}

void TimerGameModule::Intialize(const RoomSession& session, double timerLimit, int cycle, IGameManager& manager,
                                TimerControllerModule& timerModule) {
    const auto tot = joinSecond(session, cycle);
    if (!tot) return manager.ShowAlert();
    if (*tot == 1) manager.CloseApp();
    const auto shouldWaitFlag = parseInt(session.shouldWait());
    // Despite its name, a flag other than 0 starts the count at once, and 0 leads to the wait.
    if (!shouldWaitFlag) {
        manager.ShowAlert();
    } else if (*shouldWaitFlag != 0) {
        timerModule.StartTimer(*tot, false, timerLimit, manager);
        manager.DoTheNormalGamePlay(session.joinState());
    } else {
        if (const auto seconds = joinWait(session, cycle)) {
            timerModule.StartTimer(*seconds, true, timerLimit, manager);
        } else {
            manager.ShowAlert();
        }
        manager.DoTheWaitingGamePlay(session.joinState());
    }
}

int TimerInterfaceStruct::GetTimerValueWhenGameStarts(const RoomSession& session) {
    return timerValueInSeconds = session.timeValue();
}

int TimerInterfaceStruct::GetTimerValueWhenEnterOnTimesUp(const ParamObject& dataObject) {
    // A missing field gives 9 seconds, one that is no number gives 0.
    const auto text = dataObject.findString("nextHandStart");
    return waitingTimerValueInSeconds = text ? parseInt(*text).value_or(0) : 9;
}

}  // namespace casino
