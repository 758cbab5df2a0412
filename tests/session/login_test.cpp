/*
 * Plays the login screen as a player would, by typing, pressing keys and clicking, then compares
 * the messages sent with the texts and scene shown. Server trouble is made through the wiretap,
 * whose callbacks swallow or replace the server's messages and break the connection at a chosen
 * message of the client. Each test has its own driver, but the cases looped over within one test
 * share it, so a case also shows that the form still works after the one before.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "session/login_form.h"
#include "support/log_capture.h"

namespace casino {
namespace {

constexpr const char* kNetworkNotice = "Network is not Responded Properly..Please try to login Again";

// Looks the form up at every call. The session must have one at that moment, as it does on the
// login screen.
LoginForm& formOf(Driver& driver) {
    return *driver.session().loginForm();
}

TEST(Login, SendsTheNameTrimmedAndLowerCasedAndShowsItAsTyped) {
    Driver driver;
    driver.type("userName", " Ann ");
    driver.key("Tab");
    // Posted as raw input without naming a field, so it reaches the password only if Tab has moved
    // the focus there.
    driver.engine().input().post(TypedText{" pw "});
    driver.key("Keypad Enter");
    driver.wait(0.2);

    // The name loses its outer spaces and its capital, but the password keeps its spaces in both
    // places where it is sent.
    EXPECT_EQ(toJson(driver.sent().at(0)), R"({"type":"login","zone":"checkingserver","user":"ann","password":" pw ",)"
                                           R"("params":{"password":" pw ","uitype":1,"version":79}})");
    EXPECT_EQ(driver.text("playerName"), " Ann ");
    EXPECT_EQ(driver.text("realChips"), "10000");
    // Enter in the lobby must not log in again. `sent` gives only what was sent since the last
    // call, so the login above does not count here.
    driver.key("Return");
    EXPECT_TRUE(driver.sent().empty());
}

TEST(Login, TabMovesTheFocusDownAndShiftTabUpOrElseToTheFirstField) {
    Driver driver;
    // Sends one Tab, lets it take effect and returns what is selected then.
    const auto tab = [&driver](bool shift) {
        driver.engine().input().post(KeyPress{Key::Tab, shift});
        driver.wait(0.1);
        return driver.engine().input().selected();
    };
    LoginForm& form = formOf(driver);
    EXPECT_EQ(tab(false), &form.password);
    EXPECT_EQ(tab(false), &form.loginbutton);  // The toggle waits for both fields.
    EXPECT_EQ(tab(true), &form.password);
    EXPECT_EQ(tab(true), &form.userName);
    // Shift+Tab on the first field stays there instead of going round to the last.
    EXPECT_EQ(tab(true), &form.userName);
    // With nothing selected, Tab starts at the first field.
    driver.engine().input().select(nullptr);
    EXPECT_EQ(tab(false), &form.userName);
}

TEST(Login, ABlankPasswordIsNeverSent) {
    Driver driver;
    // Spaces alone count as empty, although spaces around a password are sent as typed.
    driver.login("ann", "  ");
    EXPECT_EQ(driver.text("errorLabel"), "Username and Password should not be empty");
    EXPECT_TRUE(driver.sent().empty());
}

TEST(Login, ARefusalSaysWhyAndClearsTheFields) {
    // Code 5 is one the form has no text for, so the label keeps the message shown while the login
    // is being checked.
    const std::pair<int, const char*> refusals[] = {
        {28, "Please Use The Latest Version To Proceed"},
        {2, "Invalid user name"},
        {3, "Invalid password"},
        {4, "User is banned, denied to login"},
        {6, "User already logged"},
        {33, "Please contact administrator"},
        {5, "Checking Entered Credentials.."},
    };
    Driver driver({.server = "silent"});
    for (const auto& [code, text] : refusals) {
        // Every message from the server is held back and answered with the refusal instead. The
        // filter holds its own copy of the code and stays in force until the next case replaces
        // it.
        driver.wiretap().letThrough = [&driver, code = code](const ParamObject&) {
            driver.wiretap().push({{"type", "loginError"}, {"errorCode", code}});
            return false;
        };
        driver.login();
        EXPECT_EQ(driver.text("errorLabel"), text);
        EXPECT_EQ(formOf(driver).userName.text() + formOf(driver).password.text(), "");
    }
    // An empty filter lets everything through again, and the same form must then log in normally.
    driver.wiretap().letThrough = {};
    driver.login();
    EXPECT_EQ(driver.scene(), "MainMenu");
}

TEST(Login, ThatHasNotReachedTheLobbyAfter10SecondsIsClosed) {
    constexpr const char* kCannotConnect =
        "Can't connect to server! \n Please check your Internet connection \n and Restart your application";
    constexpr const char* kChecking = "Checking Entered Credentials..";
    Driver driver({.server = "silent"});
    Wiretap& tap = driver.wiretap();
    // A message by its command, or by its type when it has none.
    const auto nameOf = [](const ParamObject& message) {
        return message.findString("cmd").value_or(message.getString("type"));
    };
    // A row either replaces a message of the server or drops the connection at one of the
    // client's. The unused name stays empty and matches no message that has a command or a type.
    const struct {
        const char* name;
        std::string replaced;  ///< The server's message that `reply` stands in for.
        ParamObject reply;
        std::string dropsAt;  ///< The client's message that the connection breaks at.
        const char* shown;
    } cases[] = {
        {"an unknown refusal", "login", {{"type", "loginError"}, {"errorCode", 5}}, "", kCannotConnect},
        {"a known refusal",
         "login",
         {{"type", "loginError"}, {"errorCode", 28}},
         "",
         "Please Use The Latest Version To Proceed"},
        {"a mistyped balance",
         "chips",
         {{"type", "response"}, {"cmd", "chips"}, {"params", ParamObject{{"realchips", "1000"}}}},
         "",
         kCannotConnect},
        {"a drop before the answer", "", {}, "login", kCannotConnect},
        {"a drop before the balance", "", {}, "getchips", kCannotConnect},
    };
    for (const auto& [name, replaced, reply, dropsAt, shown] : cases) {
        // Both callbacks refer to the current row, so each row must set them anew and they must be
        // cleared after the loop, before the driver runs again.
        tap.letThrough = [&](const ParamObject& message) {
            if (nameOf(message) != replaced) return true;
            tap.push(reply);
            return false;
        };
        tap.onSend = [&](const ParamObject& message) {
            if (nameOf(message) == dropsAt) tap.drop();
        };
        driver.type("userName", "ann");
        driver.type("password", "secret");
        driver.click("loginbutton");
        // The two waits lie on either side of the limit: 9.7 seconds is just before it, 9.7 + 0.4
        // = 10.1 just after.
        driver.wait(9.7);
        // This compares pointers, not texts. It works because the rows use the constant
        // `kCannotConnect` itself; the same words written out in a row might not compare equal.
        EXPECT_EQ(driver.text("errorLabel"), shown == kCannotConnect ? kChecking : shown) << name;
        driver.wait(0.4);
        EXPECT_EQ(driver.text("errorLabel"), shown) << name;
        // Holds for the known refusal too: its text stays, but the connection is closed all the
        // same.
        EXPECT_FALSE(driver.session().sfxServer->isConnected()) << name;
        EXPECT_EQ(driver.scene(), "Login") << name;
    }
    tap.letThrough = {};
    tap.onSend = {};
    driver.login();
    // Waits past the limit to show that it no longer applies once the lobby is reached.
    driver.wait(11);
    EXPECT_EQ(driver.scene(), "MainMenu");
    EXPECT_TRUE(driver.session().sfxServer->isConnected());
}

TEST(Login, AnUnreachableServerKeepsWhatWasTyped) {
    SocketNetwork network;
    // Port 0 lets the system choose a free port. The listener is not kept, so nothing accepts
    // connections at that number afterwards.
    const int closedPort = network.listen(0)->port();
    Driver driver({.server = "127.0.0.1:" + std::to_string(closedPort)});
    driver.login();
    EXPECT_THAT(driver.text("errorLabel"), testing::StartsWith("Can't connect to server! \n"));
    // Unlike a refusal, which empties both fields.
    EXPECT_EQ(formOf(driver).password.text(), "secret");
}

// Leaves each test logged in with the toggle on; clicking "Exit" then brings back the form with
// whatever was remembered.
struct RememberMe : testing::Test {
    void SetUp() override {
        driver.type("userName", "ann");
        driver.type("password", "secret");
        driver.click("rememberMeToggle");
        driver.click("loginbutton");
    }

    Driver driver;
};

TEST_F(RememberMe, RestoresBothFromTheKeyStoreUntilOneIsEdited) {
    // The password must not be in the plain preferences; it belongs in the device's credentials.
    EXPECT_EQ(driver.device().preferences.getString("passWord"), "");
    driver.click("Exit");
    EXPECT_EQ(formOf(driver).password.text(), "secret");
    EXPECT_TRUE(formOf(driver).rememberMeToggle.isOn());

    // Typing another name or password unticks the toggle, so this login forgets both the stored
    // secret and the stored name.
    driver.login("bob", "other");
    EXPECT_TRUE(driver.device().credentials.secrets.empty());
    EXPECT_EQ(driver.device().preferences.getString("userID"), "");
}

TEST_F(RememberMe, KeepsOnlyTheNameWithoutAKeyStoreAndATypedPasswordUnticksIt) {
    // Takes the secret away behind the form's back; the name is stored apart from it and survives.
    driver.device().credentials.secrets.clear();
    driver.click("Exit");
    EXPECT_EQ(formOf(driver).userName.text(), "ann");
    EXPECT_EQ(formOf(driver).password.text(), "");
    EXPECT_TRUE(formOf(driver).rememberMeToggle.isOn());
    // Even the same password unticks the toggle when it is typed, not restored.
    driver.type("password", "secret");
    EXPECT_FALSE(formOf(driver).rememberMeToggle.isOn());
}

TEST(RememberMeUnremembered, AChangedPasswordUnticksTheToggle) {
    Driver driver;
    driver.type("userName", "ann");
    driver.type("password", "secret");
    driver.click("rememberMeToggle");
    ASSERT_TRUE(formOf(driver).rememberMeToggle.isOn());
    driver.type("password", "secret2");
    EXPECT_FALSE(formOf(driver).rememberMeToggle.isOn());
}

TEST(Heartbeat, IsAnsweredAndItsAbsenceEndsTheSession) {
    // The waits below add up to 1101 seconds, about 11,000 frames at this rate.
    Driver driver({.server = "silent", .fps = 10});
    driver.login();
    driver.wait(500);
    driver.push("CHTBT");
    EXPECT_EQ(driver.sent("HTBT").size(), 1u);
    // This is 1099 seconds after the login but only 599 after the heartbeat, so the lobby still
    // showing proves that the heartbeat restarted the count. Two seconds more pass the 600.
    driver.wait(599);
    EXPECT_EQ(driver.scene(), "MainMenu");
    driver.wait(2);
    EXPECT_EQ(driver.text("errorLabel"), kNetworkNotice);
    driver.login();
    EXPECT_EQ(driver.scene(), "MainMenu");
}

TEST(Log, NeverHoldsAPasswordOrTheSessionTicket) {
    LogCapture log;
    Driver driver;
    driver.login("ann", "hunter22");
    driver.session().sendChangePasswordRequest("ann", "hunter22", "hunter33", "hunter33");
    // The ticket arrives in two messages under different keys, and neither may reach the log.
    driver.push("ssid", {{"id", "ticket99"}, {"username", "ann"}});
    driver.push("LR", {{"realchips", 1.0}, {"sid", "ticket99"}});

    EXPECT_EQ(driver.session().sessionurl, "ticket99&pid=ann");
    // Shows that the message was logged by its keys alone, and that the capture works, without
    // which the next check would prove nothing.
    EXPECT_TRUE(log.contains("Command: ssid | Keys: id, username"));
    // "hunter" is common to the old and the new password, so one search covers both.
    EXPECT_FALSE(log.contains("hunter") || log.contains("ticket99")) << log.text();
}

}  // namespace
}  // namespace casino
