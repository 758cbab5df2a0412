/*
 * Edits one line of text held as UTF-32, so that the caret and the length limit count code points,
 * and turns it into UTF-8 only to show, measure or report it. Typing, pasting, deleting and
 * setText all pass through change, which refreshes the label and the placeholder and ends in
 * moveCaret. That in turn slides the label and places the caret bar. Both nodes sit in a clipping
 * window, so text outside it stays hidden.
 */
#include "platform/widgets/text_input.h"

#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/widgets/image.h"

namespace casino {
namespace {

constexpr double kCaretWidth = 1.5;

TextStyle fieldStyle(TextStyle style, double alpha) {
    style.align = Align::Left;
    style.wrap = style.shrink = style.markup = false;
    style.color.a *= alpha;
    return style;
}

}  // namespace

TextInput::TextInput(Node& node, const Options& options)
    : Selectable(node),
      options_(options),
      window_(node.add("window", node.bounds().inset(options.padding, 0))),
      placeholder_(
          addLabel(window_, "placeholder", window_.bounds(), options.placeholder, fieldStyle(options.style, 0.4))),
      label_(addLabel(window_, "text", window_.bounds(), "", fieldStyle(options.style, 1))),
      caretBar_(window_.add(node.name + " Input Caret",
                            Rect::around({0, node.rect.h / 2}, {kCaretWidth, options.style.size * 1.25}))) {
    window_.clips = true;
    caretBar_.attach<Fill>(options.style.color);
    caretBar_.hide();
    listen(node.pointer().pressed, [this](const PointerEvent& event) {
        if (!interactable()) return;
        // Selection comes first: onSelect puts the caret at the end of the text, and the clicked
        // place has to win over that.
        engine().input().select(this);
        placeCaretAt(event.position);
    });
}

std::string TextInput::text() const {
    return encodeUtf8(text_);
}

void TextInput::setText(std::string_view text) {
    const std::u32string decoded = decodeUtf8(text);
    change(decoded, decoded.size());
}

void TextInput::onSelect(bool selected) {
    engine().device().screen.setTyping(selected);
    caretBar_.setActive(selected);
    if (auto* image = node().component<Image>()) image->highlight = selected ? 0.7 : 0;
    if (selected) {
        moveCaret(text_.size());
    } else {
        endedEdit.emit(text());
    }
}

void TextInput::onKey(const KeyPress& press) {
    // Stays at 0 at the start of the text, where Backspace then erases zero characters.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (press.key) {
        case Key::Left: moveCaret(before); break;
        case Key::Right: moveCaret(caret_ + 1); break;
        case Key::Home: moveCaret(0); break;
        case Key::End: moveCaret(text_.size()); break;
        case Key::Backspace: change(std::u32string(text_).erase(before, caret_ - before), before); break;
        case Key::Delete: change(std::u32string(text_).erase(caret_, 1), caret_); break;
        case Key::Return:
        case Key::KeypadEnter: endedEdit.emit(text()); break;
        case Key::V:
            if (press.control) onText(engine().device().screen.clipboardText());
            break;
        default: break;
    }
}

void TextInput::onText(const std::string& typed) {
    std::u32string added = decodeUtf8(typed);
    std::erase_if(added, [](char32_t code) { return code < U' ' || code == 0x7F; });
    // With a limit of 128 and 126 characters present, a paste of 5 keeps its first 2. The inner
    // min keeps the unsigned subtraction from wrapping when setText, which has no limit, has
    // stored a longer text.
    added = added.substr(0, options_.maxLength - std::min(text_.size(), options_.maxLength));
    change(std::u32string(text_).insert(caret_, added), caret_ + added.size());
}

void TextInput::onUpdate(double frameTime) {
    blinkTime_ += frameTime;
    caretBar_.tint.a = std::fmod(blinkTime_, 1.0) < 0.55 ? 1 : 0;
}

void TextInput::change(std::u32string text, std::size_t caret) {
    const bool differs = text != text_;
    // Stored before the calls below, since shownText and moveCaret read it. The signal comes last,
    // so a listener finds text, label and caret in step; setting an equal text raises nothing.
    text_ = std::move(text);
    label_.setText(shownText(text_.size()));
    placeholder_.node().setActive(text_.empty());
    moveCaret(caret);
    if (differs) changed.emit(this->text());
}

void TextInput::moveCaret(std::size_t caret) {
    caret_ = std::min(caret, text_.size());
    blinkTime_ = 0;
    // A long text slides as far as keeps the caret in the window and the window filled.
    const double room = window_.rect.w - kCaretWidth;
    const double x = widthOf(caret_);
    double& offset = label_.node().rect.x;
    // With room 100, text 180 wide and the caret at 150, an offset of 0 becomes -50 and the caret
    // shows at 100. If the text then shrinks to 120 with the caret at its end, the offset rises to
    // -20, which leaves no gap on the right. The next line keeps a short text at the left edge.
    offset = std::max(std::clamp(offset, -x, room - x), room - widthOf(text_.size()));
    offset = std::min(offset, 0.0);
    caretBar_.rect.x = x + offset;
}

void TextInput::placeCaretAt(Vec2 stagePoint) {
    const double x = label_.node().fromStage(stagePoint).x;
    // The caret goes to the nearer side of a character: with edges at 0, 10 and 20, a click at 14
    // passes the middle 5 but not 15, and gives 1.
    std::size_t caret = 0;
    while (caret < text_.size() && (widthOf(caret) + widthOf(caret + 1)) / 2 < x) ++caret;
    moveCaret(caret);
}

std::string TextInput::shownText(std::size_t length) const {
    return encodeUtf8(options_.masked ? std::u32string(length, U'•') : text_.substr(0, length));
}

double TextInput::widthOf(std::size_t length) const {
    return engine().device().fonts.width(shownText(length), {options_.style.size, options_.style.weight});
}

}  // namespace casino
