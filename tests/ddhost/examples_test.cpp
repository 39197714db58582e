// The example scripts of tools/ddhost/examples, one per method: each
// runs its method's main path to its end. A script's first line is the
// command line that runs it; its --set options give variables their values first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/component_fixture.h"
#include "tools/ddhost/script.h"

namespace {

namespace fs = std::filesystem;

// Runs each example script in tools/ddhost/examples as one parameterized test. The folder path is
// three levels up from this source file. Each test reads its script, applies the --set values from
// the first line to the simulated host, parses the script, and runs the method through the host.
// It then checks the method's status, whether it aborted, any protocol errors, the last text shown
// and the last command exchanged. A separate test counts the .txt files so that every script in
// the folder has an instance here.
const fs::path examples = fs::path(__FILE__).parent_path().parent_path().parent_path() / "tools/ddhost/examples";

// The expected end state for one script; method names the script file, the method run and the test
// instance.
struct Example {
    const char* method;
    const char* last_shown;  // what the user sees last on the main path
    LONG last_command;       // the last command exchanged; 0: none
    bool aborted = false;    // the method ends by aborting itself, its abort methods taking over
};

// Lets gtest print a parameter by its method name.
void PrintTo(const Example& e, std::ostream* os)
{
    *os << e.method;
}

class Examples : public pelmora_test::ComponentTest, public ::testing::WithParamInterface<Example> {};

TEST_P(Examples, RunTheMainPathToItsEnd)
{
    const Example& e = GetParam();
    // Binary mode passes line endings to read_script exactly as stored.
    std::ifstream in(examples / (std::string(e.method) + ".txt"), std::ios::binary);
    ASSERT_TRUE(in) << e.method;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // "# ddhost run METHOD [--set NAME=VALUE]... --script FILE"
    std::istringstream first(text.substr(0, text.find('\n')));
    // For "# ddhost run METHOD ... --script FILE", words[0] is "#" and words[3] is the method, so
    // four words plus "--script FILE" give the minimum of six.
    std::vector<std::string> words{std::istream_iterator<std::string>(first), std::istream_iterator<std::string>()};
    ASSERT_GE(words.size(), 6u);
    EXPECT_EQ(words[1], "ddhost");
    EXPECT_EQ(words[3], e.method);
    EXPECT_EQ(words.back(), "tools/ddhost/examples/" + std::string(e.method) + ".txt");
    hostsim::Host& host = component.host();
    // Starts after the method; i + 1 < size keeps a value after each --set, and ++i consumes it,
    // so "--set x=3" sets variable x from "3".
    for (std::size_t i = 4; i + 1 < words.size(); ++i) {
        if (words[i] != "--set") continue;
        const std::string& setting = words[++i];
        const std::size_t equals = setting.find('=');
        platform::Variant value;
        // parse_value signals success with a false result, and only then is the variable set.
        ASSERT_FALSE(ddhost::script::detail::parse_value(setting.substr(equals + 1), value)) << setting;
        ASSERT_EQ(host.set_value(to_utf16(setting.substr(0, equals)), value), S_OK) << setting;
    }

    hostsim::Script script;
    // The whole text goes to read_script, first line included.
    const auto error = ddhost::script::read_script(text, script);
    ASSERT_FALSE(error) << error->line << ": " << error->message;
    const hostsim::MethodRun run = host.run_method(to_utf16(e.method), script);
    EXPECT_EQ(run.status, S_OK);
    EXPECT_EQ(run.aborted, e.aborted);
    // The streamed front() is evaluated only when protocol_errors is not empty.
    EXPECT_TRUE(run.protocol_errors.empty()) << run.protocol_errors.front();
    ASSERT_FALSE(run.shown.empty());
    EXPECT_EQ(to_utf8(run.shown.back().text), e.last_shown);
    // A zero last_command means the run must exchange no commands, so only the shown text is
    // checked.
    if (e.last_command == 0) {
        EXPECT_TRUE(run.exchanges.empty());
        return;
    }
    ASSERT_FALSE(run.exchanges.empty());
    EXPECT_EQ(run.exchanges.back().command, e.last_command);
}

// The name generator gives each test its method's name, so method names must be unique across both
// suites.
INSTANTIATE_TEST_SUITE_P(
    Flowmeter, Examples,
    ::testing::Values(
        Example{"auto_zero", "Auto Zero passed", 48}, Example{"electronics_trim", "Digital Trim Passed.", 48},
        Example{"electronics_univ_trim", "Universal Trim Passed", 48},
        Example{"flow_self_test", "Self test passed", 48},
        Example{"fixed_frequency_mode", "Ending pulse output test", 145},
        Example{"leave_fixed_pulse_output", "Warning Device may have Pulse frequency at a fixed value", 145},
        Example{"ResetTotalizer", "Reset Totalizer?", 146}, Example{"StartTotalizer", "Start Totalizer?", 146},
        Example{"StopTotalizer", "Stop Totalizer?", 146},
        Example{"resignature_meter_method", "Transmitter signature calculation in progress.", 199},
        Example{"recall_last_values_method", "Last saved values have been recalled.", 199},
        Example{"run_Q506i_verif_method", "Q506i Verification result: Pass", 212},
        Example{"ao_verify_method", "4-20 Verification result: Pass", 194},
        Example{"statusMethod", "Transmitter status complete", 48}),
    [](const auto& info) { return std::string(info.param.method); });

// The true fields mark methods expected to abort themselves, so run.aborted must be true.
INSTANTIATE_TEST_SUITE_P(
    Standard, Examples,
    ::testing::Values(Example{"burn_eeprom", "Making changes permanent", 39},
                      Example{"return_to_normal", "NOTE-Loop may be returned to automatic control", 0},
                      Example{"warning_message",
                              "WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. "
                              "ev. wieder einschalten.",
                              0},
                      Example{"leave_fixed_current_mode", "NOTE-Loop may be returned to automatic control", 40},
                      Example{"loop_test", "NOTE-Loop may be returned to automatic control", 40, true},
                      Example{"dac_trim", "Making changes permanent", 39, true},
                      Example{"scaled_dac_trim", "Making changes permanent", 39, true}),
    [](const auto& info) { return std::string(info.param.method); });

// Every script in the folder is one of the examples above.
TEST(ExampleFolder, HoldsOneScriptPerMethod)
{
    std::size_t scripts = 0;
    // Each .txt entry adds one; 21 is the 14 Flowmeter plus 7 Standard instances.
    for (const auto& entry : fs::directory_iterator(examples)) scripts += entry.path().extension() == ".txt";
    EXPECT_EQ(scripts, 21u);
}

}  // namespace
