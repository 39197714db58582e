// The 34 standard commands built by the real component on the in-memory
// host: number, operation, request and reply in wire order, response codes
// with their types and whole texts, and where each looked-up item leads or
// which message it writes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commands/command_snapshot.h"
#include "tests/support/component_fixture.h"

namespace {

using namespace pelmora_test;
using enum DDCommandOperation;
using enum DDResponseCodeType;
using Messages = std::vector<std::u16string>;

// The response-code texts, whole, keyed by their English part.
const char16_t* const whole_texts[] = {
    u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn",
    u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu",
    u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu",
    u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu",
    u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
    u"tuusinnsaremasenndesita",
    u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-",
    u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do",
    u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita",
    u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai "
    u"ataini seltutosimasu",
    u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu",
    u"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga "
    u"takasugimasu",
    u"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga "
    u"takasugimasu",
    u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni "
    u"naltuteimasenn",
    u"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga "
    u"hikusugimasu",
    u"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga hikusugimasu",
    u"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga "
    u"takasugimasu",
    u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu",
    u"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga "
    u"hikusugimasu",
    u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang "
    u"und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu",
    u"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai",
    u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu",
};

// Linear search for the entry whose text before the first "|" equals key, so "Update fail" gives
// that entry with all its language parts. A key with no match adds a non-fatal failure and returns
// an empty text, so the test goes on and the comparison of the codes then fails as well.
std::u16string whole_text(std::u16string_view key)
{
    for (std::u16string_view text : whole_texts)
        if (text.substr(0, text.find(u'|')) == key) return std::u16string(text);
    ADD_FAILURE() << "no text for " << as_shown(key);
    return {};
}

// One expected response code of one command. The same value has different types and texts across
// commands: 9 is "Lower range value too high" for 35, "Applied process too high" for 43 and "Not
// in fixed current mode" for 45. For this reason each command lists its own codes.
struct CodeCase {
    int value;
    DDResponseCodeType type;
    // Only the English part; whole_text expands it to the full text the snapshot holds.
    std::u16string_view key;
};

// Items as the command tables write them: a variable's name, "#254" for a
// constant, " &F8" for a mask, INFO and INDEX; a looked-up item as its path
// (PV.MEMBER, ..., TVAR1.MEMBER for the variable that
// transmitter_variable_code_1 selects) and " @" with its source position.
struct CommandCase {
    // The command's name, used both to build it and to tag failures; command() looks entries up by
    // it.
    const char* name;
    int number;
    DDCommandOperation operation;
    // Unlike the flowmeter tables, the reply here starts with response_code and device_status, and
    // both lists run in wire order.
    std::vector<std::string> request;
    std::vector<std::string> reply;
    // In the order the built command lists them; each becomes one code_summary line.
    std::vector<CodeCase> codes;
};

// Every command here has a single transaction, numbered 0. Its path items are resolved through
// Heads, so one table serves hosts whose variable codes differ.
const CommandCase standard_commands[] = {
    {"read_unique_identifier",
     0,
     READ,
     {},
     {"response_code", "device_status", "#254", "manufacturer_id", "device_type", "request_preambles",
      "universal_revision", "transmitter_revision", "software_revision", "hardware_revision &F8",
      "physical_signaling_code &7", "device_flags", "device_id"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_pv",
     1,
     READ,
     {},
     {"response_code", "device_status", "PV.DIGITAL_UNITS @ 668, 94", "PV.DIGITAL_VALUE @ 668,132"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {8, MISC_WARNING, u"Update fail"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_pv_current_and_percent_range",
     2,
     READ,
     {},
     {"response_code", "device_status", "PV.ANALOG_VALUE @ 694, 94", "PV.PERCENT_RANGE @ 694,131"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {8, MISC_WARNING, u"Update fail"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_dynamic_variables_and_pv_current",
     3,
     READ,
     {},
     {"response_code", "device_status", "PV.ANALOG_VALUE @ 721, 64", "PV.DIGITAL_UNITS @ 722, 64",
      "PV.DIGITAL_VALUE @ 722,102", "SV.DIGITAL_UNITS @ 723, 64", "SV.DIGITAL_VALUE @ 723,102",
      "TV.DIGITAL_UNITS @ 724, 64", "TV.DIGITAL_VALUE @ 724,102", "QV.DIGITAL_UNITS @ 725, 65",
      "QV.DIGITAL_VALUE @ 725,104"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {8, MISC_WARNING, u"Update fail"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_polling_address",
     6,
     WRITE,
     {"polling_address"},
     {"response_code", "device_status", "polling_address"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_unique_identifier_with_tag",
     11,
     COMMAND,
     {"tag"},
     {"response_code", "device_status", "#254", "manufacturer_id", "device_type", "request_preambles",
      "universal_revision", "transmitter_revision", "software_revision", "hardware_revision &F8",
      "physical_signaling_code &7", "device_flags", "device_id"},
     {{0, SUCCESS, u"No specific error"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_message",
     12,
     READ,
     {},
     {"response_code", "device_status", "message"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_tag_descriptor_date",
     13,
     READ,
     {},
     {"response_code", "device_status", "tag", "descriptor", "date"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_pv_sensor_info",
     14,
     READ,
     {},
     {"response_code", "device_status", "PV.SENSOR_SERIAL_NUMBER @ 929, 64", "PV.SENSOR_UNITS @ 929,109",
      "PV.UPPER_SENSOR_LIMIT @ 930, 64", "PV.LOWER_SENSOR_LIMIT @ 930,107", "PV.MINIMUM_SPAN @ 931, 64"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_pv_output_info",
     15,
     READ,
     {},
     {"response_code", "device_status", "PV.ALARM_CODE @ 998, 64", "PV.TRANSFER_FUNCTION @ 998, 99",
      "PV.RANGE_UNITS @ 999, 64", "PV.UPPER_RANGE_VALUE @ 999,100", "PV.LOWER_RANGE_VALUE @ 999,142",
      "PV.DAMPING_VALUE @1000, 64", "write_protect", "private_label_distributor"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_final_assembly_number",
     16,
     READ,
     {},
     {"response_code", "device_status", "final_assembly_number"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_message",
     17,
     WRITE,
     {"message"},
     {"response_code", "device_status", "message"},
     {{0, SUCCESS, u"No specific error"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_tag_descriptor_date",
     18,
     WRITE,
     {"tag", "descriptor", "date"},
     {"response_code", "device_status", "tag", "descriptor", "date"},
     {{0, SUCCESS, u"No specific error"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_final_assembly_number",
     19,
     WRITE,
     {"final_assembly_number"},
     {"response_code", "device_status", "final_assembly_number"},
     {{0, SUCCESS, u"No specific error"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_transmitter_variables",
     33,
     READ,
     {"transmitter_variable_code_1 INFO INDEX", "transmitter_variable_code_2 INFO INDEX",
      "transmitter_variable_code_3 INFO INDEX", "transmitter_variable_code_4 INFO INDEX"},
     {"response_code", "device_status", "transmitter_variable_code_1", "TVAR1.DIGITAL_UNITS @  95, 76",
      "TVAR1.DIGITAL_VALUE @  96, 76", "transmitter_variable_code_2", "TVAR2.DIGITAL_UNITS @  98, 76",
      "TVAR2.DIGITAL_VALUE @  99, 76", "transmitter_variable_code_3", "TVAR3.DIGITAL_UNITS @ 101, 76",
      "TVAR3.DIGITAL_VALUE @ 102, 76", "transmitter_variable_code_4", "TVAR4.DIGITAL_UNITS @ 104, 76",
      "TVAR4.DIGITAL_VALUE @ 105, 76"},
     {{0, SUCCESS, u"No specific error"},
      {2, MISC_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {8, MISC_WARNING, u"Update fail"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_pv_damping_value",
     34,
     WRITE,
     {"PV.DAMPING_VALUE @ 130, 48"},
     {"response_code", "device_status", "PV.DAMPING_VALUE @ 135, 78"},
     {{0, SUCCESS, u"No specific error"},
      {3, DATA_ENTRY_ERROR, u"Value was too high"},
      {4, DATA_ENTRY_ERROR, u"Value was too low"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {8, DATA_ENTRY_WARNING, u"Set to nearest possible value"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_pv_range_values",
     35,
     WRITE,
     {"PV.RANGE_UNITS INFO @ 162, 48", "PV.UPPER_RANGE_VALUE @ 162, 90", "PV.LOWER_RANGE_VALUE @ 162,132"},
     {"response_code", "device_status", "PV.RANGE_UNITS INFO @ 168, 48", "PV.UPPER_RANGE_VALUE @ 168, 90",
      "PV.LOWER_RANGE_VALUE @ 168,132"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {9, DATA_ENTRY_ERROR, u"Lower range value too high"},
      {10, DATA_ENTRY_ERROR, u"Lower range value too low"},
      {11, DATA_ENTRY_ERROR, u"Upper range value too high"},
      {12, DATA_ENTRY_ERROR, u"Upper range value too low"},
      {13, DATA_ENTRY_ERROR, u"Lower range value and upper range value out of limits"},
      {14, DATA_ENTRY_WARNING, u"Span too small"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"reset_configuration_change_flag",
     38,
     COMMAND,
     {},
     {"response_code", "device_status"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"eeprom_control",
     39,
     COMMAND,
     {"eeprom_select"},
     {"response_code", "device_status", "eeprom_select"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"enter_exit_fixed_pv_current_mode",
     40,
     COMMAND,
     {"PV.ANALOG_VALUE @ 331, 48"},
     {"response_code", "device_status", "PV.ANALOG_VALUE @ 335, 78"},
     {{0, SUCCESS, u"No specific error"},
      {3, DATA_ENTRY_ERROR, u"Value was too high"},
      {4, DATA_ENTRY_ERROR, u"Value was too low"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {11, MODE_ERROR, u"In multidrop mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"perform_transmitter_self_test",
     41,
     COMMAND,
     {},
     {"response_code", "device_status"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"perform_master_reset",
     42,
     COMMAND,
     {},
     {"response_code", "device_status"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"set_pv_zero",
     43,
     COMMAND,
     {},
     {"response_code", "device_status"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {9, PROCESS_ERROR, u"Applied process too high"},
      {10, PROCESS_ERROR, u"Applied process too low"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_pv_units",
     44,
     WRITE,
     {"PV.DIGITAL_UNITS @ 440, 48"},
     {"response_code", "device_status", "PV.DIGITAL_UNITS @ 445, 78"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"trim_pv_current_dac_zero",
     45,
     COMMAND,
     {"PV.ANALOG_VALUE @ 470, 48"},
     {"response_code", "device_status", "PV.ANALOG_VALUE @ 475, 78"},
     {{0, SUCCESS, u"No specific error"},
      {3, DATA_ENTRY_ERROR, u"Value was too high"},
      {4, DATA_ENTRY_ERROR, u"Value was too low"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {9, MODE_ERROR, u"Not in fixed current mode"},
      {11, MODE_ERROR, u"In multidrop mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"trim_pv_current_dac_gain",
     46,
     COMMAND,
     {"PV.ANALOG_VALUE @ 503, 48"},
     {"response_code", "device_status", "PV.ANALOG_VALUE @ 508, 78"},
     {{0, SUCCESS, u"No specific error"},
      {3, DATA_ENTRY_ERROR, u"Value was too high"},
      {4, DATA_ENTRY_ERROR, u"Value was too low"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {9, MODE_ERROR, u"Not in fixed current mode"},
      {11, MODE_ERROR, u"In multidrop mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_additional_transmitter_status",
     48,
     READ,
     {},
     {"response_code", "device_status", "xmtr_specific_status_0", "xmtr_specific_status_1", "xmtr_specific_status_2",
      "xmtr_specific_status_3", "xmtr_specific_status_4"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {8, MISC_WARNING, u"Update In progress"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_pv_sensor_serial_number",
     49,
     WRITE,
     {"PV.SENSOR_SERIAL_NUMBER @1215, 48"},
     {"response_code", "device_status", "PV.SENSOR_SERIAL_NUMBER @1220, 78"},
     {{0, SUCCESS, u"No specific error"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_transmitter_variable_assignments",
     50,
     READ,
     {},
     {"response_code", "device_status", "#0", "#1", "tertiary_variable_code", "fourth_variable_code"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_transmitter_variable_assignments",
     51,
     WRITE,
     {"#0", "#1", "tertiary_variable_code", "fourth_variable_code"},
     {"response_code", "device_status", "#0", "#1", "tertiary_variable_code", "fourth_variable_code"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_number_of_response_preambles",
     59,
     WRITE,
     {"response_preambles"},
     {"response_code", "device_status", "response_preambles"},
     {{0, SUCCESS, u"No specific error"},
      {3, DATA_ENTRY_ERROR, u"Value was too high"},
      {4, DATA_ENTRY_ERROR, u"Value was too low"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"write_burst_command_number",
     108,
     WRITE,
     {"burst_command_number"},
     {"response_code", "device_status", "burst_command_number"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"burst_mode_control",
     109,
     WRITE,
     {"burst_mode_select"},
     {"response_code", "device_status", "burst_mode_select"},
     {{0, SUCCESS, u"No specific error"},
      {2, DATA_ENTRY_ERROR, u"Invalid selection"},
      {5, MISC_ERROR, u"Too few data bytes received"},
      {6, MISC_ERROR, u"Field device specific error"},
      {7, MODE_ERROR, u"In write protect mode"},
      {16, MODE_ERROR, u"Access restricted"}}},
    {"read_all_dynamic_variables",
     110,
     READ,
     {},
     {"response_code", "device_status", "PV.DIGITAL_UNITS @2385, 48", "PV.DIGITAL_VALUE @2385, 86",
      "SV.DIGITAL_UNITS @2386, 48", "SV.DIGITAL_VALUE @2386, 86", "TV.DIGITAL_UNITS @2387, 48",
      "TV.DIGITAL_VALUE @2387, 86", "QV.DIGITAL_UNITS @2388, 49", "QV.DIGITAL_VALUE @2388, 88"},
     {{0, SUCCESS, u"No specific error"},
      {6, MISC_ERROR, u"Field device specific error"},
      {8, MISC_WARNING, u"Update fail"},
      {16, MODE_ERROR, u"Access restricted"}}},
};

// ---- where a path leads ------------------------------------------------------------------

// The members of the collections the paths reach.
const std::map<std::string, std::map<std::string, std::string>> members = {
    {"flow_rate",
     {{"DIGITAL_UNITS", "flow_units"},
      {"DIGITAL_VALUE", "flow_value"},
      {"ANALOG_VALUE", "flow_analog_value"},
      {"PERCENT_RANGE", "flow_percent_range"},
      {"SENSOR_SERIAL_NUMBER", "flow_sensor_serial_number"},
      {"SENSOR_UNITS", "flow_units"},
      {"UPPER_SENSOR_LIMIT", "flow_upper_sensor_limit"},
      {"LOWER_SENSOR_LIMIT", "flow_lower_sensor_limit"},
      {"MINIMUM_SPAN", "flow_minimum_span"},
      {"ALARM_CODE", "flow_alarm_select"},
      {"TRANSFER_FUNCTION", "transfer_function"},
      {"RANGE_UNITS", "flow_units"},
      {"UPPER_RANGE_VALUE", "flow_upper_range_value"},
      {"LOWER_RANGE_VALUE", "flow_lower_range_value"},
      {"DAMPING_VALUE", "flow_damping_value"}}},
    {"pulse_output", {{"DIGITAL_UNITS", "pulse_output_units"}, {"DIGITAL_VALUE", "pulse_output_value"}}},
    {"gross_total", {{"DIGITAL_UNITS", "gross_total_units"}, {"DIGITAL_VALUE", "gross_total_value"}}},
    {"net_total", {{"DIGITAL_UNITS", "gross_total_units"}, {"DIGITAL_VALUE", "net_total_value"}}},
    {"reverse_total", {{"DIGITAL_UNITS", "gross_total_units"}, {"DIGITAL_VALUE", "reverse_total_value"}}},
    {"temperature", {{"DIGITAL_UNITS", "temperature_units"}, {"DIGITAL_VALUE", "temperature_value"}}},
};

// The collection each path head stands for on a host; "" where it finds none.
using Heads = std::map<std::string, std::string>;

// A table item split by parse into what expected_summary and nothing_message each need.
struct Item {
    std::string path;      // "PV.DIGITAL_UNITS"; empty for an item named directly or a constant
    std::string rest;      // the qualifiers, or the whole item when it is no path
    std::string position;  // " 668, 94"
};

// Splits at " @". An item without it is no path and stays whole in rest. Otherwise path runs up to
// the first space, and rest runs from that space up to " @". So "PV.RANGE_UNITS INFO @ 162, 48"
// gives "PV.RANGE_UNITS", " INFO" and " 162, 48". "PV.DIGITAL_UNITS @ 668, 94" gives an empty
// rest, because its first space is the one before "@".
Item parse(const std::string& written)
{
    const std::size_t at = written.find(" @");
    if (at == std::string::npos) return {"", written, ""};
    const std::size_t space = written.find(' ');
    // position keeps its padding: "@1215, 48" yields "1215, 48" and "@  95, 76" yields "  95, 76",
    // the form the messages print.
    return {written.substr(0, space), written.substr(space, at - space), written.substr(at + 2)};
}

// The item as its snapshot reads on a host whose heads are `heads`.
std::string expected_summary(const std::string& written, const Heads& heads)
{
    // The path's head picks a collection from heads, and its member picks the variable from
    // members; then the qualifiers follow. With PV as flow_rate, "PV.RANGE_UNITS INFO @ 162, 48"
    // reads "flow_units INFO". A head missing from heads, or a member missing from its collection,
    // throws out_of_range.
    const Item item = parse(written);
    if (item.path.empty()) return item.rest;
    const std::size_t dot = item.path.find('.');
    const std::string collection = heads.at(item.path.substr(0, dot));
    // A head with no collection gives "-" plus the qualifiers, as item_summary writes an item
    // without a reference: "TV.DIGITAL_VALUE @ 724,102" reads "-".
    if (collection.empty()) return "-" + item.rest;
    return members.at(collection).at(item.path.substr(dot + 1)) + item.rest;
}

std::vector<std::string> expected_summaries(const std::vector<std::string>& written, const Heads& heads)
{
    // Maps each written item in turn, keeping the list's order and length.
    std::vector<std::string> out;
    for (const std::string& w : written) out.push_back(expected_summary(w, heads));
    return out;
}

// The "reference evaluates to Nothing" message of a looked-up item.
std::u16string nothing_message(const CommandCase& c, const std::string& written)
{
    // Commands numbered below 33 take the first source and the rest the second; the raw literals
    // hold the doubled backslashes exactly as they appear in the messages.
    const std::u16string source = c.number < 33 ? uR"(00\\02\\0501\\UNIV5.DDL)" : uR"(00\\03\\0701\\COMMON7.DDL)";
    // The position is appended as parse leaves it. So "QV.DIGITAL_VALUE @ 725,104" gives
    // "…UNIV5.DDL: 725,104: reference evaluates to Nothing", and "@2388, 88" gives
    // "…COMMON7.DDL:2388, 88: …".
    const std::string position = parse(written).position;
    return source + u":" + std::u16string(position.begin(), position.end()) + u": reference evaluates to Nothing";
}

// Linear search by name; an unknown name throws out_of_range carrying that name, which gtest
// reports as an exception thrown in the test.
const CommandCase& command(std::string_view name)
{
    for (const CommandCase& c : standard_commands)
        if (c.name == name) return c;
    throw std::out_of_range(std::string(name));
}

std::u16string wide(std::string_view text)
{
    // Widens char by char, which serves the ASCII names in these tables.
    return std::u16string(text.begin(), text.end());
}

// The messages a command writes itself: those of the device's own source
// come from dynamic_variables, which the host rebuilds at each resolution.
Messages own_messages(const Messages& messages)
{
    // Drops the messages that start with that source's prefix and keeps the rest in the order they
    // were written, so that comparisons see only this command's messages, in order.
    Messages own;
    for (const std::u16string& m : messages)
        if (!m.starts_with(u"K419E0201.ddl")) own.push_back(m);
    return own;
}

class StandardCommands : public ComponentTest {
protected:
    // Builds the command; what it holds afterwards, and the messages of that build.
    hostsim::Node built(const CommandCase& c, Messages& messages)
    {
        // Cleared first, so only the messages of this build remain.
        component.host().clear_messages();
        // EXPECT, not ASSERT: a failed build is reported with the name, and the snapshot is still
        // taken.
        EXPECT_EQ(component.build(wide(c.name), DDItemKind::Command), S_OK) << c.name;
        messages = own_messages(component.host().messages());
        return component.snapshot(wide(c.name), DDItemKind::Command);
    }

    void set(std::u16string_view variable, SHORT value)
    {
        // Stores a 16-bit integer on the host; values set this way are what later builds in the
        // same test resolve against. An ASSERT here returns only from this helper.
        ASSERT_EQ(component.host().set_value(variable, platform::Variant{value}), S_OK);
    }

    void expect_lists(const CommandCase& c, const hostsim::Node& command, const Heads& heads)
    {
        // Both lists of the first transaction are compared, after each written path has been
        // mapped through heads.
        EXPECT_EQ(item_summaries(member(command, {"Transactions", "[0]", "Request"})),
                  expected_summaries(c.request, heads))
            << c.name;
        EXPECT_EQ(item_summaries(member(command, {"Transactions", "[0]", "Reply"})), expected_summaries(c.reply, heads))
            << c.name;
    }
};

// With the index variables holding nothing yet, the third and fourth dynamic
// variables are missing and every transmitter-variable code selects element 0.
const Heads fresh_host_heads = {{"PV", "flow_rate"},
                                {"SV", "pulse_output"},
                                {"TV", ""},
                                {"QV", ""},
                                {"TVAR1", "flow_rate"},
                                {"TVAR2", "flow_rate"},
                                {"TVAR3", "flow_rate"},
                                {"TVAR4", "flow_rate"}};

// Every command in table order on a fresh host: number, operation, one transaction numbered 0,
// both item lists, and the whole response-code list.
TEST_F(StandardCommands, EachCommandIsBuiltWhole)
{
    for (const CommandCase& c : standard_commands) {
        Messages messages;
        const hostsim::Node command = built(c, messages);
        EXPECT_EQ(text(command, {"Number"}), std::to_string(c.number)) << c.name;
        // to_code gives the integer the snapshot writes for an operation or a code type.
        EXPECT_EQ(text(command, {"Operation"}), std::to_string(to_code(c.operation))) << c.name;
        const hostsim::Node* transactions = member(command, "Transactions");
        ASSERT_TRUE(transactions) << c.name;
        EXPECT_EQ(transactions->members.size(), 1u) << c.name;
        EXPECT_EQ(text(command, {"Transactions", "[0]", "Number"}), "0") << c.name;
        expect_lists(c, command, fresh_host_heads);

        // Each expected line takes code_summary's form: the value, the type's code, the whole text
        // and help="" with its two quote characters.
        std::vector<std::string> codes;
        for (const CodeCase& code : c.codes)
            codes.push_back(std::to_string(code.value) + " " + std::to_string(to_code(code.type)) + " " +
                            as_shown(whole_text(code.key)) + " help=\"\"");
        EXPECT_EQ(code_summaries(command), codes) << c.name;
    }
}

TEST_F(StandardCommands, OnlyTheMissingThirdAndFourthVariablesWriteMessages)
{
    // On a fresh host only commands 3 and 110 reach TV and QV, which have no collection; each
    // writes four messages, last item first. Command 33's lookups all find element 0, so they
    // write none.
    const std::map<std::string, Messages> expected = {
        {"read_dynamic_variables_and_pv_current",
         {uR"(00\\02\\0501\\UNIV5.DDL: 725,104: reference evaluates to Nothing)",
          uR"(00\\02\\0501\\UNIV5.DDL: 725, 65: reference evaluates to Nothing)",
          uR"(00\\02\\0501\\UNIV5.DDL: 724,102: reference evaluates to Nothing)",
          uR"(00\\02\\0501\\UNIV5.DDL: 724, 64: reference evaluates to Nothing)"}},
        {"read_all_dynamic_variables",
         {uR"(00\\03\\0701\\COMMON7.DDL:2388, 88: reference evaluates to Nothing)",
          uR"(00\\03\\0701\\COMMON7.DDL:2388, 49: reference evaluates to Nothing)",
          uR"(00\\03\\0701\\COMMON7.DDL:2387, 86: reference evaluates to Nothing)",
          uR"(00\\03\\0701\\COMMON7.DDL:2387, 48: reference evaluates to Nothing)"}},
    };
    for (const CommandCase& c : standard_commands) {
        Messages messages;
        built(c, messages);
        // A command absent from the map must write no message at all.
        const auto wanted = expected.find(c.name);
        EXPECT_EQ(messages, wanted == expected.end() ? Messages{} : wanted->second) << c.name;
    }
}

TEST_F(StandardCommands, LookupsFollowTheCurrentCodes)
{
    set(u"tertiary_variable_code", 3);
    set(u"fourth_variable_code", 5);
    set(u"transmitter_variable_code_1", 1);
    set(u"transmitter_variable_code_2", 5);
    set(u"transmitter_variable_code_3", 11);  // no such transmitter variable
    set(u"transmitter_variable_code_4", 2);
    // From the codes set above: 1 reaches pulse_output, 2 gross_total, 3 net_total, 5 temperature,
    // and 11 reaches nothing.
    const Heads heads = {{"PV", "flow_rate"},   {"SV", "pulse_output"},    {"TV", "net_total"},
                         {"QV", "temperature"}, {"TVAR1", "pulse_output"}, {"TVAR2", "temperature"},
                         {"TVAR3", ""},         {"TVAR4", "gross_total"}};
    // The three commands whose paths depend on those codes; every other command's lists stay as on
    // a fresh host.
    for (const char* name :
         {"read_dynamic_variables_and_pv_current", "read_all_dynamic_variables", "read_transmitter_variables"}) {
        const CommandCase& c = command(name);
        Messages messages;
        const hostsim::Node snapshot = built(c, messages);
        expect_lists(c, snapshot, heads);
        // Only command 33 uses TVAR3, whose code finds nothing; both of its items fail, value
        // before units, because lookups run last item first. With TV and QV resolved, commands 3
        // and 110 now write nothing.
        const Messages expected = c.number == 33 ? Messages{nothing_message(c, "TVAR3.DIGITAL_VALUE @ 102, 76"),
                                                            nothing_message(c, "TVAR3.DIGITAL_UNITS @ 101, 76")}
                                                 : Messages{};
        EXPECT_EQ(messages, expected) << name;
    }
}

// Each lookup in turn is given no element: exactly its own item loses its
// reference, keeping its place and qualifiers, and exactly its own message,
// at its own position, is written.
TEST_F(StandardCommands, EachLookupFailsAloneAtItsOwnPosition)
{
    hostsim::Host& host = component.host();
    set(u"tertiary_variable_code", 2);
    set(u"fourth_variable_code", 4);
    // With the codes set to 2 and 4, TV and QV resolve too, so every path resolves on an unaltered
    // build, and any message below comes from give_nothing alone.
    Heads heads = fresh_host_heads;
    heads["TV"] = "gross_total";
    heads["QV"] = "reverse_total";
    for (const CommandCase& c : standard_commands) {
        const std::u16string name = wide(c.name);
        // The command is built once before recording; the recorded build is then a rebuild, like
        // each altered build below whose object calls give_nothing numbers against it.
        ASSERT_EQ(component.build(name, DDItemKind::Command), S_OK);
        host.recorder().clear();
        host.recorder().enable();
        ASSERT_EQ(component.build(name, DDItemKind::Command), S_OK);
        host.recorder().disable();
        // The object calls that hand back this build's own elements (not those of the arrays it resolves).
        std::vector<long> element_calls;
        // object_call counts only the object calls, from 1, in recorded order, which is the number
        // give_nothing takes.
        long object_call = 0;
        // depth rises on each ">>" line and falls on each "<<", so ArrayElement calls made within
        // nested resolution are not counted as this command's own.
        int depth = 0;
        for (const hostsim::Recorder::Entry& entry : host.recorder().entries()) {
            if (entry.line.starts_with(">>")) ++depth;
            if (entry.line.starts_with("<<")) --depth;
            if (!entry.object_call) continue;
            ++object_call;
            if (depth == 0 && entry.line.starts_with("Kernel.ArrayElement")) element_calls.push_back(object_call);
        }
        host.recorder().clear();

        // Lookups run last item first, the request before the reply.
        std::vector<std::pair<bool, std::size_t>> order;  // (in the reply, position in its list)
        // Counting down with i-- > 0 visits size-1 down to 0, and nothing when the list is empty,
        // without wrapping the unsigned index.
        for (std::size_t i = c.request.size(); i-- > 0;)
            if (!parse(c.request[i]).path.empty()) order.emplace_back(false, i);
        for (std::size_t i = c.reply.size(); i-- > 0;)
            if (!parse(c.reply[i]).path.empty()) order.emplace_back(true, i);
        // One recorded element call per path item, so the n-th call belongs to the n-th entry of
        // order; a mismatch stops the test before indexing.
        ASSERT_EQ(element_calls.size(), order.size()) << c.name;

        for (std::size_t n = 0; n < order.size(); ++n) {
            const auto [in_reply, at] = order[n];
            // Fresh copies each round, so exactly one item differs from the table.
            std::vector<std::string> request = c.request, reply = c.reply;
            std::string& failed = in_reply ? reply[at] : request[at];
            const Messages expected_messages{nothing_message(c, failed)};
            const Item item = parse(failed);
            // The failed item keeps its qualifiers: "PV.RANGE_UNITS INFO @ 162, 48" becomes "-
            // INFO", which expected_summary, finding no " @", passes through unchanged.
            failed = "-" + item.rest;

            host.clear_messages();
            // Applied for this one build and cleared right after, so no later round or build
            // inherits it.
            host.faults().give_nothing(element_calls[n]);
            EXPECT_EQ(component.build(name, DDItemKind::Command), S_OK) << c.name;
            host.faults().clear();
            // Exactly one message, at the failed item's own position, with the other lookups
            // writing none.
            EXPECT_EQ(own_messages(host.messages()), expected_messages) << c.name << " lookup " << n;
            const hostsim::Node snapshot = component.snapshot(name, DDItemKind::Command);
            const hostsim::Node* transactions = member(snapshot, "Transactions");
            ASSERT_TRUE(transactions && !transactions->members.empty());
            // The last transaction is read; the failed item must still stand in its place, with
            // every other item resolved as usual.
            const hostsim::Node& last = transactions->members.back().second;
            EXPECT_EQ(item_summaries(member(last, "Request")), expected_summaries(request, heads))
                << c.name << " lookup " << n;
            EXPECT_EQ(item_summaries(member(last, "Reply")), expected_summaries(reply, heads))
                << c.name << " lookup " << n;
        }
    }
}

}  // namespace
