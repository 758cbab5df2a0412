/*
 * Keeps a text field to digits by correcting it after the fact: `DigitsOnly` hears each change,
 * writes back a cleaned text where needed, and passes on only texts that pass.
 */
#include "shared/ui/digits_field.h"

#include <algorithm>

#include "shared/ui/controls.h"

namespace casino {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool isAllDigits(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}

std::string keepDigits(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), isDigit);
    return digits;
}

// Leading zeros are allowed: "007" gives 7. With `most` at 500, "5000" runs through 5, 50 and 500
// and is refused at 5000.
std::optional<int> readDigits(std::string_view text, int most) {
    if (text.empty() || !isAllDigits(text)) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
        if (value > most) return std::nullopt;  // also keeps a long text of digits from overflowing
    }
    return static_cast<int>(value);
}

DigitsOnly::DigitsOnly(Node& node, TextInput& field, const Options& options)
    : Component(node), field(field), options_(options) {
    listen(field.changed, [this](const std::string& text) { filter(text); });
}

void DigitsOnly::filter(const std::string& text) {
    if (!isAllDigits(text)) return field.setText(keepDigits(text));  // comes back here with the digits
    if (options_.refusesLeadingZero && text == "0") {
        // Emptying the field comes back through `filter`, so listeners get `changed` with ""
        // before `zeroRefused`.
        field.setText("");
        return zeroRefused.emit();
    }
    changed.emit(text);
}

DigitsOnly& addDigitsField(Node& parent, std::string name, const Rect& rect, std::string placeholder,
                           const DigitsOnly::Options& options) {
    TextInput& field = addTextField(parent, std::move(name), rect, std::move(placeholder));
    return field.node().attach<DigitsOnly>(field, options);
}

}  // namespace casino
