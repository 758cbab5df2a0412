// A table's message box. It takes no clicks, so play goes on under it.
#pragma once

#include "platform/widgets/label.h"
#include "shared/art/theme.h"

namespace casino {

/// The names of a box and its text, and how the text is set.
struct AlertLook {
    std::string_view boxName = "AlertBox";
    std::string_view messageName = "AlertMsg";
    TextStyle message{.size = 15, .color = theme::kIvory, .wrap = true, .lineHeight = 1.2};
};

/// Which alert wins and how long it stays differs by room, so that is the caller's to say.
class AlertBox : public Component {
public:
    /// `title` goes above every message; it may be empty.
    AlertBox(Node& node, std::string title, const AlertLook& look = {});

    /// Stays until `hide`, and leaves earlier `hideAfter`s running.
    void show(std::string_view message);
    void hide();
    /// Hides whatever is shown by then, and calls `then`.
    RoutineHandle hideAfter(double seconds, std::function<void()> then = {});

    /// Replaces the title, or adds one above the message of a box built without; empty takes it away.
    void setTitle(std::string title);

    bool isShown() const { return box_.isActive(); }
    const std::string& message() const { return message_.text(); }

private:
    Node& box_;
    Label& message_;
    Label* title_ = nullptr;
};

/// The box is named "AlertBox", its title "alert" and its text "AlertMsg", unless `look` names them otherwise.
AlertBox& addAlertBox(Node& parent, const Rect& rect, std::string title = "Alert !", const AlertLook& look = {});

}  // namespace casino
