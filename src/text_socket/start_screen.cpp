/*
 * Moves the login screen between connecting, ready for a login, refused and covered by the update
 * panel. The login button starts hidden, `showLogin` brings it out, and a panel hides it again.
 * The panel also empties the status line, so one message shows at a time.
 */
#include "text_socket/start_screen.h"

#include "platform/core/numbers.h"

namespace casino::text_socket {
namespace {

const char* refusalText(std::string_view crvalue) {
    // A code that is empty or no number becomes -1 and gets the general text.
    switch (parseInt(crvalue).value_or(-1)) {
        case 0:
        case 29: return kInvalidUserDetails;
        case 23: return "Already login";
        case 35: return "Affiliate mismatch";
        default: return "Login Failed";
    }
}

}  // namespace

StartScreen::StartScreen(Node& node, const StartView& view) : Component(node), StartView(view) {
    errorLabel.setText("Trying to Establishing Connection...");
    loginbutton.node().hide();
}

void StartScreen::clear() {
    showupdates.hide();
    userName.setText("");
    password.setText("");
}

void StartScreen::showOffline() {
    showPanel(
        "Unable to connect to the server, Please check your device internet connectivity & Please Reopen the "
        "Application.");
    // Both panel messages share this button, so each sets it; otherwise it would stay as the other
    // left it.
    buttonok.node().hide();
}

void StartScreen::showUpdateNeeded() {
    showPanel("New game version is available please download and install to continue.");
    buttonok.node().show();
}

void StartScreen::showLogin() {
    loginbutton.node().show();
    errorLabel.setText("Please Try Login");
}

void StartScreen::showRefusal(std::string_view crvalue) {
    // Only the status line changes, so a login button already shown stays for another try.
    errorLabel.setText(refusalText(crvalue));
}

void StartScreen::showPanel(std::string_view text) {
    errorLabel.setText("");
    loginbutton.node().hide();
    quitapp.node().hide();
    updateslabel.setText(text);
    showupdates.show();
}

}  // namespace casino::text_socket
