// The unit of the primary variable: forty HART unit codes, whose texts come
// from the unit code table when the list is built, and five units of the
// device's own.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// clang-format off
constexpr const char16_t* units_code = u"units_code";

// In the order the device lists them, not by value.
constexpr EnumEntry flow_units_entries[] = {
    // barrel units of the device's own: per day, hour, minute, second
    entry(244, u"BBL 31/Day"),
    entry(243, u"BBL 31/Hr"),
    entry(242, u"BBL 31/Min"),
    entry(241, u"BBL 31/Sec"),
    // barrels, cubic feet, cubic metres, gallons, imperial gallons: per day, hour, minute, second
    borrowed(135, units_code), borrowed(134, units_code), borrowed(133, units_code), borrowed(132, units_code),
    borrowed(27, units_code), borrowed(130, units_code), borrowed(15, units_code), borrowed(26, units_code),
    borrowed(29, units_code), borrowed(19, units_code), borrowed(131, units_code), borrowed(28, units_code),
    borrowed(235, units_code), borrowed(136, units_code), borrowed(16, units_code), borrowed(22, units_code),
    borrowed(31, units_code), borrowed(30, units_code), borrowed(18, units_code), borrowed(137, units_code),
    // litres: per day (the device's own), hour, minute, second
    entry(240, u"Liters/Day"),
    borrowed(138, units_code), borrowed(17, units_code), borrowed(24, units_code),
    // pounds and kilograms per day, hour, minute, second; short and metric tons per day, hour, minute
    borrowed(83, units_code), borrowed(82, units_code), borrowed(81, units_code), borrowed(80, units_code),
    borrowed(86, units_code), borrowed(85, units_code), borrowed(84, units_code),
    borrowed(76, units_code), borrowed(75, units_code), borrowed(74, units_code), borrowed(73, units_code),
    borrowed(79, units_code), borrowed(78, units_code), borrowed(77, units_code),
    // velocities: feet and metres per second; the special unit
    borrowed(20, units_code), borrowed(21, units_code), borrowed(253, units_code),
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
