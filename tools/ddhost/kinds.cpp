/*
 * Maps DDItemKind values to the command-line words in kind_words and back, gives subcommands a
 * checked --kind option, and picks one registered item by name and optional kind. Each lookup is a
 * linear scan of the table, so the word order in messages follows the table's rows. find_item
 * first gathers the items with the name, then filters them by kind, and refuses a name that still
 * covers more than one kind.
 */
#include "tools/ddhost/kinds.h"

#include <vector>

#include "tools/ddhost/text.h"

namespace ddhost {

std::string_view kind_word(DDItemKind kind)
{
    for (const KindWord& row : kind_words)
        if (row.kind == kind) return row.word;
    // A kind missing from the table prints as unknown-kind instead of failing.
    return "unknown-kind";
}

std::string kind_word_list()
{
    std::string list;
    for (const KindWord& row : kind_words) {
        if (!list.empty()) list += ", ";
        list += row.word;
    }
    return list;
}

std::optional<DDItemKind> kind_of_word(std::string_view word)
{
    for (const KindWord& row : kind_words)
        if (row.word == word) return row.kind;
    return std::nullopt;
}

CLI::Option* add_kind_option(CLI::App& command, std::optional<DDItemKind>& kind, std::string description)
{
    // The validator rejects an unknown word with the full word list; the option function stores
    // the kind only when --kind is given, so kind otherwise stays as the caller set it.
    const CLI::Validator known(
        [](std::string& word) {
            return kind_of_word(word) ? std::string()
                                      : "unknown kind " + quote(word) + "; the kinds are " + kind_word_list();
        },
        "");
    return command
        .add_option_function<std::string>(
            "--kind", [&kind](const std::string& word) { kind = kind_of_word(word); }, std::move(description))
        ->type_name("KIND")
        ->check(known);
}

hostsim::Host::Registered find_item(const hostsim::Host& host, std::string_view name, std::optional<DDItemKind> kind)
{
    const std::u16string wanted = to_utf16(name);
    std::vector<hostsim::Host::Registered> named;
    for (hostsim::Host::Registered& item : host.items())
        if (item.name == wanted) named.push_back(std::move(item));
    if (named.empty()) throw Failure("no item is named " + quote(name));

    std::vector<hostsim::Host::Registered> matching;
    for (hostsim::Host::Registered& item : named)
        if (!kind || item.kind == *kind) matching.push_back(item);
    if (matching.empty()) {
        std::string kinds;
        for (const auto& item : named) kinds += (kinds.empty() ? "" : ", ") + std::string(kind_word(item.kind));
        // Reached only when kind is set, because without one every named item matches.
        throw Failure("no " + std::string(kind_word(*kind)) + " is named " + quote(name) + " (kind of " + quote(name) +
                      ": " + kinds + ")");
    }
    // The host's lookup takes the last registration of a name and kind.
    for (const auto& item : matching)
        if (item.kind != matching.front().kind)
            throw UsageError(quote(name) + " names items of several kinds: choose one with --kind");
    // For example, when two registrations of one method name both match, the second one is
    // returned.
    return matching.back();
}

}  // namespace ddhost
