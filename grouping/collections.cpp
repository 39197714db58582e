// The collections: flow_rate groups the primary variable's value, units,
// output, sensor, range and damping data; each of the others pairs one
// measured value with its units.
#include "frame/builders.h"
#include "grouping/grouping_recipe.h"

namespace pelmora {

// Each row holds four texts in order: a member key such as DIGITAL_UNITS, the item it names, then
// two free texts, either of which may be empty. Here the units row leaves its third text empty,
// and both rows fill their fourth.
constexpr MemberDescription density_output_members[] = {
    {u"DIGITAL_UNITS", u"density_units", u"", u"Density units- Engineering units for process density."},
    {u"DIGITAL_VALUE", u"density_value", u"Density Value- ", u"Process density value- "},
};

// Kernel and component model arrive unnamed and are never used. Only Obj, the two texts and the
// table reach build_collection, and its status is returned unchanged. The table is passed without
// a separate count, so adding or removing a row needs no other edit in this function.
HRESULT ComputeCollectionAttrs_density_output(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Process Density",
                            u"Density of process fluid used in calculations for mass flow output units",
                            density_output_members);
}

// Same member keys as density_output, with the texts placed the other way round. The units row
// carries a third text and an empty fourth, while the value row has only a fourth.
constexpr MemberDescription ep_read_value_members[] = {
    {u"DIGITAL_UNITS", u"ep_level_units", u"Empty Pipe Units", u""},
    {u"DIGITAL_VALUE", u"ep_value", u"", u"EP Value "},
};

// The help text ends with a carriage return and line feed, and they are passed on as part of the
// string.
HRESULT ComputeCollectionAttrs_ep_read_value(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(
        Obj, u"EP Value",
        u"The Empty Pipe Value represents the level of the empty pipe signal. This unitless value is compared to the "
        u"Empty Pipe Trigger Level to determine if an Empty Pipe condition exists. If the Empty Pipe Value is larger "
        u"than the Empty Pipe Trigger Level, then the pipe is considered empty and the flow value is set to zero.\r\n",
        ep_read_value_members);
}

