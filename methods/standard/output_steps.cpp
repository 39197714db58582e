/*
 * Ends a method after a refused or unanswered command, and fixes a trim's output current. Each
 * exit shows its notice for two seconds with delay, then calls process_abort, which runs the abort
 * methods registered so far. That is why fix_trim_output registers the trim exit before exiting on
 * a lost answer, but only after the exit on a refusal.
 */
#include "methods/standard/output_steps.h"

#include <string>

namespace pelmora::standard_methods {

void abort_after_error(MethodRun& run, CharArray& prompt)
{
    run.delay(2, run.load_dictionary_text(prompt, aborting_after_error));
    run.process_abort();
}

void exit_after_error(MethodRun& run, LONG command, CharArray& status, CharArray& prompt)
{
    run.display_response_status(command, status.byte(0));
    abort_after_error(run, prompt);
}

void show_no_answer(MethodRun& run, LONG command)
{
    // std::to_string yields ASCII digits, so widening each char keeps them: command 40 gives "…to
    // command 40".
    const std::string number = std::to_string(command);
    const std::u16string notice =
        u"No answer from the field device to command " + std::u16string(number.begin(), number.end());
    run.delay(2, std::u16string_view(notice));
}

void exit_after_no_answer(MethodRun& run, LONG command, CharArray& prompt)
{
    show_no_answer(run, command);
    abort_after_error(run, prompt);
}

void register_trim_exit(MethodRun& run)
{
    // return_to_normal is taken off the list so that it no longer runs on abort once the trim exit
    // is registered.
    run.remove_abort_method(return_to_normal);
    run.add_abort_method(leave_fixed_current_mode);
    run.add_abort_method(burn_eeprom);
}

void fix_trim_output(MethodRun& run, float current, int line, CharArray& status, CharArray& prompt, TrimExit trim_exit)
{
    const DynamicMemberReference analog_value{u"ANALOG_VALUE", device_source, line, 43, 49};
    run.assign_float(run.lookup_dynamic_member(analog_value), current);
    if (!run.send(fixed_current_command, status)) {
        if (trim_exit == TrimExit::hand_over) register_trim_exit(run);
        exit_after_no_answer(run, fixed_current_command, prompt);
        return;
    }
    if (status.byte(0) != 0) exit_after_error(run, fixed_current_command, status, prompt);
    if (trim_exit == TrimExit::hand_over) register_trim_exit(run);
}

}  // namespace pelmora::standard_methods
