// The item arrays: the transmitter variables, the candidates for the third
// and fourth dynamic variables, the dynamic variables themselves (found
// through the other two at every build) and the configuration variables whose
// change affects the analog output.
#include "frame/builders.h"
#include "grouping/grouping_recipe.h"

namespace pelmora {

namespace {

// Short names for the two kinds the tables use, so each element(...) call reads as index, name,
// kind, description, help.
constexpr DDItemKind collection = DDItemKind::Collection;
constexpr DDItemKind variable = DDItemKind::Variable;

// Handed to put_Help as one string, the |-separated segments included; nothing here splits it.
constexpr const char16_t* transmitter_variables_help =
    u"Field Device Variable- Digital measurement that changes with respect to time without user "
    u"intervention.|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de "
    u"l'utilisateur.|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert "
    u"ändern kann.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
    u"eikyousaremasenn.";

// Indices 0 to 10 run without gaps, and every element names its collection directly, so building
// this array defines references without any lookup. The PV and SV lookups in dynamic_variables
// read this array at positions 0 and 1, so reordering or renumbering the first two elements
// changes what those two designate.
constexpr ElementDescription transmitter_variables_elements[] = {
    element(0, u"flow_rate", collection, u"Flo rate|fr|Débit|de|Durchflußrate|kt|ryuuryou re-to",
            u"Flow Sensor- Hardware that measures flow rate."),
    element(1, u"pulse_output", collection,
            u"FO1 Puls out freq|fr|Fréquence sortie|de|Impuls Freq.ausg|kt|.b.FO1 .e.parususyuturyoku syuuhasuu",
            u"Pulse output- scaled frequency output from 0-1000 Hz, linear with input."),
    element(2, u"gross_total", collection, u"Gross totl|fr|Total brut|de|Gesamt Brutto|kt|gurosu to-taru",
            u"Gross Total- Non-resettable totalizer."),
    element(3, u"net_total", collection, u"Net totl|fr|Total net|de|Gesamt Netto|kt|neltuto to-taru",
            u"Net Total Value- Resettable totalizer."),
    element(4, u"reverse_total", collection, u"Reverse totl|fr|Total inverse|de|Gesamt rückwärts|kt|riba-su to-taru",
            u"Reverse Total- Non-resettable reverse totalizer."),
    element(5, u"temperature", collection, u"Temp|fr|Temp|de|Temperatur|kt|onndo",
            u"Electronics Temperature - The temperature of the internal transmitter electronics."),
    element(6, u"line_noise", collection, u"Line Noise Value", u"Line Noise - "),
    element(7, u"sn_ratio_5", collection, u"5Hz Signal/Noise Value", u"Signal/Noise Ratio 5Hz - "),
    element(8, u"sn_ratio_37", collection, u"37Hz Signal/Noise Value", u"Signal/Noise Ratio 37Hz - "),
    element(9, u"signal_power", collection, u"Magmter Signal Power", u"Signal Power - "),
    element(10, u"ep_read_value", collection, u"Empty Pipe Value", u"Empty Pipe Value - "),
};

// A single segment with no | separators, unlike transmitter_variables_help. The tertiary elements
// carry their own descriptions and help.
constexpr const char16_t* tertiary_variables_help =
    u"Totalizer Variable- Counts pulses from frequency output and scales the value based on the pulse output scaling "
    u"and units.";

// Indices start at 2 and repeat the names and indices 2 to 5 of transmitter_variables. The TV and
// 4V elements of dynamic_variables index this array by the value of a code variable. A value of 3
// finds the net_total element. If the host finds no element for a value such as 0, the lookup
// gives null and the element is added with no reference.
constexpr ElementDescription tertiary_variables_elements[] = {
    element(2, u"gross_total", collection, u"Forward Gross|fr|Direct brut|de|Vorwärts Brutto|kt|fwowa-do gurosu",
            u"Gross Total- Non-resettable totalizer"),
    element(3, u"net_total", collection, u"Forward Net|fr|Direct net|de|Vorwärts Netto|kt|fwowa-do neltuto",
            u"Net Total Value- Resettable totalizer"),
    element(4, u"reverse_total", collection, u"Reverse Gross|fr|Inverse brut|de|Rückwärts Brutto|kt|riba-su gurosu",
            u"Reverse Total - Non-resettable reverse totalizer"),
    element(5, u"temperature", collection, u"Temp|fr|Temp|de|Temperatur|kt|onndo",
            u"Electronics Temperature - The temperature of the internal transmitter electronics."),
};

constexpr const char16_t* dynamic_variables_help =
    u"Dynamic Variable- Digital measurement that changes with respect to time without user intervention.|fr|Variable "
    u"dynamique- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur.|de|Dynamische Variable- "
    u"digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann.|kt|dainamiltuku bariaburu - "
    u"dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";

constexpr ElementDescription dynamic_variables_elements[] = {
    found_element(
        1, Lookup{u"transmitter_variables", at(0), nullptr, any_kind, {device_source, 1213, 35}},
        u"PV|fr|VP|de|PV|kt|.b.PV.e.",
        u"Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal "
        u"operating modes.|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement "
        u"normaux, suit la sortie analogique numéro 1 (si elle existe).|de|Hauptvariable- digitaler Meßwert der den "
        u"analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler Betriebsart.|kt|itizi hennsuu - no-maru "
        u"opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu."),
    found_element(
        2, Lookup{u"transmitter_variables", at(1), nullptr, any_kind, {device_source, 1214, 33}},
        u"SV|fr|SV|de|SV|kt|.b.SV.e.",
        u"Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under "
        u"normal operating modes.|fr|Variable secondaire- Représentation numérique qui, dans les modes de "
        u"fonctionnement normaux, suit la sortie analogique numéro 2 (si elle existe).|de|Zweite Variable- digitaler "
        u"Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler Betriebsart.|kt|nizi hennsuu - "
        u"no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu."),
    found_element(
        3,
        Lookup{u"tertiary_variables",
               at_value_of(u"tertiary_variable_code"),
               nullptr,
               any_kind,
               {device_source, 1215, 31}},
        u"TV|fr|TV|de|TV|kt|.b.TV.e.",
        u"Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number 3, under normal "
        u"operating modes.|fr|Variable tertiaire- Représentation numérique qui, dans les modes de fonctionnement "
        u"normaux, suit la sortie analogique numéro 3 (si elle existe).|de|Dritte Variable- digitaler Meßwert der den "
        u"analogen Ausgang Nr.3 steuert (falls vorhanden), bei normaler Betriebsart.|kt|sannzi hennsuu - no-maru "
        u"opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.3.e.no dezitaruhyouzidesu."),
    found_element(
        4,
        Lookup{
            u"tertiary_variables", at_value_of(u"fourth_variable_code"), nullptr, any_kind, {device_source, 1216, 33}},
        u"4V|fr|Var 4|kt|4.b.V.e.",
        u"4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, under normal "
        u"operating modes.|fr|Variable quatrième- Représentation numérique qui, dans les modes de fonctionnement "
        u"normaux, suit la sortie analogique numéro 4 (si elle existe).|de|Vierte Variable- digitaler Meßwert der den "
        u"Ausgang Nr.4 steuert (falls vorhanden), bei normaler Betriebsart.|kt|yozi hennsuu - no-maru opere-thinngu "
        u"mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu."),
};

// Every element has an empty description and help, set all the same.
constexpr ElementDescription loop_warning_variables_elements[] = {
    element(0, u"flow_upper_range_value", variable, u"", u""),
    element(1, u"flow_lower_range_value", variable, u"", u""),
    element(2, u"flow_tube_size", variable, u"", u""),
    element(3, u"flow_units", variable, u"", u""),
    element(4, u"flow_damping_value", variable, u"", u""),
    element(5, u"low_flow_cutoff", variable, u"", u""),
    element(6, u"special_vol_unit", variable, u"", u""),
    element(7, u"special_base_vol_unit", variable, u"", u""),
    element(8, u"special_unit_conv_number", variable, u"", u""),
    element(9, u"special_base_time_units", variable, u"", u""),
    element(10, u"special_flow_rate_unit", variable, u"", u""),
    element(11, u"signal_processing_status", variable, u"", u""),
    element(12, u"signal_processing_samples", variable, u"", u""),
    element(13, u"signal_processing_percent", variable, u"", u""),
    element(14, u"signal_processing_limit", variable, u"", u""),
    element(15, u"flow_tube_calibration_number", variable, u"", u""),
    element(16, u"polling_address", variable, u"", u""),
};

}  // namespace

// Passes Kernel and ComponentModel through, although these elements never run a lookup; only the
// dynamic_variables build needs them.
HRESULT ComputeArrayAttrs_transmitter_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj)
{
    return build_array(Kernel, ComponentModel, Obj, transmitter_variables_help, transmitter_variables_elements);
}

// Builds the array that the TV and 4V lookups resolve, by the name tertiary_variables, at each
// dynamic_variables build.
HRESULT ComputeArrayAttrs_tertiary_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj)
{
    return build_array(Kernel, ComponentModel, Obj, tertiary_variables_help, tertiary_variables_elements);
}

// The only array here whose build depends on device state. Each call runs four lookups, and any
// lookup that returns null still leaves its element in place without a reference.
HRESULT ComputeArrayAttrs_dynamic_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj)
{
    return build_array(Kernel, ComponentModel, Obj, dynamic_variables_help, dynamic_variables_elements);
}

// The help text is given inline rather than as a named constant. All seventeen elements name
// variables, with indices 0 to 16.
HRESULT ComputeArrayAttrs_loop_warning_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj)
{
    return build_array(Kernel, ComponentModel, Obj, u"Any changes to these variables affects the analog output",
                       loop_warning_variables_elements);
}

}  // namespace pelmora
