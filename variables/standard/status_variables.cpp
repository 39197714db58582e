// The status a device returns with every reply: the command's response code,
// the communication error summary and the field device status byte.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Output statuses of the field device status bits.
constexpr OutputStatus dynamic_variables_bad{DV, false, true};
// The same two flags as dynamic_variables_bad, aimed at AO instead of DV. Device status bit 0x04
// attaches it, so a saturated analog output is flagged separately from the dynamic variables.
constexpr OutputStatus analog_output_bad{AO, false, true};
// The two flags are swapped relative to analog_output_bad. Bit 0x08 (fixed mode) therefore reports
// the analog output differently from bit 0x04 (saturated), although both concern AO.
constexpr OutputStatus analog_output_manual{AO, true, false};

// Every communication error is a correctable hardware fault.
constexpr StatusClass comm_error_class = status_class({Hardware, Correctable});

// Only code 0 has a text, so any other response code the device returns finds no entry in this
// table. Further codes are added as more entry(value, text) lines.
constexpr EnumEntry response_code_entries[] = {
    entry(0, u"Success|fr|Succès|de|Erfolg|kt|seikou"),
};

// Entries exist for masks 0x02, 0x08, 0x10, 0x20 and 0x40; masks 0x01, 0x04 and 0x80 have none.
// Every listed bit shares comm_error_class, so the five classify alike and differ only in their
// text.
constexpr BitEntry comm_status_bits[] = {
    bit(0x02, u"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", u"",
        comm_error_class),
    bit(0x08, u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", u"",
        comm_error_class),
    bit(0x10, u"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", u"", comm_error_class),
    bit(0x20, u"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", u"", comm_error_class),
    bit(0x40, u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", u"", comm_error_class),
};

// All eight masks from 0x01 to 0x80 have an entry, each with empty help. The first four pair a
// flagless status class with an output status: DV bad for 0x01 and 0x02, AO bad for 0x04, AO
// manual for 0x08. The last four carry flags only, and 0x40 is the one bit that also takes
// IgnoreInTemporaryMaster.
constexpr BitEntry device_status_bits[] = {
    bit(0x01,
        u"Process applied to the primary variable is outside the operating limits of the field device|fr|Variable "
        u"primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des "
        u"Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
        u"", status_class({}, {dynamic_variables_bad})),
    bit(0x02,
        u"Process applied to the non-primary variable is outside the operating limits of the field device|fr|Variable "
        u"non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des "
        u"Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
        u"", status_class({}, {dynamic_variables_bad})),
    bit(0x04,
        u"Analog output 1 and its digital representation are outside the operating range limits, and not responding "
        u"to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind außerhalb "
        u"Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga "
        u"opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
        u"", status_class({}, {analog_output_bad})),
    bit(0x08,
        u"Analog output 1 and its digital representation are in fixed mode, and not responsive to input "
        u"changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, "
        u"keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni "
        u"naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
        u"", status_class({}, {analog_output_manual})),
    bit(0x10,
        u"Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr "
        u"Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
        u"", status_class({More})),
    bit(0x20,
        u"A reset or self test of the field device has occurred, or power has been removed and "
        u"reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war "
        u"unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
        u"", status_class({Misc})),
    bit(0x40,
        u"A modification has been made to the configuration of the field device|fr|La configuration a "
        u"changé|de|Feldgerät Konfiguration wurde verändert",
        u"", status_class({Misc, IgnoreInTemporaryMaster})),
    bit(0x80,
        u"Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement "
        u"instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha "
        u"kosyounotame seizyounidousasimasenn",
        u"", status_class({More})),
};

}  // namespace

// Builds the response-code variable by handing build_variable a recipe lambda, with Obj as the
// out-parameter, and returns whatever HRESULT build_variable yields. Every ComputeVarAttrs_
// function in these files has this shape.
HRESULT ComputeVarAttrs_response_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    // The lambda captures nothing. It uses only namespace-scope constexpr data, so nothing from
    // this call's scope has to outlive it.
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the "
            u"relative success of the Command sent in the Host request. This information may relate to the Data of "
            u"the Host request or to the command itself.|fr|Code de réponse propre à la commande- Information "
            u"contenue dans la réponse de l'instrument indiquant le succès relatif de la commande contenue dans la "
            u"requête de l'hôte. Cette information peut se rapporter aux données de la requête de l'hôte ou à la "
            u"commande elle-même.|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes "
            u"enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können "
            u"sich auf die Anforderung beziehen, oder auf den Befehl selbst.");
        // No label or handling is set here, unlike device_status below, which sets both.
        v.classes({Local, Diagnostic});
        // A one-byte enumeration whose only described value is code 0 from response_code_entries.
        v.enumerated(1, response_code_entries);
    });
}

// Builds the communication error summary the same way as the response code, but as a
// bit-enumerated byte.
HRESULT ComputeVarAttrs_comm_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // This variable gets help text only; no label is set.
        v.help(
            u"Communications Error Summary- The Field Device has detected the following error condition while "
            u"attempting to receive the Host request. Therefore the Command was not accepted, and the Host request "
            u"caused no change to occur in the Field Device.|fr|Compte rendu d'erreur de communication- "
            u"L'instrument a détecté l'erreur suivante en tentant de recevoir la requête de l'hôte. La commande n'a "
            u"donc pas été prise en compte et la requête de l'hôte n'a eu aucun effet sur l'instrument.|de|Summe "
            u"Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände festgestellt während des Versuchs "
            u"die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden die Befehle nicht durchgeführt und die "
            u"Daten im Feldgerät blieben unverändert.|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi "
            u"fwi-rudodebaisuga tuginoyouna zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, "
            u"hosutono youkyuunitasi fwi-rudodebaisuga hennkoudekinairibaaai.");
        // The same three classes as device_status; response_code uses Local and Diagnostic
        // instead.
        v.classes({Hart, Dynamic, Diagnostic});
        // bit_enumerated rather than enumerated, so the byte is described mask by mask from
        // comm_status_bits instead of by whole-byte values.
        v.bit_enumerated(1, comm_status_bits);
    });
}

// Builds the field device status byte. Of the three builders in this file, it is the only one that
// sets a label and a handling.
HRESULT ComputeVarAttrs_device_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The label has only a German alternative, while the help below carries French, German and
        // one more tagged segment.
        v.label(u"Device status|de|Gerätestatus");
        v.help(
            u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field "
            u"Device relating to: its hardware / the validity of a variable / its operating status / an internal "
            u"process.|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou "
            u"plusieurs conditions relatives à son module électronique / à la validité d'une variable / à son état "
            u"de fonctionnement / à un processus interne.|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät "
            u"Zustandsveränderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die Zulässigkeit von "
            u"Variablen /seiner Arbeitsweise /ein interner Prozeß.|kt|fwi-rudodebaisu sute-tasu - "
            u"fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite "
            u"kennsyutusareta konndhisyonnwo hyouzisimasu.");
        // Read handling; the response code and communication status set no handling.
        v.handling(Handling::Read);
        v.classes({Hart, Dynamic, Diagnostic});
        // One byte described bit by bit through device_status_bits. For example, a value of 0x11
        // contains both the 0x01 and the 0x10 masks, so two entries apply to it at once.
        v.bit_enumerated(1, device_status_bits);
    });
}

}  // namespace pelmora
