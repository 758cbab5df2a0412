/*
 * Lays out the boot scene and the login screen. The boot scene is a dark fill with the EntryPoint
 * component. The login screen builds its widgets first, gathers them in a LoginView, and hands
 * that to the LoginForm, which in turn is handed to the NetworkManager. The keyboard focus is
 * chosen last, once both have been set up.
 */
#include "lobby/login_scene.h"

#include "lobby/lobby_art.h"
#include "platform/scene/engine.h"
#include "session/login_form.h"
#include "session/network_manager.h"
#include "shared/ui/controls.h"
#include "shared/ui/input_navigator.h"

namespace casino {

using namespace theme;

void buildBootScene(Node& root) {
    root.attach<Fill>(kInk);
    root.attach<EntryPoint>();
}

void buildLoginScene(Node& root) {
    addFelt(root, kNightFelt);
    addImage(root, "emblem", {290, 34, 220, 120}, emblem());
    addArt(root, "title", {250, 160, 300, 48}, [](Canvas& canvas) {
        canvas.text("C A S I N O", {150, 24}, {36}, goldPaint({0, 8, 300, 32}));
    });

    Node& card = addCard(root, "card", {220, 222, 360, 270});
    Node& status = root.add("status", {140, 502, 520, 62});
    // The update notice is a layer of its own: backdrop and card are its children, so showing or
    // hiding this one node does the same for both.
    Node& updates = root.add("showupdates");
    addBackdrop(updates, "backdrop", kBlack.withAlpha(0.62));
    Node& notice = addCard(updates, "notice", {190, 262, 420, 190});
    // The initialisers run in the order written, so the widgets are created in that order too. The
    // Download and Quit buttons share one rectangle, so only one of them should be shown at a
    // time.
    const LoginView view{
        .userName = addTextField(card, "userName", {28, 28, 304, 48}, "User name"),
        .password = addTextField(card, "password", {28, 88, 304, 48}, "Password", true),
        .rememberMeToggle = addToggle(card, "rememberMeToggle", {28, 142, 304, 44}, "Remember me"),
        .errorLabel = addLabel(status, "errorLabel", status.bounds(), "",
                               {.size = 14, .weight = Weight::SemiBold, .color = kGold, .wrap = true}),
        .loginbutton = addButton(card, "loginbutton", {28, 192, 304, 50}, "Login", ButtonLook::Primary),
        .showupdates = updates,
        .updateslabel =
            addLabel(notice, "updateslabel", {28, 20, 364, 84}, "", {.size = 17, .color = kIvory, .wrap = true}),
        .buttonok = addButton(notice, "buttonok", {130, 116, 160, 48}, "Download", ButtonLook::Primary),
        .quitapp = addButton(notice, "quitapp", {130, 116, 160, 48}, "Quit", ButtonLook::Primary),
    };
    view.loginbutton.node().tag = "Ticket";
    updates.tag = "Disable";
    if (root.engine().shared<SessionSettings>().practice) {
        addLabel(root, "practiceNote", {100, 572, 600, 44},
                 "Practice table: this is play money.\nAny new name will do: its first login sets its password.",
                 {.size = 14, .weight = Weight::Regular, .color = kMuted});
    }

    root.attach<InputNavigator>();
    // The form is attached while the argument is evaluated, so it exists before the
    // NetworkManager's constructor runs.
    root.add("NetworkManager").attach<NetworkManager>(root.attach<LoginForm>(view));
    // With the notice up, no field is selected. Otherwise the focus goes to the first field still
    // to be filled: the user name if it is empty, else the password.
    if (!updates.isActive())
        root.engine().input().select(view.userName.text().empty() ? &view.userName : &view.password);
}

}  // namespace casino
