// The standard HART device variables built by the real component on the
// in-memory host: what each variable holds afterwards (snapshots) and the
// order of the calls that matter (traces).
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "codetables/codes.h"
#include "frame/variable_recipe.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora_test;
using hostsim::Node;
using pelmora::Device;
using pelmora::Diagnostic;
using pelmora::Dynamic;
using pelmora::Hart;
using pelmora::Local;

// The index variables range over the component's own item arrays, which the
// host builds when it resolves them.
class StandardVariables : public ComponentTest {
protected:
    // Builds the named variable, then snapshots it whether or not the build succeeded. The build
    // status is only an EXPECT, so a failed build still yields a snapshot and the later checks
    // report what is missing instead of aborting. The UTF-8 name is streamed so the failure names
    // the variable.
    Node built(std::u16string_view name)
    {
        EXPECT_EQ(component.build(name), S_OK) << to_utf8(name);
        return component.snapshot(name);
    }
};

// ---- every variable ---------------------------------------------------------------------

enum class Handles { Nothing, Read, Write, ReadWrite };

// One expected outcome per standard variable: the type code and byte size written to its type, the
// class flags that must end up True, and which of the two handling flags the build writes.
struct VariableCase {
    const char* name;
    DDVarTypeCode type;
    SHORT size;
    // A set, so only membership is checked here; the order in which the flags are written is
    // pinned separately by ClassFlagsAreWrittenInTheOrderOfTheDescription.
    std::set<long> classes;
    Handles handling;
};

using enum DDVarTypeCode;

// Each row becomes its own instance of EachStandardVariable, named after the variable by the
// generator passed to INSTANTIATE_TEST_SUITE_P. Every name here uses only letters, digits and
// underscores, which gtest requires of test names.
const VariableCase standard_variables[] = {
    {"response_code", Enumerated, 1, {Local, Diagnostic}, Handles::Nothing},
    {"comm_status", BitEnumerated, 1, {Hart, Dynamic, Diagnostic}, Handles::Nothing},
    {"device_status", BitEnumerated, 1, {Hart, Dynamic, Diagnostic}, Handles::Read},
    {"manufacturer_id", Enumerated, 1, {Hart}, Handles::Read},
    {"device_type", Enumerated, 1, {Hart}, Handles::Read},
    {"request_preambles", Unsigned, 1, {Hart}, Handles::Read},
    {"universal_revision", Unsigned, 1, {Hart}, Handles::Read},
    {"transmitter_revision", Unsigned, 1, {Hart}, Handles::Read},
    {"software_revision", Unsigned, 1, {Device}, Handles::Read},
    {"hardware_revision", Unsigned, 1, {Device}, Handles::Read},
    {"physical_signaling_code", Enumerated, 1, {Device}, Handles::Read},
    {"device_flags", BitEnumerated, 1, {Hart}, Handles::Read},
    {"device_id", Unsigned, 3, {Hart}, Handles::Read},
    {"polling_address", Unsigned, 1, {Hart}, Handles::Write},
    {"tag", PackedAscii, 8, {Device}, Handles::Nothing},
    {"message", PackedAscii, 32, {Device}, Handles::Nothing},
    {"descriptor", PackedAscii, 16, {Device}, Handles::Nothing},
    {"date", Date, 3, {Device}, Handles::Nothing},
    {"final_assembly_number", Unsigned, 3, {Device}, Handles::Nothing},
    {"write_protect", Enumerated, 1, {Device}, Handles::Read},
    {"private_label_distributor", Enumerated, 1, {Device}, Handles::Read},
    {"transmitter_variable_code_1", Index, 1, {Local}, Handles::Nothing},
    {"transmitter_variable_code_2", Index, 1, {Local}, Handles::Nothing},
    {"transmitter_variable_code_3", Index, 1, {Local}, Handles::Nothing},
    {"transmitter_variable_code_4", Index, 1, {Local}, Handles::Nothing},
    {"primary_variable_code", Index, 1, {Hart}, Handles::Nothing},
    {"secondary_variable_code", Index, 1, {Hart}, Handles::Nothing},
    {"tertiary_variable_code", Index, 1, {Hart}, Handles::ReadWrite},
    {"fourth_variable_code", Index, 1, {Hart}, Handles::ReadWrite},
    {"eeprom_select", Enumerated, 1, {Local}, Handles::Nothing},
    {"response_preambles", Unsigned, 1, {Hart}, Handles::Write},
    {"burst_command_number", Enumerated, 1, {Hart}, Handles::Write},
    {"burst_mode_select", Enumerated, 1, {Hart}, Handles::Write},
    {"xmtr_specific_status_0", BitEnumerated, 1, {Device, Diagnostic, Dynamic}, Handles::Read},
    {"xmtr_specific_status_1", BitEnumerated, 1, {Device, Diagnostic, Dynamic}, Handles::Read},
    {"xmtr_specific_status_2", BitEnumerated, 1, {Device, Diagnostic, Dynamic}, Handles::Read},
    {"xmtr_specific_status_3", BitEnumerated, 1, {Device, Diagnostic, Dynamic}, Handles::Read},
    {"xmtr_specific_status_4", BitEnumerated, 1, {Device, Diagnostic, Dynamic}, Handles::Read},
};

