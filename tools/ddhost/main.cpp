// ddhost: a command-line host for the component. Loads the module, reaches it
// only through its exports and interfaces, and prints what it answers.
#include <exception>
#include <iostream>

#include "tools/ddhost/commands.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    ddhost::CommandLine line;
    try {
        ddhost::add_info_command(line);
        ddhost::add_catalogue_commands(line);
        ddhost::add_run_command(line);
        return line.run(argc, argv);
    } catch (const ddhost::UsageError& error) {
        std::cout.flush();
        std::cerr << "ddhost: " << error.what() << "\n"
                  << "Try '" << line.help_hint() << "'.\n";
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
