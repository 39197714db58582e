#include "tools/ddhost/cli.h"

#include <iostream>
#include <optional>

#include "tools/ddhost/component_loader.h"
#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

constexpr std::string_view component_name = "--component";
// Width of the usage column: a description starts at column 20, which is 2 of indent plus these
// 18.
constexpr std::size_t option_column = 18;

constexpr std::string_view overview_footer =
    "Every subcommand takes --help. The component is Pelmora.so beside ddhost unless\n"
    "--component PATH names another.\n";

constexpr std::string_view exit_status_footer =
    "Exit status: 0 done, 1 a failure (component, item, script, build, or a failed write of\n"
    "standard output), 2 a wrong command line.\n";

// Compares pointers, so only the app's own help option counts, whatever its names.
bool is_help(const CLI::App& app, const CLI::Option* option)
{
    return option == app.get_help_ptr();
}

bool is_component(const CLI::Option* option)
{
    // CLI11 long names are stored without the dashes, so "--" is cut off before the check.
    return option->check_lname(std::string(component_name.substr(2)));
}

std::string long_name(const CLI::Option* option)
{
    return "--" + option->get_lnames().front();
}

// "--kind KIND", or "--json" for a flag.
std::string option_usage(const CLI::Option* option)
{
    std::string text = long_name(option);
    if (!option->get_type_name().empty()) text += " " + option->get_type_name();
    return text;
}

// "show NAME [--kind KIND] [--json]": the positionals and the subcommand's own options.
std::string synopsis(const CLI::App& command)
{
    std::string text = command.get_name();
    for (const CLI::Option* option : command.get_options()) {
        if (is_help(command, option) || is_component(option)) continue;
        if (!option->nonpositional()) {
            // A required positional is printed bare and an optional one in brackets, as in "show
            // NAME".
            text += " " + (option->get_required() ? option->get_name() : "[" + option->get_name() + "]");
            continue;
        }
        text += " [" + option_usage(option) + "]";
        // Because the default policy is TakeLast, "..." marks only the options set to collect
        // every occurrence.
        if (option->get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll) text += "...";
    }
    return text;
}

// One row of the option table; the description's further lines line up under its first.
std::string option_row(const std::string& usage, const std::string& description)
{
    std::string row = "  " + usage;
    // Pads the usage to column 18: "--kind KIND" (11 characters) gets 7 spaces, and a usage of 18
    // or more characters still gets 1.
    row.append(usage.size() < option_column ? option_column - usage.size() : 1, ' ');
    for (const char c : description) {
        row += c;
        // After each newline in a description, 20 spaces put the next line under the first line's
        // text.
        if (c == '\n') row.append(option_column + 2, ' ');
    }
    return row + "\n";
}

// The help of ddhost itself and of each subcommand, in the tool's own layout.
class Help final : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override
    {
        // The root app has no parent and gets the subcommand list; each subcommand gets its own
        // page.
        return app->get_parent() ? subcommand_help(*app) : overview(*app);
    }

private:
    static std::string overview(const CLI::App& ddhost)
    {
        std::string text = "usage: ddhost SUBCOMMAND [ARGUMENTS] [--component PATH]\n\nSubcommands:\n";
        for (const CLI::App* command : ddhost.get_subcommands({}))
            if (!command->get_group().empty()) text += "  ddhost " + synopsis(*command) + "\n";
        return text + "\n" + std::string(overview_footer);
    }

    static std::string subcommand_help(const CLI::App& command)
    {
        std::string text = "usage: ddhost " + synopsis(command) + " [--component PATH]\n\n";
        text += command.get_description();
        text += "\nOptions:\n";
        const CLI::Option* component = nullptr;
        for (const CLI::Option* option : command.get_options()) {
            // Positionals appear only in the synopsis. --component is held back so that it and
            // then --help close the table.
            if (!option->nonpositional() || is_help(command, option)) continue;
            if (is_component(option))
                component = option;
            else
                text += option_row(option_usage(option), option->get_description());
        }
        if (component) text += option_row(option_usage(component), component->get_description());
        text += option_row("--help", command.get_help_ptr()->get_description());
        return text + "\n" + std::string(exit_status_footer);
    }
};

// The parser echoes a value that a flag cannot take (--json=x) unquoted; this
// refuses it first, in the tool's words. CLI11 reads true, false, yes, no, a count.
const CLI::Validator flag_value(
    [](std::string& value) {
        try {
            // to_flag_value throws on a word CLI11 cannot read as a flag value; the empty string
            // returned otherwise tells CLI11 the value passed.
            CLI::detail::to_flag_value(value);
            return std::string();
        } catch (const std::exception&) {
            return "takes no value, or true or false, not " + quote(value);
        }
    },
    "");

