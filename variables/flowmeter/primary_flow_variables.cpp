// The primary variable, the flow rate, with the analog output that follows
// it: value, analog value, percent of range, range values, sensor limits,
// minimum span, damping, sensor serial number and alarm type.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Codes 0 and 1 are high and low. They are followed by 251 and 253, which also appear in the meter
// installation list; that list also has 252. Every text here carries fr and de segments, and the
// last two add kt.
constexpr EnumEntry flow_alarm_select_entries[] = {
    entry(0, u"Hi|fr|Haut|de|Hoch"),
    entry(1, u"Lo|fr|Bas|de|Tief"),
    entry(251, u"None|fr|Néant|de|Kein|kt|nasi"),
    entry(253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"),
};

}  // namespace

// The measured flow rate. It, the analog value and the percent of range are the only variables in
// this file with the Dynamic class; the rest describe configuration and limits.
HRESULT ComputeVarAttrs_flow_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Dynamic, Flow});
        v.label(u"PV|fr|VP|de|PV|kt|.b.PV.e.");
        v.help(
            u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
            u"intervention.|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans "
            u"l'intervention de l'utilisateur.|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun "
            u"des Anwenders zeitweise verändert.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni "
            u"ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.");
        // Only a display format is given, so no edit format is set. Read as a printf-style
        // conversion, ".2f" shows a reading of 12.3456 as 12.35.
        v.floating({.display_format = u".2f"});
    });
}

// The analog output value. It shares the AnalogOutput class with the alarm type at the end of this
// file.
HRESULT ComputeVarAttrs_flow_analog_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({AnalogOutput, Dynamic});
        v.label(u"AO1|fr|SA1|de|AA1|kt|.b.AO1.e.");
        // The milliamp unit is fixed text, whereas the flow value's unit comes from the PV Units
        // variable, whose help says its unit is shown with the digital value.
        v.constant_unit(u"mA|kt|.b.mA.e.");
        v.help(
            u"Analog Output Value- Value that tracks the Digital Value representation, under normal operating "
            u"modes.|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes "
            u"de fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, "
            u"unter normalen Betriebsbedingungen.|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu "
            u"mo-dodeno dezitarutide hyouzisimasu.");
        v.floating({.display_format = u".2f"});
    });
}

// Per the helps of the range values, the lower range value is the 0% point and the upper range
// value the 100% point. With LRV 0, URV 200 and a flow of 50, this reads 25.00.
HRESULT ComputeVarAttrs_flow_percent_range(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Dynamic, Flow});
        v.label(u"PV % rnge|fr|% échelle VP|de|PV % Meßspanne|kt|.b.PV %.e.rennzi");
        v.help(
            u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range "
            u"defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of "
            u"this variable are always in percent.|fr|Pourcentage d'échelle- Variable qui, dans les modes de "
            u"fonctionnement normaux, suit la représentation numérique sur l'étendue de mesure définie par les "
            u"valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en "
            u"pourcentage.|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, "
            u"die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer "
            u"Prozent.|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti "
            u"hyouzidesu. tanniha tuneni pa-senntodesu.");
        v.constant_unit(u"%|kt|%");
        // The only variable in this file whose edit format equals its display format, with two
        // decimals in both.
        v.floating({.display_format = u".2f", .edit_format = u".2f"});
    });
}

// Together with the lower range value, this gives the endpoints for the analog value and percent
// of range. This file sets no bounds on it; the sensor limit and minimum span helps state the
// rules.
HRESULT ComputeVarAttrs_flow_upper_range_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV URV|fr|VHE VP|de|PV Meßende|kt|.b.PV URL.e.");
        v.classes({Flow});
        v.help(
            u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point "
            u"of the Percent Range are derived. In addition, the Upper Range Value defines an operational "
            u"endpoint which the alarms associated with the Analog Value, and the alarms associated with the "
            u"Digital Value representation are derived.|fr|Valeur haute échelle- Valeur extrême par rapport à "
            u"laquelle la valeur analogique, le point 100% de l'échelle et les alarmes correspondantes sont "
            u"définis.|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des "
            u"entsprechenden Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die "
            u"Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert erlangt "
            u"werden.|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
            u"enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu.");
        // Five decimals both shown and edited, with a field width of 12 when edited, so 123.45
        // edits as three spaces then 123.45000.
        v.floating({.display_format = u".5f", .edit_format = u"12.5f"});
    });
}

// Mirrors the upper range value, with the same class and formats and only the texts differing, so
// a format change to one usually belongs in the other too.
HRESULT ComputeVarAttrs_flow_lower_range_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV LRV|fr|VBE VP|de|PV Meßanfang|kt|.b.PV LRV.e.");
        v.classes({Flow});
        v.help(
            u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point "
            u"of the Percent Range are derived. In addition, the Lower Range Value defines an operational "
            u"endpoint which the alarms associated with the Analog Value, and the alarms associated with the "
            u"Digital Value representation are derived.|fr|Valeur basse échelle- Valeur extrême par rapport à "
            u"laquelle la valeur analogique, le point 0% de l'échelle et les alarmes correspondantes sont "
            u"définis.|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt "
            u"des entsprechenden Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von "
            u"dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert erlangt "
            u"werden.|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
            u"enndopoinntonokotode pa-sennto rennzino 0%ni soutousimasu.");
        v.floating({.display_format = u".5f", .edit_format = u"12.5f"});
    });
}

