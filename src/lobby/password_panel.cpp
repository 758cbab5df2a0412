/*
 * Runs the window in which a player changes the password. The Update button checks the three
 * fields locally and sends a request through the session only when faultOf finds nothing wrong.
 * The answer does not come back from that call: the session leaves a status and a text in two of
 * its fields, and onUpdate picks them up. One label shows both local faults and the server's
 * answers.
 */
#include "lobby/password_panel.h"

#include "platform/core/text.h"
#include "platform/net/credentials.h"
#include "platform/scene/engine.h"
#include "session/network_manager.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr int kPasswordChanged = 1;
// Marks the session's status as empty; onUpdate puts it back after taking an answer, so each
// answer is handled once.
constexpr int kNoResult = -1;

// Returns the first fault in the order of the fields, or an empty text if there is none. An empty
// confirmation is tested before the comparison, so it gets its own message and not the one about
// differing passwords.
std::string_view faultOf(const std::string& curpass, const std::string& newpass, const std::string& confpass) {
    if (curpass.empty()) return "Enter Current Password";
    if (!isLongEnoughPassword(newpass)) return "Enter New Password Minimum 6 Characters";
    if (confpass.empty()) return "Enter Confirm Password";
    if (confpass != newpass) return "New Password and Confirm Password Need to be Same";
    return "";
}

}  // namespace

PasswordPanel::PasswordPanel(Node& node, NetworkManager& session)
    : Component(node),
      session_(session),
      changepass_(addModalWindow(node, "changepass", "Change Password", {400, 380})),
      currentpassword_(addTextField(changepass_.body, "currentpassword", {0, 4, 352, 48}, "Current password", true)),
      newpassword_(addTextField(changepass_.body, "newpassword", {0, 62, 352, 48}, "New password", true)),
      confirmnewpassword_(
          addTextField(changepass_.body, "confirmnewpassword", {0, 120, 352, 48}, "Confirm new password", true)),
      passupdatetext_(addLabel(changepass_.body, "passupdatetext", {0, 176, 352, 48}, "",
                               {.size = 14, .weight = Weight::SemiBold, .color = theme::kGold, .wrap = true})) {
    listen(addButton(changepass_.body, "updatePassword", {0, 232, 352, 48}, "Update", ButtonLook::Primary).clicked,
           [this] { updatePassword(); });
    listen(changepass_.closeButton.clicked, [this] { cancelPass(); });
}

void PasswordPanel::changePassword() {
    changepass_.node.show();
    engine().input().select(&currentpassword_);
}

// Clears the fields before hiding, so the next opening starts empty and no typed password stays
// behind.
void PasswordPanel::cancelPass() {
    resetPass();
    changepass_.node.hide();
}

void PasswordPanel::resetPass() {
    for (TextInput* field : {&currentpassword_, &newpassword_, &confirmnewpassword_}) field->setText("");
    passupdatetext_.setText("");
}

// Works on trimmed texts, both for the checks and for the request, so a field with nothing but
// spaces counts as empty.
void PasswordPanel::updatePassword() {
    const std::string curpass = trim(currentpassword_.text());
    const std::string newpass = trim(newpassword_.text());
    const std::string confpass = trim(confirmnewpassword_.text());
    if (const auto fault = faultOf(curpass, newpass, confpass); !fault.empty()) {
        passupdatetext_.setText(fault);
        return;
    }
    session_.sendChangePasswordRequest(session_.userID, curpass, newpass, confpass);
}

void PasswordPanel::onUpdate(double) {
    const int status = std::exchange(session_.pwdStatusResponse, kNoResult);
    if (status == kNoResult) return;
    const std::string result = std::exchange(session_.updatePassRes, {});
    // Must come before the text is set, as resetPass also clears that label. After a refusal the
    // fields keep their contents for another try.
    if (status == kPasswordChanged) resetPass();
    // Success is coloured by markup within the text; a refusal keeps the label's own gold.
    passupdatetext_.setText(status == kPasswordChanged ? "<color=#11F02EFF>" + result + "</color>" : result);
}

}  // namespace casino
