// The cricket wheel's team button in the top bar, and the images that the chosen team's pictures go to. The choice is
// kept in the preferences, so that it lasts from visit to visit. When a switch is allowed is the table's to say.
#pragma once

#include <span>

#include "games/number_wheels/art/cricket_art.h"
#include "games/number_wheels/scene/results_strip.h"
#include "platform/device/preference_store.h"
#include "shared/effects/button_effects.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels {

/// The images of the scene that a team dresses.
struct TeamDataHolders {
    std::vector<Image*> playerImgs;  ///< the spots, in result order
    std::vector<BlinkEffect*> BtnBlinkers;
    std::vector<Image*> BottomImgs;
    Image* wheelImg = nullptr;
    Image* flagImg = nullptr;
    WheelResultsStrip* historyHolderParent = nullptr;

    void SetPlayerImgs(std::span<const Sprite> pictures) const;
    void SetBottomImgs(const Sprite& picture) const;
    void SetWheelFlagImgs(const Sprite& wheel, const Sprite& flag) const;
    void SetBtnBlinker(const Sprite& normal, const Sprite& highlight) const;
    void CloseChildHistory() const;
};

/// What a team changes of the scene. The rest keeps the scene's own pictures.
enum class TeamDress {
    BarAndButtons,  ///< the bottom bar and the blinking buttons
    Everything,     ///< also the players on the spots, the wheel's face and the flag
};

class ZCTeamSelector : public Component {
public:
    /// `holders` needs no flag: the button holds it.
    ZCTeamSelector(Node& topBar, PreferenceStore& preferences, TeamDataHolders holders, TeamDress dress);

    Button& teamButton;
    const TeamDataHolders DataHolder;

    int currentSelectedTeam() const { return preferences_.getInt(kTeamSelected) == teamAustralia ? 1 : 0; }
    const TeamData& team() const { return teamOf(currentSelectedTeam()); }
    /// Read at each call, so that results after a switch are named by the new team.
    std::span<const std::string_view> GiveTeamPlayerName() const { return team().playerNames; }

    /// The other team, stored.
    void TeamSwitch();
    /// Dresses the scene in the team's pictures and names its players, and hides the strip's results.
    void MakeTeamVisible(int index);

private:
    void applyPictures(int index);

    PreferenceStore& preferences_;
    TeamDress dress_;
    Label& name_;
    /// On each spot, its player's name as a shirt bears it: the surname.
    std::vector<Label*> playerNames_;
};

}  // namespace casino::number_wheels
