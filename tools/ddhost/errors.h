// The two kinds of error that end a ddhost run, and its exit statuses.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/ddhost/text.h"

namespace ddhost {

// Exit statuses: 0 done, 1 a failure while working (or standard output not
// written), 2 a wrong command line.
inline constexpr int exit_failure = 1;
inline constexpr int exit_usage = 2;

// The messages of both errors are printed as they are: every outside text in
// them stands quoted (quote in text.h).

// The command line itself is wrong (unknown option, missing argument, unknown kind).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something went wrong while doing the work (component, item, script, build).
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Any other error: its text comes from a library and may repeat outside text
// (a path, say), so it is quoted like any outside text.
inline std::string unexpected_error_message(std::string_view what)
{
    return "unexpected error: " + quote(what);
}

}  // namespace ddhost