// gtest calls this to print a parameter. Without it a failure message would dump the struct's
// bytes instead of naming the variable.
void PrintTo(const VariableCase& c, std::ostream* out)
{
    *out << c.name;
}

// Mixes the component fixture with the parameter interface, so every row gets a fresh component
// and the `built` helper.
class EachStandardVariable : public StandardVariables, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(EachStandardVariable, BuildsWithItsTypeClassesAndHandling)
{
    const VariableCase& c = GetParam();
    const Node variable = built(to_utf16(c.name));

    // Snapshot values are strings, so the expected enum is turned into its numeric code and then
    // into decimal text before comparing.
    EXPECT_EQ(text(variable, {"Type", "TypeCode"}), std::to_string(to_code(c.type)));
    EXPECT_EQ(text(variable, {"Type", "Size"}), std::to_string(c.size));
    const Node* class_flags = member(variable, {"Class"});
    ASSERT_TRUE(class_flags);
    // All 13 class flags must be written, including those left False; only the True ones are then
    // compared with the row's set.
    EXPECT_EQ(keys(*class_flags, "Flag").size(), 13u) << "every class flag is written";
    EXPECT_EQ(true_flags(*class_flags), c.classes);

    // Handling(0) is Write, Handling(1) Read; a variable without handling leaves both unwritten.
    const std::string write = text(variable, {"Handling(0)"}), read = text(variable, {"Handling(1)"});
    // Maps the row's Handles value onto the two written flags. Nothing means neither key was
    // written at all, which is checked against `absent` rather than against "False".
    switch (c.handling) {
        case Handles::Nothing:
            EXPECT_EQ(write, absent);
            EXPECT_EQ(read, absent);
            break;
        case Handles::Read:
            EXPECT_EQ(write, "False");
            EXPECT_EQ(read, "True");
            break;
        case Handles::Write:
            EXPECT_EQ(write, "True");
            EXPECT_EQ(read, "False");
            break;
        case Handles::ReadWrite:
            EXPECT_EQ(write, "True");
            EXPECT_EQ(read, "True");
            break;
    }
}

