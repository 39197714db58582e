// Settings the host sends with standard commands: the EEPROM burn or restore
// selection, the number of response preambles and the burst-mode settings.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Code 0 burns the EEPROM and code 1 restores the shadow RAM.
constexpr EnumEntry eeprom_select_entries[] = {
    entry(0, u"Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen"),
    entry(1, u"Restore shadow RAM|fr|Rest RAM fantôme|de|Schatten RAM laden|kt|syadou.b.RAM.e.wo syuuhukusimasu"),
};

// The values are the numbers of the commands whose reply is bursted.
constexpr EnumEntry burst_command_entries[] = {
    entry(1, u"PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
          u"Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"),
    entry(2, u"% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
          u"Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de mesure "
          u"de la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der "
          u"Hauptvariablen und Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 "
          u"dennryuu"),
    entry(3, u"Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu bariaburu/dennryuu",
          u"All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de procédé dynamiques "
          u"et courant de la sortie analogique 1.|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. "
          u"1|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."),
    entry(110, u"Dynamic Vars", u"All 4 dynamic variables & units."),
};

// Codes 0 and 1 take their texts from the burst_mode_control_code table, the same way
// unit_from_table borrows from the units table.
constexpr EnumEntry burst_mode_entries[] = {
    borrowed(0, u"burst_mode_control_code"),
    borrowed(1, u"burst_mode_control_code"),
};

}  // namespace

// The EEPROM select is the only Local-class variable here; the other three are in the Hart class.
// The host writes a code to choose between burn and restore.
HRESULT ComputeVarAttrs_eeprom_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Electically Erasable Read Only Memory Select- Controls the data in: EEPROM Read Only Memory / Read "
            u"Only Memory.|fr|Sélection de mémoire morte programmable effaçable électriquement- Commande "
            u"l'EEPROM.|de|Elektrisch löschb. Nur-Lese-Speicher gewählt- Steuert die Daten in: EEPROM "
            u"Nur-Lese-Speicher / RAM-Speicher");
        v.label(u"EEPROM select|fr|Sélection EEPROM|de|EEPROM gewählt|kt|.b.EEPROM .e.senntaku");
        v.classes({Local});
        v.enumerated(1, eeprom_select_entries);
    });
}

// The number of preambles the device puts in front of each reply. Unlike the read-only request
// preambles, which are held to 2 through 20, this one is sent by the host and has no limits.
HRESULT ComputeVarAttrs_response_preambles(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Number of Response Preambles- Number of Preambles to be sent in the response message from the Field "
            u"Device to the Host.|fr|Nombre de préambules de réponse- Nombre de préambules dans la réponse transmise "
            u"à l'hôte par l'instrument.|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, "
            u"die das Feldgerät in Antwort auf die Anforderung vom Abfragemedium senden muß.|kt|puriannburusuu - "
            u"hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.");
        v.label(u"Num resp preams|fr|Nbre préamb req|de|Anz.Antw.Einl.|kt|puriannburusuu");
        v.classes({Hart});
        // The empty braces set no minimum or maximum, so the preamble count is not range-checked
        // here.
        v.unsigned_integer(1, {});
        // This variable's handling follows its type.
        v.handling(Handling::Write);
    });
}

// Each entry pairs a short label with a longer help text. Code 110 has English only, while codes 1
// to 3 carry French, German and tagged texts.
HRESULT ComputeVarAttrs_burst_command_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Burst Option");
        v.help(
            u"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled.|fr|Option de mode "
            u"rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est "
            u"activé.|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet "
            u"werden.|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno "
            u"opusyonnwo senntakudekimasu.");
        v.classes({Hart});
        v.handling(Handling::Write);
        v.enumerated(1, burst_command_entries);
    });
}

// Write-handled Hart enumeration over two borrowed codes. Per its help, enabling it makes the
// device send messages without individual requests from the host.
HRESULT ComputeVarAttrs_burst_mode_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Burst Mode");
        v.help(
            u"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field "
            u"Device will generate HART messages on the Link without individual requests from the Host.|fr|Sélection "
            u"de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur "
            u"la liaison des messages HART sans y être invité par l'hôte.|de|Burst-Betriebsart- aktiviert die "
            u"Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät HART Informationen aus, ohne "
            u"Anforderung vom Abfragemedium.|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. "
            u"ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.HART.e.no "
            u"meltuse-ziwo sousinnsimasu.");
        v.classes({Hart});
        v.handling(Handling::Write);
        v.enumerated(1, burst_mode_entries);
    });
}

}  // namespace pelmora
