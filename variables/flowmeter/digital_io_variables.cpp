// The two digital input/output channels and whether the device has the
// option; the two options with a real choice are writable only while the
// device reports the option.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Channel 1 lists only code 0, Input, and channel 2 lists only code 1, Output, so each control
// offers one choice even though both are ReadWrite.
constexpr EnumEntry dio_ctrl_1_entries[] = {
    entry(0, u"Input"),
};

constexpr EnumEntry dio_ctrl_2_entries[] = {
    entry(1, u"Output"),
};

// Codes 0 and 1 are the real choices; 251 carries the Not Available label, as it does in the
// output option list.
constexpr EnumEntry dio_input_option_1_entries[] = {
    entry(0, u"PZR"),
    entry(1, u"Net Total Reset"),
    entry(251, u"Not Available"),
};

// The input option of channel 2 and the output option of channel 1: channel 1
// is only an input and channel 2 only an output.
constexpr EnumEntry not_defined_entries[] = {
    entry(0, u"Not Defined"),
};

// clang-format off
constexpr EnumEntry dio_output_option_2_entries[] = {
    entry(0, u"Reverse Flow"),
    entry(1, u"Zero Flow"),
    entry(2, u"Transmitter Fault"),
    entry(3, u"Empty Pipe"),
    entry(251, u"Not Available"),
};
// clang-format on

}  // namespace

// Other variables name this one by the string "dio_available" in handling_when, so renaming it
// means changing those strings too.
HRESULT ComputeVarAttrs_dio_available(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"DIO Available");
        v.help(u"");
        v.classes({Device});
        // Read-only; the value 1 is what makes the two option variables writable.
        v.handling(Handling::Read);
        v.unsigned_integer(1, {});
    });
}

HRESULT ComputeVarAttrs_dio_ctrl_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"DIO 1 Control");
        v.help(u"Configure DIO Channel 1 for either Digital Input or Digital Output.");
        v.classes({Device});
        v.handling(Handling::ReadWrite);
        v.enumerated(1, dio_ctrl_1_entries);
    });
}

HRESULT ComputeVarAttrs_dio_ctrl_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"DIO 2 Control");
        v.help(u"Configure DIO Channel 2 for either Digital Input or Digital Output.");
        v.classes({Device});
        v.handling(Handling::ReadWrite);
        // Lists only code 1, so the input code 0 has no label here.
        v.enumerated(1, dio_ctrl_2_entries);
    });
}

HRESULT ComputeVarAttrs_dio_input_option_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Digital Input 1");
        v.help(u"Sets the parameter for Digital Input 1.");
        v.classes({Device});
        // Access depends on dio_available holding 1 rather than on a fixed handling, unlike the
        // other channel variables.
        v.handling_when(u"dio_available", 1);
        v.enumerated(1, dio_input_option_1_entries);
    });
}

HRESULT ComputeVarAttrs_dio_input_option_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"DIO 2 Input Opt.");
        v.help(u"Sets the parameter for Digital Output 2.");
        v.classes({Device});
        v.handling(Handling::ReadWrite);
        // Uses the one-entry Not Defined list, so 0 is the only value offered even though the
        // variable is ReadWrite.
        v.enumerated(1, not_defined_entries);
    });
}

HRESULT ComputeVarAttrs_dio_output_option_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"DIO 1 Output Opt.");
        v.help(u"Sets the parameter for Digital Input 1.");
        v.classes({Device});
        v.handling(Handling::ReadWrite);
        // The same one-entry list as channel 2's input option; channel 1 has no output choices.
        v.enumerated(1, not_defined_entries);
    });
}

HRESULT ComputeVarAttrs_dio_output_option_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Digital Output 2");
        v.help(u"Sets the parameter for Digital Output 2.");
        v.classes({Device});
        // The same condition as Digital Input 1; both real option lists depend on the one
        // availability flag.
        v.handling_when(u"dio_available", 1);
        v.enumerated(1, dio_output_option_2_entries);
    });
}

}  // namespace pelmora
