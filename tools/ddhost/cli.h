// The command line: ddhost's subcommands on the CLI11 parser and the options
// every subcommand takes.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ddhost/errors.h"

namespace ddhost {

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
