// The response-code texts the commands share, and the response code of a
// command description.
//
// A text is named by its English part, the key: {6, MISC_ERROR, u"Field
// device specific error"} carries the whole multilingual text of that row.
// The key is looked up while compiling, so a key without a row does not build.
// A value does not fix its text or type: both belong to each command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "host/codes.h"

namespace pelmora {

// Every response-code text, whole, each once. The key of a text is its part
// before the first "|" (the whole text when it has no other language).
inline constexpr const char16_t* response_texts[] = {
    u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn",
    u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu",
    u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu",
    u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu",
    u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
    u"tuusinnsaremasenndesita",
    u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-",
    u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do",
    u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita",
    u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai "
    u"ataini seltutosimasu",
    u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu",
    u"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga "
    u"takasugimasu",
    u"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga "
    u"takasugimasu",
    u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei "
    u"dennryuumo-doni naltuteimasenn",
    u"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga "
    u"hikusugimasu",
    u"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga "
    u"hikusugimasu",
    u"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga "
    u"takasugimasu",
    u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu",
    u"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga "
    u"hikusugimasu",
    u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang "
    u"und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo "
    u"koeteimasu",
    u"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai",
    u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu",
    // The flowmeter's own texts.
    u"Transmitter Specific Error",
    u"Feature Not Available",
    u"Invalid Configuration for Special Cal.",
    u"Index not used.",
};

// The key of a text: its English part.
constexpr std::u16string_view response_text_key(std::u16string_view text)
{
    return text.substr(0, text.find(u'|'));
}

// No two texts share a key.
constexpr bool response_text_keys_unique()
{
    for (std::size_t i = 0; i < std::size(response_texts); ++i)
        for (std::size_t j = i + 1; j < std::size(response_texts); ++j)
            if (response_text_key(response_texts[i]) == response_text_key(response_texts[j])) return false;
    return true;
}
static_assert(response_text_keys_unique(), "two response-code texts share an English part");

// The whole text whose key is `key`; a key with no text fails to compile.
consteval const char16_t* response_text(std::u16string_view key)
{
    for (const char16_t* text : response_texts)
        if (response_text_key(text) == key) return text;
    throw "no response-code text has this English part";
}

// One response code of a command: value, type and the key of its text.
struct ResponseCode {
    consteval ResponseCode(std::int32_t value, DDResponseCodeType type, std::u16string_view key)
        : value(value), type(type), text(response_text(key))
    {
    }

    std::int32_t value;
    DDResponseCodeType type;
    const char16_t* text;  // the whole text
};

}  // namespace pelmora
