// Reading and writing the group.
#include "checks/spelling/SpellSettings.h"

namespace orvane {

namespace {

// Carries the spelling settings between their JSON group and the members of TSpellSettings. One
// table pairs each key with its member, and both reading and writing walk it, so a setting missing
// from the table is neither loaded nor saved. Reading ends with Clamp, so the bounded numbers are
// in range before anyone uses them.
const TJsonField<TSpellSettings> SpellSettingsFields[] = {
    {"enabled", &TSpellSettings::enabled},
    {"languages", &TSpellSettings::languages},
    {"checkDfm", &TSpellSettings::checkDfm},
    {"checkComments", &TSpellSettings::checkComments},
    {"checkStrings", &TSpellSettings::checkStrings},
    {"skipCodeLikeComments", &TSpellSettings::skipCodeLikeComments},
    {"codeAware", &TSpellSettings::codeAware},
    {"detectLanguage", &TSpellSettings::detectLanguage},
    {"systemDictionaryFolder", &TSpellSettings::systemDictionaryFolder},
    {"dfmProperties", &TSpellSettings::dfmProperties},
    {"minWordLength", &TSpellSettings::minWordLength},
    {"skipAllCaps", &TSpellSettings::skipAllCaps},
    {"camelCase", &TSpellSettings::camelCase},
    {"maxSuggestions", &TSpellSettings::maxSuggestions},
    {"ignoreWords", &TSpellSettings::ignoreWords},
};

} // namespace

void TSpellSettings::FromJson(const TJson& value) {
    ReadJsonFields<TSpellSettings>(value, *this, SpellSettingsFields);
    Clamp();
}

void TSpellSettings::Clamp() {
    if (minWordLength < MinMinWordLength) minWordLength = MinMinWordLength;
    // A value outside the range takes the default, not the nearest bound: 5 becomes 0, not 1.
    if (camelCase < MinCamelCase || camelCase > MaxCamelCase) camelCase = DefaultCamelCase;
}

TJson TSpellSettings::ToJson() const {
    return JsonOfFields<TSpellSettings>(*this, SpellSettingsFields);
}

} // namespace orvane
