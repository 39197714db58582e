#include "tools/ddhost/kinds.h"

#include <vector>

#include "tools/ddhost/text.h"

namespace ddhost {

std::string_view kind_word(DDItemKind kind)
{
    for (const KindWord& row : kind_words)
        if (row.kind == kind) return row.word;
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

std::optional<DDItemKind> kind_option(const Invocation& invocation)
{
    const std::optional<std::string> word = invocation.value("--kind");
    if (!word) return std::nullopt;
    for (const KindWord& row : kind_words)
        if (row.word == *word) return row.kind;
    throw UsageError("unknown kind '" + *word + "'; the kinds are " + kind_word_list());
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
        throw Failure("no " + std::string(kind_word(*kind)) + " is named " + quote(name) + " (kind of " + quote(name) +
                      ": " + kinds + ")");
    }
    // The host's lookup takes the last registration of a name and kind.
    for (const auto& item : matching)
        if (item.kind != matching.front().kind)
            throw UsageError(quote(name) + " names items of several kinds: choose one with --kind");
    return matching.back();
}

}  // namespace ddhost