// This table has fifteen rows; every other table in this file has two. flow_units is named by
// three rows, DIGITAL_UNITS, SENSOR_UNITS and RANGE_UNITS, so renaming that item means editing all
// three rows. Most texts hold several sections separated by markers of the form |fr|, |de| and
// |kt|. The strings go to build_collection exactly as written, markers included.
constexpr MemberDescription flow_rate_members[] = {
    {u"DIGITAL_UNITS", u"flow_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni",
     u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
     u"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|fr|Unité de variable "
     u"d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, "
     u"la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit Variable "
     u"Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere "
     u"Meßbereichsgrenze und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, "
     u"saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper "
     u".e.sennsa-rimiltutono hyouzini siyousaremasu."},
    {u"DIGITAL_VALUE", u"flow_value", u"",
     u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
     u"intervention.|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention "
     u"de l'utilisateur.|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise "
     u"verändert.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
     u"eikyousaremasenn."},
    {u"ANALOG_VALUE", u"flow_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e.",
     u"Analog Output- Measurable physical output which changes with respect to time, without user "
     u"intervention.|fr|Sortie analogique- Grandeur de sortie mesurable qui varie dans le temps sans intervention de "
     u"l'utilisateur.|de|Analogausgang- meßbarer physischer Ausgang der seinen Wert zeitweise ohne Zutun des Bedieners "
     u"ändert.|kt|anarogusyuturyoku - sokuteitino buturiteki syuturyokuha zikannni ookikukannkeisi yu-za-no "
     u"kannsyouniha eikyousaremasenn."},
    {u"PERCENT_RANGE", u"flow_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi",
     u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by "
     u"the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always "
     u"in percent.|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la "
     u"représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette "
     u"variable est toujours exprimée en pourcentage.|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit "
     u"Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit "
     u"ist immer Prozent.|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti "
     u"hyouzidesu. tanniha tuneni pa-senntodesu."},
    {u"SENSOR_UNITS", u"flow_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto",
     u"Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upper Sensor Limit, Lower "
     u"Sensor Limit, and Minimum Span.|fr|Unité de maxi/mini de gamme et unité d'étendue de mesure réglée minimum- "
     u"Unité physique à afficher avec le maxi de gamme, le mini de gamme et l'étendue de mesure réglée "
     u"minimum.|de|Einheiten Meßgrenzen des Sensors und min.Meßspanne- Physikal.Einheit angezeigt mit unterer und "
     u"oberer Meßbereichsgrenze und min.Meßspanne.|kt|sennsa-rimiltuto tanni oyobi saisyousupann tanni - "
     u".b.Upper/Lower .e.sennsa-rimiltuto oyobi saisyousupannwo hyouzisurutokino tannidesu."},
    {u"UPPER_SENSOR_LIMIT", u"flow_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.",
     u"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de gamme de "
     u"capteur- Valeur maximum qu'on peut donner à la valeur haute de l'échelle.|de|Wert obere Meßbereichsgrenze- "
     u"bestimmt den max.nutzbaren Wert für das Meßende.|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper "
     u".e.rennzitide siyoudekiru saikouno ataiwo simesiteimasu."},
    {u"LOWER_SENSOR_LIMIT", u"flow_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.",
     u"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de gamme de "
     u"capteur- Valeur maximum qu'on peut donner à la valeur basse de l'échelle.|de|Wert untere Meßbereichsgrenze- "
     u"bestimmt den min.nutzbaren Wert für den Meßanfang.|kt|.b.LSL.e.ti (roua- sennsa- rimiltutoti) - .b.Lower "
     u".e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu."},
    {u"MINIMUM_SPAN", u"flow_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann",
     u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower Range "
     u"Value.|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de "
     u"l'échelle.|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und "
     u"Meßende.|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo "
     u"simesiteimasu."},
    {u"SENSOR_SERIAL_NUMBER", u"flow_sensor_serial_number",
     u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.",
     u"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field "
     u"Device variable is primarily derived.|fr|Numéro de série de capteur- Identifie de façon unique le capteur pour "
     u"lequel la représentation numérique ou la variable d'instrument sont définies.|de|Sensor Seriennummer- bestimmt "
     u"eindeutig den Sensor von dem der digitale Wert oder die Variable des Feldgerätes hauptsächlich erlangt wird."},
    {u"ALARM_CODE", u"flow_alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu",
     u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that the "
     u"Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital Value representation "
     u"may not be determinate.|fr|Type d'alarme de sortie analogique- Définit la façon dont se comporte la sortie "
     u"analogique quand l'instrument détecte qu'il n'est pas certain que la sortie analogique suive la variable "
     u"d'instrument correspondante. NOTA- La représentation numérique peut être indéterminée.|de|Analogausgang "
     u"Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldgerät feststellt, daß der Analogausgang "
     u"möglicherweise nicht mehr in Uebereinstimmung mit der Variablen des Feldgeräts ist. ANMERKUNG- Der digitale "
     u"Wert kann unbestimmt sein.|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga "
     u"fwi-rudodebaisu bariaburuni tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - "
     u".e.dezitaruti hyouziniha eikyousimasenn."},
    {u"TRANSFER_FUNCTION", u"transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
     u"Transfer Function- Defines the transformation function that will be applied from the Field Device Variable to "
     u"the Analog Output, and Percent Range. The Transfer Function does not affect the Digital Value "
     u"representation.|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou le "
     u"pourcentage de l'échelle. La fonction de transfert est sans effet sur la représentation "
     u"numérique.|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldgerät zum analogen Ausgang und "
     u"Prozentwert der Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert nicht.|kt|dennsou taipu - "
     u"fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu. koreha dezitaruti "
     u"hyouziniha eikyousimasenn."},
    {u"RANGE_UNITS", u"flow_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni",
     u"Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range Value.|fr|Unité "
     u"d'échelle- Unité physique à afficher avec les valeurs haute et basse de l'échelle.|de|Einheit- angezeigte "
     u"physikal.Einheit mit den Werten für Meßanfang und Meßende.|kt|rennzi tanni - tanniha .b.Upper .e.rennzitito "
     u".b.Lower .e.rennzitino hyouzini siyousaremasu."},
    {u"UPPER_RANGE_VALUE", u"flow_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e.",
     u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
     u"Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms "
     u"associated with the Analog Value, and the alarms associated with the Digital Value representation are "
     u"derived.|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de "
     u"l'échelle et les alarmes correspondantes sont définis.|de|Meßende- bestimmt den Endpunkt für das analoge "
     u"Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zusätzlich bestimmt das Meßende einen "
     u"Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert "
     u"erlangt werden.|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
     u"enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu."},
    {u"LOWER_RANGE_VALUE", u"flow_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.",
     u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the "
     u"Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms "
     u"associated with the Analog Value, and the alarms associated with the Digital Value representation are "
     u"derived.|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de "
     u"l'échelle et les alarmes correspondantes sont définis.|de|Meßanfang- bestimmt den Anfangspunkt für das analoge "
     u"Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen "
     u"Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert "
     u"erlangt werden.|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
     u"enndopoinntonokotode pa-sennto rennzino 0%ni soutousimasu."},
    {u"DAMPING_VALUE", u"flow_damping_value", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu",
     u"Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of the "
     u"respective Analog Output. The units of this variable are always in seconds.|fr|Amortissement- Constante de "
     u"temps d'amortissement appliquée à la représentation numérique et à la valeur analogique de la sortie analogique "
     u"correspondante. Cette variable est toujours exprimée en secondes.|de|Dämpfungswert- Dämpfungszeit, die auf den "
     u"digitalen Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in "
     u"Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru anarogubaryu-no "
     u"ryouhouni sayousimasu. tannihatuneni byoude arawasimasu."},
};

