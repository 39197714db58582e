#include "tools/ddhost/json_tree.h"

#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

// A leaf's text as the tree writes it: True/False, Nothing or null, a
// number, a quoted string, or a bare word (a label, a typed value "I2:1").
Json leaf(const std::string& text)
{
    if (text == "True") return true;
    if (text == "False") return false;
    if (text == "Nothing" || text == "null") return nullptr;
    if (!text.empty() && (text.front() == '"' || text.front() == '-' || (text.front() >= '0' && text.front() <= '9'))) {
        Json value = Json::parse(text, nullptr, false);
        if (value.is_string() || value.is_number()) return value;
    }
    return text;
}

}  // namespace

Json json_tree(const hostsim::Node& node)
{
    if (node.list) {
        Json list = Json::array();
        for (const auto& [position, child] : node.members) list.push_back(json_tree(child));
        return list;
    }
    if (node.members.empty()) return leaf(node.text);
    Json object = Json::object();
    object["$"] = node.text;
    for (const auto& [key, child] : node.members) object[key] = json_tree(child);
    return object;
}

std::string json_line(const Json& value)
{
    // Strings are written by quote, as everywhere else; through UTF-16, so that
    // a byte that is not UTF-8 becomes a replacement character, not \xNN,
    // which JSON does not know.
    const auto json_string = [](const std::string& text) { return quote(to_utf16(text)); };
    std::string line;
    switch (value.type()) {
        case Json::value_t::object:
            for (const auto& [key, member] : value.items())
                line += (line.empty() ? "{" : ",") + json_string(key) + ":" + json_line(member);
            return line.empty() ? "{}" : line + "}";
        case Json::value_t::array:
            for (const Json& element : value) line += (line.empty() ? "[" : ",") + json_line(element);
            return line.empty() ? "[]" : line + "]";
        case Json::value_t::string:
            return json_string(value.get_ref<const std::string&>());
        default:
            return value.dump();
    }
}

}  // namespace ddhost
