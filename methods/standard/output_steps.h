// Texts and steps that the loop test and the two analog-output trims share:
// fixing the output current with command 40, handing the abort list over once
// the device may hold a fixed current, and the exit after a refused or
// unanswered command. burn_eeprom and leave_fixed_current_mode show the same
// notice for a command the device left unanswered.
#pragma once

#include "methods/method_runtime.h"

namespace pelmora::standard_methods {

inline constexpr LONG fixed_current_command = 40;  // enter_exit_fixed_pv_current_mode
inline constexpr LONG trim_zero_command = 45;      // trim_pv_current_dac_zero
inline constexpr LONG trim_gain_command = 46;      // trim_pv_current_dac_gain

// The response codes of commands 40, 45 and 46 that refuse a value as too
// high or too low: shown, and the entry comes again.
inline bool value_out_of_range(BYTE code)
{
    return code == 3 || code == 4;
}

inline constexpr const char16_t* return_to_normal = u"return_to_normal";
inline constexpr const char16_t* leave_fixed_current_mode = u"leave_fixed_current_mode";
inline constexpr const char16_t* burn_eeprom = u"burn_eeprom";

inline constexpr const char16_t* remove_loop_warning =
    u"WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique|de|"
    u"WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo "
    u"kaizyositekudasai";
inline constexpr const char16_t* loop_may_be_returned =
    u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode automatique|de|"
    u"HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
inline constexpr const char16_t* aborting_after_error =
    u"Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|Abbruch Vorgang wg. letzt. "
    u"Fehler|kt|era-niyori tyuusisimasita";
inline constexpr const char16_t* connect_reference_meter =
    u"Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige anschl.|kt|kizyunnno sokuteikini "
    u"setuzokusimasu";
inline constexpr const char16_t* setting_output_to_4ma =
    u"Setting fld dev output to 4mA|fr|Réglage de la sortie de l'instrument à 4mA|de|Setzen Ausg.Feldgerät auf "
    u"4mA|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
inline constexpr const char16_t* setting_output_to_20ma =
    u"Setting fld dev output to 20mA|fr|Réglage de la sortie de l'instrument à 20 mA|de|Setzen Ausg.Feldgerät auf "
    u"20mA|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
inline constexpr const char16_t* enter_meter_value =
    u"Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing|kt|me-ta-no suutiwo "
    u"nyuuryokusitekudasai";
inline constexpr const char16_t* yes_no = u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";

// After a refused command has been shown: the notice for two seconds, then
// the method aborts through its abort methods. A run that goes on (an abort
// method) continues after it.
void abort_after_error(MethodRun& run, CharArray& prompt);
// A refused command: its response code's text, then abort_after_error.
void exit_after_error(MethodRun& run, LONG command, CharArray& status, CharArray& prompt);

// Where a response code would be shown, for a command the device left
// unanswered: a notice naming the command, for two seconds.
void show_no_answer(MethodRun& run, LONG command);
// An unanswered command: show_no_answer, then abort_after_error.
void exit_after_no_answer(MethodRun& run, LONG command, CharArray& prompt);

// A trim once the device may hold a fixed current: from now on its end or an
// abort returns the output to the measurement and makes the trims permanent.
void register_trim_exit(MethodRun& run);
// Whether a trim's command 40 hands the abort list over to the trim exit (at
// the first end) or finds it in place (at the second).
enum class TrimExit { hand_over, in_place };
// A trim's fixed current: `current` into the analog value that the trim's
// statement on source line `line` names, then command 40. A refused or
// unanswered command aborts the method. A refusal aborts with
// return_to_normal still in place (a run that goes on hands over after it); a
// lost answer hands over first, since the device may have fixed the output
// all the same.
void fix_trim_output(MethodRun& run, float current, int line, CharArray& status, CharArray& prompt, TrimExit trim_exit);

}  // namespace pelmora::standard_methods