// The label is a sectioned string, while the help has a single section. Nothing in this function
// checks that the items named in the table exist.
HRESULT ComputeCollectionAttrs_flow_rate(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Flo rate|fr|Débit|de|Durchflußrate|kt|ryuuryou re-to",
                            u"Flow Sensor- Hardware that measures flow rate.", flow_rate_members);
}

// The units row uses its own item name as its third text. gross_total_units is also named by
// net_total and reverse_total, so those three collections share one units item.
constexpr MemberDescription gross_total_members[] = {
    {u"DIGITAL_UNITS", u"gross_total_units", u"gross_total_units", u"Totalizer units"},
    {u"DIGITAL_VALUE", u"gross_total_value", u"",
     u"Gross Total Value-  Counts frequency output pulses while total control is turned on. This value will be reset  "
     u"to 0 when the pulse scaling, line size , or units are changed"},
};

// The label uses the sectioned form and the help does not. A failing status from build_collection
// is passed straight back to this function's caller.
HRESULT ComputeCollectionAttrs_gross_total(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Gross totl|fr|Total brut|de|Gesamt Brutto|kt|gurosu to-taru",
                            u"Gross Total- Non-resettable totalizer.", gross_total_members);
}

// Texts are placed as in ep_read_value: a third text only on the units row and a fourth text only
// on the value row. Both item names carry the same prefix as the collection.
constexpr MemberDescription int_flow_sim_dev_members[] = {
    {u"DIGITAL_UNITS", u"int_flow_sim_dev_units", u"Internal Flow Simulator Units", u""},
    {u"DIGITAL_VALUE", u"int_flow_sim_dev_value", u"", u"Internal Flow Simulator Value - "},
};

// Label and help are plain single-section strings, as in density_output and ep_read_value.
HRESULT ComputeCollectionAttrs_int_flow_sim_dev(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Internal Flow Simulator Deviation",
                            u"Deviation seen during the Internal Flow Simulator Test.", int_flow_sim_dev_members);
}

// Each row carries one of the two free texts: the third on the units row and the fourth on the
// value row.
constexpr MemberDescription line_noise_members[] = {
    {u"DIGITAL_UNITS", u"Line_noise_units", u"Line Noise units", u""},
    {u"DIGITAL_VALUE", u"line_noise_value", u"", u"Line Noise- "},
};

// The help is one plain string that mentions both mains frequencies. No member of the table
// depends on which frequency applies.
HRESULT ComputeCollectionAttrs_line_noise(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Line Noise", u"Line Noise - 60Hz or 50Hz line noise level seen on the electrodes.",
                            line_noise_members);
}

// Shares gross_total_units and its third text with gross_total. The units row's fourth text
// repeats pulse_output's units row word for word, but the two are separate literals, so editing
// one leaves the other as it was.
constexpr MemberDescription net_total_members[] = {
    {u"DIGITAL_UNITS", u"gross_total_units", u"gross_total_units",
     u"Pulse output units- Engineering units that the frequency and totalizer outputs will be displayed with"},
    {u"DIGITAL_VALUE", u"net_total_value", u"",
     u"Net Total Value- Counts frequency output pulses while total control is turned on."},
};

// The help calls this total resettable, unlike gross_total, yet the function does nothing
// different; only the texts and the table change.
HRESULT ComputeCollectionAttrs_net_total(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Net totl|fr|Total net|de|Gesamt Netto|kt|neltuto to-taru",
                            u"Net Total Value- Resettable totalizer.", net_total_members);
}

