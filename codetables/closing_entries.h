// The four general codes that close most HART code tables. Their texts are
// shared: borrowers compare them across tables, so they live in one place.
#pragma once

namespace pelmora {

inline constexpr const char16_t* not_used_text = u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
inline constexpr const char16_t* none_text = u"None|fr|Néant|de|Kein|kt|nasi";
inline constexpr const char16_t* unknown_text = u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
// Also the text of the special device-type code and of the special signaling code.
inline constexpr const char16_t* special_text = u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

}  // namespace pelmora
