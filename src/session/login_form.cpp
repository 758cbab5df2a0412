#include "session/login_form.h"

#include "platform/device/preference_store.h"
#include "platform/scene/engine.h"

namespace casino {
namespace {

constexpr const char* kUserKey = "userID";
constexpr const char* kPasswordKey = "passWord";
constexpr const char* kRememberKey = "remember";

}  // namespace

LoginForm::LoginForm(Node& node, const LoginView& view) : Component(node), LoginView(view) {
    const Device& device = engine().device();
    // The key store may ask the player to unlock it, so it is left alone unless it can hold something of ours.
    const bool remembered = device.preferences.getInt(kRememberKey) == 1;
    OriginalUser = device.preferences.getString(kUserKey);
    Originalpass = remembered ? device.credentials.load(kPasswordKey).value_or("") : "";
    userName.setText(OriginalUser);
    password.setText(Originalpass);
    rememberMeToggle.setOn(remembered);
    OnInputChanged();

    listen(userName.changed, [this](const std::string& text) {
        OnInputChanged();
        if (text != OriginalUser) rememberMeToggle.setOn(false);
    });
    listen(password.changed, [this](const std::string& text) {
        OnInputChanged();
        // Against the text restored, empty when no password came back: a new password is not remembered unasked.
        if (text != Originalpass) rememberMeToggle.setOn(false);
    });
}

void LoginForm::RememberMe() {
    const Device& device = engine().device();
    if (rememberMeToggle.isOn()) {
        device.preferences.set(kUserKey, userName.text());
        device.credentials.store(kPasswordKey, password.text());
        device.preferences.set(kRememberKey, 1);
        return;
    }
    if (device.preferences.getInt(kRememberKey) == 1) device.credentials.remove(kPasswordKey);
    device.preferences.remove(kUserKey);
    device.preferences.remove(kRememberKey);
}

void LoginForm::clearFields() {
    userName.setText("");
    password.setText("");
}

void LoginForm::OnInputChanged() {
    rememberMeToggle.setInteractable(!userName.text().empty() && !password.text().empty());
}

}  // namespace casino