// The sensor limits sit in the Sensor class rather than Flow. Per the helps, the URV may not
// exceed the upper limit and the LRV may not go below the lower limit.
HRESULT ComputeVarAttrs_flow_upper_sensor_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV USL|fr|MaxG VP|de|PV ob.Meßb.grenze|kt|.b.PV USL.e.");
        v.classes({Sensor});
        v.help(
            u"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de "
            u"gamme de capteur- Valeur maximum qu'on peut donner à la valeur haute de l'échelle.|de|Wert obere "
            u"Meßbereichsgrenze- bestimmt den max.nutzbaren Wert für das Meßende.|kt|.b.USL.e.ti (altupa- sennsa- "
            u"rimiltutoti) - .b.Upper .e.rennzitide siyoudekiru saikouno ataiwo simesiteimasu.");
        // Edits six wide with two decimals, so 20 edits as a space then 20.00.
        v.floating({.display_format = u".2f", .edit_format = u"6.2f"});
    });
}

// Built exactly like the upper sensor limit, with the same class and formats.
HRESULT ComputeVarAttrs_flow_lower_sensor_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV LSL|fr|MinG VP|de|PV unt.Meßb.gr.|kt|.b.PV LSL.e.");
        v.classes({Sensor});
        v.help(
            u"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de "
            u"gamme de capteur- Valeur maximum qu'on peut donner à la valeur basse de l'échelle.|de|Wert untere "
            u"Meßbereichsgrenze- bestimmt den min.nutzbaren Wert für den Meßanfang.|kt|.b.LSL.e.ti (roua- sennsa- "
            u"rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu.");
        v.floating({.display_format = u".2f", .edit_format = u"6.2f"});
    });
}

// Per its help, URV minus LRV must be at least this value. With a minimum span of 2 and an LRV of
// 10, the URV cannot go below 12.
HRESULT ComputeVarAttrs_flow_minimum_span(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV Min Span");
        v.classes({Flow});
        v.help(
            u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the "
            u"Lower Range Value.|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs "
            u"haute et basse de l'échelle.|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz "
            u"zwischen Meßanfang und Meßende.|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper "
            u".e.rennzitimadeno siyoudekiru saisyouhabawo simesiteimasu.");
        // Display format only, like the flow value, so a span of 2 shows as 2.00.
        v.floating({.display_format = u".2f"});
    });
}

// Per its help, a time constant in seconds that applies to both the flow value and the analog
// output value.
HRESULT ComputeVarAttrs_flow_damping_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV Damping");
        v.classes({Flow});
        v.help(
            u"Damping Value- Damping time constant applied to both the Digital Value representation and Analog "
            u"Value of the respective Analog Output. The units of this variable are always in "
            u"seconds.|fr|Amortissement- Constante de temps d'amortissement appliquée à la représentation "
            u"numérique et à la valeur analogique de la sortie analogique correspondante. Cette variable est "
            u"toujours exprimée en secondes.|de|Dämpfungswert- Dämpfungszeit, die auf den digitalen Ausgangswert "
            u"als auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in "
            u"Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru "
            u"anarogubaryu-no ryouhouni sayousimasu. tannihatuneni byoude arawasimasu.");
        v.constant_unit(u"s|kt|.b.s.e.");
        // The edit format fits values below 10 in four characters, so 2.5 edits as 2.50.
        v.floating({.display_format = u".2f", .edit_format = u"4.2f"});
    });
}

// Placed in the Device class, apart from the flow variables. The value is an unsigned integer, not
// text.
HRESULT ComputeVarAttrs_flow_sensor_serial_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV Sensor S/N");
        v.classes({Device});
        v.help(
            u"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or "
            u"Field Device variable is primarily derived.|fr|Numéro de série de capteur- Identifie de façon "
            u"unique le capteur pour lequel la représentation numérique ou la variable d'instrument sont "
            u"définies.|de|Sensor Seriennummer- bestimmt eindeutig den Sensor von dem der digitale Wert oder die "
            u"Variable des Feldgerätes hauptsächlich erlangt wird.");
        // "7d" pads with spaces, so a serial of 12345 shows as two spaces then 12345, and no
        // leading zeros are ever printed.
        v.unsigned_integer(3, {.display_format = u"7d", .edit_format = u"7d"});
    });
}

// Read-only because, per its help, the alarm type is set by a switch on the electronics.
HRESULT ComputeVarAttrs_flow_alarm_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"AO Alarm Type");
        v.help(
            u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects "
            u"that the Analog Output may not be tracking the associated Field Device Variable. The Alarm Type is "
            u"determined by a switch on the electronics.");
        v.classes({AnalogOutput});
        v.handling(Handling::Read);
        v.enumerated(1, flow_alarm_select_entries);
    });
}

}  // namespace pelmora
