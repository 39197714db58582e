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
// The kind a word names, if any.
std::optional<DDItemKind> kind_of_word(std::string_view word);
// Adds --kind KIND to a subcommand: a word that names no kind is a usage error.
CLI::Option* add_kind_option(CLI::App& command, std::optional<DDItemKind>& kind, std::string description);

// The registered item with this name (and kind, when given). Throws Failure
// for a name no item has, and UsageError when the name is ambiguous.
hostsim::Host::Registered find_item(const hostsim::Host& host, std::string_view name, std::optional<DDItemKind> kind);

}  // namespace ddhost
