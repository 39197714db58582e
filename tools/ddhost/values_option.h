// --set VARIABLE=VALUE: current values the in-memory host gives variables
// before a build or a run, in the value notation of run's scripts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostsim/hostsim.h"
#include "platform/values.h"
#include "tools/ddhost/cli.h"

namespace ddhost {

using CurrentValues = std::vector<std::pair<std::string, platform::Variant>>;

// Adds the repeatable --set to a subcommand; `before` says when the values
// take effect ("the build"). A value the notation does not read is a usage error.
void add_values_option(CLI::App& command, CurrentValues& values, std::string_view before);

// Gives the host each value in the order given; a name no variable has is a usage error.
void give_values(hostsim::Host& host, const CurrentValues& values);

}  // namespace ddhost
