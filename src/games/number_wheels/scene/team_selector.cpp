#include "games/number_wheels/scene/team_selector.h"

namespace casino::number_wheels {
namespace {

constexpr Rect kButton{556, 6, 134, 44};
constexpr Rect kFlag{8, 11, 30, 22};

}  // namespace

void paintTeamFlag(Canvas& canvas, const TeamData& team, const Rect& area) {
    const Path outline = Path::roundRect(area, 3);
    canvas.saveClipped(outline);
    canvas.fill(Path::rect(area), team.shirt);
    canvas.fill(Path::rect({area.x, area.y + area.h * 0.62, area.w, area.h * 0.38}), team.stripe);
    // A ball on the shirt's colour.
    const Vec2 ball{area.x + area.w * 0.3, area.y + area.h * 0.34};
    canvas.fill(Path::circle(ball, area.h * 0.2), rgb(0xB3202A));
    canvas.stroke(Path::circle(ball, area.h * 0.2), kWhite.withAlpha(0.7), 1);
    canvas.restore();
    canvas.stroke(outline, kWhite.withAlpha(0.5), 1);
}

ZCTeamSelector::ZCTeamSelector(Node& topBar, PreferenceStore& preferences)
    : Component(topBar),
      teamButton(addButton(topBar, "teamButton", kButton, "")),
      preferences_(preferences),
      flag_(addImage(teamButton.node(), "flagImg", kFlag, nullptr)),
      name_(addLabel(teamButton.node(), "teamName", {44, 19, kButton.w - 50, 20}, "",
                     {.size = 15, .color = theme::kIvory, .align = Align::Left})) {
    addLabel(teamButton.node(), "caption", {44, 5, kButton.w - 50, 14}, "TEAM",
             {.size = 12, .color = theme::kGold, .align = Align::Left});
    MakeTeamVisible(currentSelectedTeam());
}

void ZCTeamSelector::TeamSwitch() {
    const int next = currentSelectedTeam() == teamIndia ? teamAustralia : teamIndia;
    preferences_.set(kTeamSelected, next);
    MakeTeamVisible(next);
}

void ZCTeamSelector::MakeTeamVisible(int index) {
    const TeamData& shown = teamOf(index);
    flag_.sprite = makeSprite(kFlag.size(),
                              [&shown](Canvas& canvas) { paintTeamFlag(canvas, shown, Rect::ofSize(kFlag.size())); });
    name_.setText(shown.teamName);
}

}  // namespace casino::number_wheels
