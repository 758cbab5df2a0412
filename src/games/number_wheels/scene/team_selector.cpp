/*
 * Turns the stored team choice into pictures and names on the scene. The choice itself lives in
 * the preferences and is read back from there on demand, so a switch stores the new team first and
 * then dresses the scene from it. The pictures go out through the holders' image pointers, which
 * the caller fills in, apart from the flag that the button makes for itself. Construction dresses
 * the scene too, but leaves the results strip alone.
 */
#include "games/number_wheels/scene/team_selector.h"

#include "platform/core/text.h"

namespace casino::number_wheels {
namespace {

constexpr Rect kButton{556, 6, 134, 44};
constexpr Rect kFlag{8, 11, kTeamFlagSize.x, kTeamFlagSize.y};

/// What a shirt's back says: the last word of the name.
std::string_view surname(std::string_view name) {
    // A name without a space is kept whole; "One Two Three" gives "Three". The result is a view
    // into `name`, so it must not outlive that text.
    const auto space = name.rfind(' ');
    return space == std::string_view::npos ? name : name.substr(space + 1);
}

TeamDataHolders withFlag(TeamDataHolders holders, Image& flag) {
    holders.flagImg = &flag;
    return holders;
}

}  // namespace

void TeamDataHolders::SetPlayerImgs(std::span<const Sprite> pictures) const {
    // The index is not checked against `pictures`, so the team needs at least as many pictures as
    // there are spots.
    for (std::size_t i = 0; i < playerImgs.size(); ++i) playerImgs[i]->sprite = pictures[i];
}

void TeamDataHolders::SetBottomImgs(const Sprite& picture) const {
    for (Image* image : BottomImgs) image->sprite = picture;
}

void TeamDataHolders::SetWheelFlagImgs(const Sprite& wheel, const Sprite& flag) const {
    // Both pointers must be set. A room that dresses the bar and buttons alone does not get here,
    // so it may leave `wheelImg` null.
    wheelImg->sprite = wheel;
    flagImg->sprite = flag;
}

void TeamDataHolders::SetBtnBlinker(const Sprite& normal, const Sprite& highlight) const {
    for (BlinkEffect* blinker : BtnBlinkers) blinker->SetMyBlinkSprites(normal, highlight);
}

void TeamDataHolders::CloseChildHistory() const {
    historyHolderParent->CloseChildHistory();
}

ZCTeamSelector::ZCTeamSelector(Node& topBar, PreferenceStore& preferences, TeamDataHolders holders, TeamDress dress)
    : Component(topBar),
      teamButton(addButton(topBar, "teamButton", kButton, "")),
      DataHolder(withFlag(std::move(holders), addImage(teamButton.node(), "flagImg", kFlag, sceneFlagSprite()))),
      preferences_(preferences),
      dress_(dress),
      name_(addLabel(teamButton.node(), "teamName", {44, 19, kButton.w - 50, 20}, "",
                     {.size = 15, .color = theme::kIvory, .align = Align::Left})) {
    addLabel(teamButton.node(), "caption", {44, 5, kButton.w - 50, 14}, "TEAM",
             {.size = 12, .color = theme::kGold, .align = Align::Left});
    // One label per spot, in the order of `playerImgs`, so that index i means the same player in
    // both lists.
    for (Image* spot : DataHolder.playerImgs) {
        playerNames_.push_back(&addLabel(spot->node(), "playerName", kPlayerNamePlace, "",
                                         {.size = 12, .weight = Weight::SemiBold, .color = theme::kIvory}));
    }
    // The strip holds this visit's results only, whatever the team: nothing of it is hidden at the start.
    applyPictures(currentSelectedTeam());
}

void ZCTeamSelector::TeamSwitch() {
    const int next = currentSelectedTeam() == teamIndia ? teamAustralia : teamIndia;
    preferences_.set(kTeamSelected, next);
    MakeTeamVisible(next);
}

void ZCTeamSelector::MakeTeamVisible(int index) {
    applyPictures(index);
    DataHolder.CloseChildHistory();
}

void ZCTeamSelector::applyPictures(int index) {
    const TeamData& shown = teamOf(index);
    const TeamPictures& pictures = teamPictures(index);
    logDebug("MakeTeamVisible " + std::to_string(index) + " " + std::string(shown.teamName));
    // The two dresses differ in these pictures alone; what follows is applied for both.
    if (dress_ == TeamDress::Everything) {
        DataHolder.SetPlayerImgs(pictures.playerImgSprites);
        DataHolder.SetWheelFlagImgs(pictures.WheelSprite, pictures.flagSprite);
    }
    DataHolder.SetBottomImgs(pictures.BottomImgSprite);
    DataHolder.SetBtnBlinker(pictures.BtnSprites, pictures.highLightSprite);
    // The names are always the chosen team's, whichever pictures the room shows: they name the results.
    name_.setText(shown.teamName);
    // Stops at the shorter of the two lists, so spare spots keep the text they had.
    for (std::size_t i = 0; i < playerNames_.size() && i < shown.playerNames.size(); ++i) {
        playerNames_[i]->setText(toUpper(surname(shown.playerNames.at(i))));
    }
}

}  // namespace casino::number_wheels
