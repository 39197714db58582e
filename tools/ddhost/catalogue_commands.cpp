// The catalogue subcommands: list the registered items, build one or all of
// them and print the result, or print the calls a build makes on host objects.
#include <iostream>
#include <string>

#include "tools/ddhost/commands.h"
#include "tools/ddhost/host_session.h"
#include "tools/ddhost/kinds.h"
#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

constexpr std::string_view list_help =
    "Runs the Init operations in the host's order (variables, commands, collections, menus,\n"
    "edit displays, methods, relations, arrays) and prints the catalogue as registered, one\n"
    "\"KIND NAME\" a line, in registration order.\n"
    "\n"
    "Options:\n"
    "  --kind KIND       only the items of one kind: variable, command, menu, edit-display,\n"
    "                    method, unit-relation, refresh-relation, write-as-one, array, collection\n";

constexpr std::string_view show_help =
    "Runs the Init operations, builds the item as a host does (the Compute member of its\n"
    "kind) and prints the host's object: attributes, keyed entries, lists and nested objects.\n"
    "A failed build prints its status and exits with 1.\n"
    "\n"
    "Options:\n"
    "  --kind KIND       the kind of the item, when its name alone is not enough\n"
    "  --json            print the object as JSON (each object's label under \"$\")\n";

constexpr std::string_view dump_help =
    "Like show, for every registered item in registration order. Text: a line\n"
    "\"== KIND NAME\" and the item's tree; JSON: one array of {kind, name, status, item}.\n"
    "A build that fails prints its status and the dump goes on; the exit status is 1 then.\n"
    "\n"
    "Options:\n"
    "  --json            print JSON\n";

constexpr std::string_view trace_help =
    "Runs the Init operations, then builds the item and prints every call the component\n"
    "makes on host objects meanwhile, one a line (\"DDVariable#7.Type get -> DDVarType#8\").\n"
    "Builds the host starts inside a call show as \">> ComputeVarAttrs \\\"name\\\"\" ... \"<< ComputeVarAttrs\".\n"
    "\n"
    "Options:\n"
    "  --kind KIND       the kind of the item, when its name alone is not enough\n";

std::string kind_and_name(const hostsim::Host::Registered& item)
{
    return std::string(kind_word(item.kind)) + " " + to_utf8(item.name);
}

int run_list(const Invocation& invocation)
{
    const std::optional<DDItemKind> kind = kind_option(invocation);
    HostSession session(invocation);
    for (const auto& item : session.host().items())
        if (!kind || item.kind == *kind) std::cout << kind_and_name(item) << "\n";
    return 0;
}

struct Built {
    HRESULT status = S_OK;
    hostsim::Node tree;
};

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

void end_line(std::string& text)
{
    if (!text.empty() && text.back() != '\n') text += '\n';
}

int run_show(const Invocation& invocation)
{
    const std::optional<DDItemKind> kind = kind_option(invocation);
    HostSession session(invocation);
    const auto item = find_item(session.host(), invocation.positionals.at(0), kind);
    const Built built = build(session.host(), item);
    if (FAILED(built.status))
        throw Failure("building " + kind_and_name(item) + " failed: " + status_name(built.status));
    std::string text = invocation.has("--json") ? hostsim::to_json(built.tree) : hostsim::to_text(built.tree);
    end_line(text);
    std::cout << text;
    return 0;
}

int run_dump(const Invocation& invocation)
{
    const bool json = invocation.has("--json");
    HostSession session(invocation);
    hostsim::Host& host = session.host();
    const auto items = host.items();
    std::size_t failures = 0;
    if (json) std::cout << "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const Built built = build(host, item);
        if (FAILED(built.status)) ++failures;
        if (json) {
            std::string tree = SUCCEEDED(built.status) ? hostsim::to_json(built.tree) : "null";
            while (!tree.empty() && tree.back() == '\n') tree.pop_back();
            std::cout << (i ? ",\n" : "\n") << "{\"kind\": " << quote(kind_word(item.kind))
                      << ", \"name\": " << quote(item.name) << ", \"status\": " << quote(status_name(built.status))
                      << ", \"item\": " << tree << "}";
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
    if (json) std::cout << "\n]\n";
    if (failures == 0) return 0;
    std::cout.flush();
    std::cerr << "ddhost: " << failures << " of " << items.size() << " items failed to build\n";
    return exit_failure;
}

int run_trace(const Invocation& invocation)
{
    const std::optional<DDItemKind> kind = kind_option(invocation);
    HostSession session(invocation);
    hostsim::Host& host = session.host();
    const auto item = find_item(host, invocation.positionals.at(0), kind);
    host.recorder().clear();
    host.recorder().enable();
    const HRESULT status = host.build(item.name, item.kind);
    host.recorder().disable();
    for (const std::string& line : host.recorder().lines()) std::cout << line << "\n";
    if (FAILED(status)) throw Failure("building " + kind_and_name(item) + " failed: " + status_name(status));
    return 0;
}

}  // namespace

const Subcommand& list_command()
{
    static const Subcommand command{"list", "list [--kind KIND]", list_help, {{"--kind", "KIND"}}, 0, 0, &run_list};
    return command;
}

const Subcommand& show_command()
{
    static const Subcommand command{
        "show", "show NAME [--kind KIND] [--json]", show_help, {{"--kind", "KIND"}, {"--json", ""}}, 1, 1, &run_show};
    return command;
}

const Subcommand& dump_command()
{
    static const Subcommand command{"dump", "dump [--json]", dump_help, {{"--json", ""}}, 0, 0, &run_dump};
    return command;
}

const Subcommand& trace_command()
{
    static const Subcommand command{"trace",   "trace NAME [--kind KIND]", trace_help, {{"--kind", "KIND"}}, 1, 1,
                                    &run_trace};
    return command;
}

}  // namespace ddhost
