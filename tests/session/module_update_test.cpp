/*
 * Runs the module update against a local web host with real Ed25519 signatures and compares the
 * app folder afterwards. The fixture installs two old modules and publishes signed new ones; a
 * test then spoils something, starts the update and checks the files, the labels and whether the
 * app quits. `checkDownload` is expected to change both modules or neither, while the delayed
 * `get1` and `get2` may leave just one updated. The tests need a Unix shell and the `openssl`
 * command.
 */
#include "session/web/module_update.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "support/temp_folder.h"
#include "support/web_host.h"

namespace casino {
namespace {

namespace fs = std::filesystem;

// The folder after a failed `checkDownload`: the old modules and the backup copies made of them,
// in the order of `files`.
constexpr const char* kOldModules = "firstpass.so=old1 firstpasscopy.so=old1 main.so=old2 maincopy.so=old2";

/// Makes its key and signs with the commands of docs/downloads.md.
class Publisher {
public:
    // Every publisher has a key of its own, so a second one signs validly but with the wrong key.
    Publisher() { run("openssl genpkey -algorithm ed25519 -out key.pem"); }

    std::string publicKey() {
        // The DER form of an Ed25519 public key ends in the 32 raw bytes of the key; they are
        // printed as 64 hex digits without spaces or line breaks.
        return run("openssl pkey -in key.pem -pubout -outform DER | tail -c 32 | od -An -v -tx1 | tr -d ' \\n'");
    }
    std::string sign(const std::string& content) {
        writeFileAtomically(folder_.path() / "module", content);
        // Ed25519 signs the message itself rather than a digest made beforehand, hence `-rawin`.
        return run("openssl pkeyutl -sign -rawin -inkey key.pem -in module");
    }

private:
    std::string run(const std::string& command) {
        // Runs in the publisher's folder, where the key lies. In a pipeline, only the last
        // command's output is captured and only its status is checked.
        EXPECT_EQ(std::system(("cd " + folder_.path().string() + " && " + command + " >out").c_str()), 0);
        return readFile(folder_.path() / "out").value();
    }

    TempFolder folder_;
};

struct Modules : testing::Test {
    Modules() {
        // Replaces the whole of the settings the driver shares, so fields not named here return to
        // their defaults.
        settings = {.moduleFolderUrl = host.url(), .moduleKey = publisher.publicKey(), .installedModules = app.path()};
        writeFileAtomically(app.path() / "firstpass.so", "old1");
        writeFileAtomically(app.path() / "main.so", "old2");
        publish("/firstpass.so", "new1");
        publish("/main.so", "new2");
    }

    void publish(const std::string& path, const std::string& content) {
        host.serve(path, content);
        host.serve(path + ".sig", publisher.sign(content));
    }
    std::string files() const {
        std::vector<std::string> found;
        for (const auto& file : fs::directory_iterator(app.path()))
            found.push_back(file.path().filename().string() + "=" + readFile(file).value());
        // A directory is listed in no fixed order, so the names are sorted to make the text
        // comparable.
        std::ranges::sort(found);
        return join(found, " ");
    }

    // The order matters: the constructor needs the publisher, the folder and the host, and the two
    // references at the end need the driver. Destruction runs backwards, so the driver goes before
    // the hosts it talks to.
    Publisher publisher;
    TempFolder app;
    WebHost host;
    SilentHost silent;
    Driver driver;
    WebSettings& settings = driver.engine().shared<WebSettings>();
    ModuleUpdate& update = driver.session().moduleUpdate;
};

TEST_F(Modules, SignedOnesAreInstalledAndThePlayerIsAskedToReopen) {
    // The new file must take over these permissions, not those of a freshly written one.
    fs::permissions(app.path() / "main.so", fs::perms{0755});
    update.checkDownload();
    EXPECT_EQ(files(), "firstpass.so=new1 firstpasscopy.so=old1 main.so=new2 maincopy.so=old2");
    EXPECT_EQ(fs::status(app.path() / "main.so").permissions(), fs::perms{0755});
    EXPECT_EQ(driver.text("updateslabel"), "Successfully Updated Please Reopen the Application.");
    driver.click("quitapp");
    EXPECT_TRUE(driver.engine().hasQuit());
}

TEST_F(Modules, AnyFailureLeavesBothAsTheyWere) {
    // An outdated backup must be overwritten: `kOldModules` expects "old2" in it, not "stale".
    writeFileAtomically(app.path() / "maincopy.so", "stale");
    // `firstpass.so` stays valid in the cases that spoil `main.so`, so a half-done update would
    // show as "new1". The cases that change the settings come last, because only `main.so` and its
    // signature are restored between cases.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"tampered", [&] { host.serve("/main.so", "evil"); }},
        {"another key", [&] { host.serve("/main.so.sig", Publisher().sign("new2")); }},
        {"empty signature", [&] { host.serve("/main.so.sig", ""); }},
        {"broken off", [&] { host.serve("/main.so", "new2", WebHost::Delivery::BreaksOff); }},
        {"error page", [&] { host.serve("/main.so", "new2", WebHost::Delivery::AsErrorPage); }},
        {"bad key", [&] { settings.moduleKey = "abcd"; }},
        {"no key", [&] { settings.moduleKey = ""; }},
        {"never answers",
         [&] {
             // The right key is set again, so the host's silence is the only fault left; the short
             // timeout keeps the wait brief.
             settings = {.requestTimeout = 1,
                         .moduleFolderUrl = silent.url(),
                         .moduleKey = publisher.publicKey(),
                         .installedModules = app.path()};
         }},
    };
    for (const auto& [name, cause] : faults) {
        publish("/main.so", "new2");
        cause();
        update.checkDownload();
        EXPECT_EQ(files(), kOldModules) << name;
        EXPECT_FALSE(driver.shows("quitapp")) << name;
    }
}

TEST_F(Modules, NothingIsFetchedWithoutABackup) {
    // Without the file there is nothing to copy, and the update must stop before its first
    // request.
    fs::remove(app.path() / "main.so");
    update.checkDownload();
    EXPECT_THAT(host.requests(), testing::IsEmpty());
    EXPECT_THAT(driver.session().loginForm()->updateslabel.text(), testing::StartsWith("ex:"));
}

TEST_F(Modules, TheDelayedUpdateQuitsOnlyOnSuccess) {
    // The signature served is still the one for "new2", so it does not fit this content.
    host.serve("/main.so", "evil");
    update.get1(app.path());
    update.get2(app.path());
    // 1.9 and then 0.2 seconds lie on either side of the two-second delay.
    driver.wait(1.9);
    EXPECT_EQ(driver.text("errorLabel"), "50% updation done.......");
    driver.wait(0.2);
    // Here each module stands alone: one is updated although the other failed, and no backup
    // copies appear.
    EXPECT_EQ(files(), "firstpass.so=new1 main.so=old2");
    EXPECT_THAT(driver.text("errorLabel"), testing::HasSubstr("failed"));
    EXPECT_FALSE(driver.engine().hasQuit());

    publish("/main.so", "new2");
    update.get1(app.path());
    driver.wait(2.1);
    EXPECT_EQ(driver.text("errorLabel"), "Updation done please reopen the application");
    EXPECT_TRUE(driver.engine().hasQuit());
}

}  // namespace
}  // namespace casino
