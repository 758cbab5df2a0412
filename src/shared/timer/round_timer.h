// The countdown of the zone-timed rooms: it counts a round, tells the game its zone once a second, and after the
// result waits, has the game ask the server for the time, and counts again.
#pragma once

#include <string>
#include <vector>

#include "platform/net/params.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino {

class RoomSession;

inline constexpr std::string_view kNormalZone = "NormalZone";
inline constexpr std::string_view kRedZone = "RedZone";

/// What the countdown needs of its game.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    /// Set by the game when "TIME" has come; cleared by the countdown when it starts waiting.
    bool bUpdateTheTimer = false;

    /// The player joined between rounds, or during one.
    virtual void DoTheWaitingGamePlay(const ParamObject& dataObject) = 0;
    virtual void DoTheNormalGamePlay(const ParamObject& dataObject) = 0;
    /// Sends "GET_TIME".
    virtual void GetTime() = 0;
    /// Reads the time, and sets nothing: the round second of the last "TIME" reply, which the next count starts from.
    virtual double SetTime() = 0;
    /// The player joined at second 1 of a round; nothing closes.
    virtual void CloseApp() = 0;
    /// The room's state is unreadable, and no count has started; what shows it is the game's own.
    virtual void ShowAlert() = 0;
    /// Once a second for each zone: its name, or "NormalZone" outside it. Between the end of a count and the next
    /// start, `timeValue` (the seconds that remain) is the round's whole length.
    virtual void SetUpZoneRelatedProcess(std::string_view name, double timeValue) = 0;
    /// A new count has begun after a wait.
    virtual void Reset() = 0;
};

struct ZoneData {
    std::string name;
    double timeValue = 0;  ///< The zone applies from this many remaining seconds down.
    Color color;
};

class TimerControllerModule : public Component {
public:
    struct Look {
        Label* countDownTxt = nullptr;
        Image* countDownImage = nullptr;  ///< Optional; its fill grows with the round.
        std::string countDownTextStyle;   ///< Goes in front of the number.
        std::vector<ZoneData> zones;
        bool shouldControlColor = true;
        Color NormalColor = kWhite;
    };

    TimerControllerModule(Node& node, Look look) : Component(node), look_(std::move(look)) {}

    /// Counts from the round second `timerValue`; with `waitFlag`, waits that many seconds and resynchronises first.
    /// Ends whatever was running.
    void StartTimer(double timerValue, bool waitFlag, double timerLimit, IGameManager& manager);
    void UpdateTimer(int value) { timeValue_ = value; }
    static bool CompareTheValuesInTheRange(double a, double b) { return a == b || a + 0.02 == b; }

private:
    void onUpdate(double frameTime) override;
    void onDisable() override { tick_.reset(); }
    TimedRoutine waitForNextRound(double seconds, IGameManager* manager);
    TimedRoutine reportZones(IGameManager* manager);
    void SetActivitesRelatedToZones(double remaining, IGameManager& manager);
    void setColors(Color text, Color image);

    Look look_;
    double timerLimit_ = 0;
    double timeValue_ = 0;
    Handle tick_;  ///< Active while a round is being counted.
};

/// Starts the countdown from the state in which the session joined the room, whose round comes round after `cycle`
/// seconds. A second or a wait that is not of the cycle makes the state unreadable.
struct TimerGameModule {
    static void Intialize(const RoomSession& session, double timerLimit, int cycle, IGameManager& manager,
                          TimerControllerModule& timerModule);
};

/// The two numbers of a join state that a countdown can start from.
struct TimerInterfaceStruct {
    int timerValueInSeconds = 0;
    int waitingTimerValueInSeconds = 0;

    int GetTimerValueWhenGameStarts(const RoomSession& session);
    int GetTimerValueWhenEnterOnTimesUp(const ParamObject& dataObject);
};

}  // namespace casino
