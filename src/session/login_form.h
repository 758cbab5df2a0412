// The login screen's controls and its remember-me rule.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_input.h"

namespace casino {

struct LoginView {
    TextInput& userName;
    TextInput& password;
    Toggle& rememberMeToggle;
    Label& errorLabel;  ///< The one status line.
    Button& loginbutton;
    Node& showupdates;  ///< The update panel, with the three below.
    Label& updateslabel;
    Button& buttonok;
    Button& quitapp;
};

class LoginForm : public Component, public LoginView {
public:
    /// Restores the remembered name and password.
    LoginForm(Node& node, const LoginView& view);

    /// Stores the credentials or forgets them, as the toggle says. The password goes to the key store only.
    void RememberMe();
    void clearFields();

private:
    void OnInputChanged();

    std::string OriginalUser;
    std::string Originalpass;
};

}  // namespace casino
