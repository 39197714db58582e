// ddhost: a command-line host for the component. Loads the module, reaches it
// only through its exports and interfaces, and prints what it answers.
#include <array>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/ddhost/commands.h"
#include "tools/ddhost/component_loader.h"

namespace {

using ddhost::Subcommand;

// Where a usage error points to: the subcommand's help once it is known.
std::string help_hint = "ddhost --help";

std::array<const Subcommand*, 6> subcommands()
{
    return {&ddhost::info_command(), &ddhost::list_command(),  &ddhost::show_command(),
            &ddhost::dump_command(), &ddhost::trace_command(), &ddhost::run_command()};
}

std::string usage()
{
    std::string text = "usage: ddhost SUBCOMMAND [ARGUMENTS] [--component PATH]\n\nSubcommands:\n";
    for (const Subcommand* command : subcommands()) text += "  ddhost " + std::string(command->synopsis) + "\n";
    text +=
        "\nEvery subcommand takes --help. The component is Pelmora.so beside ddhost unless\n"
        "--component PATH names another.\n";
    return text;
}

const Subcommand* find_subcommand(const std::string& name)
{
    for (const Subcommand* command : subcommands())
        if (command->name == name) return command;
    return nullptr;
}

int run(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        std::cerr << usage();
        return ddhost::exit_usage;
    }
    // The component may also be named before the subcommand.
    std::vector<std::string> rest = arguments;
    std::vector<std::string> leading;
    while (!rest.empty() && rest.front().rfind("--component", 0) == 0) {
        const bool with_value_after = rest.front() == "--component" && rest.size() > 1;
        const std::size_t taken = with_value_after ? 2 : 1;
        leading.insert(leading.end(), rest.begin(), rest.begin() + taken);
        rest.erase(rest.begin(), rest.begin() + taken);
    }
    if (rest.empty()) throw ddhost::UsageError("no subcommand given");
    const std::string& name = rest.front();
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << usage();
        return 0;
    }
    const Subcommand* command = find_subcommand(name);
    if (!command) throw ddhost::UsageError("unknown subcommand '" + name + "'");
    help_hint = "ddhost " + name + " --help";

    // Leading options first, so that the subcommand's own take precedence.
    std::vector<std::string> own = leading;
    own.insert(own.end(), rest.begin() + 1, rest.end());
    ddhost::Invocation invocation = ddhost::parse_arguments(*command, own);
    if (invocation.has(ddhost::help_option)) {
        std::cout << ddhost::help_text(*command);
        return 0;
    }
    invocation.component_path = invocation.value(ddhost::component_option).value_or(ddhost::Component::default_path());
    return command->handler(invocation);
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return run(arguments);
    } catch (const ddhost::UsageError& error) {
        std::cout.flush();
        std::cerr << "ddhost: " << error.what() << "\n"
                  << "Try '" << help_hint << "'.\n";
        return ddhost::exit_usage;
    } catch (const ddhost::Failure& error) {
        std::cout.flush();
        std::cerr << "ddhost: " << error.what() << "\n";
        return ddhost::exit_failure;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "ddhost: unexpected error: " << error.what() << "\n";
        return ddhost::exit_failure;
    }
}
