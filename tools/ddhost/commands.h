// The subcommands, each defined in the file of its group.
#pragma once

#include "tools/ddhost/cli.h"

namespace ddhost {

const Subcommand& info_command();   // info_command.cpp
const Subcommand& list_command();   // catalogue_commands.cpp
const Subcommand& show_command();   // catalogue_commands.cpp
const Subcommand& dump_command();   // catalogue_commands.cpp
const Subcommand& trace_command();  // catalogue_commands.cpp
const Subcommand& run_command();    // run_command.cpp

}  // namespace ddhost
