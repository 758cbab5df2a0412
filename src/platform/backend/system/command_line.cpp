/*
 * Wraps CLI11 so that callers register options, parse once and get either nothing or an exit
 * status. Each `add` binds an option to the caller's variable, which parsing writes to, so the
 * variable must live until `parse` returns. The heading is read at the time of each `add`, so
 * `group` affects only later options. `runProgram` stands apart and turns exceptions into an exit
 * status.
 */
#include "platform/backend/system/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <iostream>
#include <limits>

namespace casino {
namespace {

/// CLI11 alone would take "-1" as the largest unsigned number, and say of a word that it is "not in range".
template <class Number>
std::function<std::string(const std::string&)> wholeNumber(Number min, Number max) {
    // An empty result means the value is accepted. `from_chars` takes no minus sign for an
    // unsigned type and stops at the first foreign character, so "12x" fails on `end == last`.
    // With bounds 1 and 10, "11" gives "expected a whole number from 1 to 10".
    return [min, max](const std::string& text) {
        Number number = 0;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data(), last, number);
        if (error == std::errc{} && end == last && number >= min && number <= max) return std::string();
        return "expected a whole number " + (max == std::numeric_limits<Number>::max()
                                                 ? "of " + std::to_string(min) + " or more"
                                                 : "from " + std::to_string(min) + " to " + std::to_string(max));
    };
}

}  // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_unique<Parser>(description, program)) {
    // Options copy these defaults when they are added, so this has to come before the first `add`.
    parser_->option_defaults()->always_capture_default();
    parser_->allow_config_extras(CLI::config_extras_mode::error);
    parser_->get_formatter()->column_width(44);
}

CommandLine::~CommandLine() = default;

void CommandLine::add(const std::string& name, bool& value, const std::string& help) {
    parser_->add_flag("--" + name, value, help)->group(group_);
}

void CommandLine::add(const std::string& name, int& value, int min, int max, const std::string& help) {
    parser_->add_option("--" + name, value, help)->check(wholeNumber(min, max))->group(group_);
}

void CommandLine::add(const std::string& name, std::uint64_t& value, const std::string& help) {
    parser_->add_option("--" + name, value, help)
        ->check(wholeNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()))
        ->group(group_);
}

void CommandLine::add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    // The empty text replaces the default captured for the help; `values` itself is left as it is.
    parser_->add_option("--" + name, values, help)->default_str("")->group(group_);
}

void CommandLine::add(const std::string& name, std::string& value, const std::string& help,
                      const std::function<std::string(const std::string&)>& check) {
    CLI::Option* option = parser_->add_option("--" + name, value, help)->group(group_);
    // An empty `std::function` would throw when called, so it is not attached.
    if (check) option->check(check);
}

void CommandLine::addSettingsFile(const std::string& defaultFile) {
    parser_->set_config("--settings", defaultFile, "A file of \"name = value\" lines with any of these options");
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp` derives from `ParseError`, so it must be caught first, or `--help` would
        // end with status 2.
        std::cout << parser_->help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << parser_->get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

// Being `noexcept`, this ends in `std::terminate` if the body throws something other than a
// `std::exception`.
int runProgram(const char* program, const std::function<int()>& body) noexcept {
    // A peer that has gone is reported by the write that meets it.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace casino
