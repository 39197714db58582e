// The flowmeter methods' attributes: the label, then the help where the
// method has one, and nothing else; a failed call ends the build with its status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/component_fixture.h"

namespace {

// Checks, for each flowmeter method in the parameter list, that building it calls Label and then
// Help only where the parameter says so, and that the snapshot's Label member holds the expected
// text in quotes. It also checks that failing any one of those calls makes the build return that
// exact failure. Attributes carries the method name, its expected label and whether Help is
// expected. PrintTo and the name generator turn the method name into readable test names, and the
// fixture supplies the component to trace, snapshot and build.
struct Attributes {
    const char16_t* method;
    const char* label;
    bool help;
};

// Lets failure messages name the parameter by its method name, in UTF-8.
void PrintTo(const Attributes& a, std::ostream* os)
{
    *os << to_utf8(a.method);
}

class MethodAttributes : public pelmora_test::ComponentTest, public ::testing::WithParamInterface<Attributes> {};

TEST_P(MethodAttributes, LabelThenHelpAndNothingElse)
{
    const Attributes& a = GetParam();
    // Starts as a failure, so the assertion below passes only if trace writes S_OK back.
    HRESULT status = E_FAIL;
    std::vector<std::string> calls;
    for (const std::string& line : component.trace(a.method, DDItemKind::Method, &status))
        calls.push_back(line.substr(line.find('.') + 1, line.find(' ') - line.find('.') - 1));
    ASSERT_EQ(status, S_OK);
    const std::vector<std::string> expected =
        a.help ? std::vector<std::string>{"Label", "Help"} : std::vector<std::string>{"Label"};
    EXPECT_EQ(calls, expected);
    const hostsim::Node node = component.snapshot(a.method, DDItemKind::Method);
    for (const auto& [member, value] : node.members) {
        if (member == "Label") {
            EXPECT_EQ(value.text, "\"" + std::string(a.label) + "\"");
        }
    }

    // Fails each counted call in turn, one per build; the build must hand back exactly the planted
    // status.
    for (long k = 1; k <= long(calls.size()); ++k) {
        constexpr HRESULT planted = static_cast<HRESULT>(0x8004F41Au);
        component.host().faults().fail_call(k, planted);
        EXPECT_EQ(component.build(a.method, DDItemKind::Method), planted) << "call " << k;
    }
    // Removes the planted fault so it cannot reach later tests.
    component.host().faults().clear();
}

INSTANTIATE_TEST_SUITE_P(
    Flowmeter, MethodAttributes,
    ::testing::Values(
        Attributes{u"auto_zero", "Auto Zero", true},
        Attributes{u"fixed_frequency_mode", "Pulse Output Loop Test", true},
        Attributes{u"leave_fixed_pulse_output",
                   "Leaving FO1 Fixed puls freq mode|fr|Qt mde stie frq1 cst|de|Festfrequenz FO1 beenden|kt|.b.FO1 "
                   ".e.kotei parusumo-dowo owarimasu",
                   false},
        Attributes{u"ResetTotalizer", "Reset Totalizer", true}, Attributes{u"StartTotalizer", "Start Totalizer", true},
        Attributes{u"StopTotalizer", "Stop Totalizer", true}, Attributes{u"electronics_trim", "Digital Trim", true},
        Attributes{u"electronics_univ_trim", "Universal Trim", true},
        Attributes{u"flow_self_test", "Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto", true},
        Attributes{u"resignature_meter_method", "Re-Signature Meter", true},
        Attributes{u"recall_last_values_method", "Recall Last Saved Values", true},
        Attributes{u"run_Q506i_verif_method", "Run Q506i Verification", true},
        Attributes{u"ao_verify_method", "4-20mA Verification", true}, Attributes{u"statusMethod", "View Status", true}),
    [](const auto& info) { return to_utf8(info.param.method); });

}  // namespace
