// What the client shows on the login screen of the scene that carries it.
#pragma once

#include <string_view>

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_input.h"

namespace casino::text_socket {

inline constexpr const char* kInvalidUserDetails = "Invalid user details";

struct StartView {
    TextInput& userName;
    TextInput& password;
    Label& errorLabel;  ///< The one status line.
    Button& loginbutton;
    Node& showupdates;  ///< The update panel, with the three below.
    Label& updateslabel;
    Button& buttonok;
    Button& quitapp;
};

/// It goes with its scene, while the client stays.
class StartScreen : public Component, public StartView {
public:
    StartScreen(Node& node, const StartView& view);

    /// Hides the update panel and empties the fields.
    void clear();
    void showOffline();
    void showUpdateNeeded();
    void showLogin();
    void showRefusal(std::string_view crvalue);

private:
    void showPanel(std::string_view text);
};

}  // namespace casino::text_socket
