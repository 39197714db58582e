// Reading what the in-memory host holds and records: members of a snapshot
// by key, the keys of an indexed attribute, the flags set True, texts in the
// quoted form in which snapshots and traces show them, and the calls one build
// made itself, with the groups of its description they belong to.
#pragma once

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/hostsim.h"
#include "platform/com.h"

namespace pelmora_test {

using Lines = std::vector<std::string>;

// The member under `key`; null when the object has none (an attribute never written, or Nothing).
inline const hostsim::Node* member(const hostsim::Node& node, std::string_view key)
{
    for (const auto& [name, child] : node.members)
        if (name == key) return &child;
    return nullptr;
}

inline const hostsim::Node* member(const hostsim::Node& node, std::initializer_list<std::string_view> path)
{
    const hostsim::Node* at = &node;
    for (std::string_view key : path) {
        at = member(*at, key);
        if (!at) return nullptr;
    }
    return at;
}

inline constexpr std::string_view absent = "<absent>";

// The text of the member at `path`, or `absent`.
inline std::string text(const hostsim::Node& node, std::initializer_list<std::string_view> path)
{
    const hostsim::Node* at = member(node, path);
    return at ? at->text : std::string(absent);
}

// The keys of an indexed attribute ("Enumeration" gives 0 for "Enumeration(0)"), in snapshot order.
inline std::vector<long> keys(const hostsim::Node& node, std::string_view attribute)
{
    std::vector<long> found;
    const std::string prefix = std::string(attribute) + "(";
    for (const auto& [name, child] : node.members) {
        if (!name.starts_with(prefix) || !name.ends_with(")")) continue;
        long key = 0;
        std::from_chars(name.data() + prefix.size(), name.data() + name.size() - 1, key);
        found.push_back(key);
    }
    return found;
}

// The indices of the Flag(i) members that read True.
inline std::set<long> true_flags(const hostsim::Node& flag_holder)
{
    std::set<long> found;
    for (long key : keys(flag_holder, "Flag"))
        if (text(flag_holder, {"Flag(" + std::to_string(key) + ")"}) == "True") found.insert(key);
    return found;
}

// The texts of a list's items, in list order.
inline std::vector<std::string> item_texts(const hostsim::Node& list)
{
    std::vector<std::string> texts;
    for (const auto& [position, item] : list.members) texts.push_back(item.text);
    return texts;
}

// A text as snapshots and traces quote it.
inline std::string as_shown(std::u16string_view text)
{
    return json_quote(text);
}

// The part of a trace line after its target's label: "DDVarType#8.Size let 1" gives "Size let 1".
inline std::string call_of(const std::string& line)
{
    const std::size_t dot = line.find('.');
    return dot == std::string::npos ? line : line.substr(dot + 1);
}

inline bool targets(const std::string& line, std::string_view class_name)
{
    return line.starts_with(std::string(class_name) + "#");
}

inline long count_starting(const Lines& lines, std::string_view start)
{
    return std::ranges::count_if(lines, [&](const std::string& l) { return l.starts_with(start); });
}

// ---- the calls of one build ----------------------------------------------------------

// A trace line without object numbers: "DDVarType.Enumeration(244) set DDEnumValue".
inline std::string unnumbered(const std::string& line)
{
    static const std::regex number("#[0-9]+");
    return std::regex_replace(line, number, "");
}

// The build's own calls, unnumbered: the builds the host runs inside a call
// (a code table or array being resolved) are left out.
inline Lines own_calls(const Lines& lines)
{
    Lines out;
    int depth = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(">>")) {
            ++depth;
        } else if (line.starts_with("<<")) {
            --depth;
        } else if (depth == 0) {
            out.push_back(unnumbered(line));
        }
    }
    return out;
}

// The description group a call belongs to.
inline std::string group_of(const std::string& call)
{
    static constexpr std::pair<std::string_view, std::string_view> prefixes[] = {
        {"DDVariable.Label", "label"}, {"DDVariable.Help", "help"},         {"DDVariable.Class", "class"},
        {"DDClassFlags.", "class"},    {"DDVariable.Handling", "handling"}, {"DDVariable.ConstantUnit", "unit"},
    };
    for (auto [prefix, group] : prefixes)
        if (call.starts_with(prefix)) return std::string(group);
    return "type";
}

inline Lines groups(const Lines& calls)
{
    Lines out;
    for (const std::string& call : calls) {
        std::string group = group_of(call);
        if (out.empty() || out.back() != group) out.push_back(group);
    }
    return out;
}

// The class flags a build set True, in the order it wrote them.
inline std::vector<long> class_flags_written_true(const Lines& lines)
{
    std::vector<long> flags;
    for (const std::string& line : lines) {
        if (!line.starts_with("DDClassFlags") || !line.ends_with(" let True")) continue;  // numbered or not
        const std::string call = call_of(line);                                           // "Flag(9) let True"
        flags.push_back(std::stol(call.substr(call.find('(') + 1)));
    }
    return flags;
}

// The values whose entries a build stored on `type`, in the order stored.
inline std::vector<long> stored_values(const Lines& lines, const std::string& type, std::string_view attribute)
{
    std::vector<long> values;
    const std::string prefix = type + "." + std::string(attribute) + "(";
    for (const std::string& line : lines)
        if (line.starts_with(prefix) && line.find(") set ") != std::string::npos)
            values.push_back(std::stol(line.substr(prefix.size())));
    return values;
}

}  // namespace pelmora_test
