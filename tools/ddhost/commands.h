// The subcommands, each added by the file of its group.
#pragma once

#include "tools/ddhost/cli.h"

namespace ddhost {

void add_info_command(CommandLine& line);        // info_command.cpp
void add_catalogue_commands(CommandLine& line);  // catalogue_commands.cpp: list, show, dump, trace
void add_run_command(CommandLine& line);         // run_command.cpp

}  // namespace ddhost
