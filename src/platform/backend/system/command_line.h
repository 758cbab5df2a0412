// Flags, and a settings file of "name = value" lines that holds the same values. Flags win.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace casino {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// The heading under which `--help` lists the options added from here on.
    void group(std::string heading) { group_ = std::move(heading); }

    // `name` is without its dashes. The variable's present value is the default.
    void add(const std::string& name, bool& value, const std::string& help);
    void add(const std::string& name, int& value, int min, int max, const std::string& help);
    void add(const std::string& name, std::uint64_t& value, const std::string& help);
    void add(const std::string& name, std::vector<std::string>& values, const std::string& help);
    /// `check` gives what is wrong with a value, or nothing.
    void add(const std::string& name, std::string& value, const std::string& help,
             const std::function<std::string(const std::string&)>& check = {});

    /// Adds `--settings FILE`. The default file need not exist.
    void addSettingsFile(const std::string& defaultFile);

    /// The exit status, when the program should end here: after `--help`, or after one line on what was wrong.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
    std::string group_ = "Options";
};

/// The body of a `main`: what it throws becomes one line on standard error and exit status 1.
int runProgram(const char* program, const std::function<int()>& body) noexcept;

}  // namespace casino
