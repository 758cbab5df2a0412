/*
 * Updates the two program modules from downloads whose signature is checked before anything is
 * written. `checkDownload` backs both up, fetches and installs them one after the other, and puts
 * the backups back if either fails. `get1` and `get2` each install a single module after a delay
 * and make no backup. All three go through `getFile`, the one place where downloaded content
 * reaches the modules' folder. The login form may be gone by the time a step ends, so it is tested
 * before each use.
 */
#include "session/web/module_update.h"

#include "platform/core/crypto.h"
#include "platform/core/files.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/scene/engine.h"

namespace casino {
namespace {

namespace fs = std::filesystem;

constexpr double kFetchAfterSeconds = 2;

fs::path backupOf(const fs::path& module) {
    // The backup lies beside its module: "game.bin" gives "gamecopy.bin".
    return module.parent_path() / (module.stem().string() + "copy" + module.extension().string());
}

/// Never in place: the running program may have the target mapped.
bool replaceWithCopy(const fs::path& target, const fs::path& source) {
    const auto content = readFile(source);
    // If the source cannot be read, the target is not touched.
    return content && writeFileAtomically(target, *content);
}

// Returns false so that a failing step can log and give up in one statement.
bool refuse(const std::string& file, const std::string& reason) {
    logError("Cannot update " + file + ": " + reason);
    return false;
}

}  // namespace

ModuleUpdate::ModuleUpdate(Node& node, LoginForm& form)
    : Component(node), settings_(engine().shared<WebSettings>()), form_(&form) {}

void ModuleUpdate::checkDownload() {
    // Has to come before the first `getFile`: a backup made later could hold the new module, and
    // `revertCopy` would have nothing old to restore.
    if (!doCopy()) {
        if (form_) form_->updateslabel.setText("ex:The installed modules cannot be backed up");
        return;
    }
    const fs::path appPath = settings_.installedModules;
    // A failure of the first module skips the second. If the second fails, the first is already
    // replaced, which is why both are reverted.
    if (!getFile(appPath, settings_.firstPassModule) || !getFile(appPath, settings_.mainModule)) {
        if (!revertCopy()) logError("The modules cannot be restored from their backups");
        return;
    }
    if (!form_) return;
    form_->updateslabel.setText("Successfully Updated Please Reopen the Application.");
    form_->buttonok.node().hide();
    form_->quitapp.node().show();
    form_->showupdates.show();
}

void ModuleUpdate::get1(const fs::path& appPath) {
    if (form_) form_->errorLabel.setText("50% updation done.......");
    // The path is captured by value, since the caller's reference may be gone when the delay ends.
    after(kFetchAfterSeconds, [this, appPath] {
        const bool done = getFile(appPath, settings_.mainModule);
        if (form_) {
            form_->errorLabel.setText(done ? "Updation done please reopen the application"
                                           : "The update failed. Please try again later.");
        }
        if (done) engine().quit();
    });
}

void ModuleUpdate::get2(const fs::path& appPath) {
    // The result is dropped; `getFile` has logged the reason for a failure by then.
    after(kFetchAfterSeconds, [this, appPath] { getFile(appPath, settings_.firstPassModule); });
}

bool ModuleUpdate::getFile(const fs::path& appPath, const std::string& file) {
    if (appPath.empty()) return refuse(file, "the modules' folder is unknown");
    if (settings_.moduleKey.empty()) return refuse(file, "no publisher's key is set");
    const auto signature = download(file + ".sig");
    // The signature is fetched first, so a module without one is not downloaded at all.
    const auto content = signature ? download(file) : std::nullopt;
    if (!signature || !content) return false;
    if (!verifySignature(*content, *signature, settings_.moduleKey)) return refuse(file, "its signature is wrong");
    return writeFileAtomically(appPath / file, *content) || refuse(file, "it cannot be written");
}

bool ModuleUpdate::doCopy() {
    const auto backUp = [](const fs::path& module) {
        return !module.empty() && replaceWithCopy(backupOf(module), module);
    };
    // Stops at the first module that cannot be backed up.
    return backUp(installed(settings_.firstPassModule)) && backUp(installed(settings_.mainModule));
}

bool ModuleUpdate::revertCopy() {
    const auto restore = [](const fs::path& module) {
        return !module.empty() && replaceWithCopy(module, backupOf(module));
    };
    const bool firstPass = restore(installed(settings_.firstPassModule));
    // The second restore stands before `&&` so that it runs even when the first has failed; the
    // other way round it would be skipped.
    return restore(installed(settings_.mainModule)) && firstPass;
}

std::optional<std::string> ModuleUpdate::download(const std::string& file) {
    const auto request = engine().device().http.send(
        {.url = joinUrl(settings_.moduleFolderUrl, file), .timeoutSeconds = settings_.timeoutSeconds()});
    if (request->response().ok()) return request->response().body;
    refuse(file, request->response().errorText());
    return std::nullopt;
}

fs::path ModuleUpdate::installed(const std::string& file) const {
    // An empty path marks an unknown folder, which `doCopy` and `revertCopy` refuse; joining the
    // bare file name would point into the working directory.
    return settings_.installedModules.empty() ? fs::path() : fs::path(settings_.installedModules) / file;
}

}  // namespace casino
