// The special unit: a flow unit the user defines by naming it and converting
// it from a base volume unit over a base time unit.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/totalizer_units.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

namespace {

// Four codes, 50 through 53, take their texts from the engineering-unit table in that order.
constexpr EnumEntry base_time_entries[] = {
    unit_from_table(50),
    unit_from_table(51),
    unit_from_table(52),
    unit_from_table(53),
};

}  // namespace

// The time reference of the special unit. Together with the base volume unit and the conversion
// number, it defines the custom unit.
HRESULT ComputeVarAttrs_special_base_time_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Base Time Unit");
        v.classes({Flow});
        v.help(u"Base Time Unit- Special time reference to create a custom unit.");
        v.enumerated(1, base_time_entries);
    });
}

// Offers the totalizer units minus their last entry, the special unit 253, so a special unit
// cannot be based on itself. That leaves 13 choices.
HRESULT ComputeVarAttrs_special_base_vol_unit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Base Volume Unit");
        v.classes({Flow});
        v.help(u"Process Variable Base Unit- Special units reference to create a custom unit.");
        v.enumerated(1, totalizer_units_without_special);
    });
}

// A four-sized ascii text, the same size as the special volume unit's text.
HRESULT ComputeVarAttrs_special_flow_rate_unit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Flow Rate Unit");
        v.classes({Flow});
        v.help(u"Special Flow Rate Unit- Text string used to designate special flow rate units.");
        v.ascii(4);
    });
}

// The 9.5f format keeps five decimals, so a factor of 1.5 is shown as 1.50000, padded to nine
// characters.
HRESULT ComputeVarAttrs_special_unit_conv_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Conversion Number");
        v.classes({Flow});
        v.help(
            u"Special Unit Conversion Number- Arithmetic factor used in converting Base Volume units to special "
            u"units.");
        v.floating({.display_format = u"9.5f", .edit_format = u"9.5f"});
    });
}

// The name text for the volume side of the special unit, matching the flow rate unit's ascii size.
HRESULT ComputeVarAttrs_special_vol_unit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Volume Unit");
        v.classes({Flow});
        v.help(u"Special Volume Unit- Text string used to designate special volumetric unit.");
        v.ascii(4);
    });
}

}  // namespace pelmora
