// HART variable codes: each selects an element of an item array and takes
// that array's element indices as its valid values.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Names the item array whose element indices are the valid values for transmitter variable codes 1
// to 4 and for the PV and SV codes. All six variables rely on this one name, so renaming that
// array means changing the string only here.
constexpr const char16_t* all_transmitter_variables = u"transmitter_variables";
// The variables that may be mapped to the tertiary and fourth dynamic variables.
constexpr const char16_t* tertiary_candidates = u"tertiary_variables";

// Remapping the primary or secondary variable changes what the loop carries,
// so an edit of either warns first.
constexpr const char16_t* remap_warning = u"warning_message";

}  // namespace

// Builds transmitter variable code 1. Codes 1 to 4 run the same steps in the same order and differ
// only in their help texts.
HRESULT ComputeVarAttrs_transmitter_variable_code_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by "
            u"the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La première d'un groupe "
            u"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
            u"dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen "
            u"Code erkannt wird.");
        // A one-byte index whose valid values come from the transmitter_variables array.
        v.index(1, all_transmitter_variables);
        // Local class and no label set, in contrast with the labelled, Hart-class PV, SV, TV and
        // 4V codes below.
        v.classes({Local});
    });
}

HRESULT ComputeVarAttrs_transmitter_variable_code_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by "
            u"the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe "
            u"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
            u"dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen "
            u"Code erkannt wird.");
        v.index(1, all_transmitter_variables);
        v.classes({Local});
    });
}

HRESULT ComputeVarAttrs_transmitter_variable_code_3(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by "
            u"the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisième d'un groupe "
            u"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
            u"dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen "
            u"Code erkannt wird.");
        v.index(1, all_transmitter_variables);
        v.classes({Local});
    });
}

HRESULT ComputeVarAttrs_transmitter_variable_code_4(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by "
            u"the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe "
            u"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
            u"dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen "
            u"Code erkannt wird.");
        v.index(1, all_transmitter_variables);
        v.classes({Local});
    });
}

// Builds the PV code. The PV and SV codes are the only code variables with both a label and edit
// actions.
HRESULT ComputeVarAttrs_primary_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device "
            u"dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de "
            u"groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la "
            u"variable dynamique primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, "
            u"der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische "
            u"Variable.");
        v.label(u"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha");
        v.classes({Hart});
        // Uses the same index array as codes 1 to 4, so any transmitter variable there may be
        // chosen as PV.
        v.index(1, all_transmitter_variables);
        // Attaches the warning action by name. remap_warning is shared with the SV code, so
        // pointing it elsewhere changes both.
        v.edit_actions(remap_warning);
    });
}

// Builds the SV code, which is identical to the PV code apart from its texts.
HRESULT ComputeVarAttrs_secondary_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device "
            u"dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de "
            u"groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la "
            u"variable dynamique secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein "
            u"Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als zweite "
            u"dynamische Variable.");
        v.label(u"SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha");
        v.classes({Hart});
        v.index(1, all_transmitter_variables);
        v.edit_actions(remap_warning);
    });
}

// Builds the TV code: no help, explicit ReadWrite handling, and the tertiary_candidates array as
// its value set.
HRESULT ComputeVarAttrs_tertiary_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha");
        v.classes({Hart});
        // TV and 4V are the only code variables in this file that set a handling.
        v.handling(Handling::ReadWrite);
        // Valid values come from tertiary_candidates rather than transmitter_variables. A variable
        // absent there cannot be picked as TV, even if PV or SV may use it.
        v.index(1, tertiary_candidates);
    });
}

// Builds the 4V code, which matches the TV code apart from its label.
HRESULT ComputeVarAttrs_fourth_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"4V is|fr|Var 4 est|de|4V ist|kt|4.b.V.e.ha");
        v.classes({Hart});
        v.handling(Handling::ReadWrite);
        // Uses the same candidate array as TV, so the two accept the same set of indices.
        v.index(1, tertiary_candidates);
    });
}

}  // namespace pelmora
