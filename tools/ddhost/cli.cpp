#include "tools/ddhost/cli.h"

#include <algorithm>

namespace ddhost {

namespace {

const OptionSpec* find_option(const Subcommand& command, std::string_view name)
{
    static const OptionSpec common[] = {{component_option, "PATH"}, {help_option, ""}};
    for (const OptionSpec& spec : common)
        if (spec.name == name) return &spec;
    for (const OptionSpec& spec : command.options)
        if (spec.name == name) return &spec;
    return nullptr;
}

}  // namespace

Invocation parse_arguments(const Subcommand& command, const std::vector<std::string>& arguments)
{
    Invocation invocation;
    bool options_ended = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options_ended || argument.size() < 2 || argument[0] != '-') {
            invocation.positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_ended = true;
            continue;
        }
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionSpec* spec = find_option(command, name == "-h" ? std::string(help_option) : name);
        if (!spec) throw UsageError("unknown option '" + name + "' for " + std::string(command.name));
        std::string value;
        if (spec->value_name.empty()) {
            if (equals != std::string::npos) throw UsageError("option " + name + " takes no value");
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            throw UsageError("option " + name + " needs a value (" + std::string(spec->value_name) + ")");
        }
        invocation.options[std::string(spec->name)] = value;
    }
    if (invocation.has(help_option)) return invocation;
    const std::size_t count = invocation.positionals.size();
    if (count < command.min_positionals)
        throw UsageError(std::string(command.name) + " needs more arguments: ddhost " + std::string(command.synopsis));
    if (count > command.max_positionals)
        throw UsageError("unexpected argument '" + invocation.positionals[command.max_positionals] + "' for " +
                         std::string(command.name));
    return invocation;
}

std::string help_text(const Subcommand& command)
{
    std::string text = "usage: ddhost " + std::string(command.synopsis) + " [--component PATH]\n\n";
    text += command.help;
    text +=
        "\n  --component PATH  the component module to load (default: Pelmora.so beside ddhost)\n"
        "  --help            this text\n"
        "\nExit status: 0 done, 1 a failure (component, item, script, build), 2 a wrong command line.\n";
    return text;
}

}  // namespace ddhost
