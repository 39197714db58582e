// Data-level checks of the HART code tables: shape, the texts that other
// variables borrow by value, and the language rules of each table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "codetables/closing_entries.h"
#include "codetables/codes.h"
#include "codetables/tables.h"

namespace pelmora {
namespace {

// Encodes each UTF-16 unit on its own as one, two or three UTF-8 bytes for failure messages; for
// example, 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string utf8(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Looks the table up by name among the registered tables. An unknown name records a non-fatal
// failure and returns an empty span, so callers see no entries and fail their own checks instead
// of crashing.
std::span<const EnumEntry> table(std::string_view name)
{
    for (const CodeTable& t : code_tables())
        if (t.name == name) return t.entries;
    ADD_FAILURE() << "no code table " << name;
    return {};
}

// The first entry holding the value, or null when none does; this includes the empty span of an
// unknown table.
const EnumEntry* find(std::span<const EnumEntry> entries, std::int32_t value)
{
    auto it = std::find_if(entries.begin(), entries.end(), [&](const EnumEntry& e) { return e.value == value; });
    return it == entries.end() ? nullptr : &*it;
}

// Returns nothing when the value has no entry, so tests can tell a missing entry apart from a
// wrong text.
std::optional<std::u16string_view> text_of(std::string_view name, std::int32_t value)
{
    const EnumEntry* e = find(table(name), value);
    if (!e) return std::nullopt;
    return std::u16string_view(e->text);
}

// The language markers of a multilingual text, in order ("fr", "de", "kt").
std::string language_parts(std::u16string_view text)
{
    std::string parts;
    // Markers are tested in the fixed order fr, de, kt, whatever their order in the text, and each
    // marker found adds its two letters once. A text with all three gives "frdekt", one with only
    // a Japanese part gives "kt", and plain English gives "".
    for (std::u16string_view marker : {u"|fr|", u"|de|", u"|kt|"}) {
        if (text.find(marker) != std::u16string_view::npos) parts += utf8(marker.substr(1, 2));
    }
    return parts;
}

std::u16string_view english(std::u16string_view text)
{
    // With no marker, find returns npos and substr keeps the whole text, so an English-only text
    // is its own English part.
    return text.substr(0, text.find(u'|'));
}
std::u16string_view japanese(std::u16string_view text)
{
    // Everything after the four characters of "|kt|"; an empty view when there is no Japanese
    // part, which callers read as none.
    auto at = text.find(u"|kt|");
    return at == std::u16string_view::npos ? std::u16string_view{} : text.substr(at + 4);
}

// Inclusive at both ends, so (23, 26) gives 23, 24, 25, 26; empty when first is above last.
std::vector<std::int32_t> span_of(std::int32_t first, std::int32_t last)
{
    std::vector<std::int32_t> v;
    for (std::int32_t i = first; i <= last; ++i) v.push_back(i);
    return v;
}

std::vector<std::int32_t> join(std::initializer_list<std::vector<std::int32_t>> lists)
{
    // Joins the lists in the order given and keeps any repeats.
    std::vector<std::int32_t> v;
    for (const auto& l : lists) v.insert(v.end(), l.begin(), l.end());
    return v;
}

// ---------------------------------------------------------------------------
// Shape of all sixteen tables

struct Shape {
    const char* name;
    std::size_t entries;
    std::int32_t bound;
    // False only for units_code, which is listed by quantity instead of by value.
    bool ascending;
    bool closing;  // ends with the four general codes 250..253
};

// One row per table, in the order code_tables() registers them; RegisteredInCatalogueOrder checks
// this position by position.
constexpr Shape shapes[] = {
    {"unique_device_type_code", 3, 254, true, false},
    {"vantorell_model_code", 39, 45, true, false},
    {"vantorell_analytical_model_code", 8, 81, true, false},
    {"dorvik_model_code", 3, 15, true, false},
    {"tallis_model_code", 4, 30, true, false},
    {"units_code", 174, 253, false, true},
    {"transfer_function_code", 14, 253, true, true},
    {"material_code", 47, 253, true, true},
    {"alarm_selection_code", 7, 253, true, true},
    {"write_protect_code", 6, 253, true, true},
    {"company_identification_code", 144, 253, true, true},
    {"burst_mode_control_code", 6, 253, true, true},
    {"physical_signaling_codes", 5, 6, true, false},
    {"flag_assignment", 3, 4, true, false},
    {"operating_mode_code", 5, 253, true, true},
    {"analog_output_numbers_code", 4, 4, true, false},
};

class CodeTableShape : public ::testing::TestWithParam<Shape> {};

TEST_P(CodeTableShape, CountBoundOrderAndTexts)
{
    const Shape& s = GetParam();
    auto entries = table(s.name);
    // ASSERT rather than EXPECT, because the checks below index into the entries.
    ASSERT_EQ(entries.size(), s.entries);

    std::set<std::int32_t> values;
    std::int32_t largest = -1;
    for (const EnumEntry& e : entries) {
        // insert returns false for a repeated value, so each duplicate is reported by its value.
        EXPECT_TRUE(values.insert(e.value).second) << "value " << e.value << " twice";
        EXPECT_GE(e.value, 0);
        // Values must fit in one byte and stay below 255.
        EXPECT_LE(e.value, 254);
        largest = std::max(largest, e.value);
        // Code tables hold their own texts; every help is a string, possibly empty.
        EXPECT_EQ(e.borrowed_from, nullptr) << e.value;
        ASSERT_NE(e.text, nullptr) << e.value;
        ASSERT_NE(e.help, nullptr) << e.value;
        // The label must be non-empty, even where the help is the empty string.
        EXPECT_FALSE(std::u16string_view(e.text).empty()) << e.value;
    }
    // The bound is the largest value, not the count: flag_assignment has 3 entries but a bound of
    // 4.
    EXPECT_EQ(largest, s.bound);
    if (s.ascending) {
        EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                                   [](const EnumEntry& a, const EnumEntry& b) { return a.value < b.value; }));
    }
    if (s.closing) {
        // The shared closing texts, in value order 250, 251, 252, 253.
        const char16_t* closing[] = {not_used_text, none_text, unknown_text, special_text};
        // last(4) needs at least four entries; every closing table in shapes has six or more.
        auto tail = entries.last(4);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(tail[i].value, static_cast<std::int32_t>(250 + i));
            EXPECT_EQ(std::u16string_view(tail[i].text), closing[i]);
            // The general codes always carry an empty help.
            EXPECT_EQ(std::u16string_view(tail[i].help), u"");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSixteen, CodeTableShape, ::testing::ValuesIn(shapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeTables, RegisteredInCatalogueOrder)
{
    auto tables = code_tables();
    // Checks the same count and the same order, position by position.
    ASSERT_EQ(tables.size(), std::size(shapes));
    for (std::size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(tables[i].name, shapes[i].name);
}

TEST(CodeTables, ClosingTextsAreTheSharedOnes)
{
    // The shared texts are pinned here once, so every table and borrower that refers to them stays
    // in step.
    EXPECT_EQ(std::u16string_view(not_used_text), u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai");
    EXPECT_EQ(std::u16string_view(none_text), u"None|fr|Néant|de|Kein|kt|nasi");
    EXPECT_EQ(std::u16string_view(unknown_text), u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn");
    EXPECT_EQ(std::u16string_view(special_text), u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru");
    // Tables without the closing run still use the shared special text at a value of their own.
    EXPECT_EQ(text_of("unique_device_type_code", 253), special_text);
    EXPECT_EQ(text_of("physical_signaling_codes", 6), special_text);
}

// ---------------------------------------------------------------------------
// Values other variables borrow: each must exist, with the text they expect.

struct Borrow {
    const char* table;
    std::vector<std::int32_t> values;
};

TEST(CodeTables, EveryBorrowedValueHasAnEntry)
{
    // For each table, the values that other variables take from it; spans and single values are
    // joined, and repeats are allowed.
    const std::vector<Borrow> borrows = {
        {"units_code", join({span_of(15, 22),
                             {24},
                             span_of(26, 31),
                             span_of(73, 86),
                             span_of(130, 138),
                             {235, 253},
                             {92, 94},
                             {36, 37, 38, 39},
                             span_of(40, 46),
                             span_of(50, 53),
                             {57},
                             span_of(61, 64),
                             {112, 163, 251, 20, 21}})},
        {"company_identification_code",
         join({span_of(1, 74), {100}, span_of(250, 253), {vantorell_manufacturer_code}})},
        {"write_protect_code", {0, 1, 250, 251, 252, 253}},
        {"burst_mode_control_code", {0, 1}},
        {"physical_signaling_codes", {0, 1, 2}},
        {"flag_assignment", {1, 2, 4}},
    };
    // Every borrowed value must have an entry; the table and the value are printed on failure.
    for (const Borrow& b : borrows)
        for (std::int32_t v : b.values) EXPECT_NE(find(table(b.table), v), nullptr) << b.table << " " << v;

    // Values the unit variables hold as their own, outside the table.
    for (std::int32_t v : {240, 241, 242, 243, 244, 245}) EXPECT_EQ(find(table("units_code"), v), nullptr) << v;
}

TEST(CodeTables, BorrowedTextsArriveAsTheBorrowersExpect)
{
    // clang-format off
    const std::vector<std::tuple<const char*, std::int32_t, std::u16string_view>> expected = {
        {"write_protect_code", 0, u"No|fr|Non|de|Nein|kt|.b.No.e."},
        {"write_protect_code", 1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e."},
        {"write_protect_code", 250, u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
        {"burst_mode_control_code", 0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."},
        {"burst_mode_control_code", 1, u"On|fr|Marche|de|Ein|kt|.b.On.e."},
        {"physical_signaling_codes", 0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"},
        {"physical_signaling_codes", 1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"},
        {"physical_signaling_codes", 2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."},
        {"flag_assignment", 1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu"},
        {"flag_assignment", 2, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
        {"flag_assignment", 4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"},
        {"units_code", 135, u"bbl/d|fr|bbl/jour|de|bbl/Tag|kt|.b.bbl/d.e."},
        {"units_code", 134, u"bbl/h|kt|.b.bbl/h.e."},
        {"units_code", 133, u"bbl/min|kt|.b.bbl/min.e."},
        {"units_code", 132, u"bbl/s|kt|.b.bbl/s.e."},
        {"units_code", 27, u"Cuft/d|fr|ft3/jour|de|ft3/Tag|kt|.b.ft3/d.e."},
        {"units_code", 130, u"Cuft/h|fr|ft3/h|de|ft3/h|kt|.b.ft3/h.e."},
        {"units_code", 15, u"Cuft/min|fr|ft3/min|de|ft3/min|kt|.b.ft3/min.e."},
        {"units_code", 26, u"Cuft/s|fr|ft3/s|de|ft3/s|kt|.b.ft3/s.e."},
        {"units_code", 29, u"Cum/d|fr|m3/jour|de|m3/Tag|kt|.b.m3/d.e."},
        {"units_code", 19, u"Cum/h|fr|m3/h|de|m3/h|kt|.b.m3/h.e."},
        {"units_code", 131, u"Cum/min|fr|m3/min|de|m3/min|kt|.b.m3/min.e."},
        {"units_code", 28, u"Cum/s|fr|m3/s|de|m3/s|kt|.b.m3/s.e."},
        {"units_code", 235, u"gal/d|fr|gal/jour|de|Gal/Tag|kt|.b.gal/d.e."},
        {"units_code", 136, u"gal/h|de|Gal/h|kt|.b.gal/h.e."},
        {"units_code", 16, u"gal/min|de|Gal/min|kt|.b.gal/min.e."},
        {"units_code", 22, u"gal/s|de|Gal/s|kt|.b.gal/s.e."},
        {"units_code", 31, u"Impgal/d|fr|ImpGal/jour|de|ImpGal/Tag|kt|.b.Impgal/d.e."},
        {"units_code", 30, u"Impgal/h|fr|ImpGal/h|de|ImpGal/h|kt|.b.Impgal/h.e."},
        {"units_code", 18, u"Impgal/min|fr|ImpGal/min|de|ImpGal/min|kt|.b.Impgal/min.e."},
        {"units_code", 137, u"Impgal/s|fr|ImpGal/s|de|ImpGal/s|kt|.b.Impgal/s.e."},
        {"units_code", 138, u"L/h|fr|l/h|de|l/h|kt|.b.L/h.e."},
        {"units_code", 17, u"L/min|fr|l/min|de|l/min|kt|.b.L/min.e."},
        {"units_code", 24, u"L/s|fr|l/s|de|l/s|kt|.b.L/s.e."},
        {"units_code", 83, u"lb/d|fr|lb/jour|de|lb/Tag|kt|.b.lb/d.e."},
        {"units_code", 82, u"lb/h|de|lb/h|kt|.b.lb/h.e."},
        {"units_code", 81, u"lb/min|de|lb/min|kt|.b.lb/min.e."},
        {"units_code", 80, u"lb/s|de|lb/s|kt|.b.lb/s.e."},
        {"units_code", 86, u"STon/d|fr|ShTon/jour|de|ShTon/Tag|kt|.b.STon/d.e."},
        {"units_code", 85, u"STon/h|fr|ShTon/h|de|ShTon/h|kt|.b.STon/h.e."},
        {"units_code", 84, u"STon/min|fr|ShTon/min|de|ShTon/min|kt|.b.STon/min.e."},
        {"units_code", 76, u"kg/d|fr|kg/jour|de|kg/Tag|kt|.b.kg/d.e."},
        {"units_code", 75, u"kg/h|de|kg/h|kt|.b.kg/h.e."},
        {"units_code", 74, u"kg/min|kt|.b.kg/min.e."},
        {"units_code", 73, u"kg/s|kt|.b.kg/s.e."},
        {"units_code", 79, u"MetTon/d|fr|t/jour|de|MetTon/Tag|kt|.b.MetTon/d.e."},
        {"units_code", 78, u"MetTon/h|fr|t/h|de|MetTon/h|kt|.b.MetTon/h.e."},
        {"units_code", 77, u"MetTon/min|fr|t/min|de|MetTon/min|kt|.b.MetTon/min.e."},
        {"units_code", 20, u"ft/s|de|ft/s|kt|.b.ft/s.e."},
        {"units_code", 21, u"m/s|de|m/s|kt|.b.m/s.e."},
        {"units_code", 253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"},
        {"units_code", 92, u"kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e."},
        {"units_code", 94, u"lb/Cuft|fr|lb/ft3|de|lb/ft3|kt|.b.lb/ft3.e."},
        {"units_code", 39, u"mA|kt|.b.mA.e."},
        {"units_code", 251, u"None|fr|Néant|de|Kein|kt|nasi"},
    };
    // clang-format on
    for (const auto& [name, value, text] : expected) {
        auto got = text_of(name, value);
        ASSERT_TRUE(got) << name << " " << value;
        // The actual text is printed as UTF-8, so a mismatch in an accented letter stays readable.
        EXPECT_EQ(*got, text) << name << " " << value << ": " << utf8(*got);
    }
}

// ---------------------------------------------------------------------------
// units_code

TEST(UnitsCode, ListedByQuantityWithLiquidBarrelAsTheTotalizerHasIt)
{
    auto units = table("units_code");
    // 174 entries, with the same first, fifth and last values that the host test sees in the
    // stored order.
    ASSERT_EQ(units.size(), 174u);
    EXPECT_EQ(units.front().value, 32);
    EXPECT_EQ(units[4].value, 1);
    EXPECT_EQ(units.back().value, 253);

    std::set<std::int32_t> values;
    for (const EnumEntry& e : units) values.insert(e.value);
    std::set<std::int32_t> expected;
    // The value set is four inclusive runs, 155 + 10 + 5 + 4 = 174, so no value may fall outside
    // them and none may be missing inside them.
    for (auto r : {std::pair{1, 155}, {160, 169}, {235, 239}, {250, 253}})
        for (std::int32_t v = r.first; v <= r.second; ++v) expected.insert(v);
    EXPECT_EQ(values, expected);

    // The totalizer unit lists carry entry 124 as constants; they must agree.
    const EnumEntry* barrel = find(units, 124);
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(std::u16string_view(barrel->text), u"bbl(liq)|fr|bbl(liq)|de|bbl(fl.)|kt|.b.bbl(liq).e.");
    EXPECT_EQ(std::u16string_view(barrel->help),
              u"Liquid barrel.|fr|Baril liquide|de|Barrel flüssig|kt|ekitai bareru.");

    // Kelvin's label has no French part, while its help has all three languages.
    const EnumEntry* kelvin = find(units, 35);
    ASSERT_NE(kelvin, nullptr);
    EXPECT_EQ(std::u16string_view(kelvin->text), u"Kelvin|de|Kelvin|kt|.b.Kelvin.e.");
    EXPECT_EQ(std::u16string_view(kelvin->help), u"Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn");
}

TEST(UnitsCode, EntriesFollowTheQuantityGroupsInOrder)
{
    // Grouped by the quantity measured; later codes of a quantity close its group.
    // clang-format off
    const std::vector<std::int32_t> order = {
        32, 33, 34, 35,                                                              // temperature
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 145, 237, 238, 239,           // pressure
        15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 121, 122, 123,   // volumetric flow
        130, 131, 132, 133, 134, 135, 136, 137, 138, 235,
        20, 21, 114, 115, 116, 120,                                                  // velocity
        40, 41, 42, 43, 46, 110, 111, 112, 113, 124, 166, 167, 168, 236,             // volume
        44, 45, 47, 48, 49,                                                          // length
        50, 51, 52, 53,                                                              // time
        60, 61, 62, 63, 64, 65, 125,                                                 // mass
        70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88,  // mass flow
        90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 102, 103, 104, 146, 147,        // density
        54, 55,                                                                      // viscosity
        36, 58,                                                                      // potential
        39,                                                                          // current
        37, 163,                                                                     // resistance
        69, 89, 126, 128, 164, 165, 162,                                             // torque, energy
        127, 129, 140, 141, 142,                                                     // power
        117, 118, 119,                                                               // angular velocity
        38,                                                                          // frequency
        56, 57, 59, 66, 67, 68, 101, 105, 106, 107, 108, 109, 139, 143, 144, 148,    // analytical, other
        149, 154, 155, 161, 169, 150, 151, 152, 153, 160,
        250, 251, 252, 253,                                                          // special
    };
    // clang-format on
    std::vector<std::int32_t> listed;
    // Compares the whole stored order, so moving one entry within a group or between groups fails
    // the test.
    for (const EnumEntry& e : table("units_code")) listed.push_back(e.value);
    EXPECT_EQ(listed, order);
}

// Our own romanised Japanese follows the spelling of the given texts: a doubled
// consonant is written "ltu" ("haltukinn", "niltukeru") and the syllabic n is
// always "nn" ("dennryuu"). Marked English between ".b." and ".e." is exempt.
TEST(CodeTables, RomanisedJapaneseKeepsTheHouseSpelling)
{
    // Only the five vowels count; y is not treated as a vowel, which matters for the n rule below.
    auto is_vowel = [](char16_t c) { return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u'; };
    for (const CodeTable& t : code_tables()) {
        for (const EnumEntry& e : t.entries) {
            for (std::u16string_view text : {std::u16string_view(e.text), std::u16string_view(e.help)}) {
                // Both the label and the help are checked; a text with no Japanese part gives an
                // empty view and skips the scan.
                std::u16string_view kt = japanese(text);
                std::u16string plain;
                for (std::size_t i = 0; i < kt.size();) {
                    // Marked English is replaced by one space, so the letters on either side of it
                    // are never read as a pair; an unclosed ".b." ends the scan of that text.
                    if (kt.substr(i).starts_with(u".b.")) {
                        auto end = kt.find(u".e.", i);
                        if (end == std::u16string_view::npos) break;
                        i = end + 3;
                        plain += u' ';
                    } else {
                        plain += kt[i++];
                    }
                }
                for (std::size_t i = 0; i < plain.size(); ++i) {
                    char16_t c = plain[i];
                    // Only lowercase ASCII letters are judged; capitals, digits, spaces and
                    // punctuation always pass.
                    if (c < u'a' || c > u'z') continue;
                    char16_t next = i + 1 < plain.size() ? plain[i + 1] : u' ';
                    char16_t prev = i > 0 ? plain[i - 1] : u' ';
                    // A repeated consonant other than n fails, such as "kk"; a doubled vowel such
                    // as "uu" passes.
                    bool doubled = c == next && !is_vowel(c) && c != u'n';
                    // A lone n fails unless a vowel or y follows it: "na" and "nyu" pass, "nk"
                    // fails, and an n that ends the text fails because the end reads as a space.
                    // "nn" passes because each n has another n beside it.
                    bool bare_n = c == u'n' && prev != u'n' && next != u'n' && next != u'y' && !is_vowel(next);
                    EXPECT_FALSE(doubled || bare_n) << t.name << " " << e.value << ": " << utf8(kt);
                }
            }
        }
    }
}

TEST(UnitsCode, LanguagePartsFollowTheTableRules)
{
    // Maps each units value to the markers its label must carry, written in fr, de, kt order.
    std::map<std::int32_t, std::string> label_parts;
    // Gives the same marker string to every listed value; a later call would overwrite an earlier
    // one for the same value.
    auto give = [&](std::vector<std::int32_t> codes, const char* parts) {
        for (auto c : codes) label_parts[c] = parts;
    };
    give(join({{9, 10, 12, 15, 17, 18, 19},
               span_of(23, 34),
               {41, 42, 43, 47, 53, 55, 56, 58, 62, 64},
               span_of(76, 79),
               span_of(83, 86),
               {88, 89},
               span_of(91, 99),
               {105, 106, 111, 112, 113},
               span_of(121, 125),
               {130, 131, 135, 137, 138, 150, 152, 160, 166, 167, 168, 235, 236, 238, 239},
               span_of(250, 253)}),
         "frdekt");
    give(join({{11, 13, 14, 16, 20, 21, 22, 35, 37, 40, 44, 45, 50, 52, 60, 63, 65, 71, 72, 75, 80, 81, 82, 87, 120},
               span_of(126, 129),
               {136},
               span_of(139, 142),
               {162, 164, 165}}),
         "dekt");
    give(join({span_of(3, 8),
               {36, 38, 39, 48, 49, 51, 54, 57, 59, 61, 66, 67, 70, 73, 74, 90, 132, 133, 134, 153, 163, 237}}),
         "kt");
    give(join({{1, 2, 46}, span_of(100, 104), span_of(107, 110), {151}}), "frkt");
    give({117, 118, 119}, "frde");
    // These labels are English only.
    give(join({{68, 69, 114, 115, 116}, span_of(143, 149), {154, 155, 161, 169}}), "");

    // Help rules: a value not listed here needs all three parts, and nullopt means the help must
    // be empty.
    std::map<std::int32_t, std::optional<std::string>> help_parts;  // nullopt: empty help
    for (auto c : join({{68}, span_of(144, 149), {154, 155, 161, 169}})) help_parts[c] = "";
    for (auto c : join({{69}, span_of(114, 119), {125, 143}})) help_parts[c] = "frde";
    for (auto c : {163, 165}) help_parts[c] = "dekt";
    help_parts[38] = "frkt";
    for (auto c : {151, 250, 251, 252, 253}) help_parts[c] = std::nullopt;

    std::set<std::u16string_view> english_labels, english_helps;
    for (const EnumEntry& e : table("units_code")) {
        std::u16string_view text(e.text), help(e.help);
        // Every value in the table needs a label rule, so a new entry fails until it is added
        // above.
        ASSERT_TRUE(label_parts.count(e.value)) << e.value;
        EXPECT_EQ(language_parts(text), label_parts[e.value]) << e.value << ": " << utf8(text);
        // Unlisted values default to needing "frdekt".
        auto want = help_parts.count(e.value) ? help_parts[e.value] : std::optional<std::string>("frdekt");
        if (want) {
            EXPECT_EQ(language_parts(help), *want) << e.value << ": " << utf8(help);
            EXPECT_FALSE(help.empty()) << e.value;
            // The English parts of non-empty helps must all differ across the table; a repeat
            // makes insert return false.
            EXPECT_TRUE(english_helps.insert(english(help)).second) << "help shared: " << utf8(english(help));
        } else {
            EXPECT_TRUE(help.empty()) << e.value;
        }
        // In the same way, no two labels may share an English part.
        EXPECT_TRUE(english_labels.insert(english(text)).second) << "label shared: " << utf8(english(text));

        // The Japanese part marks the symbol, but for percent signs and the general codes.
        std::u16string_view kt = japanese(text);
        // Value 57 and the general codes are exempt from marking; 57's Japanese part is a bare
        // percent sign, as checked at the end.
        bool plain_words = e.value >= 250 || e.value == 57;
        // These four begin with a percent sign placed outside the marked symbol.
        bool percent_outside = e.value == 105 || e.value == 106 || e.value == 150 || e.value == 160;
        if (!kt.empty() && !plain_words) {
            if (percent_outside)
                EXPECT_TRUE(kt.starts_with(u"% .b.")) << e.value;
            else
                EXPECT_TRUE(kt.starts_with(u".b.")) << e.value;
            EXPECT_TRUE(kt.ends_with(u".e.")) << e.value;
        }
        // The English part must be ASCII, while the whole label and help stay below 0x100, which
        // still admits accented French and German letters.
        for (char16_t c : english(text)) EXPECT_LT(c, 0x80) << e.value;
        for (char16_t c : text) EXPECT_LT(c, 0x100) << e.value;
        for (char16_t c : help) EXPECT_LT(c, 0x100) << e.value;
    }
    // Value 57's label is a bare percent sign, with a Japanese part identical to it.
    EXPECT_EQ(std::u16string_view(find(table("units_code"), 57)->text), u"%|kt|%");
}

// ---------------------------------------------------------------------------
// Manufacturer and model tables

TEST(CompanyIdentification, ManufacturerEntryAndDeviceType)
{
    // The manufacturer code must lie in 1 to 140, the range the company table gives to named
    // entries, and so away from the general codes.
    ASSERT_GE(vantorell_manufacturer_code, 1);
    ASSERT_LE(vantorell_manufacturer_code, 140);
    // Its label is the bare name, with no language markers.
    EXPECT_EQ(text_of("company_identification_code", vantorell_manufacturer_code), u"Vantorell");

    // The device type is a byte outside the special device-type codes, and
    // the maker's model table names the same product under it.
    EXPECT_GT(k419e_device_type_code, 0);
    // The device type must be 1 to 249, must be absent from unique_device_type_code, and must be
    // present in the maker's model table.
    EXPECT_LT(k419e_device_type_code, 250);
    EXPECT_EQ(find(table("unique_device_type_code"), k419e_device_type_code), nullptr);
    auto model = text_of("vantorell_model_code", k419e_device_type_code);
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->starts_with(u"K419E")) << utf8(*model);
}

TEST(CompanyIdentification, LanguageAndSharingRules)
{
    auto companies = table("company_identification_code");
    int with_kt = 0, repeating = 0, partly_marked = 0, romanised_only = 0, english_below_90 = 0;
    std::map<std::u16string_view, int> uses;
    for (const EnumEntry& e : companies) {
        // Values above 140 are the general codes, which follow the shared closing rules instead.
        if (e.value > 140) continue;
        std::u16string_view text(e.text);
        EXPECT_EQ(std::u16string_view(e.help), u"") << e.value;
        EXPECT_EQ(text.find(u"|fr|"), std::u16string_view::npos) << e.value;
        EXPECT_EQ(text.find(u"|de|"), std::u16string_view::npos) << e.value;
        // Counts the entries for each exact text so that shared labels can be found.
        ++uses[text];
        std::u16string_view kt = japanese(text);
        if (kt.empty()) {
            // Entries with no Japanese part: value 100 must not be among them, and those below 90
            // are counted.
            EXPECT_NE(e.value, 100) << "100 carries a Japanese part";
            if (e.value < 90) ++english_below_90;
            continue;
        }
        // A Japanese part is allowed only below 90 or at exactly 100.
        EXPECT_FALSE(e.value >= 90 && e.value != 100) << e.value << " should be English only";
        ++with_kt;
        std::u16string repeated = u".b." + std::u16string(english(text)) + u".e.";
        // Each Japanese part is sorted into one kind. It may be exactly the English part wrapped
        // in markers, or open with a marker that closes later, or carry no marker at all. Any
        // other shape, such as a marker in mid-text, fails the test.
        if (kt == repeated)
            ++repeating;
        else if (kt.starts_with(u".b.") && kt.find(u".e.") != std::u16string_view::npos)
            ++partly_marked;
        else if (kt.find(u".b.") == std::u16string_view::npos)
            ++romanised_only;
        else
            ADD_FAILURE() << "unexpected Japanese part at " << e.value;
    }
    // 66 + 1 + 14 = 81, so every Japanese part falls into one of the three kinds.
    EXPECT_EQ(with_kt, 81);
    EXPECT_EQ(repeating, 66);
    EXPECT_EQ(partly_marked, 1);
    EXPECT_EQ(romanised_only, 14);
    EXPECT_EQ(english_below_90, 9);

    std::vector<int> shared;
    for (const auto& [text, count] : uses)
        if (count > 1) shared.push_back(count);
    std::sort(shared.begin(), shared.end());
    // Exactly one text is used twice and one is used three times: 140 entries minus 1 and 2
    // repeats leaves the 137 distinct texts.
    EXPECT_EQ(shared, (std::vector<int>{2, 3}));
    EXPECT_EQ(uses.size(), 137u);
    // The manufacturer's name belongs to one code only.
    EXPECT_EQ(uses[u"Vantorell"], 1);
}

struct ModelParts {
    const char* table;
    // Values are split by the parts their label must carry; together the three lists must cover
    // the table.
    std::vector<std::int32_t> all_three, japanese_only, english_only;
};

TEST(ModelTables, LanguagePartsPerValueAndEmptyHelps)
{
    // For the first table, 15 values with all three parts, 7 Japanese only and 17 English only add
    // up to its 39 entries.
    const std::vector<ModelParts> models = {
        {"vantorell_model_code", join({span_of(1, 4), {6}, span_of(11, 20)}), join({{5}, span_of(21, 26)}),
         join({span_of(27, 42), {45}})},
        {"vantorell_analytical_model_code", {6, 7, 10, 11}, {20, 21, 80}, {81}},
        {"dorvik_model_code", {9, 15}, {8}, {}},
        {"tallis_model_code", {7, 21}, {}, {20, 30}},
    };
    for (const ModelParts& m : models) {
        auto entries = table(m.table);
        // The three lists together must hold as many values as the table has entries.
        EXPECT_EQ(entries.size(), m.all_three.size() + m.japanese_only.size() + m.english_only.size()) << m.table;
        auto check = [&](const std::vector<std::int32_t>& values, const char* parts) {
            for (auto v : values) {
                auto text = text_of(m.table, v);
                ASSERT_TRUE(text) << m.table << " " << v;
                EXPECT_EQ(language_parts(*text), parts) << m.table << " " << v;
            }
        };
        check(m.all_three, "frdekt");
        check(m.japanese_only, "kt");
        check(m.english_only, "");
        // Model tables carry no helps at all.
        for (const EnumEntry& e : entries) EXPECT_EQ(std::u16string_view(e.help), u"") << m.table << " " << e.value;
    }
}

}  // namespace
}  // namespace pelmora
