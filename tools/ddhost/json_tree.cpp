#include "tools/ddhost/json_tree.h"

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
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ddhost
