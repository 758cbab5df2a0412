/*
 * Turns a line of text into a call on the Driver. The first word is looked up among the queries,
 * then among the actions, and the handler found takes its own arguments from what is left of the
 * line. Queries hand back a value that becomes JSON, actions hand back nothing, and a bad line
 * ends in a DriveError.
 */
#include "drive/commands.h"

#include <map>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino {
namespace {

// Eats a line from the front; what is left never starts with a blank, or word() would return an
// empty word. Handlers read a first argument into a local or a braced list before the next one,
// because the order in which a call's arguments are evaluated is unspecified.
class Words {
public:
    explicit Words(std::string_view line) : rest_(trim(line)) {}

    std::string word() {
        if (rest_.empty()) throw DriveError("an argument is missing");
        // Without a further blank the word runs to the end, and substr(size) then leaves an empty
        // rest instead of throwing.
        const auto end = std::min(rest_.find(' '), rest_.size());
        std::string word = rest_.substr(0, end);
        rest_ = trim(rest_.substr(end));
        return word;
    }

    double number() {
        const auto value = parseDouble(word());
        if (!value || *value < 0) throw DriveError("expected a number");
        return *value;
    }

    /// Blanks included.
    const std::string& rest() const { return rest_; }

private:
    std::string rest_;
};

// No text counts as {}, so "push" works without parameters. Valid JSON of another kind, such as
// [1], is refused.
ParamObject objectOf(const std::string& text) {
    const auto json = parseJson(text.empty() ? "{}" : text);
    if (!json || !json->as<ParamObject>()) throw DriveError("expected a JSON object");
    return json->object();
}

template <class List>
ParamArray arrayOf(const List& list) {
    return ParamArray(list.begin(), list.end());
}

ParamObject describe(const FrameTimes& times) {
    const auto ms = [](double value) { return roundHalfToEven(value, 3); };
    return {{"p50_ms", ms(times.p50Ms)},
            {"p99_ms", ms(times.p99Ms)},
            {"max_ms", ms(times.maxMs)},
            {"logic_ms", ms(times.logicMs)}};
}

// clang-format off
const std::map<std::string, void (*)(Driver&, Words&)> kActions{
    {"login",  [](Driver& d, Words& w) { const auto user = w.word(); d.login(user, w.rest()); }},
    {"enter",  [](Driver& d, Words& w) { d.enter(w.word()); }},
    {"join",   [](Driver& d, Words& w) { d.join(w.word()); }},
    {"click",  [](Driver& d, Words& w) { d.click(w.word()); }},
    {"rclick", [](Driver& d, Words& w) { d.rclick(w.word()); }},
    {"hover",  [](Driver& d, Words& w) { d.hover(w.word()); }},
    {"hold",   [](Driver& d, Words& w) { const auto node = w.word(); d.hold(node, w.number()); }},
    {"tap",    [](Driver& d, Words& w) { d.tap({w.number(), w.number()}); }},
    {"type",   [](Driver& d, Words& w) { const auto node = w.word(); d.type(node, w.rest()); }},
    {"key",    [](Driver& d, Words& w) { d.key(w.rest()); }},
    {"holdkey", [](Driver& d, Words& w) { const auto key = w.word(); d.holdKey(key, w.number()); }},
    {"wait",   [](Driver& d, Words& w) { d.wait(w.number()); }},
    {"pause",  [](Driver& d, Words&)   { d.pause(); }},
    {"resume", [](Driver& d, Words&)   { d.resume(); }},
    {"push",   [](Driver& d, Words& w) { const auto cmd = w.word(); d.push(cmd, objectOf(w.rest())); }},
    {"drop",   [](Driver& d, Words&)   { d.drop(); }},
    {"jam",    [](Driver& d, Words&)   { d.jam(); }},
    {"shot",   [](Driver& d, Words& w) { d.shot(w.rest()); }},
    // With these, a script can replay everything that the soak does.
    {"topup",    [](Driver& d, Words& w) { d.topUp(w.number()); }},
    {"withhold", [](Driver& d, Words&)   { d.wiretap().withholding = true; }},
};

// The handlers return strings, arrays and objects, so each names ParamValue to fit the one pointer
// type. "frames" is a query that also moves the game on, by the seconds it measures.
const std::map<std::string, ParamValue (*)(Driver&, Words&)> kQueries{
    {"scene",  [](Driver& d, Words&)   -> ParamValue { return d.scene(); }},
    {"texts",  [](Driver& d, Words&)   -> ParamValue { return arrayOf(d.texts()); }},
    {"tree",   [](Driver& d, Words&)   -> ParamValue { return d.tree(); }},
    {"sent",   [](Driver& d, Words&)   -> ParamValue { return arrayOf(d.sent()); }},
    {"frames", [](Driver& d, Words& w) -> ParamValue { return describe(d.frames(w.number())); }},
};
// clang-format on

}  // namespace

std::optional<std::string> runCommand(Driver& driver, std::string_view line) {
    Words words(line);
    // Has to come before word(), which throws on an empty line. A # further along belongs to the
    // arguments.
    if (words.rest().empty() || words.rest().starts_with('#')) return std::nullopt;
    const std::string verb = words.word();
    if (const auto query = kQueries.find(verb); query != kQueries.end()) return toJson(query->second(driver, words));
    const auto action = kActions.find(verb);
    if (action == kActions.end()) throw DriveError("unknown command " + verb);
    // Words that the handler does not take are ignored: "pause 5" pauses.
    action->second(driver, words);
    return std::nullopt;
}

}  // namespace casino