// The lambda turns each row's name into the test's name suffix, so failures read as
// StandardVariables/EachStandardVariable.BuildsWithItsTypeClassesAndHandling/device_status.
INSTANTIATE_TEST_SUITE_P(StandardVariables, EachStandardVariable, ::testing::ValuesIn(standard_variables),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- class flags in written order ---------------------------------------------------------

struct ClassOrderCase {
    const char* name;
    // A vector rather than a set, because this case checks the sequence of writes, not only which
    // flags are set.
    std::vector<long> order;
};

TEST_F(StandardVariables, ClassFlagsAreWrittenInTheOrderOfTheDescription)
{
    // Each row lists, in write order, the class flags that the build's trace shows being set True
    // for that variable.
    const ClassOrderCase cases[] = {
        {"response_code", {Local, Diagnostic}},
        {"device_status", {Hart, Dynamic, Diagnostic}},
        {"xmtr_specific_status_0", {Device, Diagnostic, Dynamic}},
        {"xmtr_specific_status_1", {Device, Diagnostic, Dynamic}},
        {"xmtr_specific_status_2", {Device, Diagnostic, Dynamic}},
        {"xmtr_specific_status_3", {Device, Diagnostic, Dynamic}},
        {"xmtr_specific_status_4", {Device, Diagnostic, Dynamic}},
    };
    for (const ClassOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as E_FAIL, so a trace that never stores a status fails the assertion below
        // instead of passing by accident.
        HRESULT status = E_FAIL;
        // Records every call the build makes on the host, one line per call. The status comes back
        // through the out parameter.
        const Lines lines = component.trace(to_utf16(c.name), DDItemKind::Variable, &status);
        ASSERT_EQ(status, S_OK);
        // Keeps only the class-flag writes that set True, in trace order. Writing Diagnostic
        // before Dynamic for device_status would therefore fail.
        EXPECT_EQ(class_flags_written_true(lines), c.order);
    }
}

// ---- borrowed enumeration texts ---------------------------------------------------------

struct BorrowCase {
    const char* variable;
    const char* table;
    // Values are listed in the order the build stores the entries, because stored_values reads
    // them back from the trace in that order.
    std::vector<long> values;  // in the order the entries are stored
    // The expected EnumUpperBound, which in every row equals the largest borrowed value.
    long bound;
    long sample;  // an entry whose text is checked letter for letter
    const char16_t* sample_text;
};

// 1 through 74, followed by 100, 250, 251, 252 and 253: 79 values, in the order the entries are
// stored.
std::vector<long> distributor_values()
{
    std::vector<long> values;
    for (long v = 1; v <= 74; ++v) values.push_back(v);
    for (long v : {100, 250, 251, 252, 253}) values.push_back(v);
    return values;
}

// Each row names a variable whose enumeration entries are copied from another variable's table.
// manufacturer_id takes a single entry, the manufacturer code constant, which therefore also
// serves as its bound and sample.
const BorrowCase borrowers[] = {
    {"private_label_distributor", "company_identification_code", distributor_values(), 253,
     pelmora::vantorell_manufacturer_code, u"Vantorell"},
    {"write_protect", "write_protect_code", {0, 1, 250, 251, 252, 253}, 253, 0, u"No|fr|Non|de|Nein|kt|.b.No.e."},
    {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}, 2, 2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."},
    {"manufacturer_id",
     "company_identification_code",
     {pelmora::vantorell_manufacturer_code},
     pelmora::vantorell_manufacturer_code,
     pelmora::vantorell_manufacturer_code,
     u"Vantorell"},
    {"burst_mode_select", "burst_mode_control_code", {0, 1}, 1, 1, u"On|fr|Marche|de|Ein|kt|.b.On.e."},
};

TEST_F(StandardVariables, BorrowedEntriesCopyTheTablesDescriptionsOnePerResolution)
{
    for (const BorrowCase& c : borrowers) {
        SCOPED_TRACE(c.variable);
        HRESULT status = E_FAIL;
        const Lines lines = component.trace(to_utf16(c.variable), DDItemKind::Variable, &status);
        ASSERT_EQ(status, S_OK);

        // Every entry resolves the table anew, by name, through a fresh reference.
        EXPECT_EQ(count_starting(lines, "Kernel.ResolveVariable"), long(c.values.size()));
        // The Define line for a fresh reference, with the table name in the form the trace prints
        // it and a trailing 0. Its count must also equal the number of entries.
        const std::string define = ".Define call " + std::string(as_shown(to_utf16(c.table))) + ", 0";
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& l) { return l.ends_with(define); }),
                  long(c.values.size()));

        const Node variable = component.snapshot(to_utf16(c.variable));
        const Node table = component.snapshot(to_utf16(c.table));
        const Node* type = member(variable, {"Type"});
        ASSERT_TRUE(type);
        // The entry values in stored order must match the row exactly, so an entry that is
        // missing, extra or out of order fails here.
        EXPECT_EQ(stored_values(lines, type->text, "Enumeration"), c.values);
        EXPECT_EQ(text(*type, {"EnumUpperBound"}), std::to_string(c.bound));
        // The key count guards against entries that the value list alone might not catch.
        EXPECT_EQ(keys(*type, "Enumeration").size(), c.values.size());
        for (long value : c.values) {
            const std::string entry = "Enumeration(" + std::to_string(value) + ")";
            // The borrowed description must equal the table's own. The check that follows rules
            // out both sides simply being unwritten.
            EXPECT_EQ(text(*type, {entry, "Description"}), text(table, {"Type", entry, "Description"})) << entry;
            EXPECT_NE(text(*type, {entry, "Description"}), absent) << entry;
            // Help is written as an empty quoted string, not copied and not left absent.
            EXPECT_EQ(text(*type, {entry, "Help"}), "\"\"") << entry;
        }
        const std::string sample = "Enumeration(" + std::to_string(c.sample) + ")";
        // The sample entry is compared letter for letter with its text as the snapshot shows it,
        // so the equality check above cannot pass on two equally wrong texts.
        EXPECT_EQ(text(*type, {sample, "Description"}), as_shown(c.sample_text));
    }
}

