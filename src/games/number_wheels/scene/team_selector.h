// The cricket wheel's team button in the top bar: it shows the chosen team's flag and name, and the choice is kept in
// the preferences, so that it lasts from visit to visit. When a switch is allowed is the table's to say.
#pragma once

#include <span>

#include "games/number_wheels/rules/cricket_teams.h"
#include "platform/device/preference_store.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels {

class ZCTeamSelector : public Component {
public:
    ZCTeamSelector(Node& topBar, PreferenceStore& preferences);

    Button& teamButton;

    int currentSelectedTeam() const { return preferences_.getInt(kTeamSelected) == teamAustralia ? 1 : 0; }
    const TeamData& team() const { return teamOf(currentSelectedTeam()); }
    /// Read at each call, so that results after a switch are named by the new team.
    std::span<const std::string_view> GiveTeamPlayerName() const { return team().playerNames; }

    /// The other team, stored.
    void TeamSwitch();
    void MakeTeamVisible(int index);

private:
    PreferenceStore& preferences_;
    Image& flag_;
    Label& name_;
};

/// The team's colours, as its flag on buttons and tiles.
void paintTeamFlag(Canvas& canvas, const TeamData& team, const Rect& area);

}  // namespace casino::number_wheels
