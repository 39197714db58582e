// The flowmeter's methods run with a scripted user and device: what each
// shows, what it sends and how it ends, on its main path, when the user
// declines, cancels or aborts, and when the device refuses or stays busy.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/component_fixture.h"

namespace {

using hostsim::Answer;
using hostsim::Reply;

// Builds a reply that carries only a response code; every other field keeps its default.
Reply rc(BYTE code)
{
    Reply r;
    r.response_code = code;
    return r;
}

// A reply to command 48: its response code and bytes 3 and 4 of the additional status.
Reply more_status(BYTE code, BYTE byte3 = 0, BYTE byte4 = 0)
{
    Reply r = rc(code);
    // Per the cases, bits in these bytes decide what the methods report. Byte 4 bit 6 (0x40) is an
    // auto zero failure, byte 4 bit 3 (0x08) a digital trim failure, and byte 3 bit 5 (0x20) a
    // universal auto trim failure. The values 0xBF, 0xF7 and 0xDF clear just those bits and pass.
    // Self test shows byte 4 bits 1 to 3, so 0x0E gives three texts and 0x10 none.
    r.more_status[3] = byte3;
    r.more_status[4] = byte4;
    return r;
}

// Builds a reply that never comes. In most cases the host then reports the command and aborts.
// statusMethod instead reads again, up to four reads in all, and says the status could not be
// read.
Reply silent()
{
    Reply r;
    r.no_answer = true;
    return r;
}

// Builds a reply that also brings a value for a variable, as command 193 does with the
// verification results.
Reply bringing(BYTE code, std::u16string variable, platform::Variant value)
{
    Reply r = rc(code);
    r.values.emplace_back(std::move(variable), std::move(value));
    return r;
}

// An empty Variant entered here gives a prompt with no value. The methods then send nothing:
// universal trim stores 0, and the pulse test goes back to its choice.
Answer enter(platform::Variant value)
{
    return Answer::enter(value);
}

// Returns n copies of item. It is used with operator+ to build long expected lists, such as one
// prompt, sixteen delays and a failure text.
template <class T>
std::vector<T> times(std::size_t n, const T& item)
{
    return std::vector<T>(n, item);
}

// Appends b to the copy a and returns that copy, so neither operand changes.
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Describes one scripted run of a method and everything expected of it.
struct MethodCase {
    const char* name;
    const char16_t* method;
    std::vector<std::pair<std::u16string, platform::Variant>> values;  // before the run
    std::vector<Answer> answers;
    // Replies for each command, used in order. The cases show the last reply answering every
    // further exchange, so a single busy reply keeps a method polling until it gives up.
    std::map<LONG, std::vector<Reply>> device;
    // "Service: text" for each prompt and display.
    std::vector<std::string> shown;
    std::vector<LONG> sends;  // commands exchanged, in order (48 for each status read)
    // Set when the host reports the run as aborted.
    bool aborted = false;
    std::vector<std::pair<std::u16string, platform::Variant>> afterwards;  // values after the run
};

// Lets gtest print a case as its name instead of as raw bytes.
void PrintTo(const MethodCase& c, std::ostream* os)
{
    *os << c.name;
}

// Turns each display into the service that showed it plus its text in UTF-8, for example
// "Acknowledge: Self test passed".
std::vector<std::string> shown_by(const hostsim::MethodRun& run)
{
    std::vector<std::string> out;
    for (const auto& s : run.shown) out.push_back(s.service + ": " + to_utf8(s.text));
    return out;
}

// ComponentTest supplies the component whose host runs the methods. Each entry of cases is one
// parameter.
class FlowmeterMethods : public pelmora_test::ComponentTest, public ::testing::WithParamInterface<MethodCase> {};

// Seeds values, scripts the answers and the device, runs the method, then compares displays,
// commands, abort and final values.
TEST_P(FlowmeterMethods, ShowSendAndEndAsScripted)
{
    const MethodCase& c = GetParam();
    hostsim::Host& host = component.host();
    // Values are set before the run, and a failed set stops the case before the method starts.
    for (const auto& [name, value] : c.values) ASSERT_EQ(host.set_value(name, value), S_OK) << to_utf8(name);
    hostsim::Script script;
    script.answers = c.answers;
    script.device = c.device;
    // Commands the case leaves to the device answer 0, described or not.
    for (const LONG command : c.sends)
        if (!script.device.contains(command)) script.device[command] = {rc(0)};
    const hostsim::MethodRun run = host.run_method(c.method, script);
    // An aborted method still ends with S_OK; the abort shows in run.aborted.
    ASSERT_EQ(run.status, S_OK);
    EXPECT_EQ(shown_by(run), c.shown);
    // Every exchange counts, each status read included, so a change in the number of polls fails
    // the case.
    std::vector<LONG> sends;
    for (const auto& e : run.exchanges) sends.push_back(e.command);
    EXPECT_EQ(sends, c.sends);
    // Cancelling a prompt, a refused start, an unanswered command and cancelling the pulse test
    // all abort. A refused status read does not.
    EXPECT_EQ(run.aborted, c.aborted);
    // Only the variables named in afterwards are checked. A resignature with entry 1 leaves
    // fingerprint_select at 1. A universal trim left without a flow rate leaves auto_trim_value at
    // 0.
    for (const auto& [name, value] : c.afterwards) {
        platform::Variant held = host.value(name);
        // VarCmp compares the two variants by value, and the held value is printed on a mismatch.
        EXPECT_EQ(VarCmp(&held, &value), VARCMP_EQ) << to_utf8(name) << " holds " << variant_to_text(held);
    }
    // The streamed message is evaluated only when the expectation fails. protocol_errors is then
    // non-empty, so front() has an element.
    EXPECT_TRUE(run.protocol_errors.empty()) << run.protocol_errors.front();
}

// The cases use coil_37hz as the frequency auto zero accepts. With coil_5hz, auto zero stops
// before sending anything.
const platform::Variant coil_37hz{BYTE{1}};
const platform::Variant coil_5hz{BYTE{0}};

// A Delay text is shown once per status read while the device answers code 8. Auto zero gives up
// after 16 reads and universal trim likewise, each with a "stuck" acknowledge.
const std::string auto_zero_delay = "Delay: Auto Zero in progress.";
// With the coil at 37 Hz and the device busy, digital trim gives up after 11 reads.
const std::string digital_trim_delay = "Delay: Digital Trim in progress.";
const std::string universal_trim_delay = "Delay: Universal trim in progress.";
// Self test gives up after 7 reads. It ends with a Delay rather than an Acknowledge and is not
// aborted.
const std::string self_test_delay = "Delay: Performing self test";
// Signature calculation gives up after 31 reads and still sends command 199 afterwards. The analog
// feedback test also allows 31 reads.
const std::string signature_delay = "Delay: Transmitter signature calculation in progress.";

// These scripts set no language, and the expected texts hold every variant of the dictionary
// string. Response code 7 shows this text on commands 43, 147, 201 and 203 alike.
const std::string write_protected =
    "DisplayResponseStatus: In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|"
    "kakikomikinnsi mo-do";
// Shown for response code 16, both on command 41 and on a status read.
const std::string access_restricted =
    "DisplayResponseStatus: Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu";
// Shown for code 6 in a reply to command 48. Code 6 on other commands shows
// transmitter_specific_error instead.
const std::string device_specific_error =
    "DisplayResponseStatus: Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
    "fwi-rudodebaisu era-";
// Shown for code 6 on commands 146, 193, 194 and 199. On command 145 in leave_fixed_pulse_output,
// code 6 shows no text.
const std::string transmitter_specific_error = "DisplayResponseStatus: Transmitter Specific Error";
// Shown for code 2, on commands 146 and 192.
const std::string invalid_selection =
    "DisplayResponseStatus: Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
// Shown for code 3 on command 145.
const std::string value_too_high =
    "DisplayResponseStatus: Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";

// Cases are grouped by method. When auto zero, digital trim, signature or meter verification has
// its start refused, it shows the response text, then "The previous error was seen..." and aborts.
// A refused self test start shows only its text, with no wait and no abort. A refused status read
// shows its text and ends with no pass message. Choice 1 on a Proceed? list sends nothing, and
// cancel aborts.
const std::vector<MethodCase> cases{
    // ---- auto zero ----
    {"AutoZeroPasses",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{43, {rc(0)}}, {48, {more_status(8), more_status(0, 0, 0xBF)}}},
     {"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz", auto_zero_delay, auto_zero_delay,
      "Acknowledge: Auto Zero passed"},
     {43, 48, 48}},
    {"AutoZeroStopsAt5Hz",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_5hz}},
     {Answer::confirm()},
     {},
     {"Acknowledge: The coil frequency is not 37 Hz. Set the coil frequency to 37 Hz and retry the auto zero. The "
      "method will abort."},
     {},
     true},
    {"AutoZeroStartRefused",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{43, {rc(7)}}},
     {"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz", write_protected,
      "Acknowledge: The previous error was seen while trying to initiate auto zero"},
     {43},
     true},
    {"AutoZeroStillBusy",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{48, {more_status(8, 0, 0x40)}}},
     std::vector<std::string>{"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz"} +
         times(16, auto_zero_delay) +
         std::vector<std::string>{"Acknowledge: Device failure. Device may be stuck in Auto Zero."},
     std::vector<LONG>{43} + times(16, LONG{48})},
    {"AutoZeroFails",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{48, {more_status(0, 0, 0x40)}}},
     {"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz", auto_zero_delay,
      "DisplayXmtrStatus: Automatic zero failure|fr|Echec zéro auto|de|Ausfall auto Meßanfang|kt|o-tozeroni "
      "siltupaisimasita",
      "Acknowledge: Device failure in Auto Zero."},
     {43, 48}},
    // The flowmeter methods leave a missing answer to the host, which aborts them: no pass is claimed.
    {"AutoZeroStatusReadUnansweredIsNoPass",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{48, {silent()}}},
     {"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz", auto_zero_delay,
      "Host: No answer from the device to command 48. Method aborted."},
     {43, 48},
     true},
    {"AutoZeroRefusedStatusReadIsNoPass",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{48, {more_status(6)}}},
     {"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz", auto_zero_delay,
      device_specific_error},
     {43, 48}},
    {"AutoZeroCancelled",
     u"auto_zero",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::cancel()},
     {},
     {"Acknowledge: Fill tube full with no flow and set coil frequency to 37 hz"},
     {},
     true},

    // ---- digital trim ----
    {"DigitalTrimPasses",
     u"electronics_trim",
     {{u"coil_drive_frequency", coil_5hz}},
     {Answer::confirm(), Answer::confirm()},
     {{147, {rc(0)}}, {48, {more_status(0, 0, 0xF7)}}},
     {"Acknowledge: Set flow rate to 30fps and coil frequency to 5Hz", digital_trim_delay,
      "Acknowledge: Digital Trim Passed."},
     {147, 48}},
    {"DigitalTrimAt37HzWaitsElevenCycles",
     u"electronics_trim",
     {{u"coil_drive_frequency", coil_37hz}},
     {Answer::confirm(), Answer::confirm()},
     {{48, {more_status(8)}}},
     std::vector<std::string>{"Acknowledge: Set flow rate to 30fps and coil frequency to 5Hz"} +
         times(11, digital_trim_delay) +
         std::vector<std::string>{"Acknowledge: Device failure. Device may be stuck in Digital Trim."},
     std::vector<LONG>{147} + times(11, LONG{48})},
    {"DigitalTrimFails",
     u"electronics_trim",
     {{u"coil_drive_frequency", coil_5hz}},
     {Answer::confirm(), Answer::confirm()},
     {{48, {more_status(0, 0, 0x08)}}},
     {"Acknowledge: Set flow rate to 30fps and coil frequency to 5Hz", digital_trim_delay,
      "DisplayXmtrStatus: Digital trim fail|fr|Echec ajustage|de|Dig.Abglei.fehler|kt|dezitarutorimuni "
      "siltupaisimasita",
      "Acknowledge: Device failed Digital trim. Device may be out of calibration."},
     {147, 48}},
    {"DigitalTrimRefusedStatusReadIsNoPass",
     u"electronics_trim",
     {},
     {Answer::confirm()},
     {{48, {more_status(16)}}},
     {"Acknowledge: Set flow rate to 30fps and coil frequency to 5Hz", digital_trim_delay, access_restricted},
     {147, 48}},
    {"DigitalTrimStartRefused",
     u"electronics_trim",
     {},
     {Answer::confirm(), Answer::confirm()},
     {{147, {rc(7)}}},
     {"Acknowledge: Set flow rate to 30fps and coil frequency to 5Hz", write_protected,
      "Acknowledge: The previous error was seen while trying to initiate a Digital Trim."},
     {147},
     true},

    // ---- universal trim ----
    {"UniversalTrimPasses",
     u"electronics_univ_trim",
     {{u"auto_trim_value", platform::Variant{7.0f}}},
     {Answer::confirm(), Answer::confirm(), enter(platform::Variant{12.5}), Answer::confirm()},
     {{168, {rc(0)}}, {48, {more_status(0, 0xDF)}}},
     {"Acknowledge: About to Enter Universal Auto Trim", "Acknowledge: Set Flow to Known Rate",
      "GetDevVarValue: Enter Flow Rate in ", universal_trim_delay, "Acknowledge: Universal Trim Passed"},
     {168, 48},
     false,
     {{u"auto_trim_value", platform::Variant{12.5}}}},
    {"UniversalTrimWithoutAFlowRateSendsNothing",
     u"electronics_univ_trim",
     {{u"auto_trim_value", platform::Variant{7.0f}}},
     {Answer::confirm(), Answer::confirm(), enter(platform::Variant{})},
     {},
     {"Acknowledge: About to Enter Universal Auto Trim", "Acknowledge: Set Flow to Known Rate",
      "GetDevVarValue: Enter Flow Rate in "},
     {},
     false,
     {{u"auto_trim_value", platform::Variant{0.0f}}}},
    {"UniversalTrimFails",
     u"electronics_univ_trim",
     {},
     {Answer::confirm(), Answer::confirm(), enter(platform::Variant{3.0}), Answer::confirm()},
     {{48, {more_status(0, 0x20)}}},
     {"Acknowledge: About to Enter Universal Auto Trim", "Acknowledge: Set Flow to Known Rate",
      "GetDevVarValue: Enter Flow Rate in ", universal_trim_delay, "DisplayXmtrStatus: Universal Auto Trim Failure",
      "Acknowledge: Device failed Auto Trim. Flow tube may be bad."},
     {168, 48}},
    {"UniversalTrimRefusedStatusReadIsNoPass",
     u"electronics_univ_trim",
     {},
     {Answer::confirm(), Answer::confirm(), enter(platform::Variant{3.0})},
     {{48, {more_status(6)}}},
     {"Acknowledge: About to Enter Universal Auto Trim", "Acknowledge: Set Flow to Known Rate",
      "GetDevVarValue: Enter Flow Rate in ", universal_trim_delay, device_specific_error},
     {168, 48}},
    {"UniversalTrimStillBusy",
     u"electronics_univ_trim",
     {},
     {Answer::confirm(), Answer::confirm(), enter(platform::Variant{3.0}), Answer::confirm()},
     {{48, {more_status(8, 0x20)}}},
     std::vector<std::string>{"Acknowledge: About to Enter Universal Auto Trim", "Acknowledge: Set Flow to Known Rate",
                              "GetDevVarValue: Enter Flow Rate in "} +
         times(16, universal_trim_delay) +
         std::vector<std::string>{"Acknowledge: Device failure. Device may be stuck in Auto Trim"},
     std::vector<LONG>{168} + times(16, LONG{48})},

    // ---- self test ----
    {"SelfTestPasses",
     u"flow_self_test",
     {},
     {Answer::confirm(), Answer::confirm()},
     {{41, {rc(0)}}, {48, {more_status(0)}}},
     {"Acknowledge: About to perform xmtr self test", self_test_delay, "Acknowledge: Self test passed"},
     {41, 48}},
    {"SelfTestShowsTheFailedTests",
     u"flow_self_test",
     {},
     {Answer::confirm()},
     {{48, {more_status(8), more_status(0, 0, 0x0E)}}},
     {"Acknowledge: About to perform xmtr self test", self_test_delay, self_test_delay,
      "DisplayXmtrStatus: Reserved, Byte 4, Bit 1 Error", "DisplayXmtrStatus: Reserved, Byte 4, Bit 2 Error",
      "DisplayXmtrStatus: Digital trim fail|fr|Echec ajustage|de|Dig.Abglei.fehler|kt|dezitarutorimuni "
      "siltupaisimasita"},
     {41, 48, 48}},
    {"SelfTestOtherBitsShowNothing",
     u"flow_self_test",
     {},
     {Answer::confirm()},
     {{48, {more_status(0, 0, 0x10)}}},
     {"Acknowledge: About to perform xmtr self test", self_test_delay},
     {41, 48}},
    {"SelfTestStillBusy",
     u"flow_self_test",
     {},
     {Answer::confirm()},
     {{48, {more_status(8, 0, 0x02)}}},
     std::vector<std::string>{"Acknowledge: About to perform xmtr self test"} + times(7, self_test_delay) +
         std::vector<std::string>{"Delay: Aborting method. Device maybe stuck in selftest."},
     std::vector<LONG>{41} + times(7, LONG{48})},
    {"SelfTestRefusedIsNotWaitedFor",
     u"flow_self_test",
     {},
     {Answer::confirm()},
     {{41, {rc(16)}}},
     {"Acknowledge: About to perform xmtr self test", access_restricted},
     {41}},
    {"SelfTestRefusedStatusReadIsNoPass",
     u"flow_self_test",
     {},
     {Answer::confirm()},
     {{48, {more_status(6)}}},
     {"Acknowledge: About to perform xmtr self test", self_test_delay, device_specific_error},
     {41, 48}},
    {"SelfTestCancelled",
     u"flow_self_test",
     {},
     {Answer::cancel()},
     {},
     {"Acknowledge: About to perform xmtr self test"},
     {},
     true},

    // ---- pulse output loop test ----
    {"PulseOutputEndAtOnce",
     u"fixed_frequency_mode",
     {{u"pulse_output_test", platform::Variant{LONG{40}}}},
     {Answer::confirm(), Answer::choose(1)},
     {},
     {"Acknowledge: About to enter fixed frequency mode test", "SelectFromList: Set Pulse Output value",
      "Delay: Ending pulse output test"},
     {145},
     false,
     {{u"pulse_output_test", platform::Variant{LONG{0}}}}},
    {"PulseOutputSetsAValue",
     u"fixed_frequency_mode",
     {},
     {Answer::confirm(), Answer::choose(0), enter(platform::Variant{LONG{100}}), Answer::confirm(), Answer::choose(1)},
     {},
     {"Acknowledge: About to enter fixed frequency mode test", "SelectFromList: Set Pulse Output value",
      "GetDevVarValue: Enter Pulse Output:", "Acknowledge: Pulse Output Now Set to 100",
      "SelectFromList: Set Pulse Output value", "Delay: Ending pulse output test"},
     {145, 145}},
    {"PulseOutputValueRefused",
     u"fixed_frequency_mode",
     {},
     {Answer::confirm(), Answer::choose(0), enter(platform::Variant{LONG{99999}}), Answer::confirm(),
      Answer::choose(1)},
     {{145, {rc(3), rc(0)}}},
     {"Acknowledge: About to enter fixed frequency mode test", "SelectFromList: Set Pulse Output value",
      "GetDevVarValue: Enter Pulse Output:", value_too_high,
      "Acknowledge: The previous error was seen while attempting to set the Pulse Frequency to a fixed value",
      "SelectFromList: Set Pulse Output value", "Delay: Ending pulse output test"},
     {145, 145}},
    {"PulseOutputWithoutAValueGoesBackToTheChoice",
     u"fixed_frequency_mode",
     {},
     {Answer::confirm(), Answer::choose(0), enter(platform::Variant{}), Answer::choose(1)},
     {},
     {"Acknowledge: About to enter fixed frequency mode test", "SelectFromList: Set Pulse Output value",
      "GetDevVarValue: Enter Pulse Output:", "SelectFromList: Set Pulse Output value",
      "Delay: Ending pulse output test"},
     {145}},
    {"PulseOutputAbortedLeavesTheFixedFrequency",
     u"fixed_frequency_mode",
     {{u"pulse_output_test", platform::Variant{LONG{40}}}},
     {Answer::confirm(), Answer::cancel()},
     {},
     {"Acknowledge: About to enter fixed frequency mode test", "SelectFromList: Set Pulse Output value",
      "Delay: Warning Device may have Pulse frequency at a fixed value"},
     {145},
     true,
     {{u"pulse_output_test", platform::Variant{LONG{0}}}}},
    // The abort method meets the same silence: the host names the command again but does not abort twice.
    {"PulseOutputUnanswered",
     u"fixed_frequency_mode",
     {},
     {Answer::confirm(), Answer::choose(0), enter(platform::Variant{LONG{100}})},
     {{145, {silent()}}},
     {"Acknowledge: About to enter fixed frequency mode test", "SelectFromList: Set Pulse Output value",
      "GetDevVarValue: Enter Pulse Output:", "Host: No answer from the device to command 145. Method aborted.",
      "Host: No answer from the device to command 145.",
      "Delay: Warning Device may have Pulse frequency at a fixed value"},
     {145, 145},
     true},
    {"LeavePulseOutputAlone",
     u"leave_fixed_pulse_output",
     {},
     {},
     {{145, {rc(6)}}},
     {"Delay: Warning Device may have Pulse frequency at a fixed value"},
     {145}},

    // ---- totalizer ----
    {"ResetTotalizer",
     u"ResetTotalizer",
     {},
     {Answer::choose(0)},
     {},
     {"SelectFromList: Reset Totalizer?"},
     {146},
     false,
     {{u"total_control", platform::Variant{LONG{4}}}}},
    {"ResetTotalizerDeclined",
     u"ResetTotalizer",
     {},
     {Answer::choose(1)},
     {},
     {"SelectFromList: Reset Totalizer?"},
     {}},
    {"ResetTotalizerRefused",
     u"ResetTotalizer",
     {},
     {Answer::choose(0)},
     {{146, {rc(2)}}},
     {"SelectFromList: Reset Totalizer?", invalid_selection},
     {146}},
    {"ResetTotalizerUnanswered",
     u"ResetTotalizer",
     {},
     {Answer::choose(0)},
     {{146, {silent()}}},
     {"SelectFromList: Reset Totalizer?", "Host: No answer from the device to command 146. Method aborted."},
     {146},
     true},
    {"ResetTotalizerCancelled",
     u"ResetTotalizer",
     {},
     {Answer::cancel()},
     {},
     {"SelectFromList: Reset Totalizer?"},
     {},
     true},
    {"StartTotalizer",
     u"StartTotalizer",
     {},
     {Answer::choose(0)},
     {},
     {"SelectFromList: Start Totalizer?"},
     {146},
     false,
     {{u"total_control", platform::Variant{LONG{1}}}}},
    {"StopTotalizer",
     u"StopTotalizer",
     {},
     {Answer::choose(0)},
     {{146, {rc(6)}}},
     {"SelectFromList: Stop Totalizer?", transmitter_specific_error},
     {146},
     false,
     {{u"total_control", platform::Variant{LONG{2}}}}},
    {"StopTotalizerDeclined", u"StopTotalizer", {}, {Answer::choose(1)}, {}, {"SelectFromList: Stop Totalizer?"}, {}},

    // ---- flowtube signature and recall ----
    {"ResignatureRuns",
     u"resignature_meter_method",
     {},
     {Answer::choose(0), enter(platform::Variant{LONG{1}})},
     {{203, {rc(0)}}, {48, {more_status(8), more_status(0)}}},
     {"SelectFromList: Calculating meter signature will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:", signature_delay, signature_delay},
     {203, 48, 48, 199},
     false,
     {{u"fingerprint_select", platform::Variant{LONG{1}}}}},
    {"ResignatureDeclined",
     u"resignature_meter_method",
     {},
     {Answer::choose(1)},
     {},
     {"SelectFromList: Calculating meter signature will take up to 5 minutes. Proceed?"},
     {}},
    {"ResignatureWithoutASelectionSendsNothing",
     u"resignature_meter_method",
     {},
     {Answer::choose(0), enter(platform::Variant{})},
     {},
     {"SelectFromList: Calculating meter signature will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:"},
     {}},
    {"ResignatureStillBusyReadsTheValuesAllTheSame",
     u"resignature_meter_method",
     {},
     {Answer::choose(0), Answer::confirm(), Answer::confirm()},
     {{48, {more_status(8)}}},
     std::vector<std::string>{"SelectFromList: Calculating meter signature will take up to 5 minutes. Proceed?",
                              "GetDevVarValue: Select verification test scope:"} +
         times(31, signature_delay) +
         std::vector<std::string>{"Acknowledge: Device failure. Device may be stuck calculating signature."},
     std::vector<LONG>{203} + times(31, LONG{48}) + std::vector<LONG>{199}},
    {"ResignatureStartRefused",
     u"resignature_meter_method",
     {},
     {Answer::choose(0), Answer::confirm(), Answer::confirm()},
     {{203, {rc(7)}}},
     {"SelectFromList: Calculating meter signature will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:", write_protected,
      "Acknowledge: The previous error was seen while trying to initiate a transmitter signature calculation."},
     {203},
     true},
    {"RecallLastValues",
     u"recall_last_values_method",
     {},
     {Answer::confirm()},
     {},
     {"Acknowledge: Last saved values have been recalled."},
     {201, 199}},
    {"RecallLastValuesRefusedGoesOn",
     u"recall_last_values_method",
     {},
     {Answer::confirm()},
     {{201, {rc(7)}}, {199, {rc(6)}}},
     {write_protected, transmitter_specific_error, "Acknowledge: Last saved values have been recalled."},
     {201, 199}},

    // ---- meter verification ----
    {"MeterVerificationShowsTheResult",
     u"run_Q506i_verif_method",
     {},
     {Answer::choose(0), enter(platform::Variant{LONG{0}}), enter(platform::Variant{LONG{1}}), Answer::confirm()},
     {{192, {rc(0)}}, {48, {more_status(0)}}, {193, {bringing(0, u"meter_verif_result", platform::Variant{BYTE{1}})}}},
     {"SelectFromList: Running flowmeter verification will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:", "GetDevVarValue: Select verification test condition:",
      "Delay: Transmitter verification in progress.", "Acknowledge: Q506i Verification result: Pass"},
     {192, 48, 193, 210, 212},
     false,
     {{u"meter_verif_test_scope", platform::Variant{LONG{0}}},
      {u"meter_verif_test_cond_in", platform::Variant{LONG{1}}}}},
    {"MeterVerificationDeclined",
     u"run_Q506i_verif_method",
     {},
     {Answer::choose(1)},
     {},
     {"SelectFromList: Running flowmeter verification will take up to 5 minutes. Proceed?"},
     {}},
    {"MeterVerificationWithoutAConditionSendsNothing",
     u"run_Q506i_verif_method",
     {},
     {Answer::choose(0), Answer::confirm(), enter(platform::Variant{})},
     {},
     {"SelectFromList: Running flowmeter verification will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:", "GetDevVarValue: Select verification test condition:"},
     {}},
    {"MeterVerificationUnreadResultIsNotShown",
     u"run_Q506i_verif_method",
     {{u"meter_verif_result", platform::Variant{BYTE{1}}}},
     {Answer::choose(0), Answer::confirm(), Answer::confirm()},
     {{193, {rc(6)}}},
     {"SelectFromList: Running flowmeter verification will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:", "GetDevVarValue: Select verification test condition:",
      "Delay: Transmitter verification in progress.", transmitter_specific_error},
     {192, 48, 193, 210, 212}},
    {"MeterVerificationStartRefused",
     u"run_Q506i_verif_method",
     {},
     {Answer::choose(0), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{192, {rc(2)}}},
     {"SelectFromList: Running flowmeter verification will take up to 5 minutes. Proceed?",
      "GetDevVarValue: Select verification test scope:", "GetDevVarValue: Select verification test condition:",
      invalid_selection,
      "Acknowledge: The previous error was seen while trying to initiate a transmitter verification test."},
     {192},
     true},

    // ---- analog output verification ----
    {"AnalogOutputVerificationShowsTheResult",
     u"ao_verify_method",
     {},
     {Answer::choose(0), Answer::confirm()},
     {{48, {more_status(8), more_status(6)}}, {193, {bringing(0, u"ao_fb_result", platform::Variant{BYTE{2}})}}},
     {"SelectFromList: Analog feedback test will take up to 5 minutes. Proceed?",
      "Delay: Analog feedback test in progress.", "Delay: Analog feedback test in progress.",
      "Acknowledge: 4-20 Verification result: Fail"},
     {211, 48, 48, 193, 194}},
    {"AnalogOutputVerificationUnreadResultIsNotShown",
     u"ao_verify_method",
     {{u"ao_fb_result", platform::Variant{BYTE{1}}}},
     {Answer::choose(0)},
     {{193, {rc(6)}}, {194, {rc(6)}}},
     {"SelectFromList: Analog feedback test will take up to 5 minutes. Proceed?",
      "Delay: Analog feedback test in progress.", transmitter_specific_error, transmitter_specific_error},
     {211, 48, 193, 194}},
    {"AnalogOutputVerificationStillBusy",
     u"ao_verify_method",
     {},
     {Answer::choose(0), Answer::confirm()},
     {{48, {more_status(8)}}},
     std::vector<std::string>{"SelectFromList: Analog feedback test will take up to 5 minutes. Proceed?"} +
         times(31, std::string("Delay: Analog feedback test in progress.")) +
         std::vector<std::string>{"Acknowledge: Device failure. Device may be stuck in analog feedback test."},
     std::vector<LONG>{211} + times(31, LONG{48})},
    {"AnalogOutputVerificationCancelled",
     u"ao_verify_method",
     {},
     {Answer::cancel()},
     {},
     {"SelectFromList: Analog feedback test will take up to 5 minutes. Proceed?"},
     {},
     true},

    // ---- status view ----
    {"StatusViewAllClear", u"statusMethod", {}, {Answer::confirm()}, {}, {"Acknowledge: Transmitter status OK"}, {48}},
    {"StatusViewShowsEachSetBit",
     u"statusMethod",
     {},
     {Answer::confirm()},
     {{48, {silent(), more_status(0, 0x81)}}},
     {"DisplayXmtrStatus: Reserved, Byte 3, Bit 0 Error", "DisplayXmtrStatus: Reserved, Byte 3, Bit 7 Error",
      "Acknowledge: Transmitter status complete"},
     {48, 48}},
    {"StatusViewUnreadableSaysSo",
     u"statusMethod",
     {},
     {Answer::confirm()},
     {{48, {silent()}}},
     {"Acknowledge: Transmitter status could not be read"},
     {48, 48, 48, 48}},
    {"StatusViewCancelled",
     u"statusMethod",
     {},
     {Answer::cancel()},
     {},
     {"Acknowledge: Transmitter status OK"},
     {48},
     true},
};

