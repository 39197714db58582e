// loop_test fixes the analog output at a current the user picks (4 mA, 20 mA,
// the alarm level the alarm selection calls for, or a value of the user's)
// until the user ends it; its abort method then takes over: return_to_normal
// until the device accepts a fixed current, leave_fixed_current_mode after.
#include <optional>

#include "frame/builders.h"
#include "frame/resets.h"
#include "methods/method_runtime.h"
#include "methods/standard/output_steps.h"

namespace pelmora {

namespace {

using namespace standard_methods;

constexpr LONG read_pv_output_info_command = 15;                // replies the alarm selection
constexpr LONG read_alarm_and_saturation_levels_command = 175;  // replies the alarm levels
constexpr LONG high_alarm = 0;                                  // flow_alarm_select "Hi"

enum Choice : LONG { four_ma, twenty_ma, simulate_alarm, other, end };

constexpr DynamicMemberReference four_ma_value{u"ANALOG_VALUE", device_source, 941, 52, 58};
constexpr DynamicMemberReference twenty_ma_value{u"ANALOG_VALUE", device_source, 945, 52, 58};
constexpr DynamicMemberReference alarm_code{u"ALARM_CODE", device_source, 952, 55, 61};
constexpr DynamicMemberReference high_alarm_value{u"ANALOG_VALUE", device_source, 955, 91, 97};
constexpr DynamicMemberReference low_alarm_value{u"ANALOG_VALUE", device_source, 960, 56, 62};
constexpr DynamicMemberReference other_value{u"ANALOG_VALUE", device_source, 966, 76, 82};
constexpr DynamicMemberReference confirmed_value{u"ANALOG_VALUE", device_source, 1008, 54, 60};

}  // namespace

HRESULT ComputeMethodAttrs_loop_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj)
{
    return guarded([&] {
        if (!Obj || !*Obj) throw HostFailure{missing_object_status};
        IDDMethod* method = *Obj;
        {
            ComPtr<IDDMethodClassFlags> flags = get<IDDMethodClassFlags>(method, &IDDMethod::get_Class);
            IDDMethodClassFlags* raw = flags.get();
            ResetMethodClassFlags(Kernel, ComponentModel, &raw);
        }
        for (LONG flag : {10, 3}) {
            ComPtr<IDDMethodClassFlags> flags = get<IDDMethodClassFlags>(method, &IDDMethod::get_Class);
            check(flags->put_Flag(&flag, VARIANT_TRUE));
        }
        check(set_method_attributes(
            Obj, u"AO Loop Test",
            u"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output "
            u"value.|fr|Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une "
            u"valeur constante.|de|Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert "
            u"einzustellen.|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide "
            u"koteisyuturyokusimasu"));
    });
}

HRESULT ExecuteMethodBody_loop_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                    VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        LONG& choice = run.integer(u"choice");
        IdArray& var_id = run.id_array(u"var_id", 1);
        LONG& use_abort_method = run.integer(u"use_abort_method");
        CharArray& disp_string1 = run.char_array(u"disp_string1", 60);
        run.char_array(u"disp_string2", 60);
        LONG& slen1 = run.integer(u"slen1");
        run.method_context();
        slen1 = 60;

        run.acknowledge(run.load_dictionary_text(disp_string1, remove_loop_warning));
        run.add_abort_method(return_to_normal);
        run.set_all_response_codes_action(0);
        run.set_comm_status_action(255, 0);
        run.set_device_status_action(255, 0);
        run.set_no_device_action(0);
        use_abort_method = 0;
        // Once the output may be fixed, leave_fixed_current_mode takes over from return_to_normal, once a run.
        auto output_may_be_fixed = [&] {
            if (use_abort_method != 0) return;
            run.remove_abort_method(return_to_normal);
            run.add_abort_method(leave_fixed_current_mode);
            use_abort_method = 1;
        };
        // A read the device leaves unanswered leaves the alarm level unknown: nothing is fixed with it, and
        // the method leaves as after an error. A run that goes on (an abort method) chooses again.
        auto read_for_alarm = [&](LONG command) {
            if (run.send_command(command)) return true;
            exit_after_no_answer(run, command, disp_string1);
            return false;
        };
        do {
            choice = run.select_from_list(u"Choose AO level", no_ids, u"4mA;20mA;Simulate Alarm;Other;End");
            switch (choice) {
                case four_ma:
                    run.assign_float(run.lookup_dynamic_member(four_ma_value), 4.0f);
                    break;
                case twenty_ma:
                    run.assign_float(run.lookup_dynamic_member(twenty_ma_value), 20.0f);
                    break;
                case simulate_alarm: {
                    // The alarm levels are read for the steps below; no write of the device belongs here.
                    if (!read_for_alarm(read_pv_output_info_command) ||
                        !read_for_alarm(read_alarm_and_saturation_levels_command))
                        continue;
                    const bool high = run.integer_value(run.lookup_dynamic_member(alarm_code)) == high_alarm;
                    const std::u16string name = run.lookup_dynamic_member(high ? high_alarm_value : low_alarm_value);
                    const std::optional<float> level =
                        single_precision(run.float_value(high ? u"high_alarm_level" : u"low_alarm_level"));
                    if (!level) {
                        // A level single precision cannot hold is not sent: the method leaves as after
                        // any error here, through its abort methods. A run that goes on chooses again.
                        abort_after_error(run, disp_string1);
                        continue;
                    }
                    run.assign_float(name, *level);
                    break;
                }
                case other: {
                    const CharArray& prompt =
                        run.load_dictionary_text(disp_string1, u"Output|fr|Sortie|de|Ausgang|kt|syuturyoku");
                    const std::u16string name = run.lookup_dynamic_member(other_value);
                    // Nothing entered: the value as it stood must not go out. Back to the choice.
                    if (run.get_dev_var_value(prompt, no_ids, name) != 0) continue;
                    break;
                }
                default:
                    run.process_abort();
            }
            if (!run.send(fixed_current_command, status)) {
                // The device may hold the current though its answer was lost: the abort method returns it.
                output_may_be_fixed();
                exit_after_no_answer(run, fixed_current_command, disp_string1);
                continue;
            }
            if (use_abort_method == 0) {
                const BYTE code = status.byte(0);
                if (code != 0 && !value_out_of_range(code))
                    exit_after_error(run, fixed_current_command, status, disp_string1);
                if (status.byte(0) == 0) output_may_be_fixed();
            }
            if (status.byte(0) == 0) {
                var_id.set(0, run.var_id(run.lookup_dynamic_member(confirmed_value)));
                run.acknowledge(run.load_dictionary_text(
                                    disp_string1,
                                    u"Fld dev output is fixed at %0 mA|fr|La sortie de l'instrument est fixée à %0 "
                                    u"mA|de|Ausgang Feldgerät fest auf %0 mA|kt|fwi-rudodebaisuno syuturyokuwo %0 "
                                    u".b.mA.e.ni koteisiteimasu"),
                                &var_id);
            } else {
                run.display_response_status(fixed_current_command, status.byte(0));
                if (!value_out_of_range(status.byte(0))) abort_after_error(run, disp_string1);
            }
        } while (choice < end);
        run.process_abort();
    });
}

}  // namespace pelmora