// A borrowed text is whatever the table's entry holds when the borrower is
// built; the table's help never travels.
TEST_F(StandardVariables, BorrowedEntryTakesTheTablesCurrentDescriptionAndNoHelp)
{
    // The table must be built before it can be found and edited through the host. The borrower is
    // built only afterwards, so it sees the edited entry.
    ASSERT_EQ(component.build(u"company_identification_code"), S_OK);
    ComPtr<IDDVariable> table;
    ASSERT_EQ(component.host().find(u"company_identification_code", DDItemKind::Variable).query(table), S_OK);
    ComPtr<IDDVarType> type;
    ASSERT_EQ(table->get_Type(type.put()), S_OK);
    ComPtr<IDDEnumValue> entry;
    // Entry 100 is one of the values private_label_distributor borrows (see distributor_values).
    ASSERT_EQ(type->get_Enumeration(100, entry.put()), S_OK);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->put_Description(platform::Bstr(u"Relabelled|kt|.b.Relabelled.e.").get()), S_OK);
    // The table's help is changed as well, to show that even a help set just before the build is
    // not carried over.
    ASSERT_EQ(entry->put_Help(platform::Bstr(u"A help of the table's own").get()), S_OK);

    // Building the borrower now copies entry 100's current description, "Relabelled…", rather than
    // the text the table was built with.
    const Node distributor = built(u"private_label_distributor");
    EXPECT_EQ(text(distributor, {"Type", "Enumeration(100)", "Description"}),
              as_shown(u"Relabelled|kt|.b.Relabelled.e."));
    EXPECT_EQ(text(distributor, {"Type", "Enumeration(100)", "Help"}), "\"\"");
}