// The first word in `app` that nobody took; words after "--" are arguments, not options.
std::optional<std::pair<std::string, bool>> first_leftover(const CLI::App& app)
{
    bool options_ended = false;
    for (const std::string& word : app.remaining()) {
        // Only the first "--" ends options; a later "--" counts as a plain argument.
        if (word == "--" && !options_ended) {
            options_ended = true;
            continue;
        }
        // A lone "-" is taken as an argument, not an option.
        const bool option = !options_ended && word.size() > 1 && word.front() == '-';
        // Returns an option without any "=value", so "--jsn=1" is reported as "--jsn". Only the
        // first leftover word is reported.
        return std::pair(option ? word.substr(0, word.find('=')) : word, option);
    }
    return std::nullopt;
}

}  // namespace

CommandLine::CommandLine() : app_("", "ddhost")
{
    app_.formatter(std::make_shared<Help>());
    app_.set_help_flag("-h,--help", "this text");
    // Words nobody takes are reported in the tool's own words (leftover_reason).
    app_.allow_extras();
    // One subcommand; a later subcommand name is an argument of the first.
    app_.require_subcommand(0, 1);
    // An option given twice takes its last value, as options usually do.
    app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The root-level --component, which is used when the subcommand is not given its own.
    component_option_ =
        app_.add_option(std::string(component_name), component_, "the component module to load")->type_name("PATH");

    // "ddhost help" is "ddhost --help"; it is not listed.
    auto help = std::make_unique<Subcommand>();
    // An empty group keeps "help" out of the subcommand list that the overview prints.
    help->app = app_.add_subcommand("help", "")->group("");
    help->run = [this] {
        // Calls the formatter on the root app, so the output is the same overview that --help
        // prints.
        std::cout << app_.get_formatter()->make_help(&app_, "", CLI::AppFormatMode::Normal);
        return 0;
    };
    subcommands_.push_back(std::move(help));
}

CommandLine::~CommandLine() = default;

CLI::App& CommandLine::add(std::string name, std::string description, std::function<int()> run)
{
    auto command = std::make_unique<Subcommand>();
    command->app = app_.add_subcommand(std::move(name), std::move(description));
    // Each subcommand has its own --component, so the option can also follow the subcommand's
    // arguments.
    command->component_option = command->app
                                    ->add_option(std::string(component_name), command->component,
                                                 "the component module to load (default: Pelmora.so beside ddhost)")
                                    ->type_name("PATH");
    command->run = std::move(run);
    CLI::App& app = *command->app;
    subcommands_.push_back(std::move(command));
    return app;
}

int CommandLine::run(int argc, const char* const* argv)
{
    // A bare "ddhost" prints the overview to standard error and exits with the usage status, 2.
    if (argc <= 1) {
        std::cerr << app_.help();
        return exit_usage;
    }
    // Done at run time rather than in add, because callers add their flags to the returned app
    // after add returns. Only options that take no value get the check.
    for (const auto& command : subcommands_)
        for (CLI::Option* option : command->app->get_options())
            if (option->get_expected_max() == 0 && !is_help(*command->app, option)) option->check(flag_value);
    try {
        app_.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app_.help();
        return 0;
    } catch (const CLI::RequiredError& error) {
        // Only positional arguments are required.
        if (const Subcommand* command = chosen())
            throw UsageError(command->app->get_name() + " needs more arguments: ddhost " + synopsis(*command->app));
        throw UsageError(error.what());
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // allow_extras lets parsing succeed with unused words, so they are checked here before
    // anything runs.
    if (std::string reason = leftover_reason(); !reason.empty()) throw UsageError(reason);
    const Subcommand* command = chosen();
    if (!command) throw UsageError("no subcommand given");
    return command->run();
}

std::string CommandLine::leftover_reason() const
{
    // Root leftovers come first: an unused option word there is an unknown option, and any other
    // word is an unknown subcommand.
    if (const auto word = first_leftover(app_))
        return (word->second ? "unknown option " : "unknown subcommand ") + quote(word->first);
    const Subcommand* command = chosen();
    if (!command) return {};
    if (const auto word = first_leftover(*command->app))
        return (word->second ? "unknown option " : "unexpected argument ") + quote(word->first) + " for " +
               command->app->get_name();
    return {};
}

const CommandLine::Subcommand* CommandLine::chosen() const
{
    // require_subcommand(0, 1) lets at most one subcommand parse, so the first one found is the
    // only one.
    for (const auto& command : subcommands_)
        if (command->app->parsed()) return command.get();
    return nullptr;
}

std::string CommandLine::component_path() const
{
    const Subcommand* command = chosen();
    // The subcommand's --component takes precedence over the root one, and the default path is
    // used only when neither was given.
    if (command && command->component_option && command->component_option->count() > 0) return command->component;
    if (component_option_->count() > 0) return component_;
    return Component::default_path();
}

std::string CommandLine::help_hint() const
{
    const Subcommand* command = chosen();
    // The hidden "help" subcommand has an empty group, so it points to the root help.
    return command && command->app->get_group().size() ? "ddhost " + command->app->get_name() + " --help"
                                                       : "ddhost --help";
}

}  // namespace ddhost