// This is the only two-row table whose units row has a sectioned third text. Both item names
// belong to this collection alone.
constexpr MemberDescription pulse_output_members[] = {
    {u"DIGITAL_UNITS", u"pulse_output_units",
     u"FO1 Puls out unit|fr|Unité sortie fq 1|de|FO1 Einh.Freq.aus|kt|.b.FO1 .e.parususyuturyoku tanni",
     u"Pulse output units- Engineering units that the frequency and totalizer outputs will be displayed with"},
    {u"DIGITAL_VALUE", u"pulse_output_value", u"",
     u"Pulse output value- scaled frequency output from 0-10000 Hz, linear with input"},
};

// The 0 to 10000 Hz range appears only in the texts; nothing here limits or checks a value.
HRESULT ComputeCollectionAttrs_pulse_output(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"FO1 Puls out|fr|Imp sortie fréq 1|de|Impulsausgang|kt|.b.FO1 .e.parususyuturyoku",
                            u"Pulse Output- Scaled frequency output from 0-10000 Hz, linear with input.",
                            pulse_output_members);
}

// This is the third table naming gross_total_units. Its units row leaves the fourth text empty
// where net_total's fills it, so the same item gets different member texts in each collection.
constexpr MemberDescription reverse_total_members[] = {
    {u"DIGITAL_UNITS", u"gross_total_units", u"gross_total_units", u""},
    {u"DIGITAL_VALUE", u"reverse_total_value", u"",
     u"Reverse Total Value- Counts frequency output pulses while total control is turned on and flow is in the reverse "
     u"direction. This value will be reset  to 0 when the pulse scaling, line size, or units are changed"},
};

// Follows gross_total's pattern: a sectioned label, a single-section help, the shared units item
// and its own value item.
HRESULT ComputeCollectionAttrs_reverse_total(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Reverse totl|fr|Total inverse|de|Gesamt rückwärts|kt|riba-su to-taru",
                            u"Reverse Total- Non-resettable reverse totalizer.", reverse_total_members);
}

// Uses the common two-row pattern of a third text on the units row and a fourth text on the value
// row.
constexpr MemberDescription signal_power_members[] = {
    {u"DIGITAL_UNITS", u"signal_power_units", u"Signal Power units", u""},
    {u"DIGITAL_VALUE", u"signal_power_value", u"", u"Signal Power value- "},
};

// Both texts are plain strings handed over with the table; the call makes no other host call.
HRESULT ComputeCollectionAttrs_signal_power(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Signal Power", u"Signal Power flow rate equivalent to velocity flow.",
                            signal_power_members);
}

// Shares sn_ratio_units and its third text with sn_ratio_37. Only the value item and the texts
// that mention 5Hz differ between the two tables.
constexpr MemberDescription sn_ratio_5_members[] = {
    {u"DIGITAL_UNITS", u"sn_ratio_units", u"Signal / Noise ratio units", u""},
    {u"DIGITAL_VALUE", u"snr_5hz_value", u"", u"Signal / Noise ratio 5Hz- "},
};

// Each coil frequency has its own function and table; the two functions differ only in their texts
// and their table.
HRESULT ComputeCollectionAttrs_sn_ratio_5(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"S/N 5Hz", u"Signal to Noise Ratio at 5Hz coil frequency. ", sn_ratio_5_members);
}

// The same units item and third text as sn_ratio_5_members, with its own value item.
constexpr MemberDescription sn_ratio_37_members[] = {
    {u"DIGITAL_UNITS", u"sn_ratio_units", u"Signal / Noise ratio units", u""},
    {u"DIGITAL_VALUE", u"snr_37hz_value", u"", u"Signal / Noise ratio 37Hz- "},
};

// Same call shape as sn_ratio_5, returning build_collection's status as is.
HRESULT ComputeCollectionAttrs_sn_ratio_37(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"S/N 37Hz", u"Signal to Noise Ratio at 37Hz coil frequency. ", sn_ratio_37_members);
}

// The units row reuses its item name as its third text, as gross_total's does.
constexpr MemberDescription temperature_members[] = {
    {u"DIGITAL_UNITS", u"temperature_units", u"temperature_units", u""},
    {u"DIGITAL_VALUE", u"temperature_value", u"",
     u"Electronics Temperature - The temperature of the internal transmitter electronics."},
};

// The help has the same wording as the value row's fourth text above, but they are separate
// literals, so changing one leaves the other unchanged.
HRESULT ComputeCollectionAttrs_temperature(IDDKernel*, IDDComponentModel*, IDDCollection** Obj)
{
    return build_collection(Obj, u"Elec Temp",
                            u"Electronics Temperature - The temperature of the internal transmitter electronics.",
                            temperature_members);
}

}  // namespace pelmora