TEST_F(StandardVariables, WriteProtectEntriesDropTheHelpsOfTheTable)
{
    // The variable is built first, and only then is the table snapshotted; the table's own helps
    // are read from that snapshot.
    const Node variable = built(u"write_protect");
    const Node table = component.snapshot(u"write_protect_code");
    // The table's entries 0 and 1 carry helps of their own.
    EXPECT_EQ(text(table, {"Type", "Enumeration(1)", "Help"}),
              as_shown(u"Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"));
    // Both entries that have helps in the table end up with an empty help on the borrower.
    for (const char* entry : {"Enumeration(0)", "Enumeration(1)"})
        EXPECT_EQ(text(variable, {"Type", entry, "Help"}), "\"\"");
    // Entry 253, the last value write_protect borrows, keeps its multilingual description as
    // stored in the table.
    EXPECT_EQ(text(variable, {"Type", "Enumeration(253)", "Description"}),
              as_shown(u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"));
}

// ---- bits ---------------------------------------------------------------------------------

TEST_F(StandardVariables, DeviceFlagBitsBorrowTheirTextsAndHaveNoStatusClass)
{
    HRESULT status = E_FAIL;
    const Lines lines = component.trace(u"device_flags", DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);
    // Three resolutions, one per bit: masks 1, 2 and 4.
    EXPECT_EQ(count_starting(lines, "Kernel.ResolveVariable"), 3);
    // No status class object is created. Instead, each of the three bits has its StatusClass set
    // to Nothing, which the snapshot then reports as absent.
    EXPECT_EQ(count_starting(lines, "new DDStatusClass"), 0);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& l) { return l.ends_with(".StatusClass set Nothing"); }), 3);

    const Node variable = component.snapshot(u"device_flags");
    const Node table = component.snapshot(u"flag_assignment");
    const Node* type = member(variable, {"Type"});
    ASSERT_TRUE(type);
    // The upper bound is the highest mask written, 4.
    EXPECT_EQ(text(*type, {"BitEnumUpperBound"}), "4");
    EXPECT_EQ(keys(*type, "BitEnumeration"), (std::vector<long>{1, 2, 4}));
    for (long mask : {1, 2, 4}) {
        const std::string bit = "BitEnumeration(" + std::to_string(mask) + ")";
        SCOPED_TRACE(bit);
        // Bit mask n borrows the table's Enumeration(n) description, so the bit key and the table
        // key use the same number.
        EXPECT_EQ(text(*type, {bit, "Description"}),
                  text(table, {"Type", "Enumeration(" + std::to_string(mask) + ")", "Description"}));
        EXPECT_EQ(text(*type, {bit, "Help"}), "\"\"");
        EXPECT_EQ(text(*type, {bit, "StatusClass"}), absent) << "StatusClass is Nothing";
    }
    // Entry 1 of the table has a help of its own, which the bit does not take.
    EXPECT_NE(text(table, {"Type", "Enumeration(1)", "Help"}), "\"\"");
    EXPECT_EQ(text(*type, {"BitEnumeration(1)", "Description"}),
              as_shown(u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu"));
}

// One output status on a status class. `kind` is the written Kind code, `manual` is expected as
// Flag(0) and `bad` as Flag(1).
struct Output {
    long kind;
    bool manual;
    bool bad;
};

// A bit mask, the class flags its status class must hold True, and its output statuses in written
// order. Either list may be empty.
struct BitCase {
    long mask;
    std::set<long> status_classes;
    std::vector<Output> outputs;
};

// Checks that `type` holds exactly these bits, each with a status class of its
// own carrying these flags and these output statuses, in list order.
void expect_status_classes(const Node& type, std::span<const BitCase> bits)
{
    // The masks are collected in list order, so the bit keys must appear in that same order and no
    // other bit may exist.
    std::vector<long> masks;
    for (const BitCase& b : bits) masks.push_back(b.mask);
    EXPECT_EQ(keys(type, "BitEnumeration"), masks);
    for (const BitCase& b : bits) {
        const std::string bit = "BitEnumeration(" + std::to_string(b.mask) + ")";
        SCOPED_TRACE(bit);
        const Node* status_class = member(type, {bit, "StatusClass"});
        // Every bit must have its own status class, even one whose flag set or output list is
        // empty.
        ASSERT_TRUE(status_class) << "every bit has a status class of its own";
        EXPECT_EQ(true_flags(*status_class), b.status_classes);
        const Node* outputs = member(*status_class, {"OutputStatuses"});
        ASSERT_TRUE(outputs) << "an output-status list, empty or not";
        // Output statuses are compared by position, so both their count and their order must
        // match.
        ASSERT_EQ(outputs->members.size(), b.outputs.size());
        for (std::size_t i = 0; i < b.outputs.size(); ++i) {
            const Node& output = outputs->members[i].second;
            EXPECT_EQ(text(output, {"Kind"}), std::to_string(b.outputs[i].kind));
            EXPECT_EQ(text(output, {"Flag(0)"}), b.outputs[i].manual ? "True" : "False");
            EXPECT_EQ(text(output, {"Flag(1)"}), b.outputs[i].bad ? "True" : "False");
        }
    }
}

TEST_F(StandardVariables, DeviceStatusBitsCarryEitherOutputStatusesOrStatusClasses)
{
    using namespace pelmora;
    // The four lower bits carry only an output status, the four upper ones only status classes.
    const BitCase bits[] = {
        {0x01, {}, {{DV, false, true}}},
        {0x02, {}, {{DV, false, true}}},
        {0x04, {}, {{AO, false, true}}},
        {0x08, {}, {{AO, true, false}}},
        {0x10, {More}, {}},
        {0x20, {Misc}, {}},
        {0x40, {Misc, IgnoreInTemporaryMaster}, {}},
        {0x80, {More}, {}},
    };
    const Node variable = built(u"device_status");
    const Node* type = member(variable, {"Type"});
    ASSERT_TRUE(type);
    // 128 is 0x80, the highest of the eight bits.
    EXPECT_EQ(text(*type, {"BitEnumUpperBound"}), "128");
    // Checks every bit's status class flags and output statuses against the table above, one bit
    // at a time.
    expect_status_classes(*type, bits);
    for (const BitCase& b : bits)
        EXPECT_EQ(text(*type, {"BitEnumeration(" + std::to_string(b.mask) + ")", "Help"}), "\"\"") << b.mask;
    // 64 is bit 0x40. Its description is checked in full, including the missing language part that
    // the host shows as is.
    EXPECT_EQ(text(*type, {"BitEnumeration(64)", "Description"}),
              as_shown(u"A modification has been made to the configuration of the field device|fr|La configuration "
                       u"a changé|de|Feldgerät Konfiguration wurde verändert"));
}

// The status classes and output statuses are what a host acts on when a bit
// is set, so every bit of the communication and transmitter status bytes is
// pinned here.
TEST_F(StandardVariables, StatusByteBitsCarryTheirStatusClassesAndOutputStatuses)
{
    using namespace pelmora;
    // Named flag sets shared by several bits below. Each names the class flags that must be True,
    // not their order.
    const std::set<long> uncorrectable_hardware{Hardware, Uncorrectable, Detail};
    const std::set<long> correctable_hardware{Hardware, Correctable, Detail};
    const std::set<long> correctable{Correctable, Detail};
    const std::set<long> mode_state{Mode, State, Detail};
    const std::set<long> failed_trim{Data, Correctable, Summary};
    const std::set<long> process{Process, Correctable};
    // An output status of kind All that is bad but not manual, shared by the process-related bits.
    const Output all_bad{All, false, true};
    struct ByteCase {
        const char* name;
        long bound;
        std::vector<BitCase> bits;
    };
    // comm_status has only five bits, 0x02 and 0x08 through 0x40, so its bound is 64. The exact
    // key check rejects any 0x01 or 0x04 entry. Every other byte has all eight bits and a bound of
    // 128.
    const ByteCase bytes[] = {
        {"comm_status",
         64,
         {{0x02, {Hardware, Correctable}, {}},
          {0x08, {Hardware, Correctable}, {}},
          {0x10, {Hardware, Correctable}, {}},
          {0x20, {Hardware, Correctable}, {}},
          {0x40, {Hardware, Correctable}, {}}}},
        {"xmtr_specific_status_0",
         128,
         {{0x01, uncorrectable_hardware, {}},
          {0x02, correctable_hardware, {}},
          {0x04, correctable_hardware, {}},
          {0x08, uncorrectable_hardware, {}},
          {0x10, uncorrectable_hardware, {}},
          {0x20, mode_state, {}},
          {0x40, correctable_hardware, {}},
          {0x80, mode_state, {}}}},
        {"xmtr_specific_status_1",
         128,
         {{0x01, process, {all_bad}},
          {0x02, process, {all_bad}},
          {0x04, {Correctable}, {{AO, false, true}}},
          {0x08, correctable, {{DV, false, true}}},
          {0x10, {Event, SelfCorrecting}, {}},
          {0x20, {State}, {all_bad}},
          {0x40, correctable_hardware, {}},
          {0x80, correctable, {}}}},
        {"xmtr_specific_status_2",
         128,
         {{0x01, process, {all_bad}},
          {0x02, process, {all_bad}},
          {0x04, process, {all_bad}},
          {0x08, process, {all_bad}},
          {0x10, process, {all_bad}},
          {0x20, process, {all_bad}},
          {0x40, process, {all_bad}},
          {0x80, process, {all_bad}}}},
        {"xmtr_specific_status_3",
         128,
         {{0x01, correctable, {}},  // the one reserved bit that is not an uncorrectable hardware fault
          {0x02, correctable, {}},
          {0x04, correctable, {}},
          {0x08, correctable, {}},
          {0x10, uncorrectable_hardware, {}},
          {0x20, correctable, {}},
          {0x40, uncorrectable_hardware, {}},
          {0x80, uncorrectable_hardware, {}}}},
        {"xmtr_specific_status_4",
         128,
         {{0x01, {Hardware, Summary}, {}},
          {0x02, uncorrectable_hardware, {}},
          {0x04, uncorrectable_hardware, {}},
          {0x08, failed_trim, {}},
          {0x10, {Process, State, Summary}, {}},
          {0x20, uncorrectable_hardware, {}},
          {0x40, failed_trim, {}},
          {0x80, uncorrectable_hardware, {}}}},
    };
    // Each byte is built on its own, and the failure trace names it.
    for (const ByteCase& c : bytes) {
        SCOPED_TRACE(c.name);
        const Node variable = built(to_utf16(c.name));
        const Node* type = member(variable, {"Type"});
        ASSERT_TRUE(type);
        EXPECT_EQ(text(*type, {"BitEnumUpperBound"}), std::to_string(c.bound));
        expect_status_classes(*type, c.bits);
    }
}

// ---- texts kept letter for letter ---------------------------------------------------------

// Texts that look like slips but are what the device's hosts show and match
// against: a blank too many or too few, a cut word, a missing language part,
// CR LF line breaks. Each case names a fragment that must appear as is.
TEST_F(StandardVariables, TextsKeepTheirOddLettersBlanksAndLineBreaks)
{
    // One fragment to look for, and the path of members leading from the variable to the text that
    // must contain it.
    struct TextCase {
        const char* variable;
        std::initializer_list<std::string_view> path;
        const char16_t* fragment;
    };
    const TextCase cases[] = {
        {"tag", {"Help"}, u"A recommended use is as a unique label  to a plant that"},
        {"eeprom_select", {"Help"}, u"Electically Erasable Read Only Memory Select- Controls"},
        {"eeprom_select", {"Type", "Enumeration(0)", "Description"}, u"Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen"},
        {"transmitter_revision", {"Help"}, u"|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen"},
        {"transmitter_variable_code_2", {"Help"}, u"Is the second of an array of addresses, whose value identified by"},
        {"fourth_variable_code", {"Label"}, u"4V is|fr|Var 4 est|de|4V ist|kt|4.b.V.e.ha"},
        {"comm_status", {"Help"}, u"youkyuunitasi fwi-rudodebaisuga hennkoudekinairibaaai."},
        {"comm_status",
         {"Type", "BitEnumeration(64)", "Description"},
         u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl"},
        {"device_type", {"Type", "Enumeration(45)", "Description"}, u"K419E "},
        {"xmtr_specific_status_0",
         {"Type", "BitEnumeration(128)", "Description"},
         u"Reverse flo|fr|Débit inverse|de|Durchf.rückwärts|kt|riba-su huro-"},
        {"xmtr_specific_status_1",
         {"Type", "BitEnumeration(2)", "Help"},
         u"with factory default set at 5.\r\n\r\n4. Increase process fluid conductivity"},
        {"xmtr_specific_status_2", {"Type", "BitEnumeration(64)", "Help"}, u"is less than 25. \r\n1. Increase"},
        {"xmtr_specific_status_2", {"Type", "BitEnumeration(128)", "Help"}, u"has been exceeded.  This condition"},
    };
    // Ties the hard-coded Enumeration(45) in the case list to the device type constant, so a
    // change to the constant breaks the build rather than the lookup.
    static_assert(pelmora::k419e_device_type_code == 45, "the device type entry is looked up under 45");
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.variable);
        const Node variable = built(to_utf16(c.variable));
        std::string shown = as_shown(c.fragment);
        // Drops the first and last characters, which are the quotes the shown form wraps around
        // the text. What remains can then be found inside a longer held text.
        shown = shown.substr(1, shown.size() - 2);  // without its quotes
        // The held text is in the same shown form, so escaped characters such as CR LF compare the
        // same way on both sides.
        const std::string held = text(variable, c.path);
        EXPECT_NE(held.find(shown), std::string::npos) << held;
    }
}

