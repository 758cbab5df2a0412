// The cricket wheel: the eleven players of a chosen team, and a ring of multipliers around the hub.
#pragma once

#include <functional>

#include "games/number_wheels/round/auto_spin_wheel.h"
#include "games/number_wheels/round/clock_timed_wheel.h"
#include "games/number_wheels/scene/multiplier_ring.h"
#include "games/number_wheels/scene/team_selector.h"

namespace casino::number_wheels {

/// What both cricket tables add to their round: the team button and the ring.
class CricketParts {
public:
    /// The ring's values, one a slot, before the visit's shuffle.
    static constexpr std::array kUsedMultipliers{1, 1, 2, 2, 3, 4, 6, 1};

    /// The team button asks `teamSwitch`; the ring settles on what `multiplier` says once the wheel is near its stop.
    CricketParts(Component& owner, WheelTableView& view, TeamDress dress, std::function<void()> teamSwitch,
                 std::function<int()> multiplier);

    ZCTeamSelector& selector;
    MultiplierRing& ring;

    /// The chosen team's player, and the multiplier as `multiplierFormat` writes it.
    std::string resultText(Outcome outcome, std::string_view multiplierFormat) const;
};

struct ZCLogic final : AutoSpinWheel {
    ZCLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();

    /// Only on an empty table at rest.
    void TeamSwitch();

    // For a scene to bind. The history and rules open from the slide menu, so there is no `EnableWindows`.
    void EnableWoZCheel(bool shown) { enableClearAndDouble(shown); }
    using NumberWheelGameManager::ResetZoomPositions;
    using NumberWheelGameManager::showAlertBoxNW;

private:
    void StartWheelRotation(WheelResult round) override;
    bool apply(const Verdict& verdict) override;
    std::string resultText(Outcome outcome) const override { return cricket_.resultText(outcome, " ({}X)"); }
    std::string rebetPromptText() const override;
    std::string refusalWords(Action action, const Refusal& refusal) const override;

    CricketParts cricket_;
};

struct ZCTimerLogic final : ClockTimedWheel {
    static constexpr bool kHasLeadButton = false;

    ZCTimerLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();

    /// Only while Clear or Double is shown, and the wheel at rest.
    void TeamSwitch();

    // For a scene to bind.
    using NumberWheelGameManager::EnableWindows;
    void EnableWoZCheel(bool shown) { enableClearAndDouble(shown); }
    using NumberWheelGameManager::ResetZoomPositions;
    using NumberWheelGameManager::showAlertBoxNW;
    /// Sets the round's second, as a clock correction does.
    void SetTime(int second) { correctSecond(second); }

private:
    void StartWheelRotation(WheelResult round) override;
    std::string resultText(Outcome outcome) const override { return cricket_.resultText(outcome, " ({})"); }
    std::string_view promptText() const override;

    CricketParts cricket_;
};

}  // namespace casino::number_wheels
