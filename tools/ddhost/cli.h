// Command-line plumbing shared by the subcommands: what a subcommand accepts,
// what the parser hands it, and the two kinds of error that end a run.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ddhost {

// Exit statuses: 0 done, 1 a failure while working, 2 a wrong command line.
inline constexpr int exit_failure = 1;
inline constexpr int exit_usage = 2;

// The command line itself is wrong (unknown option, missing argument, unknown kind).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something went wrong while doing the work (component, item, script, build).
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view name;        // "--kind"
    std::string_view value_name;  // "KIND"; empty for a flag
};

struct Invocation {
    std::vector<std::string> positionals;
    std::map<std::string, std::string, std::less<>> options;  // flags map to ""
    std::string component_path;

    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    std::optional<std::string> value(std::string_view option) const
    {
        const auto found = options.find(option);
        if (found == options.end()) return std::nullopt;
        return found->second;
    }
};

struct Subcommand {
    std::string_view name;
    std::string_view synopsis;  // "show NAME [--kind KIND] [--json]"
    std::string_view help;      // the rest of `ddhost NAME --help`, after the synopsis
    std::vector<OptionSpec> options;
    std::size_t min_positionals = 0;
    std::size_t max_positionals = 0;
    int (*handler)(const Invocation&) = nullptr;
};

// Options every subcommand takes besides its own.
inline constexpr std::string_view component_option = "--component";
inline constexpr std::string_view help_option = "--help";

// Splits the arguments after the subcommand name into positionals and the
// subcommand's options ("--opt VALUE" or "--opt=VALUE"; "--" ends options).
// Throws UsageError. `--help` is reported as the option "--help".
Invocation parse_arguments(const Subcommand& command, const std::vector<std::string>& arguments);

// The text `ddhost NAME --help` prints.
std::string help_text(const Subcommand& command);

}  // namespace ddhost