// ---- arithmetic attributes -----------------------------------------------------------------

// The calls a build made on the variable's type, without their targets.
Lines type_calls(const Lines& lines)
{
    // Keeps only lines whose target is a DDVarType, stripped by call_of down to the call itself.
    // The sequence then compares without object numbers.
    Lines calls;
    for (const std::string& line : lines)
        if (targets(line, "DDVarType")) calls.push_back(call_of(line));
    return calls;
}

TEST_F(StandardVariables, FinalAssemblyNumberHasA32BitMaximumAndItsOwnEditFormat)
{
    HRESULT status = E_FAIL;
    const Lines lines = component.trace(u"final_assembly_number", DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);
    // After the defaults (scaling factor 1, %G formats and no limit pairs), the maximum 16777215
    // is written with no minimum. EditFormat is then written a second time, and the later "8u" is
    // what the snapshot keeps.
    EXPECT_EQ(type_calls(lines), (Lines{"TypeCode let 3", "Size let 3", "ScalingFactor let I2:1",
                                        "DisplayFormat let \"%G\"", "EditFormat let \"%G\"", "MinMaxUpperBound let 0",
                                        "MaxValue(0) let I4:16777215", "EditFormat let \"8u\""}));

    const Node type = *member(component.snapshot(u"final_assembly_number"), {"Type"});
    EXPECT_EQ(text(type, {"MaxValue(0)"}), "I4:16777215");
    // No minimum is ever written, so the snapshot has none.
    EXPECT_EQ(text(type, {"MinValue(0)"}), absent);
    EXPECT_EQ(text(type, {"DisplayFormat"}), "\"%G\"");
    EXPECT_EQ(text(type, {"EditFormat"}), "\"8u\"");
}

