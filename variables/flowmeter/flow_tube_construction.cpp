// How the flow tube is built: its process connection, flange material and
// liner material, each as the device's own codes. Several codes coincide with
// the standard material codes, others mean other things there, so nothing is
// borrowed. The entries stand in the device's order, not ascending.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

constexpr EnumEntry liner_material_entries[] = {
    entry(10, u"PTFE Teflon"), entry(16, u"ETFE Tefzel"), entry(14, u"Polyurethane"), entry(20, u"Natural Rubber"),
    entry(19, u"Neoprene"),    entry(17, u"Ryton"),       entry(252, u"Other"),       entry(253, u"Unknown"),
};

constexpr EnumEntry flange_material_entries[] = {
    entry(0, u"Carbon Steel"), entry(1, u"304 SST"), entry(3, u"316L SST"),
    entry(2, u"Flangeless"),   entry(252, u"Other"), entry(253, u"Unknown"),
};

constexpr EnumEntry flange_type_entries[] = {
    entry(0, u"ANSI 150|de|ANSI 150|kt|.b.ANSI 150.e."),
    entry(1, u"ANSI 300|de|ANSI 300|kt|.b.ANSI 300.e."),
    entry(2, u"ANSI 600|de|ANSI 600|kt|.b.ANSI 600.e."),
    entry(7, u"ANSI 900"),
    entry(3, u"PN10|de|PN 10|kt|.b.PN10.e."),
    entry(4, u"PN16|de|PN 16|kt|.b.PN16.e."),
    entry(8, u"PN25"),
    entry(5, u"PN40"),
    entry(9, u"PN64"),
    entry(6, u"Flangeless|fr|Sans bride|de|Flanschlos|kt|hurannzinasi"),
    entry(252, u"Other"),
    entry(253, u"Unknown"),
};

}  // namespace

HRESULT ComputeVarAttrs_liner_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Liner Material");
        v.classes({Device});
        v.help(u"Liner Material- Material of construction of the liner.");
        v.enumerated(1, liner_material_entries);
    });
}

HRESULT ComputeVarAttrs_vtl_flow_flange_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Flange Material");
        v.classes({Device});
        v.help(u"Flange Material- Construction material described by the Flange Type.");
        v.enumerated(1, flange_material_entries);
    });
}

HRESULT ComputeVarAttrs_vtl_flow_flange_type(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Flange Type");
        v.classes({Device});
        v.help(u"Flange Type- Process connection style of the sensor.");
        v.enumerated(1, flange_type_entries);
    });
}

}  // namespace pelmora
