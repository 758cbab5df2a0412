// Replaces the app's two program modules with signed ones from the update host; see docs/downloads.md.
#pragma once

#include <filesystem>

#include "session/login_form.h"
#include "session/web/web_settings.h"

namespace casino {

/// Reports on the login screen, for as long as there is one. `appPath` is the folder of the installed modules.
class ModuleUpdate : public Component {
public:
    ModuleUpdate(Node& node, LoginForm& form);

    /// Installs both modules, or leaves both as they were.
    void checkDownload();
    /// After 2 s installs the main module and, if that worked, quits the app.
    void get1(const std::filesystem::path& appPath);
    /// After 2 s installs the first-pass module.
    void get2(const std::filesystem::path& appPath);

    /// Blocks. The installed module is replaced only by a whole download that bears the publisher's signature.
    bool getFile(const std::filesystem::path& appPath, const std::string& file);
    /// Backs both modules up.
    bool doCopy();
    bool revertCopy();

private:
    std::optional<std::string> download(const std::string& file);
    std::filesystem::path installed(const std::string& file) const;

    const WebSettings& settings_;
    Ref<LoginForm> form_;
};

}  // namespace casino
