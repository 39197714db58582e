// The item kinds as the command line names them, and finding a registered item.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/codes.h"
#include "hostsim/hostsim.h"
#include "tools/ddhost/cli.h"

namespace ddhost {

struct KindWord {
    DDItemKind kind;
    std::string_view word;
};

inline constexpr std::array<KindWord, 10> kind_words{{
    {DDItemKind::Variable, "variable"},
    {DDItemKind::Command, "command"},
    {DDItemKind::Menu, "menu"},
    {DDItemKind::EditDisplay, "edit-display"},
    {DDItemKind::Method, "method"},
    {DDItemKind::UnitRelation, "unit-relation"},
    {DDItemKind::RefreshRelation, "refresh-relation"},
    {DDItemKind::WriteAsOneRelation, "write-as-one"},
    {DDItemKind::ItemArray, "array"},
    {DDItemKind::Collection, "collection"},
}};

std::string_view kind_word(DDItemKind kind);
// "variable, command, ..." for messages and help.
std::string kind_word_list();
// The value of --kind, if given; throws UsageError for a word that names no kind.
std::optional<DDItemKind> kind_option(const Invocation& invocation);

// The registered item with this name (and kind, when given). Throws Failure
// for a name no item has, and UsageError when the name is ambiguous.
hostsim::Host::Registered find_item(const hostsim::Host& host, std::string_view name, std::optional<DDItemKind> kind);

}  // namespace ddhost
