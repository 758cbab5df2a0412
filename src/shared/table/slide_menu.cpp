/*
 * Slides three tabs out from the menu button and back. When closed they lie hidden on the button's
 * own centre. Each slide starts a tween for each tab, then raises a shield over the moving area,
 * which a timer lowers again.
 */
#include "shared/table/slide_menu.h"

#include "platform/scene/node_tweens.h"
#include "platform/widgets/layout.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr double kClosedAt = 30;
constexpr double kBlockSeconds = 0.55;

// Offsets count from kClosedAt, so 30 is the menu button's centre and 90 lies 60 away from it,
// down or to the left.
Vec2 placeAt(const SlideMenuMotion& motion, double offset) {
    const Vec2 way = motion.direction == SlideMenuMotion::Direction::Down ? Vec2{0, 1} : Vec2{-1, 0};
    return kMenuButtonCenter + way * (offset - kClosedAt);
}

Button& addTab(Node& parent, std::string name, Icon icon) {
    Button& tab = addIconButton(parent, std::move(name), kMenuButtonCenter, icon);
    tab.node().hide();
    return tab;
}

}  // namespace

SlideMenu::SlideMenu(Node& node, const SlideMenuMotion& motion)
    : Component(node),
      historybtn(addTab(node, "historybtn", Icon::History)),
      rulesbtn(addTab(node, "rulesbtn", Icon::Rules)),
      closebtn(addTab(node, "closebtn", Icon::Leave)),
      menuButton(addIconButton(node, "menuButton", kMenuButtonCenter, Icon::Menu)),
      motion_(motion),
      raycastMenu_(node.add("raycastMenu", menuButton.node().rect)) {
    raycastMenu_.pointer();
    raycastMenu_.hide();
    node.attach<KeepToSide>(ScreenSide::Right);
    listen(menuButton.clicked, [this] {
        if (togglesItself) OpenButtonTabsInMenu();
    });
}

void SlideMenu::setInteractable(bool interactable) {
    for (Button* button : {&historybtn, &rulesbtn, &closebtn, &menuButton}) button->setInteractable(interactable);
}

void SlideMenu::slide(bool closed) {
    closed_ = closed;
    // The same index reads closeSeconds, openSeconds and openAt, so this order must match theirs;
    // closebtn stays last because the shield below is measured to its open place.
    const std::array<Node*, 3> tabs{&historybtn.node(), &rulesbtn.node(), &closebtn.node()};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        Node& tab = *tabs[i];
        if (closed) {
            // A closing tab stays shown until its tween completes, since hiding it now would cut
            // the movement short.
            tweens_[i] = tweenCenter(
                tab, kMenuButtonCenter,
                {.seconds = motion_.closeSeconds[i], .ease = Ease::InBack, .onComplete = [&tab] { tab.hide(); }});
        } else {
            tab.show();
            tweens_[i] = tweenCenter(tab, placeAt(motion_, motion_.openAt[i]),
                                     {.seconds = motion_.openSeconds[i], .ease = Ease::OutBounce});
        }
    }

    // Only what moves is shielded: a menu that was closed already must not swallow clicks on the table.
    const Rect furthest = Rect::around(placeAt(motion_, motion_.openAt.back()), kIconButtonSize);
    // Must follow the loop: on opening, closebtn has just been shown there, which is what
    // stretches the shield to its open place.
    raycastMenu_.rect = menuButton.node().rect.united(closebtn.node().isActive() ? furthest : Rect{});
    raycastMenu_.show();
    // Drops the timer of an earlier slide, which would lower this shield too soon: with slides at
    // 0 and 0.3 seconds it must last until 0.85, not 0.55.
    unblock_.stop();
    unblock_ = after(kBlockSeconds, [this] { raycastMenu_.hide(); });
}

SlideMenu& addSlideMenu(Node& overlay, const SlideMenuMotion& motion) {
    return overlay.add("slideMenu").attach<SlideMenu>(motion);
}

}  // namespace casino