TEST_F(StandardVariables, RequestPreamblesSetsTheDefaultsThenItsLimits)
{
    HRESULT status = E_FAIL;
    const Lines lines = component.trace(u"request_preambles", DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);
    // The same defaults, then a single limit pair: at least 2 and at most 20 preambles.
    EXPECT_EQ(type_calls(lines), (Lines{"TypeCode let 3", "Size let 1", "ScalingFactor let I2:1",
                                        "DisplayFormat let \"%G\"", "EditFormat let \"%G\"", "MinMaxUpperBound let 0",
                                        "MinValue(0) let I2:2", "MaxValue(0) let I2:20"}));
}

TEST_F(StandardVariables, ResponsePreamblesWritesItsHandlingAfterItsType)
{
    HRESULT status = E_FAIL;
    const Lines lines = component.trace(u"response_preambles", DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);
    // Guards the slice below, which takes the last three lines of the trace.
    ASSERT_GE(lines.size(), 3u);
    const Lines last(lines.end() - 3, lines.end());
    Lines handling;
    for (const std::string& line : last) handling.push_back(call_of(line));
    // Both flags are first cleared, and Handling(0), Write, is then set True, all as the very last
    // calls of the build.
    EXPECT_EQ(handling, (Lines{"Handling(0) let False", "Handling(1) let False", "Handling(0) let True"}));
    // Exactly three handling writes in the whole trace, so none happen earlier, before the type.
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& l) { return l.find(".Handling(") != std::string::npos; }),
        3);

    const Node type = *member(component.snapshot(u"response_preambles"), {"Type"});
    EXPECT_EQ(text(type, {"MinValue(0)"}), absent);
    EXPECT_EQ(text(type, {"MaxValue(0)"}), absent);
    // No limit pair is written, so the bound stays at its default of 0.
    EXPECT_EQ(text(type, {"MinMaxUpperBound"}), "0");
}

