// The catalogue subcommands: list the registered items, build one or all of
// them and print the result, or print the calls a build makes on host objects.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "tools/ddhost/commands.h"
#include "tools/ddhost/host_session.h"
#include "tools/ddhost/json_tree.h"
#include "tools/ddhost/kinds.h"
#include "tools/ddhost/text.h"
#include "tools/ddhost/values_option.h"

namespace ddhost {

namespace {

// Each help text becomes its subcommand's description, which the Help formatter prints between the
// usage line and the option table.
constexpr std::string_view list_help =
    "Runs the Init operations in the host's order (variables, commands, collections, menus,\n"
    "edit displays, methods, relations, arrays) and prints the catalogue as registered, one\n"
    "\"KIND NAME\" a line, in registration order.\n";

constexpr std::string_view show_help =
    "Runs the Init operations, builds the item as a host does (the Compute member of its\n"
    "kind) and prints the host's object: attributes, keyed entries, lists and nested objects.\n"
    "A failed build prints its status and exits with 1.\n";

constexpr std::string_view dump_help =
    "Like show, for every registered item in registration order. Text: a line\n"
    "\"== KIND NAME\" and the item's tree; JSON: one array of {kind, name, status, item}.\n"
    "A build that fails prints its status and the dump goes on; the exit status is 1 then.\n";

constexpr std::string_view trace_help =
    "Runs the Init operations, then builds the item and prints every call the component\n"
    "makes on host objects meanwhile, one a line (\"DDVariable#7.Type get -> DDVarType#8\").\n"
    "Builds the host starts inside a call show as \">> ComputeVarAttrs \\\"name\\\"\" ... \"<< ComputeVarAttrs\".\n";

// The --kind text for list, where the option filters the listing; show and trace use
// kind_choice_text instead, where --kind only picks between items that share a name.
constexpr std::string_view kind_filter_text =
    "only the items of one kind: variable, command, menu, edit-display,\n"
    "method, unit-relation, refresh-relation, write-as-one, array, collection";
constexpr std::string_view kind_choice_text = "the kind of the item, when its name alone is not enough";

// Gives the "KIND NAME" form used by list's lines, dump's "==" headers and the build failure
// messages.
std::string kind_and_name(const hostsim::Host::Registered& item)
{
    return std::string(kind_word(item.kind)) + " " + to_utf8(item.name);
}

// tree is filled only when status succeeded; on failure it stays default-constructed, so callers
// test status before they use it.
struct Built {
    HRESULT status = S_OK;
    hostsim::Node tree;
};

// The build and the lookup are separate host calls: the item is built under its name and kind,
// then the built object is found the same way and turned into a tree. The lookup is skipped when
// the build fails.
Built build(hostsim::Host& host, const hostsim::Host::Registered& item)
{
    Built built;
    built.status = host.build(item.name, item.kind);
    if (SUCCEEDED(built.status)) {
        const ComPtr<IDispatch> object = host.find(item.name, item.kind);
        built.tree = hostsim::describe(object.get());
    }
    return built;
}

// Adds a newline only where one is missing: "a" becomes "a\n", "a\n" stays as it is, and empty
// text stays empty, so no blank line is printed.
void end_line(std::string& text)
{
    if (!text.empty() && text.back() != '\n') text += '\n';
}

// CLI11 fills these fields while it parses and the runner reads them afterwards. Each subcommand
// registers only the fields it uses: list only kind, dump only json and values.
struct ItemOptions {
    std::string name;
    std::optional<DDItemKind> kind;
    bool json = false;
    CurrentValues values;
};

// Lists straight after the Init operations; list registers no values option, so no values are
// given.
int run_list(const CommandLine& line, const ItemOptions& options)
{
    HostSession session(line.component_path());
    for (const auto& item : session.host().items())
        if (!options.kind || item.kind == *options.kind) std::cout << kind_and_name(item) << "\n";
    return 0;
}

int run_show(const CommandLine& line, const ItemOptions& options)
{
    HostSession session(line.component_path());
    // Values are handed to the host before the item is found and built, so the build can see them.
    give_values(session.host(), options.values);
    const auto item = find_item(session.host(), options.name, options.kind);
    const Built built = build(session.host(), item);
    // Nothing has been printed yet when this throws, so a failed show writes only the error.
    if (FAILED(built.status))
        throw Failure("building " + kind_and_name(item) + " failed: " + status_name(built.status));
    std::string text = options.json ? json_line(json_tree(built.tree)) : hostsim::to_text(built.tree);
    end_line(text);
    std::cout << text;
    return 0;
}

int run_dump(const CommandLine& line, const ItemOptions& options)
{
    HostSession session(line.component_path());
    give_values(session.host(), options.values);
    hostsim::Host& host = session.host();
    const auto items = host.items();
    // Counted rather than thrown at once, so one failing item does not stop the rest of the dump.
    std::size_t failures = 0;
    // JSON: one array, an item a line, each printed as it is built.
    if (options.json) std::cout << "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const Built built = build(host, item);
        if (FAILED(built.status)) ++failures;
        if (options.json) {
            Json entry = Json::object();
            entry["kind"] = std::string(kind_word(item.kind));
            entry["name"] = to_utf8(item.name);
            entry["status"] = status_name(built.status);
            // A failed build has no tree; its entry gets a default-constructed Json value in its
            // place.
            entry["item"] = SUCCEEDED(built.status) ? json_tree(built.tree) : Json();
            // The first entry follows "[" on a new line and later ones are preceded by ",", so two
            // items print "[\n{…},\n{…}\n]\n".
            std::cout << (i ? ",\n" : "\n") << json_line(entry);
        } else {
            std::cout << "== " << kind_and_name(item) << "\n";
            if (FAILED(built.status)) {
                std::cout << "build failed: " << status_name(built.status) << "\n";
            } else {
                std::string tree = hostsim::to_text(built.tree);
                end_line(tree);
                std::cout << tree;
            }
        }
    }
    if (options.json) std::cout << "\n]\n";
    // Thrown only after every item and the closing bracket are printed, so the whole dump is still
    // output; for example "2 of 40 items failed to build".
    if (failures != 0)
        throw Failure(std::to_string(failures) + " of " + std::to_string(items.size()) + " items failed to build");
    return 0;
}

int run_trace(const CommandLine& line, const ItemOptions& options)
{
    HostSession session(line.component_path());
    give_values(session.host(), options.values);
    hostsim::Host& host = session.host();
    const auto item = find_item(host, options.name, options.kind);
    // Clearing first drops anything already in the recorder, so the printed lines cover only this
    // build.
    host.recorder().clear();
    host.recorder().enable();
    const HRESULT status = host.build(item.name, item.kind);
    // Recording stops before printing. The lines are printed even when the build failed, and the
    // failure is thrown afterwards.
    host.recorder().disable();
    for (const std::string& trace_line : host.recorder().lines()) std::cout << trace_line << "\n";
    if (FAILED(status)) throw Failure("building " + kind_and_name(item) + " failed: " + status_name(status));
    return 0;
}

using Runner = int (*)(const CommandLine&, const ItemOptions&);

// Adds one subcommand whose options live as long as the command line.
CLI::App& add_command(CommandLine& line, std::string name, std::string_view help, Runner runner,
                      std::shared_ptr<ItemOptions> options)
{
    // line is captured by reference, so the CommandLine must outlive the call. The shared_ptr copy
    // in the lambda keeps the options alive as long as the stored run function.
    return line.add(std::move(name), std::string(help), [&line, runner, options] { return runner(line, *options); });
}

}  // namespace

