// How the analog output behaves outside normal tracking (the alarm and
// saturation currents) and how it follows the primary variable (the transfer
// function).
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// The texts of the HART transfer-function table, as the variable's own, without helps.
constexpr EnumEntry transfer_function_entries[] = {
    entry(0, u"Linear|fr|Linéaire|de|Linear|kt|rinia"),
    entry(1, u"Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"),
    entry(253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"),
};

}  // namespace

// Each ComputeVarAttrs_ function hands build_variable a lambda that states the variable's
// attributes through v, and returns build_variable's HRESULT unchanged.
HRESULT ComputeVarAttrs_high_alarm_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Hi Alarm");
        v.help(
            u"High Alarm Level- The current to which the Analog Output is set when the transmitter is alarming "
            u"high.");
        v.classes({AnalogOutput});
        // Read-write, as are the other three levels, unlike the transfer function below.
        v.handling(Handling::ReadWrite);
        v.constant_unit(u"mA");
        // A printf-style format: width 4 with two decimals, so 4 shows as 4.00 and 21.5 as 21.50,
        // the width being a minimum.
        v.floating({.display_format = u"4.2f"});
    });
}

// Same steps as the high alarm level; only the label and the help differ, the help placing this
// current above 20 milliamperes.
HRESULT ComputeVarAttrs_high_saturation_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"High Sat");
        v.help(
            u"High Saturation Level- The current above 20 milliamperes at which the Analog Output no longer tracks "
            u"the PV.");
        v.classes({AnalogOutput});
        v.handling(Handling::ReadWrite);
        v.constant_unit(u"mA");
        v.floating({.display_format = u"4.2f"});
    });
}

// The low-side counterpart of the high alarm level, with the same unit, handling and format.
HRESULT ComputeVarAttrs_low_alarm_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Low Alarm");
        v.help(u"Low Alarm Level- The current to which the Analog Output is set when the transmitter is alarming low.");
        v.classes({AnalogOutput});
        v.handling(Handling::ReadWrite);
        v.constant_unit(u"mA");
        v.floating({.display_format = u"4.2f"});
    });
}

// Same unit, handling and format as the other levels; its help places this current below 4
// milliamperes.
HRESULT ComputeVarAttrs_low_saturation_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Low Sat");
        v.help(
            u"Low Saturation Level- The current below 4 milliamperes at which the Analog Output no longer tracks the "
            u"PV.");
        v.classes({AnalogOutput});
        v.handling(Handling::ReadWrite);
        v.constant_unit(u"mA");
        v.floating({.display_format = u"4.2f"});
    });
}

// The only variable here with translated texts, and an enumeration instead of a floating-point
// value.
HRESULT ComputeVarAttrs_transfer_function(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // English comes first, then each language code and its text between '|' marks, for fr, de
        // and kt, the languages a script's language statement can pick.
        v.label(u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu");
        v.help(
            u"Transfer Function- Defines the transformation function that will be applied from the Field Device "
            u"Variable to the Analog Output, and Percent Range. The Transfer Function does not affect the Digital "
            u"Value representation.|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie "
            u"analogique ou le pourcentage de l'échelle. La fonction de transfert est sans effet sur la "
            u"représentation numérique.|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldgerät zum "
            u"analogen Ausgang und Prozentwert der Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert "
            u"nicht.|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo "
            u"teigisimasu. koreha dezitaruti hyouziniha eikyousimasenn.");
        v.classes({AnalogOutput});
        // Read where the four levels take ReadWrite.
        v.handling(Handling::Read);
        // Its option texts come from transfer_function_entries: codes 0, 1 and 253, each with a
        // text in all four languages and no help.
        v.enumerated(1, transfer_function_entries);
    });
}

}  // namespace pelmora
