// The local operator interface: the display's language, its lock, the pairs
// of values it shows, and whether a meter is installed at all.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Each entry pairs a stored code with its shown text. The code is what the variable holds, so the
// list's order only affects how it is shown, while renumbering a code changes the value.
constexpr EnumEntry display_lock_entries[] = {
    entry(0, u"Off"),
    entry(1, u"On"),
};

// Each choice names the two values the display shows. The first is flow or percent of span, the
// second a gross or net total. Codes 0 to 4 run without gaps, and "Flow, %Span" is the only pair
// with no total.
constexpr EnumEntry flow_display_entries[] = {
    entry(0, u"Flow, %Span"), entry(1, u"Flow, Gross"), entry(2, u"%Span, Gross"),
    entry(3, u"Flow, Net"),   entry(4, u"%Span, Net"),
};

constexpr EnumEntry language_entries[] = {
    entry(0, u"English"), entry(1, u"Spanish"), entry(2, u"German"), entry(3, u"French"), entry(4, u"Portuguese"),
};

// Two pairings of totals. "Net, Gross" uses the same gross and net wording as the flow display
// choices above.
constexpr EnumEntry totalizer_display_entries[] = {
    entry(0, u"Forward, Reverse"),
    entry(1, u"Net, Gross"),
};

// Unlike the other lists in this file, these texts carry fr, de and kt segments after the English,
// separated by the tags. Their codes start at 251 rather than 0.
constexpr EnumEntry meter_installation_entries[] = {
    entry(251, u"None|fr|Néant|de|Kein|kt|nasi"),
    entry(252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"),
    entry(253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"),
};

}  // namespace

// All four LOI settings below are made readable and writable. The meter installation variable at
// the end sets no handling at all.
HRESULT ComputeVarAttrs_loi_display_lock(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Display Lock");
        v.help(
            u"Locks the Local Operator Interface display to prevent inadvertent changes to the transmitter "
            u"configuration.");
        v.classes({LocalDisplay});
        v.handling(Handling::ReadWrite);
        v.enumerated(1, display_lock_entries);
    });
}

// The chosen pair comes from flow_display_entries, so adding a pairing only needs a new entry
// there.
HRESULT ComputeVarAttrs_loi_flow_display(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Flowrate Display");
        v.help(u"Displays the current measured flow rate.");
        v.classes({LocalDisplay});
        v.handling(Handling::ReadWrite);
        v.enumerated(1, flow_display_entries);
    });
}

// Five languages, codes 0 to 4, in the same contiguous form as the flow display pairs.
HRESULT ComputeVarAttrs_loi_lang(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Language");
        v.help(u"Sets the language for the LOI display.");
        v.classes({LocalDisplay});
        v.handling(Handling::ReadWrite);
        v.enumerated(1, language_entries);
    });
}

HRESULT ComputeVarAttrs_loi_tot_display(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Totalizer Display");
        v.help(u"Displays the current totalizer value.");
        v.classes({LocalDisplay});
        v.handling(Handling::ReadWrite);
        v.enumerated(1, totalizer_display_entries);
    });
}

// Unlike the four LOI settings, this sets no handling. Its label carries translated segments, as
// its entries do.
HRESULT ComputeVarAttrs_vtl_flow_meter_installation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Meter type|fr|Type indicateur|de|Anzeiger Typ|kt|me-ta- taipu");
        v.classes({LocalDisplay});
        v.help(
            u"Meter Installation- Defines whether there is a meter installed or not and possibly what information "
            u"the meter will display.");
        v.enumerated(1, meter_installation_entries);
    });
}

}  // namespace pelmora
