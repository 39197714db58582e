/*
 * Reads --set VARIABLE=VALUE options in the value notation of run's scripts and hands them to the
 * in-memory host. read_setting splits a text and parses it with the script parser's helpers. The
 * CLI11 validator calls it once per text to refuse a bad one before the option's callback runs.
 * The callback then reads each text again into the shared CurrentValues. give_values later passes
 * them to the host in order.
 */
#include "tools/ddhost/values_option.h"

#include <optional>

#include "tools/ddhost/script.h"
#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

// One VARIABLE=VALUE; says what is wrong with it, if anything.
std::optional<std::string> read_setting(const std::string& text, std::pair<std::string, platform::Variant>& setting)
{
    // The split is at the first '=', so a value may hold its own: x=BSTR:"a=b" gives the name x
    // and the value "a=b".
    const auto equals = text.find('=');
    if (equals == std::string::npos) return "takes VARIABLE=VALUE, not " + quote(text);
    setting.first = text.substr(0, equals);
    if (!script::detail::is_variable_name(setting.first)) return quote(setting.first) + " is no variable name";
    return script::detail::parse_value(std::string_view(text).substr(equals + 1), setting.second);
}

}  // namespace

void add_values_option(CLI::App& command, CurrentValues& values, std::string_view before)
{
    const CLI::Validator readable(
        [](std::string& text) {
            std::pair<std::string, platform::Variant> setting;
            // CLI11 takes an empty string as valid, so each problem read_setting reports becomes
            // the option's error message.
            return read_setting(text, setting).value_or("");
        },
        "");
    command
        .add_option_function<std::vector<std::string>>(
            "--set",
            [&values](const std::vector<std::string>& texts) {
                // emplace_back adds the entry before it is filled; the result is not checked here
                // because the validator has already refused any text read_setting rejects.
                for (const std::string& text : texts) read_setting(text, values.emplace_back());
            },
            "give VARIABLE the current value VALUE before " + std::string(before) +
                "; repeatable.\n"
                "VALUE as in run's scripts: 12, 4.5, True, \"text\", EMPTY, or typed: I2:12,\n"
                "UI1:12, R4:4.5, BOOL:True, BSTR:\"text\"")
        ->type_name("VARIABLE=VALUE")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(readable);
}

void give_values(hostsim::Host& host, const CurrentValues& values)
{
    // The first name the host fails to set throws; values set before it stay set.
    for (const auto& [name, value] : values)
        if (FAILED(host.set_value(to_utf16(name), value)))
            throw UsageError("--set: no variable is named " + quote(name));
}

}  // namespace ddhost
