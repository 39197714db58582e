// The unit of the primary variable: forty HART unit codes, whose texts come
// from the unit code table when the list is built, and five units of the
// device's own.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

namespace {

// clang-format off
// In the order the device lists them, not by value.
constexpr EnumEntry flow_units_entries[] = {
    // barrel units of the device's own: per day, hour, minute, second
    entry(244, u"BBL 31/Day"),
    entry(243, u"BBL 31/Hr"),
    entry(242, u"BBL 31/Min"),
    entry(241, u"BBL 31/Sec"),
    // barrels, cubic feet, cubic metres, gallons, imperial gallons: per day, hour, minute, second
    unit_from_table(135), unit_from_table(134), unit_from_table(133), unit_from_table(132),
    unit_from_table(27), unit_from_table(130), unit_from_table(15), unit_from_table(26),
    unit_from_table(29), unit_from_table(19), unit_from_table(131), unit_from_table(28),
    unit_from_table(235), unit_from_table(136), unit_from_table(16), unit_from_table(22),
    unit_from_table(31), unit_from_table(30), unit_from_table(18), unit_from_table(137),
    // litres: per day (the device's own), hour, minute, second
    entry(240, u"Liters/Day"),
    unit_from_table(138), unit_from_table(17), unit_from_table(24),
    // pounds and kilograms per day, hour, minute, second; short and metric tons per day, hour, minute
    unit_from_table(83), unit_from_table(82), unit_from_table(81), unit_from_table(80),
    unit_from_table(86), unit_from_table(85), unit_from_table(84),
    unit_from_table(76), unit_from_table(75), unit_from_table(74), unit_from_table(73),
    unit_from_table(79), unit_from_table(78), unit_from_table(77),
    // velocities: feet and metres per second; the special unit
    unit_from_table(20), unit_from_table(21), unit_from_table(253),
};
// clang-format on

}  // namespace

HRESULT ComputeVarAttrs_flow_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"PV Units");
        v.classes({Flow});
        v.help(
            u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, "
            u"Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor "
            u"Limit.|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation "
            u"numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse "
            u"d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit Variable Feldgerät- Physikal.Einheit "
            u"angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze "
            u"und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, "
            u"saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper "
            u".e.sennsa-rimiltutono hyouzini siyousaremasu.");
        v.enumerated(1, flow_units_entries);
    });
}

}  // namespace pelmora
