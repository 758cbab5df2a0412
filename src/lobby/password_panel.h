// The lobby's window for changing the password.
#pragma once

#include "platform/widgets/text_input.h"
#include "shared/ui/modal_window.h"

namespace casino {

class NetworkManager;

class PasswordPanel : public Component {
public:
    /// `node` must cover the stage.
    PasswordPanel(Node& node, NetworkManager& session);

    void changePassword();

private:
    void onUpdate(double frameTime) override;
    void cancelPass();
    void resetPass();
    void updatePassword();

    NetworkManager& session_;
    ModalWindow changepass_;
    TextInput& currentpassword_;
    TextInput& newpassword_;
    TextInput& confirmnewpassword_;
    Label& passupdatetext_;
};

}  // namespace casino
