// The flowmeter's own commands on the in-memory host, checked against their
// summaries: number, operation, data bytes each way (counted from the types
// of the variables the items name), and the response codes with the type and
// text each command gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commands/command_snapshot.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora_test;
using enum DDCommandOperation;
using enum DDResponseCodeType;

// One expected flowmeter command: its number and name, its operation, the data byte counts each
// way, and its response-code values in the order the built command must list them.
struct Summary {
    int number;
    const char16_t* name;
    DDCommandOperation operation;
    // Counted by wire_bytes over the request items: read_parameter_by_index has 4, which is 3 for
    // final_assembly_number plus 1 for the constant #103.
    int request_bytes;
    int reply_bytes;  // after response_code and device_status
    // Compared position by position, so order matters; each value's type and text come from
    // expected_type and expected_text, given the command number.
    std::vector<int> codes;
};

// The test walks these entries in this order and then checks its totals of reads, writes and
// commands against fixed numbers, so adding, removing or re-typing an entry also means changing
// those totals.
const Summary summaries[] = {
    {128, u"flow_read_static_data_material", READ, 0, 13, {0, 6}},
    {129, u"flow_write_static_data_material", WRITE, 13, 13, {0, 2, 5, 6, 7}},
    {132, u"read_flow_tube_calibration_number", READ, 0, 16, {0, 6}},
    {143, u"write_flow_tube_calibration_number", WRITE, 16, 16, {0, 3, 4, 5, 6, 7}},
    {130, u"read_static_data_special_units", READ, 0, 14, {0, 6}},
    {133, u"write_static_data_special_units", WRITE, 14, 14, {0, 2, 3, 4, 5, 6, 7}},
    {131, u"read_static_data_setup", READ, 0, 21, {0, 6}},
    {134, u"write_coil_drive_frequency", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {135, u"write_pulse_output_factor", WRITE, 5, 5, {0, 2, 3, 4, 5, 6, 7}},
    {136, u"write_pulse_width", WRITE, 2, 2, {0, 3, 4, 5, 6, 7}},
    {137, u"write_low_flow_cutoff", WRITE, 4, 4, {0, 3, 4, 5, 6, 7}},
    {138, u"write_line_size", WRITE, 2, 2, {0, 3, 4, 5, 6, 7, 8}},
    {139, u"write_signal_processing_control", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {140, u"write_signal_processing_samples", WRITE, 2, 2, {0, 3, 4, 5, 6, 7}},
    {141, u"write_signal_processing_percent", WRITE, 2, 2, {0, 3, 4, 5, 6, 7}},
    {142, u"write_signal_processing_limit", WRITE, 2, 2, {0, 3, 4, 5, 6, 7}},
    {145, u"fixed_frequency_mode_cmd", WRITE, 2, 2, {0, 3, 4, 5, 6, 7}},
    {146, u"totalizer_control", WRITE, 1, 1, {0, 2, 5, 6}},
    {147, u"transmitter_calibrate", COMMAND, 0, 0, {0, 6, 7, 10}},
    {168, u"transmitter_u_trim", WRITE, 6, 6, {0, 2, 3, 4, 5, 6, 7}},
    {152, u"read_operate_mode", READ, 0, 1, {0, 6}},
    {153, u"write_operate_mode", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {166, u"read_parameter_by_index", READ, 4, 8, {0, 6}},
    {169, u"read_empty_pipe_mode", READ, 0, 1, {0, 6}},
    {170, u"write_empty_pipe_mode", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {173, u"read_analog_standard_mode", READ, 0, 1, {0, 6}},
    {174, u"write_analog_standard_mode", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {176, u"read_reverse_flow", READ, 0, 1, {0, 6}},
    {177, u"write_reverse_flow", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {175, u"flow_read_ieee_alarm_and_saturation_levels", READ, 0, 16, {0, 6}},
    {181, u"read_diagnostic_handling", READ, 0, 2, {0, 6}},
    {182, u"write_diagnostic_handling", WRITE, 2, 2, {0, 2, 5, 6, 7}},
    {184, u"read_totalizer_units", READ, 0, 1, {0, 6}},
    {185, u"write_totalizer_units", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {186, u"read_process_density", READ, 0, 5, {0, 6}},
    {187, u"write_process_density", WRITE, 5, 5, {0, 2, 3, 4, 5, 6, 7}},
    {189, u"read_ep_trigger", READ, 0, 5, {0, 6}},
    {190, u"write_ep_trigger", WRITE, 5, 5, {0, 3, 4, 5, 6, 7}},
    {192, u"start_flowmeter_verif", WRITE, 2, 2, {0, 2, 5, 6, 16}},
    {193, u"read_verif_test_results", READ, 0, 8, {0, 6}},
    {194, u"read_analog_fb_test_values", READ, 0, 21, {0, 6}},
    {195, u"read_po_mode", READ, 0, 1, {0, 6}},
    {196, u"write_po_mode", WRITE, 1, 1, {0, 2, 5, 6, 7}},
    {197, u"read_loi_parameters", READ, 0, 4, {0, 6}},
    {198, u"write_loi_parameters", WRITE, 4, 4, {0, 2, 5, 6, 7}},
    {199, u"read_fingerprint_values", READ, 0, 12, {0, 6}},
    {201, u"recall_fingerprint_values", COMMAND, 0, 0, {0, 6, 7}},
    {203, u"refingerprint_flowtube", WRITE, 1, 1, {0, 2, 5, 6, 7, 16}},
    {204, u"read_verif_criteria", READ, 0, 3, {0, 6}},
    {205, u"write_verif_criteria", WRITE, 3, 3, {0, 3, 4, 5, 6, 7, 17}},
    {206, u"read_dig_io_1_options", READ, 0, 3, {0, 6}},
    {207, u"write_dig_io_1_options", WRITE, 3, 3, {0, 2, 6, 7, 17}},
    {208, u"read_dig_io_2_options", READ, 0, 3, {0, 6}},
    {209, u"write_dig_io_2_options", WRITE, 3, 3, {0, 2, 6, 7, 17}},
    {210, u"read_verification_test_data", READ, 0, 14, {0, 6}},
    {211, u"start_analog_fdback_test", WRITE, 0, 0, {0, 6, 16}},
    {212, u"read_verification_test_tube_data", READ, 0, 20, {0, 6}},
};

// The type a command gives a code: fixed for most values, with the exceptions of single commands.
DDResponseCodeType expected_type(int number, int code)
{
    // Codes 5, 6 and 7 depend on the command: 205 gives 5 the type DATA_ENTRY_ERROR while 129
    // gives it MISC_ERROR, only 166 makes 6 a DATA_ENTRY_ERROR, and only 136 makes 7 a MISC_ERROR.
    switch (code) {
        case 0:
            return SUCCESS;
        case 2:
        case 3:
        case 4:
            return DATA_ENTRY_ERROR;
        case 5:
            return number == 196 || number == 198 || number == 203 || number == 205 ? DATA_ENTRY_ERROR : MISC_ERROR;
        case 6:
            return number == 166 ? DATA_ENTRY_ERROR : MISC_ERROR;
        case 7:
            return number == 136 ? MISC_ERROR : MODE_ERROR;
        case 8:
            return DATA_ENTRY_WARNING;
        case 10:
        case 16:
        case 17:
            return MODE_ERROR;
    }
    return PROCESS_ERROR;  // no command has such a code
}

// The description a command carries for a code, whole, with its language parts joined by "|"; the
// texts for 10 and 17, and both texts for 6, are English only, and 6 reads "Index not used." only
// for command 166.
std::u16string expected_text(int number, int code)
{
    switch (code) {
        case 0:
            return u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";
        case 2:
            return u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
        case 3:
            return u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";
        case 4:
            return u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu";
        case 5:
            return u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
                   u"tuusinnsaremasenndesita";
        case 6:
            return number == 166 ? u"Index not used." : u"Transmitter Specific Error";
        case 7:
            return u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi "
                   u"mo-do";
        case 8:
            return u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert "
                   u"gesetzt|kt|"
                   u"tikai ataini seltutosimasu";
        case 10:
            return u"Invalid Configuration for Special Cal.";
        case 16:
            return u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu";
        case 17:
            return u"Feature Not Available";
    }
    return u"";
}

// wire_bytes builds every variable a data item names, so besides counting bytes it checks that
// each such variable builds on the host.
class FlowmeterCommands : public ComponentTest {
protected:
    // Bytes on the wire: one per constant, else as the variable's type gives it.
    int wire_bytes(const std::vector<std::string>& names)
    {
        int bytes = 0;
        for (const std::string& name : names) {
            // A constant counts one byte whatever its value, so "#250" and "#0" each add 1.
            if (name.starts_with("#")) {
                ++bytes;
                continue;
            }
            // The name is widened char by char, which serves the ASCII names used here; EXPECT_EQ
            // lets the count go on after a failed build and reports which name failed.
            const std::u16string variable(name.begin(), name.end());
            EXPECT_EQ(component.build(variable), S_OK) << name;
            const hostsim::Node snapshot = component.snapshot(variable);
            const std::string code = text(snapshot, {"Type", "TypeCode"});
            // A missing Size reads as 0, so such a variable adds nothing unless its TypeCode is
            // "0".
            const int size = std::stoi(
                text(snapshot, {"Type", "Size"}) == std::string(absent) ? "0" : text(snapshot, {"Type", "Size"}));
            // TypeCode "0" counts 4 bytes whatever the size; "8" counts three quarters of Size by
            // integer division, so Size 8 gives 6 and Size 10 gives 7; any other code counts Size
            // as it is.
            if (code == "0")
                bytes += 4;
            else if (code == "8")
                bytes += size * 3 / 4;
            else
                bytes += size;
        }
        return bytes;
    }
};

TEST_F(FlowmeterCommands, EachIsBuiltAsItsSummaryGivesIt)
{
    int reads = 0, writes = 0, commands = 0;
    for (const Summary& s : summaries) {
        // The char16_t name is narrowed element by element for SCOPED_TRACE, which tags every
        // failure below with the command's name.
        const std::string name(s.name, s.name + std::char_traits<char16_t>::length(s.name));
        SCOPED_TRACE(name);
        // ASSERT_EQ ends the whole test at the first command that does not build, leaving the
        // later summaries unchecked.
        ASSERT_EQ(component.build(s.name, DDItemKind::Command), S_OK);
        const hostsim::Node command = component.snapshot(s.name, DDItemKind::Command);
        EXPECT_EQ(text(command, {"Number"}), std::to_string(s.number));
        // The snapshot holds the operation as the enum's integer, written as decimal text.
        EXPECT_EQ(text(command, {"Operation"}), std::to_string(static_cast<int>(s.operation)));
        (s.operation == READ ? reads : s.operation == WRITE ? writes : commands)++;

        const hostsim::Node* transactions = member(command, "Transactions");
        ASSERT_TRUE(transactions);
        // Each of these commands has exactly one transaction, numbered 0.
        ASSERT_EQ(transactions->members.size(), 1u);
        const hostsim::Node& transaction = transactions->members[0].second;
        EXPECT_EQ(text(transaction, {"Number"}), "0");
        // Without a Request member, item_summaries would give "<no list>" rather than an empty
        // list, so its presence is asserted on its own first.
        ASSERT_TRUE(member(transaction, "Request")) << "the request list is set even when empty";
        const std::vector<std::string> request = item_summaries(member(transaction, "Request"));
        std::vector<std::string> reply = item_summaries(member(transaction, "Reply"));
        // The two status items lead every reply; they are erased so that the rest can be counted
        // against reply_bytes, which leaves them out.
        ASSERT_GE(reply.size(), 2u);
        EXPECT_EQ(reply[0], "response_code");
        EXPECT_EQ(reply[1], "device_status");
        reply.erase(reply.begin(), reply.begin() + 2);
        for (const std::string& item : reply) EXPECT_TRUE(item != "response_code" && item != "device_status");
        // Writes and commands must echo their whole request at the head of the reply; reads are
        // not checked for this.
        if (s.operation != READ) {
            ASSERT_GE(reply.size(), request.size());
            EXPECT_EQ(std::vector(reply.begin(), reply.begin() + request.size()), request)
                << "the reply repeats the request";
        }

        // Both counts are taken from the variables' types and sizes, not from the items, so a
        // change to a variable's type shows up here.
        EXPECT_EQ(wire_bytes(request), s.request_bytes);
        EXPECT_EQ(wire_bytes(reply), s.reply_bytes);

        const hostsim::Node* codes = member(command, "ResponseCodes");
        ASSERT_TRUE(codes);
        // The count must match before the loop indexes members by the summary's positions.
        ASSERT_EQ(codes->members.size(), s.codes.size());
        for (std::size_t i = 0; i < s.codes.size(); ++i) {
            const hostsim::Node& code = codes->members[i].second;
            const int value = s.codes[i];
            EXPECT_EQ(text(code, {"Value"}), std::to_string(value));
            EXPECT_EQ(text(code, {"Type"}), std::to_string(static_cast<int>(expected_type(s.number, value))))
                << "code " << value;
            EXPECT_EQ(text(code, {"Description"}), as_shown(expected_text(s.number, value))) << "code " << value;
            // Help reads as two quote characters, an empty quoted text.
            EXPECT_EQ(text(code, {"Help"}), "\"\"");
        }
    }
    // These totals check the table itself: every operation counted above has to add up to them.
    EXPECT_EQ(reads, 24);
    EXPECT_EQ(writes, 31);
    EXPECT_EQ(commands, 2);
}

// The commands whose data carry constant bytes, item by item in wire order; a
// constant carrying a reference or a mask would read "#250 +Mask".
TEST_F(FlowmeterCommands, ConstantBytesStandInTheirPlaceAsSixteenBitValues)
{
    // The eight items both material commands carry, with the constant 250 third; the write sends
    // and echoes them, while the read only replies with them.
    const std::vector<std::string> static_data = {"vtl_flow_flange_type",
                                                  "vtl_flow_flange_material",
                                                  "#250",
                                                  "vtl_flow_meter_installation",
                                                  "liner_material",
                                                  "electrode_type",
                                                  "electrode_material",
                                                  "flow_tube_tag"};
    struct Case {
        const char16_t* name;
        std::vector<std::string> request, reply_data;
    } cases[] = {
        {u"flow_read_static_data_material", {}, static_data},
        {u"flow_write_static_data_material", static_data, static_data},
        {u"read_parameter_by_index",
         {"final_assembly_number", "#103"},
         {"final_assembly_number", "#103", "dio_available", "#0", "#0", "#0"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(component.build(c.name, DDItemKind::Command), S_OK);
        const hostsim::Node command = component.snapshot(c.name, DDItemKind::Command);
        // member with a path reaches the first transaction directly; a null result fails the
        // ASSERT.
        const hostsim::Node* transaction = member(command, {"Transactions", "[0]"});
        ASSERT_TRUE(transaction);
        // For the read, the request is an empty list, giving an empty vector rather than "<no
        // list>".
        EXPECT_EQ(item_summaries(member(*transaction, "Request")), c.request);
        std::vector<std::string> reply = item_summaries(member(*transaction, "Reply"));
        // Skips response_code and device_status, the first two reply items, so only the data items
        // are compared.
        EXPECT_EQ(std::vector(reply.begin() + 2, reply.end()), c.reply_data);
    }
}

}  // namespace
