// The identity a device reports to a HART host: manufacturer, model,
// revisions, signaling, flags and device id. All read-only.
#include "codetables/codes.h"
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// A single entry: the manufacturer code constant from codes.h, with its text borrowed from the
// company_identification_code table. A read value shows a name only if it equals that code.
constexpr EnumEntry manufacturer_entries[] = {
    borrowed(vantorell_manufacturer_code, u"company_identification_code"),
};

// One device type code with its own text rather than a borrowed one. A read of any other type code
// finds no entry here.
constexpr EnumEntry device_type_entries[] = {
    entry(k419e_device_type_code, u"K419E "),
};

// Codes 0, 1 and 2 of the physical_signaling_codes table, each taking its text from there.
constexpr EnumEntry physical_signaling_entries[] = {
    borrowed(0, u"physical_signaling_codes"),
    borrowed(1, u"physical_signaling_codes"),
    borrowed(2, u"physical_signaling_codes"),
};

// The three lowest bits, each naming one flag from the flag_assignment table. A value of 0x05, for
// example, has the 0x01 and 0x04 entries set and 0x02 clear.
constexpr BitEntry device_flag_bits[] = {
    borrowed_bit(0x01, u"flag_assignment"),
    borrowed_bit(0x02, u"flag_assignment"),
    borrowed_bit(0x04, u"flag_assignment"),
};

}  // namespace

// A read-only Hart-class enumeration over the single manufacturer entry.
HRESULT ComputeVarAttrs_manufacturer_id(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(u"Manufacturer - Identifies the manufacturer of the field device.");
        v.label(u"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.enumerated(1, manufacturer_entries);
    });
}

// A read-only Hart-class enumeration over the single device type entry.
HRESULT ComputeVarAttrs_device_type(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Model- References the type of Field Device, usually an advertised model number, that is unique to a "
            u"single manufacturer.|fr|Modèle- Désigne le type d'instrument. C'est généralement une désignation de "
            u"modèle propre à un fabricant.|de|Gerätetyp- Typ des Feldgerätes, üblicherweise eine bekannte "
            u"Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - fwi-rudodebaisuno "
            u"taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno syoukaini siyousimasu.");
        v.label(u"Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.enumerated(1, device_type_entries);
    });
}

// Read-only, with limits of 2 to 20 inclusive, so a value of 1 or 21 falls outside the declared
// range.
HRESULT ComputeVarAttrs_request_preambles(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Number of Request Preambles - Number of Preambles required from the Host request by the Field Device.");
        v.label(u"# of Req Preams");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.unsigned_integer(1, {.min = 2, .max = 20});
    });
}

// Sets only a maximum of 253, so any value from 0 up to 253 is in range.
HRESULT ComputeVarAttrs_universal_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms "
            u"to.|fr|Indice universel- Indice de révision de la description d'appareil universelle de "
            u"l'instrument.|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der das "
            u"Feldgerät entspricht.|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru yuniba-saru debaisu "
            u"dhisukuripusyonnno rebizyonndesu.");
        v.label(u"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.unsigned_integer(1, {.max = 253});
    });
}

// Limited to 2 through 253, unlike the universal revision, which has no minimum.
HRESULT ComputeVarAttrs_transmitter_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field Device "
            u"conforms to.|fr|Indice d'instrument- Indice de révision de la description d'appareil spécifique de "
            u"l'instrument.|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen Beschreibung, der das "
            u"Feldgerät entspricht.|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo tekigousaseru "
            u"fwi-rudodebaisu supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu.");
        v.label(u"Transmitter Rev");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.unsigned_integer(1, {.min = 2, .max = 253});
    });
}

// Classed as Device rather than Hart, with a maximum of 253 and no minimum.
HRESULT ComputeVarAttrs_software_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Field Device Software Revision- This revision corresponds to the software or firmware, that is "
            u"embedded in the Field Device.|fr|Indice logiciel- Indice de révision du logiciel ou du micrologiciel "
            u"interne à l'instrument.|de|Software Revision Feldgerät- Revisionsstand der Software oder Firmware, die "
            u"im Feldgerät vorhanden ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn - koreha sohutowheamataha "
            u"fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu.");
        v.label(u"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn");
        v.handling(Handling::Read);
        v.classes({Device});
        v.unsigned_integer(1, {.max = 253});
    });
}

// Device class, and the empty braces leave it with no range at all, unlike the other revisions.
HRESULT ComputeVarAttrs_hardware_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device.|fr|Indice "
            u"matériel- Indice de révision du module électronique de l'instrument.|de|Hardware Revision- "
            u"Revisionsstand der Elektronikbauteile des Feldgerätes.|kt|ha-dowhea rebizyonn - "
            u"fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.");
        v.label(u"Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn");
        v.handling(Handling::Read);
        v.classes({Device});
        v.unsigned_integer(1, {});
    });
}

// Read-only, over three borrowed codes, so any code past 2 has no text here.
HRESULT ComputeVarAttrs_physical_signaling_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has "
            u"been implemented in the hardware that is responsible for the HART Communication port.|fr|Code de "
            u"signalisation physique- Le code de signalisation physique décrit le type de couche physique mis en "
            u"oeuvre pour le port de communication HART.|de|Code physikal.Signal- dieser Code beschreibt den Typ der "
            u"im Gerät vorgesehenen phys. Uebertragungsschicht f. HART Kommunikations- Anschluß.|kt|fwizikaru "
            u"sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono ha-dowheani taisite "
            u"ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.");
        v.label(u"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do");
        v.handling(Handling::Read);
        v.classes({Device});
        v.enumerated(1, physical_signaling_entries);
    });
}

// Uses bit_enumerated rather than enumerated, so each flag bit is shown on its own instead of the
// whole value naming one entry.
HRESULT ComputeVarAttrs_device_flags(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Field Device Flags- Describes special features of the Field Device that affect the Data Link "
            u"Layer.|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche "
            u"liaison de données.|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die "
            u"Datenübertrag.schicht betrifft.");
        v.label(u"Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.bit_enumerated(1, device_flag_bits);
    });
}

// Size 3 and no limits, unlike the one-sized numbers above. Read handling matches its help, which
// says the host user cannot modify it.
HRESULT ComputeVarAttrs_device_id(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Field Device Identification- Uniquely identifies the Field Device when combined with the Manufacturer "
            u"Identification and Device Type. Therefore, this variable cannot be modified by the Host user.|fr|Code "
            u"d'identification d'instrument- Associé au code d'identification du fabricant et au type d'instrument, "
            u"identifie de façon unique l'instrument. Cette variable ne peut donc pas être modifiée par "
            u"l'utilisateur.|de|Gerätebezeichnung- eindeutige Identifizierung des Feldgerätes in Kombination mit dem "
            u"Herstellernamen und Gerätetyp. Daher vom Anwender des Abfragemediums nicht veränderbar.|kt|debaisu "
            u".b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. "
            u"koreha yu-za-de hennkousurukotohadekimasenn.");
        v.label(u"Device ID");
        v.handling(Handling::Read);
        v.classes({Hart});
        v.unsigned_integer(3, {});
    });
}

}  // namespace pelmora
