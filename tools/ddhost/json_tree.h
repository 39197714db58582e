// A built item's tree as a JSON value: objects carry their label under "$"
// and their members in the tree's own order; lists become arrays.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "hostsim/hostsim.h"

namespace ddhost {

using Json = nlohmann::ordered_json;

Json json_tree(const hostsim::Node& node);

// One line of JSON, its strings escaped as quote does; text that is not UTF-8
// shows as replacement characters.
std::string json_line(const Json& value);

}  // namespace ddhost
