// The flow tube the transmitter drives: coil drive frequency, electrodes,
// calibration number, line size and tag.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// The device stores code 0 or 1, not the rate, so the value is looked up in this list rather than
// read as hertz.
constexpr EnumEntry coil_drive_frequency_entries[] = {
    entry(0, u"5Hz"),
    entry(1, u"37Hz"),
};

// clang-format off
constexpr EnumEntry electrode_material_entries[] = {
    entry(2, u"316L SST"),
    entry(3, u"Hast C-276"),
    entry(6, u"Titanium"),
    entry(5, u"Tantalum"),
    entry(7, u"Pt-Ir"),
    entry(17, u"Ryton"),
    entry(8, u"Alloy 20"),
    entry(252, u"Other"),
    entry(253, u"Unknown"),
};
// clang-format on

// clang-format off
constexpr EnumEntry electrode_type_entries[] = {
    entry(0, u"Std|fr|Standard|de|Standard|kt|sutannda-do"),
    entry(1, u"Ultrasonic"),
    entry(3, u"Std and Gnd"),
    entry(2, u"Bullet|fr|Sphérique|de|gerundet|kt|.b.Bullet.e."),
    entry(252, u"Other"),
    entry(253, u"Unknown"),
};
// clang-format on

}  // namespace

HRESULT ComputeVarAttrs_coil_drive_frequency(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Coil Drive Freq");
        v.classes({Sensor});
        v.help(u"Frequency at which the coils are being driven in Hz.");
        // A fixed unit text, rather than a separate units variable like the ones the verification
        // readings have.
        v.constant_unit(u"Hz");
        v.enumerated(1, coil_drive_frequency_entries);
    });
}

HRESULT ComputeVarAttrs_electrode_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Electrode Material");
        v.classes({Device});
        v.help(u"Electrode Material- Material of construction of the electrode.");
        // Codes are listed out of numeric order, with 6 before 5 and 17 before 8; match entries by
        // code, not by position.
        v.enumerated(1, electrode_material_entries);
    });
}

HRESULT ComputeVarAttrs_electrode_type(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Electrode Type");
        v.classes({Device});
        v.help(u"Electrode Type- Physical shape of the electrode.");
        // Also out of order, with 3 before 2. Labels with |fr|, |de| and |kt| segments give other
        // texts for the same entry.
        v.enumerated(1, electrode_type_entries);
    });
}

HRESULT ComputeVarAttrs_flow_tube_calibration_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Calibration Number");
        v.classes({Sensor});
        v.help(
            u"Flow Tube Calibration Number- This number is uniquely associated with the flow tube, and is used to "
            u"compensate for gain and zero shifts associated with the specific tube. The calibration number is "
            u"calculated at the factory and is stamped on the flow tube.");
        // Text of length 16, not a number, so the calibration number is kept and compared as
        // characters.
        v.ascii(16);
    });
}

HRESULT ComputeVarAttrs_flow_tube_size(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Line Size");
        v.classes({Sensor});
        v.help(u"Line Size- Nominal inside diameter of the pipe adjacent to the sensor.");
        // A unit text with language segments, like some of the electrode type labels.
        v.constant_unit(u"in|fr|en|de|Zoll|kt|.b.in.e.");
        // A size 2 integer scaled by 0.01: a stored 400 shows as 4.00 and 25 shows as 0.25. ".2f"
        // keeps the two decimals that the scaling yields.
        v.integer(2, {.display_format = u".2f", .edit_format = u"4.2f", .scaling = 0.01});
    });
}

HRESULT ComputeVarAttrs_flow_tube_tag(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Flowtube Tag");
        v.classes({Device});
        v.help(u"Flowtube Tag- Text that is associated with the flow tube.");
        // Packed ASCII of size 8, a different encoding from the plain ascii used for the
        // calibration number.
        v.packed_ascii(8);
    });
}

}  // namespace pelmora
