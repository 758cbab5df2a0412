// A text field that holds digits and nothing else, and the reading of its text as an amount. Both are a character
// test, so no text that merely looks like a number ("nan", "1e5", "-3", " 7") ever counts as one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/text_input.h"

namespace casino {

/// Every character is one of 0 to 9. The empty text passes too.
bool isAllDigits(std::string_view text);
/// The text without whatever is not a digit.
std::string keepDigits(std::string_view text);
/// The amount that the text names: only when it is one or more digits and no more than `most`.
std::optional<int> readDigits(std::string_view text, int most = 2'147'483'647);

/// Cuts whatever is typed or pasted into its field back to the digits in it.
class DigitsOnly : public Component {
public:
    struct Options {
        /// A field whose whole text is "0" is emptied again, and `zeroRefused` tells of it.
        bool refusesLeadingZero = false;
    };

    DigitsOnly(Node& node, TextInput& field, const Options& options);

    TextInput& field;
    /// Each text the field comes to hold, once it is digits only. Listen here rather than to the field, which also
    /// tells of the texts that are cut back.
    Signal<const std::string&> changed;
    Signal<> zeroRefused;

private:
    void filter(const std::string& text);

    Options options_;
};

/// A themed field (`addTextField`) with `DigitsOnly` on its node.
DigitsOnly& addDigitsField(Node& parent, std::string name, const Rect& rect, std::string placeholder,
                           const DigitsOnly::Options& options = {});

}  // namespace casino