// Each case runs as its own test named by its name field. gtest needs these names to be unique and
// to use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripted, FlowmeterMethods, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The requests of the commands a method sends carry what it set or the user entered.
class FlowmeterRequests : public pelmora_test::ComponentTest {
protected:
    // "command: item=value, ..." for each exchange.
    std::vector<std::string> requests(std::u16string_view method, std::vector<Answer> answers)
    {
        hostsim::Script script;
        script.answers = std::move(answers);
        // Only the status read is scripted, with code 0 and clear status bytes, so any wait ends
        // on its first read.
        script.device[48] = {more_status(0)};
        const hostsim::MethodRun run = component.host().run_method(method, script);
        EXPECT_EQ(run.status, S_OK);
        std::vector<std::string> out;
        for (const auto& e : run.exchanges) {
            std::string line = std::to_string(e.command) + ":";
            // variant_to_text writes the variant type before the value. R8:12.5 shows the entered
            // 12.5 kept as a double, and UI1:16 shows flow_units held as a byte.
            for (const auto& [item, value] : e.request) line += " " + to_utf8(item) + "=" + variant_to_text(value);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(FlowmeterRequests, CarryWhatTheMethodSetOrTheUserEntered)
{
    hostsim::Host& host = component.host();
    // These values, set before the run, appear in the universal trim request beside the entered
    // flow rate.
    ASSERT_EQ(host.set_value(u"auto_trim_resistance", platform::Variant{BYTE{1}}), S_OK);
    ASSERT_EQ(host.set_value(u"flow_units", platform::Variant{BYTE{16}}), S_OK);
    EXPECT_EQ(
        requests(u"electronics_univ_trim",
                 {Answer::confirm(), Answer::confirm(), enter(platform::Variant{12.5}), Answer::confirm()}),
        (std::vector<std::string>{"168: auto_trim_resistance=UI1:1 flow_units=UI1:16 auto_trim_value=R8:12.5", "48:"}));
    // ResetTotalizer sends total_control 4. fixed_frequency_mode with choice 1 sends 0 to end the
    // pulse test.
    EXPECT_EQ(requests(u"ResetTotalizer", {Answer::choose(0)}), (std::vector<std::string>{"146: total_control=I4:4"}));
    EXPECT_EQ(requests(u"fixed_frequency_mode", {Answer::confirm(), Answer::choose(1)}),
              (std::vector<std::string>{"145: pulse_output_test=I4:0"}));
    // The entered scope 2 and condition 3 travel in command 192. The status read and commands 193,
    // 210 and 212 that follow carry no items.
    EXPECT_EQ(requests(u"run_Q506i_verif_method", {Answer::choose(0), enter(platform::Variant{LONG{2}}),
                                                   enter(platform::Variant{LONG{3}}), Answer::confirm()}),
              (std::vector<std::string>{"192: meter_verif_test_scope=I4:2 meter_verif_test_cond_in=I4:3",
                                        "48:", "193:", "210:", "212:"}));
}

// The flow-rate prompt names the unit the primary variable is in.
TEST_F(FlowmeterRequests, TheFlowRatePromptShowsTheFlowUnit)
{
    hostsim::Host& host = component.host();
    // flow_units 16 appears as gal/min in the prompt. When it is not set, the cases expect the
    // prompt to end right after "in ".
    ASSERT_EQ(host.set_value(u"flow_units", platform::Variant{BYTE{16}}), S_OK);
    hostsim::Script script;
    // The third answer cancels the entry, so the method ends after three displays.
    script.answers = {Answer::confirm(), Answer::confirm(), Answer::cancel()};
    const hostsim::MethodRun run = host.run_method(u"electronics_univ_trim", script);
    ASSERT_EQ(run.shown.size(), 3u);
    EXPECT_EQ(run.shown[2].text, u"Enter Flow Rate in gal/min");
}

}  // namespace
