// The manufacturer identification table and the model tables of Vantorell's
// product lines. Identity variables borrow the company names by code.
#include "codetables/closing_entries.h"
#include "codetables/code_table.h"
#include "codetables/codes.h"
#include "codetables/tables.h"
#include "frame/builders.h"

namespace pelmora {
namespace {

// One entry a line, texts whole: borrowers receive them letter for letter.
// clang-format off
constexpr EnumEntry company_identification_code_table[] = {
    entry(1, u"Abrenth Controls|kt|.b.Abrenth Controls.e."),
    entry(2, u"Aldmoor Instruments|kt|.b.Aldmoor Instruments.e."),
    entry(3, u"Arvessa Flow|kt|.b.Arvessa Flow.e."),
    entry(4, u"Hanamori Instrument Works|kt|hanamori keiki seisakusyo"),
    entry(5, u"Baltrum Measurement|kt|.b.Baltrum Measurement.e."),
    entry(6, u"Belcarra Systems|kt|.b.Belcarra Systems.e."),
    entry(7, u"Bracklow Gauge|kt|.b.Bracklow Gauge.e."),
    entry(8, u"Calverde Process|kt|.b.Calverde Process.e."),
    entry(9, u"Kuzemura Measuring|kt|kuzemura soltuki"),
    entry(10, u"Carrowin Automation|kt|.b.Carrowin Automation.e."),
    entry(11, u"Cendral Sensors|kt|.b.Cendral Sensors.e."),
    entry(12, u"Quillmark Controls"),
    entry(13, u"Corvane Meter Works|kt|.b.Corvane Meter Works.e."),
    entry(14, u"Dalmere Electronics|kt|.b.Dalmere Electronics.e."),
    entry(15, u"Tsurugaya Electric|kt|turugaya dennki"),
    entry(16, u"Delvaro Technik|kt|.b.Delvaro Technik.e."),
    entry(17, u"Dunmarsh Instruments|kt|.b.Dunmarsh Instruments.e."),
    entry(18, u"Eldwick Controls|kt|.b.Eldwick Controls.e."),
    entry(19, u"Brightlow Sensors"),
    entry(20, u"Emberly Analytics|kt|.b.Emberly Analytics.e."),
    entry(21, u"Farrowgate Valves|kt|.b.Farrowgate Valves.e."),
    entry(22, u"Shiomine Flow Industries|kt|siomine ryuuryou kougyou"),
    entry(23, u"Fenwold Systems|kt|.b.Fenwold Systems.e."),
    entry(24, u"Orlenza Instrument Group|kt|.b.Orlenza Instrument Group.e."),
    entry(25, u"Orlenza Instrument Group|kt|.b.Orlenza Instrument Group.e."),
    entry(26, u"Orlenza Instrument Group|kt|.b.Orlenza Instrument Group.e."),
    entry(27, u"Galtrey Metering|kt|.b.Galtrey Metering.e."),
    entry(28, u"Castellane Flow"),
    entry(29, u"Glenvar Process|kt|.b.Glenvar Process.e."),
    entry(30, u"Harrowind Sensors|kt|.b.Harrowind Sensors.e."),
    entry(31, u"Akebara Controls|kt|akebara seigyo"),
    entry(32, u"Iselmar Automation|kt|.b.Iselmar Automation.e."),
    entry(33, u"Jorvane Instruments|kt|.b.Jorvane Instruments.e."),
    entry(34, u"Kestwyn Controls|kt|.b.Kestwyn Controls.e."),
    entry(35, u"Kildane Flow|kt|.b.Kildane Flow.e."),
    entry(36, u"Dorrance Metering"),
    entry(37, u"Lanmere Electronics|kt|.b.Lanmere Electronics.e."),
    entry(38, u"Larkspire Measurement|kt|.b.Larkspire Measurement.e."),
    entry(39, u"Lorvik Gauge|kt|.b.Lorvik Gauge.e."),
    entry(40, u"Nagisawa Instruments|kt|nagisawa keiki"),
    entry(41, u"Maelstow Systems|kt|.b.Maelstow Systems.e."),
    entry(42, u"Marrowby Instruments|kt|.b.Marrowby Instruments.e."),
    entry(43, u"Merriden Controls|kt|.b.Merriden Controls.e."),
    entry(44, u"Morikane Gauge|kt|morikane keiki kougyou"),
    entry(45, u"Norvale Analytics|kt|.b.Norvale Analytics.e."),
    entry(46, u"Orrington Meter Works|kt|.b.Orrington Meter Works.e."),
    entry(vantorell_manufacturer_code, u"Vantorell"),
    entry(48, u"Pellamy Process|kt|.b.Pellamy Process.e."),
    entry(49, u"Penmoor Sensors|kt|.b.Penmoor Sensors.e."),
    entry(50, u"Quarvel Automation|kt|.b.Quarvel Automation.e."),
    entry(51, u"Itsuhara Sensor Laboratory|kt|ituhara sennsa- kennkyuusyo"),
    entry(52, u"Radstow Instruments|kt|.b.Radstow Instruments.e."),
    entry(53, u"Everwold Process"),
    entry(54, u"Ravensholt Controls|kt|.b.Ravensholt Controls.e."),
    entry(55, u"Redmarch Flow|kt|.b.Redmarch Flow.e."),
    entry(56, u"Rothwyn Systems|kt|.b.Rothwyn Systems.e."),
    entry(57, u"Saltmere Measurement|kt|.b.Saltmere Measurement.e."),
    entry(58, u"Kashiwabe Electronics|kt|kasiwabe dennsi"),
    entry(59, u"Selvane Electronics|kt|.b.Selvane Electronics.e."),
    entry(60, u"Stonebury Gauge|kt|.b.Stonebury Gauge.e."),
    entry(61, u"Tavergill Instruments|kt|.b.Tavergill Instruments.e."),
    entry(62, u"Thornwick Process|kt|.b.Thornwick Process.e."),
    entry(63, u"Minazuki Process Engineering|kt|minazuki purosesu ennzinia"),
    entry(64, u"Ulvenor Controls|kt|.b.Ulvenor Controls.e."),
    entry(65, u"Varrowdene Sensors|kt|.b.Varrowdene Sensors.e."),
    entry(66, u"Fintry Automation"),
    entry(67, u"Wexmoor Automation|kt|.b.Wexmoor Automation.e."),
    entry(68, u"Wyndral Instruments|kt|.b.Wyndral Instruments.e."),
    entry(69, u"Yarlow Metering|kt|.b.Yarlow Metering.e."),
    entry(70, u"Hoshidake Meter|kt|hosidake me-ta-"),
    entry(71, u"Zelbrook Systems|kt|.b.Zelbrook Systems.e."),
    entry(72, u"Ambervane Technik|kt|.b.Ambervane Technik.e."),
    entry(73, u"Brisendale Controls|kt|.b.Brisendale Controls.e."),
    entry(74, u"Coldharbour Instruments|kt|.b.Coldharbour Instruments.e."),
    entry(75, u"Drovanne Flow|kt|.b.Drovanne Flow.e."),
    entry(76, u"Yurigaoka Measuring Instruments|kt|yurigaoka keisoku kiki"),
    entry(77, u"Esselton Analytics|kt|.b.Esselton Analytics.e."),
    entry(78, u"Grenmoor Instruments"),
    entry(79, u"Fallowmere Electronics|kt|.b.Fallowmere Electronics.e."),
    entry(80, u"Gorsebank Process|kt|.b.Gorsebank Process.e."),
    entry(81, u"Hollinvale Sensors|kt|.b.Hollinvale Sensors.e."),
    entry(82, u"Tamakoshi Systems|kt|tamakosi sisutemu"),
    entry(83, u"Ivelmoor Systems|kt|.b.Ivelmoor Systems.e."),
    entry(84, u"Kelderby Controls|kt|.b.Kelderby Controls.e."),
    entry(85, u"Hatherleigh Systems"),
    entry(86, u"Lowenfeld Messtechnik|kt|.b.Lowenfeld Messtechnik.e."),
    entry(87, u"Mirravel Instruments|kt|.b.Mirravel Instruments.e."),
    entry(88, u"Sugiyara Industrial|kt|sugiyara sanngyou"),
    entry(89, u"Nethercombe Automation|kt|.b.Nethercombe Automation.e."),
    entry(90, u"Islay Ridge Controls"),
    entry(91, u"Jessamine Analytics"),
    entry(92, u"Kellowin Gauge"),
    entry(93, u"Lindqvale Electronics"),
    entry(94, u"Morvenna Instruments"),
    entry(95, u"Nettlebed Process"),
    entry(96, u"Ostrander Flow"),
    entry(97, u"Pyrmont Sensors"),
    entry(98, u"Quenby Automation"),
    entry(99, u"Rilldale Controls"),
    entry(100, u"Halvard Instruments|kt|.b.Halvard .e.innsutorumennto"),
    entry(101, u"Sorrelgate Instruments"),
    entry(102, u"Tolverne Systems"),
    entry(103, u"Umbravale Metering"),
    entry(104, u"Vellacourt Process"),
    entry(105, u"Westerhope Electronics"),
    entry(106, u"Yelverdon Sensors"),
    entry(107, u"Zanthorpe Controls"),
    entry(108, u"Ashcombe Field Devices"),
    entry(109, u"Brackenridge Instruments"),
    entry(110, u"Cullenford Automation"),
    entry(111, u"Dewsmere Flow"),
    entry(112, u"Elmstead Analytics"),
    entry(113, u"Foxlowe Gauge"),
    entry(114, u"Gillingmoor Systems"),
    entry(115, u"Hendravel Controls"),
    entry(116, u"Inverlayne Instruments"),
    entry(117, u"Juniper Vale Sensors"),
    entry(118, u"Kirkhallam Process"),
    entry(119, u"Lathbury Metering"),
    entry(120, u"Moorcastle Electronics"),
    entry(121, u"Nantglas Automation"),
    entry(122, u"Oxcombe Controls"),
    entry(123, u"Pendragon Vale Instruments"),
    entry(124, u"Ruthwaite Flow"),
    entry(125, u"Skelmorlie Sensors"),
    entry(126, u"Treverrow Systems"),
    entry(127, u"Upperthwaite Gauge"),
    entry(128, u"Vardenholm Controls"),
    entry(129, u"Whinfell Instruments"),
    entry(130, u"Yardley Moss Analytics"),
    entry(131, u"Meldrith Industries"),
    entry(132, u"Meldrith Industries"),
    entry(133, u"Zennor Process Devices"),
    entry(134, u"Arncliffe Automation"),
    entry(135, u"Bellhaven Controls"),
    entry(136, u"Coldmarsh Instruments"),
    entry(137, u"Draycott Field Systems"),
    entry(138, u"Elterwater Sensors"),
    entry(139, u"Fordingley Electronics"),
    entry(140, u"Garrowby Process"),
    entry(250, not_used_text),
    entry(251, none_text),
    entry(252, unknown_text),
    entry(253, special_text),
};

// Model codes of the main product line: 1 to 6, then 11 to 42 without a gap, then the K419E at
// k419e_device_type_code, which is 45, so 43 and 44 have no text. Because that last code comes
// from codes.h, changing the constant moves the K419E entry, and setting it to a code already
// listed, say 30, would leave 30 in the table twice. Unlike the company table, this one has none
// of the four closing entries, so 250 to 253 have no text here.
constexpr EnumEntry vantorell_model_code_table[] = {
    entry(1, u"V101 Pressure|fr|V101 Pression|de|V101 Druck|kt|.b.V101 .e.aturyoku"),
    entry(2, u"V102 Diff Pressure|fr|V102 Pression diff|de|V102 Differenzdruck|kt|.b.V102 .e.saatu"),
    entry(3, u"V103 Temperature|fr|V103 Température|de|V103 Temperatur|kt|.b.V103 .e.onndo"),
    entry(4, u"V104 Level|fr|V104 Niveau|de|V104 Füllstand|kt|.b.V104 .e.reberu"),
    entry(5, u"V105 Flow|kt|.b.V105 .e.ryuuryou"),
    entry(6, u"V106 Density|fr|V106 Densité|de|V106 Dichte|kt|.b.V106 .e.mitudo"),
    entry(11, u"V211 Pressure|fr|V211 Pression|de|V211 Druck|kt|.b.V211 .e.aturyoku"),
    entry(12, u"V212 Abs Pressure|fr|V212 Pression abs|de|V212 Absolutdruck|kt|.b.V212 .e.zeltutaiatu"),
    entry(13, u"V213 Temperature|fr|V213 Température|de|V213 Temperatur|kt|.b.V213 .e.onndo"),
    entry(14, u"V214 Level|fr|V214 Niveau|de|V214 Füllstand|kt|.b.V214 .e.reberu"),
    entry(15, u"V215 Flow|fr|V215 Débit|de|V215 Durchfluss|kt|.b.V215 .e.ryuuryou"),
    entry(16, u"V216 Controller|fr|V216 Régulateur|de|V216 Regler|kt|.b.V216 .e.konntoro-ra-"),
    entry(17, u"V217 Indicator|fr|V217 Indicateur|de|V217 Anzeiger|kt|.b.V217 .e.sizikei"),
    entry(18, u"V218 Transmitter|fr|V218 Transmetteur|de|V218 Messumformer|kt|.b.V218 .e.dennsouki"),
    entry(19, u"V219 Density|fr|V219 Densité|de|V219 Dichte|kt|.b.V219 .e.mitudo"),
    entry(20, u"V220 Positioner|fr|V220 Positionneur|de|V220 Stellungsregler|kt|.b.V220 .e.pozisyona-"),
    entry(21, u"V321 Pressure|kt|.b.V321 .e.aturyoku"),
    entry(22, u"V322 Temperature|kt|.b.V322 .e.onndo"),
    entry(23, u"V323 Level|kt|.b.V323 .e.reberu"),
    entry(24, u"V324 Flow|kt|.b.V324 .e.ryuuryou"),
    entry(25, u"V325 Density|kt|.b.V325 .e.mitudo"),
    entry(26, u"V326 Transmitter|kt|.b.V326 .e.dennsouki"),
    entry(27, u"V427 Pressure"),
    entry(28, u"V428 Temperature"),
    entry(29, u"V429 Level"),
    entry(30, u"V430 Flow"),
    entry(31, u"V431 Density"),
    entry(32, u"V432 Mass Flow"),
    entry(33, u"V433 Vortex"),
    entry(34, u"V434 Radar"),
    entry(35, u"V435 Multivariable"),
    entry(36, u"V436 Wireless Adapter"),
    entry(37, u"V437 Indicator"),
    entry(38, u"V438 Controller"),
    entry(39, u"Q506 Calibrator"),
    entry(40, u"V440"),
    entry(41, u"V441 Pressure"),
    entry(42, u"K417 Flow"),
    entry(k419e_device_type_code, u"K419E Flow"),
};

// Analytical model codes are sparse: 6, 7, 10, 11, 20, 21, 80 and 81, eight entries in ascending
// order and no closing entries. A code between them, such as 8 or 50, has no text in this table.
constexpr EnumEntry vantorell_analytical_model_code_table[] = {
    entry(6, u"A306 pH/ORP|fr|A306 pH/Redox|de|A306 pH/Redox|kt|.b.A306 pH/ORP.e."),
    entry(7, u"A307 Conductivity|fr|A307 Conductivité|de|A307 Leitfähigkeit|kt|.b.A307 .e.dennkidoritu"),
    entry(10, u"A310 Oxygen|fr|A310 Oxygène|de|A310 Sauerstoff|kt|.b.A310 .e.sannso"),
    entry(11, u"A311 Chlorine|fr|A311 Chlore|de|A311 Chlor|kt|.b.A311 .e.ennso"),
    entry(20, u"A420 Turbidity|kt|.b.A420 .e.dakudo"),
    entry(21, u"A421 Gas Analyzer|kt|.b.A421 .e.gasu bunnsekikei"),
    entry(80, u"A480 Analyzer|kt|.b.A480 .e.bunnsekikei"),
    entry(81, u"A481 Multi-Channel Analyzer"),
};

// Three model codes, 8, 9 and 15, with no closing entries. Any other code has no text here.
constexpr EnumEntry dorvik_model_code_table[] = {
    entry(8, u"D808 Level|kt|.b.D808 .e.reberu"),
    entry(9, u"D809 Switch|fr|D809 Détecteur|de|D809 Grenzschalter|kt|.b.D809 .e.suiltuti"),
    entry(15, u"D815 Radar|fr|D815 Radar|de|D815 Radar|kt|.b.D815 .e.re-da-"),
};

// Four model codes, 7, 20, 21 and 30. The entries for 20 and 30 give only the first segment, with
// nothing after a '|', while 7 and 21 add tagged segments.
constexpr EnumEntry tallis_model_code_table[] = {
    entry(7, u"T207 Temperature|fr|T207 Température|de|T207 Temperatur|kt|.b.T207 .e.onndo"),
    entry(20, u"T320 Head Mount"),
    entry(21, u"T321 Rail Mount|fr|T321 Montage rail|de|T321 Hutschiene|kt|.b.T321 .e.re-ru maunnto"),
    entry(30, u"T430 Dual Input"),
};
// clang-format on

}  // namespace

// Each accessor hands out a std::span over one of the arrays above. The span takes its length from
// the array, so a caller sees exactly the entries listed. Here that is 140 company codes (1 to 140
// with no gap) plus 4 closing entries, 144 in all. The arrays have static storage duration, so the
// span stays valid for the whole program, and it views the entries without copying them.
std::span<const EnumEntry> company_identification_code_entries()
{
    return company_identification_code_table;
}
// 39 entries: 6 from 1 to 6, 32 from 11 to 42, and 1 at 45.
std::span<const EnumEntry> vantorell_model_code_entries()
{
    return vantorell_model_code_table;
}
// 8 entries.
std::span<const EnumEntry> vantorell_analytical_model_code_entries()
{
    return vantorell_analytical_model_code_table;
}
// 3 entries.
std::span<const EnumEntry> dorvik_model_code_entries()
{
    return dorvik_model_code_table;
}
// 4 entries.
std::span<const EnumEntry> tallis_model_code_entries()
{
    return tallis_model_code_table;
}

// Builds the variable for the main model table. build_variable receives the kernel, the component
// model and the out pointer as given, together with describe_code_table instantiated on this
// array. That function declares a one-byte Enumerated over the 39 entries and then the Local
// class. Whatever HRESULT build_variable yields is returned unchanged.
HRESULT ComputeVarAttrs_vantorell_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    // The template argument binds to the array object itself, so describe_code_table reads the
    // very entries the accessor above hands out. Each table gets its own instantiation of the
    // describe function.
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<vantorell_model_code_table>);
}

// Same build as above, with the eight analytical entries as the Enumerated values.
HRESULT ComputeVarAttrs_vantorell_analytical_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<vantorell_analytical_model_code_table>);
}

// Same build as above over the three-entry table.
HRESULT ComputeVarAttrs_dorvik_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<dorvik_model_code_table>);
}

// Same build as above over the four-entry table.
HRESULT ComputeVarAttrs_tallis_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<tallis_model_code_table>);
}

// The company table is the only one in this file that ends with the closing entries 250 to 253,
// whose texts are shared from closing_entries.h. Its highest code, 253, still fits the one-byte
// Enumerated, since a byte holds 0 to 255. Codes 24 to 26 carry the same company text, as do 131
// and 132, so a text alone does not single out one code. Code 47 comes from
// vantorell_manufacturer_code.
HRESULT ComputeVarAttrs_company_identification_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    // Each builder in this file differs only in the array it names as the template argument. A
    // further table follows the same three steps as these: an array, an accessor and a builder.
    return build_variable(Kernel, ComponentModel, Obj, describe_code_table<company_identification_code_table>);
}

}  // namespace pelmora
