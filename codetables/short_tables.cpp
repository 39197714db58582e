// The ten short HART code tables: device-type, transfer-function, material,
// alarm, write-protect, burst-mode, signaling, flag, operating-mode and
// analog-output codes.
#include "codetables/closing_entries.h"
#include "codetables/code_table.h"
#include "codetables/tables.h"
#include "frame/builders.h"

namespace pelmora {
namespace {

// One entry a line, texts whole: they are compared letter for letter.
// clang-format off
constexpr EnumEntry unique_device_type_code_table[] = {
    entry(0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e."),
    entry(253, special_text),
    entry(254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou"),
};

// Transfer-function codes 0 to 5 and 230 to 233, followed by the four closing entries. Every entry
// before the closing ones passes two texts to entry. For code 1, for example, these are "Sq
// root..." and "Square root...". Codes 231 to 233 pair the square-root forms of 1 to 3 with the
// special curve of 4.
constexpr EnumEntry transfer_function_code_table[] = {
    entry(0, u"Linear|fr|Linéaire|de|Linear|kt|rinia", u"Linear|fr|Linéaire|kt|rinia"),
    entry(1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to", u"Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"),
    entry(2, u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi", u"Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten Potenz|kt|sukuwhea ru-to 3zi kinnzi"),
    entry(3, u"Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi", u"Square Root to the Fifth Power|fr|Racine carrée à la puissance 5|de|Radiziert zur fünften Potenz|kt|sukuwhea ru-to 5zi kinnzi"),
    entry(4, u"Spcl curve|fr|Courbe spéc|de|Sonderkurve|kt|supesyaru ka-bu", u"Special curve|fr|Courbe spéciale|de|Sonderkurve|kt|supesyaru ka-bu"),
    entry(5, u"Square|fr|Carré|de|Quadrat", u"Square"),
    entry(230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"),
    entry(231, u"Sq root+ spcl curve|fr|Rac carrée + cs|de|Radiz.+ Sonderkurve|kt|sukuwhea ru-to + supesyaru ka-bu", u"Square Root Plus Special Curve|fr|Racine carrée plus courbe spéciale|de|Radiziert plus Sonderkurve|kt|sukuwhea ru-to purasu supesyaru ka-bu"),
    entry(232, u"Sq R to 3rd P+SCurv|fr|R carrée p 3 + cs|de|Rad:3.Pot.+Sonderk.|kt|3zi kinnzi + supesyaru ka-bu", u"Square Root to the Third Power Plus Special Curve|fr|Racine carrée à la puissance 3 plus courbe spéciale|de|Radiziert zur dritten Potenz plus Sonderkurve|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"),
    entry(233, u"Sq R to 5th P+SC|fr|R carrée p 5 + cs|de|Rad:5.Pot.+Sondk|kt|5zi kinnzi + supesyaru ka-bu", u"Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance 5 plus courbe spéciale|de|Radiziert zur fünften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// Material codes 0 to 28 and 30 to 38 run without gaps. Code 29 is skipped, as is 238 in the 234
// to 239 block, so neither has text. Every entry before the closing block at 250 to 253 passes two
// texts.
constexpr EnumEntry material_code_table[] = {
    entry(0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru", u"Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"),
    entry(1, u"304 SST|fr|Inox 304|de|Edelstahl 304|kt|304 .b.SST.e.", u"304 Stainless Steel|de|Edelstahl 304|kt|304 sutennresu suti-ru"),
    entry(2, u"316 SST|fr|Inox 316|de|Edelstahl 316|kt|316 .b.SST.e.", u"316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru"),
    entry(3, u"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.", u"Hastelloy C|kt|hasuteroi .b.C.e."),
    entry(4, u"Monel|de|Monel|kt|moneru", u"Monel|kt|moneru"),
    entry(5, u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru", u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru"),
    entry(6, u"Titanium|fr|Titane|de|Titan|kt|titann", u"Titanium|fr|Titane|de|Titan|kt|titann"),
    entry(7, u"Pt-Ir|de|Pt-Ir|kt|haltukinn irizyuumu", u"Platinum-Iridium|fr|Platine-iridium|de|Platin-Iridium|kt|haltukinn-irizyuumu"),
    entry(8, u"Alloy 20|de|Alloy 20|kt|aroi 20", u"Alloy 20|kt|aroi 20"),
    entry(9, u"Co-Cr-Ni|de|Ko-Cr-Ni|kt|.b.Co-Cr-Ni.e.", u"Cobalt-Chromium-Nickel|fr|Cobalt-chrome-nickel|de|Kobalt-Chrom-Nickel|kt|kobaruto-kuromu-niltukeru"),
    entry(10, u"PTFE|de|PTFE|kt|.b.PTFE.e.", u"PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)"),
    entry(11, u"Viton|de|Viton|kt|baitonn", u"Viton|kt|baitonn"),
    entry(12, u"Buna-N|de|Buna-N|kt|buna-.b.N.e.", u"Buna-N|kt|buna-.b.N.e."),
    entry(13, u"Ethyl-Prop|fr|Ethyl-prop|de|Ethyl-Prop|kt|etirenn puropirenn", u"Ethyl-Prop|fr|Ethylène-propylène|kt|etirenn-puropirenn"),
    entry(14, u"Urethane|fr|Uréthanne|de|Urethan|kt|uretann", u"Urethane|fr|Uréthanne|de|Urethan|kt|uretann"),
    entry(15, u"Gold monel|fr|Or Monel|de|Gold Monel|kt|kinnmeltuki moneru", u"Gold monel alloy|fr|Alliage or Monel|de|Gold Monel Legierung|kt|kinn moneru aroi"),
    entry(16, u"Tefzel|de|Tefzel|kt|tehuzeru", u"Tefzel|kt|tehuzeru"),
    entry(17, u"Ryton|de|Ryton|kt|raitonn", u"Ryton|kt|raitonn"),
    entry(18, u"Ceramic|fr|Céramique|de|Keramik|kt|seramiltuku", u"Ceramic|fr|Céramique|de|Keramik|kt|seramiltuku"),
    entry(19, u"316L SST|fr|Acier fin 316L 1.4404|de|Edelstahl 316L 1.4404|kt|316.b.L SST.e.", u"316L Stainless Steel|fr|Acier inoxydable 316L|de|Edelst. 316L 1.4404|kt|316.b.L .e.sutennresu suti-ru"),
    entry(20, u"PVC|de|PVC|kt|.b.PVC.e.", u"PVC|kt|.b.PVC.e."),
    entry(21, u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitrile Gummi|kt|nitoriru gomu", u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitril Gummi|kt|nitoriru gomu"),
    entry(22, u"Kalrez|de|Kalrez|kt|karureltutu", u"Kalrez|kt|karureltutu"),
    entry(23, u"Inconel|de|Inconel|kt|innkoneru", u"Inconel|kt|innkoneru"),
    entry(24, u"Kynar|de|Kynar|kt|kaina-", u"Kynar|kt|kaina-"),
    entry(25, u"Al|de|Al|kt|aruminiumu", u"Aluminum|fr|Aluminium|de|Aluminium|kt|aruminiumu"),
    entry(26, u"Nickel|de|Nickel|kt|niltukeru", u"Nickel|kt|niltukeru"),
    entry(27, u"FEP|de|FEP|kt|.b.FEP.e.", u"Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) perfluoré.|de|Perfluoräthylenpropylen."),
    entry(28, u"316 SST Ti|fr|Inox 316 Ti|de|1.4571|kt|316 .b.SST Ti.e.", u"316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan.|fr|Acier inoxydable 316 Ti, chrome 16-18%, Nickel 10-14%, Molybdène 2-3%.|de|Edelstahl Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän.|kt|316 sutennresu suti-ru .b.Ti.e., 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"),
    entry(30, u"Hast-C276|de|Hast-C276|kt|hasuteroi-.b.C276.e.", u"Hastelloy C 276|kt|hasuteroi .b.C 276.e."),
    entry(31, u"4401|kt|4401", u"4401- Material that may be referenced by Klinger compound No. C4401|fr|4401 Matériau pouvant être référencé par Klinger compound No. C4401|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"),
    entry(32, u"Thermotork|kt|sa-moto-ku", u"Thermotork- Material trademarked by Armstrong World Industries Inc.|fr|Thermotork - matériau de marque déposée Armstrong World Industries Inc.|de|Thermotork - Material mit Warenzeichen von Armstrong World Industries Inc.|kt|sa-moto-ku- zaisitu, .b.Armstrong World Industries Inc..e.no tore-doma-kudesu"),
    entry(33, u"Grafoil|kt|gurafwoiru", u"Grafoil- Material trademarked by Union Carbide|fr|Grafoil - matériau de marque déposée Union Carbide|de|Grafoil - Material mit Warenzeichen von Union Carbide|kt|gurafwoiru- zaisitu, .b.Union Carbide.e.no tore-doma-kudesu"),
    entry(34, u"PTFE coated 316L SST|fr|Revêtement PTFE 316L, acier inoxydable|de|PTFE-beschichtet 316L Stainless Steel|kt|.b.PTFE .e.ko-to 316.b.L SST.e.", u"Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon|fr|Revêtement polytetrafluoroéthylène 316L acier inoxydable matériau ; PTFE connu aussi sous le nom de Téflon|de|Polytetrafluoroethylen-beschichtet 316L Stainless steel - Material; PTFE auch unter dem Warenzeichen Teflon bekannt|kt|poritetora huroroetirenn ko-to 316.b.L .e.sutennresu suti-ru- .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"),
    entry(35, u"Gold plated Hast C276|fr|Hast C276, plaqué or|de|Hast C276, vergoldet|kt|kinnmeltuki hasuteroi .b.C276.e.", u"Gold plated Hastelloy C276- Material|fr|Hastelloy C276, matériau, plaqué or|de|Hastelloy C276, vergoldet - Material|kt|kinnmeltuki hasuteroi .b.C276- .e.zaisitu"),
    entry(36, u"PTFE Glass|fr|Verre PTFE|de|PTFE Glas|kt|garasu iri .b.PTFE.e.", u"Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon|fr|Verre polytétrafluoroéthylène - matériau, PTFE ; PTFE rempli de verre, connu également sous le nom de Téflon|de|Polytetrafluoroethylene Glass - Material, Glas-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt|kt|poritetora huroroetirenn gurasu- zaisitu,garasu iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"),
    entry(37, u"PTFE Graphite|fr|Graphite PTFE|de|PTFE Graphit|kt|gurafwaito iri .b.PTFE.e.", u"Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon|fr|Graphite polytétrafluoroéthylène - matériau, PTFE; PTFE rempli de graphite, connu aussi sous le nom de Téflon|de|Polytetrafluoroethylen Graphit - Material, Graphit-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt|kt|poritetora huroroetirenn gurafwaito- zaisitu,gurafwaito iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"),
    entry(38, u"Aflas", u"Aflas"),
    entry(234, u"PTFE/Hastelloy", u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."),
    entry(235, u"SST CF-8M", u"Stainless Steel CF-8M."),
    entry(236, u"Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl", u"Hastelloy C/Stainless Steel."),
    entry(237, u"gold plated SST|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"),
    entry(239, u"Monel-400|de|Monel-400|kt|moneru-400", u"Monel 400|kt|moneru 400"),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// Only three specific alarm codes, 0, 1 and 239, come before the closing block. Code 239 sits
// apart from the rest, so codes 2 to 238 have no text.
constexpr EnumEntry alarm_selection_code_table[] = {
    entry(0, u"Hi|fr|Haut|de|Hoch", u"High|fr|Haut|de|Hoch|kt|hai"),
    entry(1, u"Lo|fr|Bas|de|Tief", u"Low|fr|Bas|de|Tief|kt|ro-"),
    entry(239, u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti", u"Hold Last Output Value|fr|Conserver la dernière valeur de sortie|de|Letzt.Wert Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo"),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// Codes 0 and 1 each pass a short yes/no text and a second text that names the protection state.
// The closing block follows.
constexpr EnumEntry write_protect_code_table[] = {
    entry(0, u"No|fr|Non|de|Nein|kt|.b.No.e.", u"Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"),
    entry(1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", u"Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// The same codes as the write-protect table, 0 and 1 plus the closing block, but each entry here
// gives a single text.
constexpr EnumEntry burst_mode_control_code_table[] = {
    entry(0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."),
    entry(1, u"On|fr|Marche|de|Ein|kt|.b.On.e."),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// Signaling codes 0 to 3 and 6. This table has no entries for 250 to 252. The shared special text
// sits at 6 rather than 253, so 253 has no entry here. Only code 3 passes a second text.
constexpr EnumEntry physical_signaling_codes_table[] = {
    entry(0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"),
    entry(1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"),
    entry(2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."),
    entry(3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.", u"Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"),
    entry(6, special_text),
};

// The codes 1, 2 and 4 are each a single bit. A combined value such as 3 has no entry of its own,
// and there is no closing block. Only code 1 passes a second text.
constexpr EnumEntry flag_assignment_table[] = {
    entry(1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu", u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldgerät|kt|marutisennsa- fwi-rudodebaisu"),
    entry(2, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"),
    entry(4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"),
};

// A single specific code, 0, comes before the closing block, so the variable lists five values.
constexpr EnumEntry operating_mode_code_table[] = {
    entry(0, u"Normal|fr|Normal|kt|no-maru"),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// Output numbers 1 to 4, each with a short text and a long text. There is no entry for 0 and no
// closing block.
constexpr EnumEntry analog_output_numbers_code_table[] = {
    entry(1, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.", u"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"),
    entry(2, u"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.", u"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"),
    entry(3, u"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.", u"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"),
    entry(4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.", u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"),
};
// clang-format on

}  // namespace

// Three entries: 0; the shared special text at 253; and 254, which lies outside the closing block
// the other tables use. Codes 250 to 252 are absent.
std::span<const EnumEntry> unique_device_type_code_entries()
{
    return unique_device_type_code_table;
}
// 14 entries: ten specific codes and the four closing ones.
std::span<const EnumEntry> transfer_function_code_entries()
{
    return transfer_function_code_table;
}
// 47 entries: 29 from 0 to 28, 9 from 30 to 38, 5 in the 234 to 239 block and 4 closing ones.
std::span<const EnumEntry> material_code_entries()
{
    return material_code_table;
}
// 7 entries.
std::span<const EnumEntry> alarm_selection_code_entries()
{
    return alarm_selection_code_table;
}
// 6 entries, the same count as the burst-mode table.
std::span<const EnumEntry> write_protect_code_entries()
{
    return write_protect_code_table;
}
// 6 entries.
std::span<const EnumEntry> burst_mode_control_code_entries()
{
    return burst_mode_control_code_table;
}
// 5 entries, with special_text at 6 rather than at 253.
std::span<const EnumEntry> physical_signaling_codes_entries()
{
    return physical_signaling_codes_table;
}
// 3 entries, one for each single-bit code.
std::span<const EnumEntry> flag_assignment_entries()
{
    return flag_assignment_table;
}
// 5 entries.
std::span<const EnumEntry> operating_mode_code_entries()
{
    return operating_mode_code_table;
}
// 4 entries.
std::span<const EnumEntry> analog_output_numbers_code_entries()
{
    return analog_output_numbers_code_table;
}

// Builds the device-type variable. describe_code_table declares a one-byte Enumerated over these
// entries and then adds the Local class. Code 254 is the highest code in this file and still below
// 256, so it fits that byte. build_variable's HRESULT comes back unchanged.
HRESULT ComputeVarAttrs_unique_device_type_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<unique_device_type_code_table>);
}

// Same build over the 14 transfer-function entries. Their second texts reach the variable only
// through entry and describe_code_table.
HRESULT ComputeVarAttrs_transfer_function_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<transfer_function_code_table>);
}

// Same build over the 47 material entries, the largest table in this file. Its highest code, 253,
// fits the one-byte Enumerated.
HRESULT ComputeVarAttrs_material_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<material_code_table>);
}

// Same build over the seven alarm entries.
HRESULT ComputeVarAttrs_alarm_selection_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<alarm_selection_code_table>);
}

// Same build over the six write-protect entries.
HRESULT ComputeVarAttrs_write_protect_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<write_protect_code_table>);
}

// Same build over the six burst-mode entries.
HRESULT ComputeVarAttrs_burst_mode_control_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<burst_mode_control_code_table>);
}

// Same build over the five signaling entries. Because 253 is absent here, the variable offers
// special_text only under 6.
HRESULT ComputeVarAttrs_physical_signaling_codes(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<physical_signaling_codes_table>);
}

// Same build over the three single-bit entries. The Enumerated lists 1, 2 and 4 only; no combined
// value is added.
HRESULT ComputeVarAttrs_flag_assignment(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<flag_assignment_table>);
}

// Same build over the five operating-mode entries: code 0 and the closing block.
HRESULT ComputeVarAttrs_operating_mode_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<operating_mode_code_table>);
}

// Same build over the four output-number entries. Code 0 and the closing codes are not among its
// values.
HRESULT ComputeVarAttrs_analog_output_numbers_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<analog_output_numbers_code_table>);
}

}  // namespace pelmora
