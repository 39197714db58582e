// The identification data the user assigns to the transmitter: polling
// address, tag, message, descriptor, date and final assembly number.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

// Builds the polling address as a one-byte, writable, Hart-class value.
HRESULT ComputeVarAttrs_polling_address(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Polling Address - User changeable address used by the Host to identify the flowmeter as well as set "
            u"the poll address for a multidropped meter.");
        v.label(u"Poll Address");
        // Write handling. None of the other five variables in this file sets a handling.
        v.handling(Handling::Write);
        // Hart class; every other variable in this file is Device class.
        v.classes({Hart});
        // One byte with a maximum of 15 and no minimum given. The editable range therefore stops
        // at 15 even though a byte holds up to 255.
        v.unsigned_integer(1, {.max = 15});
    });
}

// Builds the tag. Tag, message and descriptor are alike apart from their texts and their
// packed_ascii argument (8, 32 and 16).
HRESULT ComputeVarAttrs_tag(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Tag - Text that is associated with the Field Device installation. This text can be used by the user "
            u"in any way. A recommended use is as a unique label  to a plant that correlates to a Field Device label "
            u"such as a plant drawing, or on a Control System. This variable is also used as a type of data link "
            u"layer address handle.");
        // The label carries French, German and one more tagged alternative, while the help above
        // is English only.
        v.label(u"Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu");
        v.classes({Device});
        v.packed_ascii(8);
    });
}

HRESULT ComputeVarAttrs_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Message- Text that is associated with the Field Device. This text can be used by the user in any way. "
            u"There is no recommended use.|fr|Message- Texte associé à l'instrument. L'utilisateur peut se servir "
            u"de ce texte comme il l'entend. Il n'y a pas d'utilisation particulière recommandée.|de|Nachricht- "
            u"freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt keine "
            u"Anwendungsempfehlung.|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. "
            u"konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
        v.label(u"Message|fr|Message|de|Nachricht|kt|meltuse-zi");
        v.classes({Device});
        // 32 is the largest packed_ascii argument of the three text variables; the descriptor uses
        // 16 and the tag 8.
        v.packed_ascii(32);
    });
}

HRESULT ComputeVarAttrs_descriptor(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in any "
            u"way. There is no specific recommended use.|fr|Descripteur- Texte associé à l'instrument. "
            u"L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation particulière "
            u"recommandée.|de|Beschreibung- freier Text gespeichert im Feldgerät. Die Verwendung ist frei. Es gibt "
            u"keine Anwendungsempfehlung.|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. "
            u"konotekisutoha ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.");
        v.label(u"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu");
        v.classes({Device});
        v.packed_ascii(16);
    });
}

HRESULT ComputeVarAttrs_date(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The help is English only, although the label below has translations.
        v.help(
            u"Date - User defined variable that provides a place to save the date of the last revision of the "
            u"configuration information.");
        v.label(u"Date|fr|Date|de|Datum|kt|hiduke");
        v.classes({Device});
        // Three bytes wide, using the same leading width argument as the integer variables in this
        // file.
        v.date(3);
    });
}

// Builds the final assembly number: a three-byte unsigned integer with its own edit format string.
HRESULT ComputeVarAttrs_final_assembly_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Final Assembly Number- Number that is used for identification purposes, and is associated with the "
            u"overall Field Device.|fr|Numéro d'ensemble final- Numéro d'identification associé à l'ensemble de "
            u"l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldgerät "
            u"identifiziert.|kt|seizoubanngou "
            u"- fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.");
        // One of two English-only labels in this file; the other is Poll Address.
        v.label(u"Final Assembly #");
        v.classes({Device});
        // The largest value three unsigned bytes hold.
        v.unsigned_integer(3, {.max = 16777215, .edit_format = u"8u"});
    });
}

}  // namespace pelmora
