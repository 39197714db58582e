// Two one-byte codes the device reports about itself; their texts come from
// the HART code tables when the entries are built.
#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Name of the code table from which every write-protect entry takes its text.
constexpr const char16_t* write_protect_table = u"write_protect_code";
// Name of the code table shared by all 79 distributor entries.
constexpr const char16_t* company_table = u"company_identification_code";

// Six codes: 0, 1 and 250 to 253. Any other byte value has no entry.
constexpr EnumEntry write_protect_entries[] = {
    borrowed(0, write_protect_table),   borrowed(1, write_protect_table),   borrowed(250, write_protect_table),
    borrowed(251, write_protect_table), borrowed(252, write_protect_table), borrowed(253, write_protect_table),
};

// The manufacturer codes 1 to 74 and 100, then the four general codes.
constexpr auto distributor_entries = [] {
    // 79 slots = 74 manufacturer codes (1 to 74) + code 100 + four general codes (250 to 253). If
    // a range grows without resizing, compilation fails, because an out-of-range write is not
    // allowed during constant evaluation. If a range shrinks, the trailing slots stay
    // value-initialized.
    std::array<EnumEntry, 79> entries{};
    // Index of the next free slot; it reaches 75 before code 100 is written and ends at 79.
    std::size_t n = 0;
    for (std::int32_t code = 1; code <= 74; ++code) entries[n++] = borrowed(code, company_table);
    entries[n++] = borrowed(100, company_table);
    for (std::int32_t code = 250; code <= 253; ++code) entries[n++] = borrowed(code, company_table);
    // The lambda is invoked immediately, so distributor_entries is the returned array, built at
    // compile time.
    return entries;
}();

}  // namespace

// Builds the write-protect code with Read handling and Device class, the same settings as the
// distributor.
HRESULT ComputeVarAttrs_write_protect(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether "
            u"commands that cause actions, to be performed in the Field Device, can or cannot occur. Depending on "
            u"the Field Device, this is a mode that is controllable by the user, either via the Field Device "
            u"hardware or the HART Protocol.|fr|Mode de protection en écriture- Indique si des variables ou des "
            u"commandes peuvent être transmises à l'instrument. Selon l'instrument, la protection en écriture peut "
            u"être activée ou désactivée par l'utilisateur au niveau de l'électronique de l'instrument ou à l'aide "
            u"du protocole HART.|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine "
            u"Aenderung seiner Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom "
            u"entsprechenden Feldgerät kann der Schreibschutz vom Anwender kontrolliert werden, entweder über das "
            u"Gerät selbst bzw. HART Protokoll.|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo "
            u"okonaltutabaai mataha akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha "
            u"komyunike-ta mataha debaisuha-dowheade kanntannni seltuteisurukotogadekimasu.");
        v.label(u"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi");
        v.handling(Handling::Read);
        v.classes({Device});
        // A one-byte enumeration over the six write-protect entries.
        v.enumerated(1, write_protect_entries);
    });
}

// Builds the private label distributor code, whose value set comes from the generated
// distributor_entries array.
HRESULT ComputeVarAttrs_private_label_distributor(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.help(
            u"Private Label Distributor- References the company that is responsible for the distribution of this "
            u"Field Device to customers.|fr|Distributeur- Référence de la société responsable de la distribution de "
            u"l'instrument.|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig für das betreffende "
            u"Feldgerät zuständig ist.|kt|puraibe-to raberu dhisutoribyu-ta- - "
            u"fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo yu-za-ni sirasemasu.");
        v.label(u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-");
        v.handling(Handling::Read);
        v.classes({Device});
        // Passes the whole 79-entry array; a byte value outside 1 to 74, 100 and 250 to 253 has no
        // text.
        v.enumerated(1, distributor_entries);
    });
}

}  // namespace pelmora
