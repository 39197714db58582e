// The command line: ddhost's subcommands on the CLI11 parser, the options
// every subcommand takes, and the two kinds of error that end a run.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ddhost {

// Exit statuses: 0 done, 1 a failure while working (or standard output not
// written), 2 a wrong command line.
inline constexpr int exit_failure = 1;
inline constexpr int exit_usage = 2;

// The messages of both errors are printed as they are: every outside text in
// them stands quoted (quote in text.h).

// The command line itself is wrong (unknown option, missing argument, unknown kind).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something went wrong while doing the work (component, item, script, build).
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    CommandLine();
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // Adds a subcommand; its options and positional arguments go onto the
    // result. `description` is its help text between the usage line and the
    // options; `run` does the work once the command line is read.
    CLI::App& add(std::string name, std::string description, std::function<int()> run);

    // Reads the command line and runs the chosen subcommand, or prints the
    // help asked for. Returns the exit status; throws UsageError and Failure.
    int run(int argc, const char* const* argv);

    // The module to load: --component after the subcommand, else before it,
    // else Pelmora.so beside ddhost.
    std::string component_path() const;

    // Where a usage error points to: the chosen subcommand's help, once known.
    std::string help_hint() const;

private:
    struct Subcommand {
        CLI::App* app = nullptr;
        std::string component;
        CLI::Option* component_option = nullptr;
        std::function<int()> run;
    };

    const Subcommand* chosen() const;
    // The reason for the first argument nobody took, if any.
    std::string leftover_reason() const;

    CLI::App app_;
    std::string component_;
    CLI::Option* component_option_ = nullptr;
    std::vector<std::unique_ptr<Subcommand>> subcommands_;
};

}  // namespace ddhost
