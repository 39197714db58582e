// The standard methods run with a scripted user and device: what each shows,
// what it sends with which analog value, which abort methods take over, and
// how it ends, on its main path, when the user cancels or declines, when the
// device refuses, and when it leaves a command unanswered.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/object.h"
#include "tests/support/component_fixture.h"

namespace {

using hostsim::Answer;
using hostsim::Reply;

// Builds a reply that carries only a response code; the rest of Reply stays default-constructed,
// so no values come back with it. A queue such as {rc(0), rc(16), rc(0)} answers the first, second
// and third sends of one command in turn. As LeaveGivesUp expects five refusals from {rc(7)}, the
// last entry of a queue answers every later send.
Reply rc(BYTE code)
{
    Reply r;
    r.response_code = code;
    return r;
}

// The reply of a device that leaves a command unanswered, built once by an immediately invoked
// lambda so the tables can name it like rc(...). Listed alone, as in LeaveUnanswered, it leaves
// every send of that command unanswered; listed first, as in LeaveAnsweredAfterASilence, only the
// first send is lost.
const Reply silent = [] {
    Reply r;
    r.no_answer = true;
    return r;
}();

// A reply that brings one variable's value back with the answer, which the method then reads in
// place of the value it held; the replies to command 175 below append a second value to the same
// reply.
Reply bringing(std::u16string variable, platform::Variant value)
{
    Reply r;
    r.values.emplace_back(std::move(variable), std::move(value));
    return r;
}

// A value entry holding a double. The sends show what the method derived from it as single
// precision through %g, so enter(4.02) comes back as "45 4.02" and enter(4.0) as "45 4".
Answer enter(double value)
{
    return Answer::enter(platform::Variant{value});
}

// An entry confirmed with an empty Variant. The cases expect a method given it to send nothing for
// that prompt and to ask again, as LoopTestOtherNothingEntered and ScaledTrimScaleEntryLeftEmpty
// show.
const Answer nothing_entered = Answer::enter(platform::Variant{});

// Repeats the whole of items n times, in order: times(2, {a, b}) gives {a, b, a, b}, and n of zero
// gives an empty vector.
template <class T>
std::vector<T> times(std::size_t n, const std::vector<T>& items)
{
    std::vector<T> out;
    for (std::size_t i = 0; i < n; ++i) out.insert(out.end(), items.begin(), items.end());
    return out;
}

// Joins two vectors, left first. a is taken by value, so both operands stay untouched while the
// copy is extended and returned. It lets an expected record be built from shared pieces, such as
// scaled_trim_shown + leaving + burning.
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Lines = std::vector<std::string>;

// One scripted run and everything it must show and do. The tables below fill the fields by
// position, so the order here is the order of each table entry.
struct MethodCase {
    // Becomes the test's name through case_name, so gtest needs it to be unique within a table and
    // made of letters, digits and underscores.
    const char* name;
    // The method that run_method starts by name.
    const char16_t* method;
    // One answer per prompt, used in the order the prompts come. In the tables the count matches
    // the prompts on the expected path, including the acknowledge shown by an abort method, as the
    // tenth of scaled_trim_answers shows.
    std::vector<Answer> answers;
    // The device's replies, keyed by command number. In cases that give a command no entry, the
    // method goes on as if the device accepted it, as DacTrimMainPath's sends show.
    std::map<LONG, std::vector<Reply>> device;
    Lines shown;  // "Service: text" for each prompt and display
    // "command value": each exchange, with the analog value its request carries (commands 40, 45 and 46),
    // and " silent" where the device left it unanswered
    Lines sends;
    // Whether the host reported the run as aborted. A run can end aborted and still return S_OK,
    // as every trim and loop_test case expects.
    bool aborted = false;
    std::vector<std::u16string> contexts;  // the methods run, abort methods included, in order
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter, so a failing
// case is printed by its name alone rather than as raw bytes.
void PrintTo(const MethodCase& c, std::ostream* os)
{
    *os << c.name;
}

// ---- what the methods show ----

const std::string warn_loop = "Acknowledge: WARN-Loop should be removed from automatic control";
// Each expected display has the form "Service: text", the same form expect_run builds from
// run.shown, so one constant stands for a line wherever a method shows it.
const std::string loop_may_return = "Acknowledge: NOTE-Loop may be returned to automatic control";
const std::string returning = "Delay: Returning fld dev to original output";
const std::string making_permanent = "Delay: Making changes permanent";
const std::string aborting = "Delay: Aborting method due to last error";
const std::string connect_meter = "Acknowledge: Connect reference meter";
const std::string setting_4ma = "Acknowledge: Setting fld dev output to 4mA";
const std::string setting_20ma = "Acknowledge: Setting fld dev output to 20mA";
const std::string choose_level = "SelectFromList: Choose AO level";
const std::string enter_meter_dev = "GetDevVarValue: Enter meter value";
const std::string enter_meter_local = "GetLocalVarValue: Enter meter value";
// Labels in several languages are compared whole, separators included, because expect_run converts
// the text the host received with to_utf8 and compares it unchanged.
const std::string value_too_high =
    "DisplayResponseStatus: Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";
const std::string value_too_low =
    "DisplayResponseStatus: Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu";
const std::string write_protected =
    "DisplayResponseStatus: In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|"
    "kakikomikinnsi mo-do";
const std::string multidrop =
    "DisplayResponseStatus: In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu "
    "mo-doni naltuteimasu";
const std::string device_error =
    "DisplayResponseStatus: Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
    "fwi-rudodebaisu era-";

// Shown after the burn's status line when command 39 is refused or left unanswered; BurnAccepted
// expects it absent.
const std::string burn_error = "Acknowledge: The previous error was seen while trying to burn EEPROM";
// The notice for a command left unanswered, shown where its response status would be;
// no_answer(40) ends in "to command 40".
std::string no_answer(LONG command)
{
    return "Delay: No answer from the field device to command " + std::to_string(command);
}

// Shown once, after leave_fixed_current_mode's fifth failed attempt, in place of the loop notice.
const std::string still_fixed =
    "Acknowledge: The field device output is still fixed and could not be returned to normal. Do not return the "
    "loop to automatic control.";

// ma is the text the method shows, with two decimals, so fixed_at("4.00") matches an output set to
// 4 while the sends list the same value as "40 4".
std::string fixed_at(const std::string& ma)
{
    return "Acknowledge: Fld dev output is fixed at " + ma + " mA";
}
// The question after each meter entry in dac_trim; answering "No" with choose(1) makes the entry
// come again, as DacTrimRepeatsTheEntry expects.
std::string equal_to_meter(const std::string& ma)
{
    return "SelectFromList: Fld dev output " + ma + " mA equal to reference meter?";
}
// The ends as the method prints them: "4" and "20" by default, "20" and "4" after a falling scale
// is entered, and "0" and "0.001" for the narrow one.
std::string scaled_from(const std::string& low, const std::string& high)
{
    return "SelectFromList: Trim will be scaled from " + low + " to " + high;
}
// end is the scale end the output is set to, not the reading: on 0 to 100 the 4 mA step asks about
// "0" whatever was entered, and the 20 mA step asks about "100".
std::string scaled_output(const std::string& end)
{
    return "SelectFromList: Scaled output: " + end + " equal readout device?";
}
const std::string set_low = "GetLocalVarValue: Set scale- Lo output value";
const std::string set_high = "GetLocalVarValue: Set scale- Hi output value";
// Shown both for equal ends and for ends that are not finite numbers; after it both ends are asked
// for again before the range question comes back.
const std::string invalid_scale = "Acknowledge: high - low = 0 is invalid";

// What leave_fixed_current_mode and burn_eeprom do as the trims' abort methods, when the device accepts.
const Lines leaving = {returning, loop_may_return};
// burn_eeprom's single Delay when the device accepts command 39; the trims end with it, after
// leaving.
const Lines burning = {making_permanent};
// The same when the device never answers: the output is not handed back, and the burn is not taken as made.
const Lines leaving_unanswered = times(5, Lines{returning, no_answer(40)}) + Lines{still_fixed};
// The five sends of command 40 with value 0 behind leaving_unanswered, each without answer: one
// per attempt, matching each returning and no_answer(40) pair.
const Lines leaving_unanswered_sends = times(5, Lines{"40 0 silent"});
// The burn's lines when command 39 is lost: the no-answer Delay is followed by the same notice as
// after a refusal, so the burn is not reported as made.
const Lines burning_unanswered = {making_permanent, no_answer(39), burn_error};
// The abort methods a trim leaves behind once the output may be fixed, in the order they run:
// first the output is handed back, then the burn. Cases that end before the output is fixed expect
// return_to_normal instead.
const std::vector<std::u16string> trim_exit{u"leave_fixed_current_mode", u"burn_eeprom"};

// scaled_dac_trim at the default scale 4 to 20, both trims kept: its answers,
// what it shows before the loop is handed back, and what it sends before the burn.
const std::vector<Answer> scaled_trim_answers{
    Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), enter(4.02),
    Answer::choose(0), Answer::confirm(), enter(19.98),      Answer::choose(0), Answer::confirm()};
// Nine lines against ten answers in scaled_trim_answers: the tenth confirm answers the loop notice
// inside leaving, which the cases append.
const Lines scaled_trim_shown{warn_loop,    scaled_from("4", "20"), connect_meter,
                              setting_4ma,  enter_meter_local,      scaled_output("4"),
                              setting_20ma, enter_meter_local,      scaled_output("20")};
// At the default scale a reading goes out unchanged: 4.02 in command 45 and 19.98 in command 46.
// The closing "40 0" comes from leave_fixed_current_mode, and each case appends "39" or "39
// silent" for the burn.
const Lines scaled_trim_sends{"40 4", "45 4.02", "40 20", "46 19.98", "40 0"};

// Builds the expected contexts: the method first, then its abort methods in the order given.
// abort_methods is taken by value, so the insert at the front changes only the copy;
// runs(u"dac_trim") is just {u"dac_trim"}.
std::vector<std::u16string> runs(const char16_t* method, std::vector<std::u16string> abort_methods = {})
{
    abort_methods.insert(abort_methods.begin(), method);
    return abort_methods;
}

// The scaled trims check the conversion to mA through their sends. On the scale 0 to 100 a reading
// of 50 goes out as 12 and a reading of 0 as 4. On the falling scale 20 to 4, a reading of 20 goes
// out as 4 and a reading of 4 goes out as 20 in command 46.
const std::vector<MethodCase> cases{
    // ---- burn_eeprom ----
    {"BurnAccepted", u"burn_eeprom", {}, {}, {making_permanent}, {"39"}, false, runs(u"burn_eeprom")},
    {"BurnRefused",
     u"burn_eeprom",
     {Answer::confirm()},
     {{39, {rc(7)}}},
     {making_permanent, write_protected, burn_error},
     {"39"},
     false,
     runs(u"burn_eeprom")},

    // ---- the loop notices ----
    {"ReturnToNormal",
     u"return_to_normal",
     {Answer::confirm()},
     {},
     {loop_may_return},
     {},
     false,
     runs(u"return_to_normal")},
    {"WarningMessageCancelled",
     u"warning_message",
     {Answer::cancel()},
     {},
     {"Acknowledge: WARN-Remove loop from automatic control before sending. You may return loop to automatic "
      "control after sending."},
     {},
     true,
     runs(u"warning_message")},

    // ---- leave_fixed_current_mode ----
    {"LeaveAccepted",
     u"leave_fixed_current_mode",
     {Answer::confirm()},
     {},
     leaving,
     {"40 0"},
     false,
     runs(u"leave_fixed_current_mode")},
    {"LeaveRefusedOnce",
     u"leave_fixed_current_mode",
     {Answer::confirm()},
     {{40, {rc(11), rc(0)}}},
     {returning, multidrop, returning, loop_may_return},
     {"40 0", "40 0"},
     false,
     runs(u"leave_fixed_current_mode")},
    // The device refuses for good: five attempts, and the loop is not handed back; the user is told.
    {"LeaveGivesUp",
     u"leave_fixed_current_mode",
     {Answer::confirm()},
     {{40, {rc(7)}}},
     times(5, Lines{returning, write_protected}) + Lines{still_fixed},
     times(5, Lines{"40 0"}),
     false,
     runs(u"leave_fixed_current_mode")},

    // ---- loop_test ----
    {"LoopTestEndAtOnce",
     u"loop_test",
     {Answer::confirm(), Answer::choose(4), Answer::confirm()},
     {},
     {warn_loop, choose_level, loop_may_return},
     {},
     true,
     runs(u"loop_test", {u"return_to_normal"})},
    {"LoopTestFixesTwiceThenEnds",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::choose(1), Answer::confirm(), Answer::choose(4),
      Answer::confirm()},
     {},
     {warn_loop, choose_level, fixed_at("4.00"), choose_level, fixed_at("20.00"), choose_level, returning,
      loop_may_return},
     {"40 4", "40 20", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    {"LoopTestValueTooHighComesBack",
     u"loop_test",
     {Answer::confirm(), Answer::choose(1), Answer::choose(4), Answer::confirm()},
     {{40, {rc(3)}}},
     {warn_loop, choose_level, value_too_high, choose_level, loop_may_return},
     {"40 20"},
     true,
     runs(u"loop_test", {u"return_to_normal"})},
    {"LoopTestRefusedBeforeAnyValue",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm()},
     {{40, {rc(7)}}},
     {warn_loop, choose_level, write_protected, aborting, loop_may_return},
     {"40 4"},
     true,
     runs(u"loop_test", {u"return_to_normal"})},
    {"LoopTestRefusedAfterAValue",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::choose(1), Answer::confirm()},
     {{40, {rc(0), rc(6), rc(0)}}},
     {warn_loop, choose_level, fixed_at("4.00"), choose_level, device_error, aborting, returning, loop_may_return},
     {"40 4", "40 20", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    // The alarm levels come from command 175; alarm code 0 ("Hi") picks the high one.
    {"LoopTestSimulatesTheHighAlarm",
     u"loop_test",
     {Answer::confirm(), Answer::choose(2), Answer::confirm(), Answer::choose(4), Answer::confirm()},
     {{15, {bringing(u"flow_alarm_select", platform::Variant{BYTE{0}})}},
      {175, {[] {
           // Command 175's reply brings both levels. As floats, 21.75 and 3.5 are held exactly, so
           // the sends print "40 21.75" and "40 3.5".
           Reply r = bringing(u"high_alarm_level", platform::Variant{21.75f});
           r.values.emplace_back(u"low_alarm_level", platform::Variant{3.5f});
           return r;
       }()}}},
     {warn_loop, choose_level, fixed_at("21.75"), choose_level, returning, loop_may_return},
     {"15", "175", "40 21.75", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    {"LoopTestSimulatesTheLowAlarm",
     u"loop_test",
     {Answer::confirm(), Answer::choose(2), Answer::confirm(), Answer::choose(4), Answer::confirm()},
     {{15, {bringing(u"flow_alarm_select", platform::Variant{BYTE{1}})}},
      {175, {[] {
           // The same reply as in the high-alarm case; with flow_alarm_select 1 the method picks
           // the low level, which it shows as "3.50".
           Reply r = bringing(u"high_alarm_level", platform::Variant{21.75f});
           r.values.emplace_back(u"low_alarm_level", platform::Variant{3.5f});
           return r;
       }()}}},
     {warn_loop, choose_level, fixed_at("3.50"), choose_level, returning, loop_may_return},
     {"15", "175", "40 3.5", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    // An alarm level single precision cannot hold is not sent: the method leaves as after an error, through
    // the abort method registered at that moment.
    {"LoopTestAlarmLevelBeyondSinglePrecision",
     u"loop_test",
     {Answer::confirm(), Answer::choose(2), Answer::confirm()},
     {{175, {bringing(u"high_alarm_level", platform::Variant{1e39})}}},
     {warn_loop, choose_level, aborting, loop_may_return},
     {"15", "175"},
     true,
     runs(u"loop_test", {u"return_to_normal"})},
    {"LoopTestAlarmLevelNotANumberAfterAValue",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::choose(2), Answer::confirm()},
     {{175, {bringing(u"high_alarm_level", platform::Variant{std::numeric_limits<float>::quiet_NaN()})}}},
     {warn_loop, choose_level, fixed_at("4.00"), choose_level, aborting, returning, loop_may_return},
     {"40 4", "15", "175", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    {"LoopTestOtherValue",
     u"loop_test",
     {Answer::confirm(), Answer::choose(3), enter(12.5), Answer::confirm(), Answer::choose(4), Answer::confirm()},
     {},
     {warn_loop, choose_level, "GetDevVarValue: Output", fixed_at("12.50"), choose_level, returning, loop_may_return},
     {"40 12.5", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    // Nothing entered: the value as it stood does not go out; the choice comes again.
    {"LoopTestOtherNothingEntered",
     u"loop_test",
     {Answer::confirm(), Answer::choose(3), nothing_entered, Answer::choose(4), Answer::confirm()},
     {},
     {warn_loop, choose_level, "GetDevVarValue: Output", choose_level, loop_may_return},
     {},
     true,
     runs(u"loop_test", {u"return_to_normal"})},

    // ---- dac_trim ----
    {"DacTrimMainPath",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::choose(0), Answer::confirm(),
      enter(19.98), Answer::choose(0), Answer::confirm()},
     {},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, equal_to_meter("4.00"), setting_20ma,
           enter_meter_dev, equal_to_meter("20.00")} +
         leaving + burning,
     {"40 4", "45 4.02", "40 20", "46 19.98", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    // "No" repeats the entry; a reading refused as too low repeats it without the question.
    {"DacTrimRepeatsTheEntry",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.1), Answer::choose(1), enter(3.9), enter(4.02),
      Answer::choose(0), Answer::confirm(), enter(19.98), Answer::choose(0), Answer::confirm()},
     {{45, {rc(0), rc(4), rc(0)}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, equal_to_meter("4.00"), enter_meter_dev,
           value_too_low, enter_meter_dev, equal_to_meter("4.00"), setting_20ma, enter_meter_dev,
           equal_to_meter("20.00")} +
         leaving + burning,
     {"40 4", "45 4.1", "45 3.9", "45 4.02", "40 20", "46 19.98", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimRefusedAt4mA",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{40, {rc(7)}}},
     {warn_loop, connect_meter, setting_4ma, write_protected, aborting, loop_may_return},
     {"40 4"},
     true,
     runs(u"dac_trim", {u"return_to_normal"})},
    {"DacTrimRefusedAt20mA",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.0), Answer::choose(0), Answer::confirm(),
      Answer::confirm()},
     {{40, {rc(0), rc(16), rc(0)}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, equal_to_meter("4.00"), setting_20ma,
           "DisplayResponseStatus: Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu",
           aborting} +
         leaving + burning,
     {"40 4", "45 4", "40 20", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimTrimRefused",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.0), Answer::confirm()},
     {{45, {rc(9)}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev,
           "DisplayResponseStatus: Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf "
           "Festwert|kt|kotei dennryuumo-doni naltuteimasenn",
           aborting} +
         leaving + burning,
     {"40 4", "45 4", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimCancelledAtTheWarning", u"dac_trim", {Answer::cancel()}, {}, {warn_loop}, {}, true, runs(u"dac_trim")},

    // ---- scaled_dac_trim ----
    // The scale 4 to 20 sends readings unchanged.
    {"ScaledTrimKeepsTheDefaultScale",
     u"scaled_dac_trim",
     scaled_trim_answers,
     {},
     scaled_trim_shown + leaving + burning,
     scaled_trim_sends + Lines{"39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    {"ScaledTrimRisingScale",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(1), enter(0), enter(100), Answer::choose(0), Answer::confirm(),
      Answer::confirm(), enter(50), Answer::choose(1), enter(0), Answer::choose(0), Answer::confirm(), enter(100),
      Answer::choose(0), Answer::confirm()},
     {},
     Lines{warn_loop, scaled_from("4", "20"), set_low, set_high, scaled_from("0", "100"), connect_meter, setting_4ma,
           enter_meter_local, scaled_output("0"), enter_meter_local, scaled_output("0"), setting_20ma,
           enter_meter_local, scaled_output("100")} +
         leaving + burning,
     {"40 4", "45 12", "45 4", "40 20", "46 20", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    {"ScaledTrimFallingScale",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(1), enter(20), enter(4), Answer::choose(0), Answer::confirm(),
      Answer::confirm(), enter(20), Answer::choose(0), Answer::confirm(), enter(4), Answer::choose(0),
      Answer::confirm()},
     {},
     Lines{warn_loop, scaled_from("4", "20"), set_low, set_high, scaled_from("20", "4"), connect_meter, setting_4ma,
           enter_meter_local, scaled_output("20"), setting_20ma, enter_meter_local, scaled_output("4")} +
         leaving + burning,
     {"40 4", "45 4", "40 20", "46 20", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    // Equal ends are refused and both are asked again; the question shows the new scale.
    {"ScaledTrimRefusesEqualEnds",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(1), enter(5), enter(5), Answer::confirm(), enter(0), enter(10),
      Answer::cancel()},
     {},
     {warn_loop, scaled_from("4", "20"), set_low, set_high, invalid_scale, set_low, set_high, scaled_from("0", "10"),
      loop_may_return},
     {},
     true,
     runs(u"scaled_dac_trim", {u"return_to_normal"})},
    // Nothing entered for the scale: it stays as it was and the question comes again.
    {"ScaledTrimScaleEntryLeftEmpty",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(1), enter(0), nothing_entered, Answer::cancel()},
     {},
     {warn_loop, scaled_from("4", "20"), set_low, set_high, scaled_from("4", "20"), loop_may_return},
     {},
     true,
     runs(u"scaled_dac_trim", {u"return_to_normal"})},
    // A refused reading is entered again without the question; a reading left empty trims nothing.
    {"ScaledTrimRepeatsTheEntry",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), enter(30), nothing_entered,
      enter(4.02), Answer::choose(0), Answer::cancel()},
     {{45, {rc(3), rc(0)}}},
     Lines{warn_loop, scaled_from("4", "20"), connect_meter, setting_4ma, enter_meter_local, value_too_high,
           enter_meter_local, enter_meter_local, scaled_output("4"), setting_20ma} +
         leaving + burning,
     {"40 4", "45 30", "45 4.02", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    // A reading that a narrow scale converts beyond single precision is not sent: the method leaves as after
    // an error, and its abort methods end the trim.
    {"ScaledTrimConversionBeyondSinglePrecision",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(1), enter(0), enter(0.001), Answer::choose(0), Answer::confirm(),
      Answer::confirm(), enter(1e36), Answer::confirm()},
     {},
     Lines{warn_loop, scaled_from("4", "20"), set_low, set_high, scaled_from("0", "0.001"), connect_meter, setting_4ma,
           enter_meter_local, aborting} +
         leaving + burning,
     {"40 4", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    // A scale end that is no number, or an infinite one, is refused as equal ends are: no reading converts
    // with it, so the output is never fixed for it.
    {"ScaledTrimRefusesAScaleEndThatIsNoFiniteNumber",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(1), enter(std::numeric_limits<double>::quiet_NaN()), enter(20),
      Answer::confirm(), enter(0), Answer::enter(platform::Variant{std::numeric_limits<float>::infinity()}),
      Answer::confirm(), enter(0), enter(10), Answer::cancel()},
     {},
     {warn_loop, scaled_from("4", "20"), set_low, set_high, invalid_scale, set_low, set_high, invalid_scale, set_low,
      set_high, scaled_from("0", "10"), loop_may_return},
     {},
     true,
     runs(u"scaled_dac_trim", {u"return_to_normal"})},
    {"ScaledTrimRefusedAt4mA",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{40, {rc(7)}}},
     {warn_loop, scaled_from("4", "20"), connect_meter, setting_4ma, write_protected, aborting, loop_may_return},
     {"40 4"},
     true,
     runs(u"scaled_dac_trim", {u"return_to_normal"})},
};

// A command the device leaves unanswered is never taken as accepted: a notice names it where its response
// code would be shown, and the method goes on as after a refusal that ends it. A lost answer to command 40
// may still have fixed the output, so leave_fixed_current_mode takes over before the abort.
const std::vector<MethodCase> silent_device_cases{
    // ---- burn_eeprom ----
    {"BurnUnanswered",
     u"burn_eeprom",
     {Answer::confirm()},
     {{39, {silent}}},
     burning_unanswered,
     {"39 silent"},
     false,
     runs(u"burn_eeprom")},

    // ---- leave_fixed_current_mode: a lost answer counts as a refusal ----
    {"LeaveUnanswered",
     u"leave_fixed_current_mode",
     {Answer::confirm()},
     {{40, {silent}}},
     leaving_unanswered,
     leaving_unanswered_sends,
     false,
     runs(u"leave_fixed_current_mode")},
    {"LeaveAnsweredAfterASilence",
     u"leave_fixed_current_mode",
     {Answer::confirm()},
     {{40, {silent, rc(0)}}},
     {returning, no_answer(40), returning, loop_may_return},
     {"40 0 silent", "40 0"},
     false,
     runs(u"leave_fixed_current_mode")},

    // ---- loop_test ----
    {"LoopTestFixUnanswered",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm()},
     {{40, {silent}}},
     Lines{warn_loop, choose_level, no_answer(40), aborting} + leaving_unanswered,
     Lines{"40 4 silent"} + leaving_unanswered_sends,
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    {"LoopTestFixAnsweredAfterASilence",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm()},
     {{40, {silent, rc(0)}}},
     {warn_loop, choose_level, no_answer(40), aborting, returning, loop_may_return},
     {"40 4 silent", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},
    // The alarm level stays unknown: command 40 is not sent, and the output was not touched.
    {"LoopTestAlarmSelectionUnanswered",
     u"loop_test",
     {Answer::confirm(), Answer::choose(2), Answer::confirm()},
     {{15, {silent}}},
     {warn_loop, choose_level, no_answer(15), aborting, loop_may_return},
     {"15 silent"},
     true,
     runs(u"loop_test", {u"return_to_normal"})},
    {"LoopTestAlarmLevelsUnansweredAfterAValue",
     u"loop_test",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::choose(2), Answer::confirm()},
     {{175, {silent}}},
     {warn_loop, choose_level, fixed_at("4.00"), choose_level, no_answer(175), aborting, returning, loop_may_return},
     {"40 4", "15", "175 silent", "40 0"},
     true,
     runs(u"loop_test", {u"leave_fixed_current_mode"})},

    // ---- dac_trim ----
    // A device silent throughout: the trim ends without handing the loop back or taking the trims as kept.
    {"DacTrimDeviceSilent",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{40, {silent}}, {39, {silent}}},
     Lines{warn_loop, connect_meter, setting_4ma, no_answer(40), aborting} + leaving_unanswered + burning_unanswered,
     Lines{"40 4 silent"} + leaving_unanswered_sends + Lines{"39 silent"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimFixAnsweredAfterASilence",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{40, {silent, rc(0)}}},
     Lines{warn_loop, connect_meter, setting_4ma, no_answer(40), aborting} + leaving + burning,
     {"40 4 silent", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    // At 20 mA the trim exit is in place already and is not registered again.
    {"DacTrimFixAt20mAAnsweredAfterASilence",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::choose(0), Answer::confirm(),
      Answer::confirm()},
     {{40, {rc(0), silent, rc(0)}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, equal_to_meter("4.00"), setting_20ma, no_answer(40),
           aborting} +
         leaving + burning,
     {"40 4", "45 4.02", "40 20 silent", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimFixAt20mAUnanswered",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::choose(0), Answer::confirm(),
      Answer::confirm()},
     {{40, {rc(0), silent}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, equal_to_meter("4.00"), setting_20ma, no_answer(40),
           aborting} +
         leaving_unanswered + burning,
     Lines{"40 4", "45 4.02", "40 20 silent"} + leaving_unanswered_sends + Lines{"39"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimZeroTrimUnanswered",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::confirm()},
     {{45, {silent}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, no_answer(45), aborting} + leaving + burning,
     {"40 4", "45 4.02 silent", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},
    {"DacTrimGainTrimUnanswered",
     u"dac_trim",
     {Answer::confirm(), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::choose(0), Answer::confirm(),
      enter(19.98), Answer::confirm()},
     {{46, {silent}}},
     Lines{warn_loop, connect_meter, setting_4ma, enter_meter_dev, equal_to_meter("4.00"), setting_20ma,
           enter_meter_dev, no_answer(46), aborting} +
         leaving + burning,
     {"40 4", "45 4.02", "40 20", "46 19.98 silent", "40 0", "39"},
     true,
     runs(u"dac_trim", trim_exit)},

    // ---- scaled_dac_trim ----
    {"ScaledTrimFixUnanswered",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{40, {silent}}},
     Lines{warn_loop, scaled_from("4", "20"), connect_meter, setting_4ma, no_answer(40), aborting} +
         leaving_unanswered + burning,
     Lines{"40 4 silent"} + leaving_unanswered_sends + Lines{"39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    {"ScaledTrimFixAnsweredAfterASilence",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), Answer::confirm()},
     {{40, {silent, rc(0)}}},
     Lines{warn_loop, scaled_from("4", "20"), connect_meter, setting_4ma, no_answer(40), aborting} + leaving + burning,
     {"40 4 silent", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    {"ScaledTrimZeroTrimUnanswered",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::confirm()},
     {{45, {silent}}},
     Lines{warn_loop, scaled_from("4", "20"), connect_meter, setting_4ma, enter_meter_local, no_answer(45), aborting} +
         leaving + burning,
     {"40 4", "45 4.02 silent", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    {"ScaledTrimGainTrimUnanswered",
     u"scaled_dac_trim",
     {Answer::confirm(), Answer::choose(0), Answer::confirm(), Answer::confirm(), enter(4.02), Answer::choose(0),
      Answer::confirm(), enter(19.98), Answer::confirm()},
     {{46, {silent}}},
     Lines{warn_loop, scaled_from("4", "20"), connect_meter, setting_4ma, enter_meter_local, scaled_output("4"),
           setting_20ma, enter_meter_local, no_answer(46), aborting} +
         leaving + burning,
     {"40 4", "45 4.02", "40 20", "46 19.98 silent", "40 0", "39"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
    // The trim went through and the loop is handed back, but the burn is not taken as made.
    {"ScaledTrimBurnUnanswered",
     u"scaled_dac_trim",
     scaled_trim_answers + std::vector{Answer::confirm()},
     {{39, {silent}}},
     scaled_trim_shown + leaving + burning_unanswered,
     scaled_trim_sends + Lines{"39 silent"},
     true,
     runs(u"scaled_dac_trim", trim_exit)},
};

// Run as an abort method (InAbort True), no abort check ends a body: after an exit it goes on.
const std::vector<MethodCase> as_abort_method_cases{
    // An unanswered read of the alarm selection or levels sends no command 40 with a level never read: the
    // choice comes again.
    {"LoopTestChoosesAgainAfterAnUnansweredAlarmRead",
     u"loop_test",
     {Answer::confirm(), Answer::choose(2), Answer::choose(2), Answer::choose(2), Answer::confirm(), Answer::choose(4),
      Answer::confirm()},
     {{15, {silent, bringing(u"flow_alarm_select", platform::Variant{BYTE{0}})}},
      {175, {silent, bringing(u"high_alarm_level", platform::Variant{21.75f})}}},
     {warn_loop, choose_level, no_answer(15), aborting, choose_level, no_answer(175), aborting, choose_level,
      fixed_at("21.75"), choose_level, fixed_at("21.75")},
     {"15 silent", "15", "175 silent", "15", "175", "40 21.75", "40 21.75"},
     true,
     runs(u"loop_test")},
};

// The component's data model, whose bodies the host starts as an abort pass does: with InAbort True.
class AsAbortMethod : public platform::Object<IDDDataModel> {
public:
    // Holds the component's model; every member below forwards to it.
    explicit AsAbortMethod(ComPtr<IDDDataModel> model) : model_(std::move(model)) {}

    // The caller's last argument is never read: a local VARIANT_TRUE goes in its place, so every
    // body the host starts through this call, the method's own and its abort methods', runs with
    // InAbort True. The local outlives the forwarded call, which returns before this one does.
    HRESULT ExecuteMethodBody(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDItem** o, VARIANT_BOOL*) override
    {
        VARIANT_BOOL in_abort = VARIANT_TRUE;
        return model_->ExecuteMethodBody(k, cm, n, o, &in_abort);
    }

    // Everything else as the component does it.
    HRESULT GetCompilerAttrs(INameKeyedCollection** r) override { return model_->GetCompilerAttrs(r); }
// Defines one forwarding override per Init member, passing the same arguments to the wrapped
// model; the #undef after the list ends the macro.
#define PASS_INIT(member)                                                                    \
    HRESULT member(IDDComponentModel* cm, IDDReferenceList* c, IDDReferenceList* r) override \
    {                                                                                        \
        return model_->member(cm, c, r);                                                     \
    }
    // Each Init pass reaches the component unchanged, so the host registers the same items through
    // the wrapper as it would without it.
    PASS_INIT(InitVariables)
    PASS_INIT(InitCommands)
    PASS_INIT(InitCollections)
    PASS_INIT(InitMenus)
    PASS_INIT(InitEditDisplays)
    PASS_INIT(InitMethods)
    PASS_INIT(InitRelations)
    PASS_INIT(InitArrays)
#undef PASS_INIT
#define PASS_COMPUTE(member, Type, Result)                                                     \
    HRESULT member(IDDKernel* k, IDDComponentModel* cm, BSTR* n, Type** o, Result* r) override \
    {                                                                                          \
        return model_->member(k, cm, n, o, r);                                                 \
    }
    PASS_COMPUTE(ComputeArrayAttrs, IDDArray, IDDArray*)
    PASS_COMPUTE(ComputeCmdAttrs, IDDCommand, IDDCommand*)
    PASS_COMPUTE(ComputeCollectionAttrs, IDDCollection, IDDCollection*)
    PASS_COMPUTE(ComputeEditDisplayAttrs, IDDEditDisplay, IDDEditDisplay*)
    PASS_COMPUTE(ComputeMenuAttrs, IDDMenu, IDDMenu*)
    PASS_COMPUTE(ComputeMethodAttrs, IDDMethod, IDDMethod*)
    PASS_COMPUTE(ComputeRefreshSpecifier, IDDRefreshRelation, IDDRefreshRelation*)
    PASS_COMPUTE(ComputeUnitSpecifier, IDDUnitRelation, IDDUnitRelation*)
    PASS_COMPUTE(ComputeVarAttrs, IDDVariable, IDDVariable*)
    PASS_COMPUTE(ComputeWriteAsOneSpecifier, IDDWriteAsOneRelation, IDDWriteAsOneRelation*)
    PASS_COMPUTE(ComputeMethodValidity, IDDMethod, VARIANT_BOOL)
    PASS_COMPUTE(ComputeVarType, IDDVariable, IDDVariable*)
    PASS_COMPUTE(ComputeVarValidity, IDDVariable, VARIANT_BOOL)
#undef PASS_COMPUTE

private:
    // The wrapped model, held by the ComPtr for as long as the wrapper lives.
    ComPtr<IDDDataModel> model_;
};

// A host with the component registered, that runs each case of a table.
class MethodCases : public ::testing::TestWithParam<MethodCase> {
protected:
    // The default argument makes a fresh component model. StandardMethodsAsAbortMethods passes the
    // same kind of model wrapped instead, so both fixtures run the same bodies.
    explicit MethodCases(ComPtr<IDDDataModel> model = pelmora_test::make_data_model()) : component(std::move(model)) {}

    // A failed init ends the test here, before any method runs.
    void SetUp() override
    {
        ASSERT_EQ(component.init_all(), S_OK);
        // dynamic_variables picks its third and fourth elements by these codes at every build.
        ASSERT_EQ(component.host().set_value(u"tertiary_variable_code", platform::Variant{BYTE{3}}), S_OK);
        ASSERT_EQ(component.host().set_value(u"fourth_variable_code", platform::Variant{BYTE{5}}), S_OK);
    }

    // Runs the case's method with its user and device and compares what the run showed and did.
    void expect_run(const MethodCase& c);

    // gtest builds a new fixture object for every test, so each case gets its own host and model,
    // and no state carries over from one case to the next.
    pelmora_test::ComponentHost component;
};

// Uses the component's model as it is, so bodies run with whatever InAbort the host passes.
class StandardMethods : public MethodCases {};

class StandardMethodsAsAbortMethods : public MethodCases {
protected:
    // The host sees only the wrapper; every call except ExecuteMethodBody reaches the component
    // unchanged.
    StandardMethodsAsAbortMethods()
        : MethodCases(ComPtr<IDDDataModel>(platform::make_object<AsAbortMethod>(pelmora_test::make_data_model()).get()))
    {
    }
};

// "command" or "command value" for each exchange, " silent" added where no answer came.
Lines sends_of(const hostsim::MethodRun& run)
{
    // For each exchange in order, the line holds the command number, then every request value
    // named flow_analog_value, then " silent" if no answer came. Command 15 carries no such value
    // and prints as "15"; command 40 sent with 4 prints as "40 4".
    Lines out;
    for (const auto& e : run.exchanges) {
        std::string line = std::to_string(e.command);
        for (const auto& [name, value] : e.request) {
            if (name != u"flow_analog_value") continue;
            platform::Variant number;
            // The value is converted to single precision before it is printed, so a line shows
            // what fits in a float. %g with six significant digits then prints 4.02 as "4.02" and
            // 20 as "20"; a value that cannot convert fails this expectation.
            EXPECT_EQ(VariantChangeType(&number, &value, 0, VT_R4), S_OK);
            // A float printed with %g and a leading space needs far fewer than 32 characters; "
            // -3.40282e+38" is about the longest.
            char text[32];
            std::snprintf(text, sizeof text, " %g", double(number.fltVal));
            line += text;
        }
        if (!e.answered) line += " silent";
        out.push_back(line);
    }
    return out;
}

void MethodCases::expect_run(const MethodCase& c)
{
    // The script is built from the case alone, so no other user or device setting reaches the run.
    hostsim::Script script;
    script.answers = c.answers;
    script.device = c.device;
    const hostsim::MethodRun run = component.host().run_method(c.method, script);
    // The status stays S_OK for an aborted run too; aborts are checked through run.aborted below.
    // ASSERT stops here, so nothing else is compared after a failed run.
    ASSERT_EQ(run.status, S_OK);
    Lines shown;
    // The same "Service: text" form as the expected constants.
    for (const auto& s : run.shown) shown.push_back(s.service + ": " + to_utf8(s.text));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(sends_of(run), c.sends);
    EXPECT_EQ(run.aborted, c.aborted);
    EXPECT_EQ(run.contexts, c.contexts);
    // Every case must leave the host's message list empty.
    EXPECT_TRUE(component.host().messages().empty());
    // gtest streams the message only when the expectation fails, so front() is read only when the
    // list holds an error.
    EXPECT_TRUE(run.protocol_errors.empty()) << run.protocol_errors.front();
}

// Runs one case from cases or silent_device_cases against the component as it is.
TEST_P(StandardMethods, ShowSendAndEndAsScripted)
{
    expect_run(GetParam());
}

// The same check, with every body running with InAbort True.
TEST_P(StandardMethodsAsAbortMethods, ShowSendAndEndAsScripted)
{
    expect_run(GetParam());
}

// Names each instantiated test after its case.
auto case_name = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Scripted, StandardMethods, ::testing::ValuesIn(cases), case_name);
// Uses the same fixture as the instantiation above; the different prefix keeps the two tables
// apart.
INSTANTIATE_TEST_SUITE_P(SilentDevice, StandardMethods, ::testing::ValuesIn(silent_device_cases), case_name);
// Has the same prefix as the line above but a different fixture, so the full test names still
// differ.
INSTANTIATE_TEST_SUITE_P(SilentDevice, StandardMethodsAsAbortMethods, ::testing::ValuesIn(as_abort_method_cases),
                         case_name);

// The members a run calls on its context and its character arrays, in order
// ("DDMethodContext.Send"); the lookups' own calls are left out.
Lines services_called(hostsim::Host& host, const char16_t* method, const hostsim::Script& script)
{
    // The recorder is cleared and enabled only around the run, so its lines hold this run's calls
    // and nothing else.
    host.recorder().clear();
    host.recorder().enable();
    EXPECT_EQ(host.run_method(method, script).status, S_OK);
    host.recorder().disable();
    Lines out;
    for (const std::string& line : host.recorder().lines()) {
        // head is the text before the first space. The part from '#' up to the next '.' is cut, so
        // a head of the form Name#n.Member compares as Name.Member whichever object made the call.
        std::string head = line.substr(0, line.find(' '));
        if (const auto hash = head.find('#'); hash != std::string::npos) head.erase(hash, head.find('.') - hash);
        // Keeps only context members, char array members and the MethodContext call; every other
        // line, the lookups' included, is dropped.
        if (head.starts_with("DDMethodContext.") || head.starts_with("DDCharArray.") ||
            head == "ComponentModel.MethodContext")
            out.push_back(head);
    }
    return out;
}

// A plain fixture that supplies component, with no parameter.
class StandardMethodRuns : public pelmora_test::ComponentTest {};

TEST_F(StandardMethodRuns, CallTheServicesInTheirOrder)
{
    const std::string context = "DDMethodContext.";
    // Adds "DDMethodContext." to each name unless it already names a DDCharArray member, so one
    // list can mix both kinds.
    auto on_context = [&](std::initializer_list<const char*> members) {
        Lines out;
        for (const char* m : members) out.push_back(std::string(m).starts_with("DDCharArray.") ? m : context + m);
        return out;
    };
    // How burn_eeprom and leave_fixed_current_mode open: two SetSize calls, then the context.
    // return_to_normal makes only one SetSize call.
    const Lines start = {"DDCharArray.SetSize", "DDCharArray.SetSize", "ComponentModel.MethodContext"};
    // The four calls before each prompt: a dictionary string is fetched and stored in a char
    // array, the locals are set, and the text is read back.
    const Lines loaded_prompt =
        on_context({"GetDictionaryString", "DDCharArray.SetString", "SetLocals", "DDCharArray.GetString"});
    struct Case {
        const char16_t* method;
        Lines calls;
    };
    // burn_eeprom sets its five actions and an AssignInteger before its prompt and reads one byte
    // after its send; leave_fixed_current_mode reads two bytes after its send and then shows a
    // second prompt.
    const Case cases[] = {
        {u"return_to_normal", Lines{"DDCharArray.SetSize", "ComponentModel.MethodContext"} + loaded_prompt +
                                  on_context({"Acknowledge", "Aborted"})},
        {u"burn_eeprom", start +
                             on_context({"SetAllResponseCodesAction", "SetNoDeviceAction", "SetCommStatusAction",
                                         "SetDeviceStatusAction", "AssignInteger"}) +
                             loaded_prompt +
                             on_context({"Delay", "Aborted", "Send", "Aborted", "DDCharArray.GetByte"})},
        // The lookup and the write of 0 come once, before the status actions; no check follows them.
        {u"leave_fixed_current_mode",
         start +
             on_context({"AssignFloat", "SetAllResponseCodesAction", "SetNoDeviceAction", "SetCommStatusAction",
                         "SetDeviceStatusAction"}) +
             loaded_prompt +
             on_context({"Delay", "Aborted", "Send", "Aborted", "DDCharArray.GetByte", "DDCharArray.GetByte"}) +
             loaded_prompt + on_context({"Acknowledge", "Aborted"})},
    };
    // One confirm answers the single Acknowledge that return_to_normal and
    // leave_fixed_current_mode show; burn_eeprom shows only a Delay. The same script is passed to
    // all three runs.
    hostsim::Script script;
    script.answers = {Answer::confirm()};
    for (const Case& c : cases)
        EXPECT_EQ(services_called(component.host(), c.method, script), c.calls) << to_utf8(c.method);
}

TEST_F(StandardMethodRuns, AttributesAreTheLabelTheHelpAndForTheLoopTestItsClass)
{
    struct Case {
        const char16_t* method;
        const char* label;
        const char* help_begins;  // null: no help
    };
    // Each label is compared whole, language parts included; help is compared only by its start.
    const Case cases[] = {
        {u"burn_eeprom", "Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen",
         "Burn Electrically Erasable Read Only Memory- Operation"},
        {u"return_to_normal",
         "Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu",
         nullptr},
        {u"warning_message",
         "Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu", nullptr},
        {u"leave_fixed_current_mode",
         "Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo "
         "owarimasu",
         "Leaving Fixed Current Mode- Takes the Analog Output"},
        {u"loop_test", "AO Loop Test", "Loop test- Allows the User"},
        {u"dac_trim", "D/A Trim", "Digital to Analog Trim- Allows"},
        {u"scaled_dac_trim", "Scaled D/A Trim", "Digital to Analog Scaled Trim- Allows"},
    };
    // SCOPED_TRACE tags every failure below with the method's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.method));
        // Starts out as a failure, so the ASSERT below also catches a trace that never sets it.
        HRESULT status = E_FAIL;
        // One line for each member call made while the method's attributes are computed.
        const Lines trace = component.trace(c.method, DDItemKind::Method, &status);
        ASSERT_EQ(status, S_OK);
        Lines members;
        // Only the member name before the first space is kept.
        for (const std::string& line : trace) members.push_back(line.substr(0, line.find(' ')));
        // The snapshot's members map attribute names to their text; if a key repeats, the map
        // keeps the last text.
        const hostsim::Node node = component.snapshot(c.method, DDItemKind::Method);
        std::map<std::string, std::string> attributes;
        for (const auto& [key, value] : node.members) attributes[key] = value.text;
        // Strings come back quoted in the snapshot, so the quote marks are added here.
        EXPECT_EQ(attributes["Label"], "\"" + std::string(c.label) + "\"");
        // rfind starting at position 0 can only match at the start, so it returns zero exactly
        // when Help begins with the given text.
        if (c.help_begins)
            EXPECT_EQ(attributes["Help"].rfind("\"" + std::string(c.help_begins), 0), 0u) << attributes["Help"];
        else
            EXPECT_FALSE(attributes.contains("Help"));
        // Other methods read only Label, and Help where they have one: one member call or two, and
        // no class.
        if (std::u16string_view(c.method) != u"loop_test") {
            EXPECT_EQ(members.size(), c.help_begins ? 2u : 1u);
            continue;
        }
        // All eleven flags cleared, then 10 and 3 set, each through a fresh read of the class; then the texts.
        Lines expected;
        // The first read of the class, followed by all eleven flags, 0 through 10.
        expected.push_back("DDMethod.Class");
        for (int flag = 0; flag <= 10; ++flag)
            expected.push_back("DDMethodClassFlags.Flag(" + std::to_string(flag) + ")");
        // Each flag that is set comes after a fresh read of the class, so DDMethod.Class appears
        // three times in all.
        for (int flag : {10, 3}) {
            expected.push_back("DDMethod.Class");
            expected.push_back("DDMethodClassFlags.Flag(" + std::to_string(flag) + ")");
        }
        expected.push_back("DDMethod.Label");
        expected.push_back("DDMethod.Help");
        // Cuts the '#' part from each name, as services_called does.
        for (std::string& m : members) m.erase(m.find('#'), m.find('.') - m.find('#'));
        EXPECT_EQ(members, expected);
        // The class flags are the last member of the snapshot.
        const hostsim::Node& flags = node.members.back().second;
        std::string set;
        // Keys are taken in the node's order, each followed by a space, so the expected text lists
        // Flag(3) before Flag(10).
        for (const auto& [key, value] : flags.members)
            if (value.text == "True") set += key + " ";
        EXPECT_EQ(set, "Flag(3) Flag(10) ");
    }
}

}  // namespace