// Every subcommand gets its own ItemOptions; CLI11 writes into their fields through the references
// passed here.
void add_catalogue_commands(CommandLine& line)
{
    auto list = std::make_shared<ItemOptions>();
    // list takes only --kind, as a filter; it has no NAME, --json or values option.
    add_kind_option(add_command(line, "list", list_help, &run_list, list), list->kind, std::string(kind_filter_text));

    auto show = std::make_shared<ItemOptions>();
    CLI::App& show_command = add_command(line, "show", show_help, &run_show, show);
    // When NAME is missing, CLI11 raises a RequiredError, which CommandLine::run turns into "show
    // needs more arguments" with the synopsis.
    show_command.add_option("NAME", show->name)->required();
    add_kind_option(show_command, show->kind, std::string(kind_choice_text));
    show_command.add_flag("--json", show->json, "print the object as JSON (each object's label under \"$\")");
    add_values_option(show_command, show->values, "the build");

    auto dump = std::make_shared<ItemOptions>();
    // dump takes neither NAME nor --kind, because it builds every registered item.
    CLI::App& dump_command = add_command(line, "dump", dump_help, &run_dump, dump);
    dump_command.add_flag("--json", dump->json, "print JSON");
    add_values_option(dump_command, dump->values, "the builds");

    auto trace = std::make_shared<ItemOptions>();
    CLI::App& trace_command = add_command(line, "trace", trace_help, &run_trace, trace);
    trace_command.add_option("NAME", trace->name)->required();
    add_kind_option(trace_command, trace->kind, std::string(kind_choice_text));
    add_values_option(trace_command, trace->values, "the build");
}

}  // namespace ddhost