// ---- index variables -------------------------------------------------------------------------

struct IndexCase {
    // A variable over an indexed array, the name of that array, the index values expected in order
    // as the trace formats them, and whether editing it must run a warning method.
    const char* name;
    const char* array;
    Lines values;
    bool warns_on_edit;
};

// Eleven indices, 0 through 10, as 2-byte integers.
const Lines transmitter_indices{"I2:0", "I2:1", "I2:2", "I2:3", "I2:4", "I2:5",
                                "I2:6", "I2:7", "I2:8", "I2:9", "I2:10"};
// The tertiary array's indices run from 2 through 5 only.
const Lines tertiary_indices{"I2:2", "I2:3", "I2:4", "I2:5"};

TEST_F(StandardVariables, IndexVariablesTakeTheElementIndicesOfTheirArray)
{
    const IndexCase cases[] = {
        {"transmitter_variable_code_1", "transmitter_variables", transmitter_indices, false},
        {"transmitter_variable_code_2", "transmitter_variables", transmitter_indices, false},
        {"transmitter_variable_code_3", "transmitter_variables", transmitter_indices, false},
        {"transmitter_variable_code_4", "transmitter_variables", transmitter_indices, false},
        {"primary_variable_code", "transmitter_variables", transmitter_indices, true},
        {"secondary_variable_code", "transmitter_variables", transmitter_indices, true},
        {"tertiary_variable_code", "tertiary_variables", tertiary_indices, false},
        {"fourth_variable_code", "tertiary_variables", tertiary_indices, false},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string name = to_utf16(c.name);
        // A second build makes a new value list instead of adding to the first.
        ASSERT_EQ(component.build(name), S_OK);
        const Node variable = built(name);
        // The indexed array is shown with something before it, so only the ending, a blank and
        // then the quoted array name, is compared.
        EXPECT_EQ(text(variable, {"Type", "IndexedArray"}).ends_with(" " + as_shown(to_utf16(c.array))), true)
            << text(variable, {"Type", "IndexedArray"});
        const Node* values = member(variable, {"Type", "IndexValues"});
        ASSERT_TRUE(values);
        EXPECT_EQ(item_texts(*values), c.values);

        const Node* actions = member(variable, {"EditActions"});
        // Only primary and secondary have edit actions. The others must have none written at all.
        if (!c.warns_on_edit) {
            EXPECT_FALSE(actions);
            continue;
        }
        ASSERT_TRUE(actions);
        const Lines names = item_texts(*actions);
        ASSERT_EQ(names.size(), 1u);
        // Exactly one edit action, a reference to the method named warning_message.
        EXPECT_TRUE(names[0].ends_with(" Method \"warning_message\"")) << names[0];
    }
}

TEST_F(StandardVariables, PrimaryVariableCodeWritesItsEditActionLast)
{
    HRESULT status = E_FAIL;
    const Lines lines = component.trace(u"primary_variable_code", DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);
    ASSERT_GE(lines.size(), 5u);
    // The last five calls are: create a list, create a reference, define it as warning_message,
    // add it to the list, and set the list as EditActions. So the edit action is the final thing
    // the build writes.
    EXPECT_TRUE(lines[lines.size() - 5].starts_with("new DDReferenceList#")) << lines[lines.size() - 5];
    EXPECT_TRUE(lines[lines.size() - 4].starts_with("new DDReference#")) << lines[lines.size() - 4];
    // The 4 passed with the name differs from the 0 used for the table references in the borrowing
    // test.
    EXPECT_TRUE(lines[lines.size() - 3].ends_with(".Define call \"warning_message\", 4")) << lines[lines.size() - 3];
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("DDReferenceList#")) << lines[lines.size() - 2];
    // The add call on the list ends with the arguments 1 and 0.
    EXPECT_TRUE(lines[lines.size() - 2].ends_with(", 1, 0")) << lines[lines.size() - 2];
    EXPECT_TRUE(call_of(lines.back()).starts_with("EditActions set DDReferenceList#")) << lines.back();

    // The values are read element by element from the list the type's indexed array holds.
    const auto count = [&](std::string_view part) {
        return std::ranges::count_if(lines, [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // The array is read once. Then, for each of its 11 elements, the trace shows one Index read,
    // one IndexValues read and one Add, matching the 11 entries of transmitter_indices.
    EXPECT_EQ(count(".IndexedArray get"), 1);
    EXPECT_EQ(count(".Index get"), 11);
    EXPECT_EQ(count(".IndexValues get"), 11);
    EXPECT_EQ(count(".Add call I2:"), 11);
}

}  // namespace
