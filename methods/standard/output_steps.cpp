#include "methods/standard/output_steps.h"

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

void register_trim_exit(MethodRun& run)
{
    run.remove_abort_method(return_to_normal);
    run.add_abort_method(leave_fixed_current_mode);
    run.add_abort_method(burn_eeprom);
}

}  // namespace pelmora::standard_methods
