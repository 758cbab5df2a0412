// A one-line text field.
#pragma once

#include "platform/input/selectable.h"
#include "platform/widgets/label.h"

namespace casino {

class TextInput : public Selectable {
public:
    struct Options {
        TextStyle style;
        std::string placeholder;
        bool masked = false;
        double padding = 14;
        std::size_t maxLength = 128;  ///< In characters.
    };

    TextInput(Node& node, const Options& options);

    /// Raised by every change, the program's included.
    Signal<const std::string&> changed;
    /// Enter was pressed, or the field lost the focus.
    Signal<const std::string&> endedEdit;

    std::string text() const;
    void setText(std::string_view text);

    void onSelect(bool selected) override;
    void onKey(const KeyPress& press) override;
    void onText(const std::string& typed) override;

private:
    void onUpdate(double frameTime) override;
    void change(std::u32string text, std::size_t caret);
    void moveCaret(std::size_t caret);
    void placeCaretAt(Vec2 stagePoint);
    std::string shownText(std::size_t length) const;
    double widthOf(std::size_t length) const;

    Options options_;
    Node& window_;
    Label& placeholder_;
    Label& label_;
    Node& caretBar_;
    std::u32string text_;
    std::size_t caret_ = 0;
    double blinkTime_ = 0;
};

}  // namespace casino
