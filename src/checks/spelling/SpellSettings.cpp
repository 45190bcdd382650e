// Reading and writing the group.
#include "checks/spelling/SpellSettings.h"

namespace orvane {

void TSpellSettings::FromJson(const TJson& value) {
    if (!value.is_object()) return;
    ReadJsonBool(value, "enabled", enabled);
    ReadJsonString(value, "languages", languages);
    ReadJsonBool(value, "checkDfm", checkDfm);
    ReadJsonBool(value, "checkComments", checkComments);
    ReadJsonBool(value, "checkStrings", checkStrings);
    ReadJsonBool(value, "skipCodeLikeComments", skipCodeLikeComments);
    ReadJsonBool(value, "codeAware", codeAware);
    ReadJsonBool(value, "detectLanguage", detectLanguage);
    ReadJsonString(value, "systemDictionaryFolder", systemDictionaryFolder);
    ReadJsonString(value, "dfmProperties", dfmProperties);
    ReadJsonInt(value, "minWordLength", minWordLength);
    ReadJsonBool(value, "skipAllCaps", skipAllCaps);
    ReadJsonInt(value, "camelCase", camelCase);
    ReadJsonInt(value, "maxSuggestions", maxSuggestions);
    ReadJsonStrings(value, "ignoreWords", ignoreWords);
    Clamp();
}

void TSpellSettings::Clamp() {
    if (minWordLength < MinMinWordLength) minWordLength = MinMinWordLength;
    if (camelCase < MinCamelCase || camelCase > MaxCamelCase) camelCase = DefaultCamelCase;
}

TJson TSpellSettings::ToJson() const {
    TJson o = TJson::object();
    o["enabled"] = enabled;
    o["languages"] = languages;
    o["checkDfm"] = checkDfm;
    o["checkComments"] = checkComments;
    o["checkStrings"] = checkStrings;
    o["skipCodeLikeComments"] = skipCodeLikeComments;
    o["codeAware"] = codeAware;
    o["detectLanguage"] = detectLanguage;
    o["systemDictionaryFolder"] = systemDictionaryFolder;
    o["dfmProperties"] = dfmProperties;
    o["minWordLength"] = minWordLength;
    o["skipAllCaps"] = skipAllCaps;
    o["camelCase"] = camelCase;
    o["maxSuggestions"] = maxSuggestions;
    o["ignoreWords"] = StringsToJsonArray(ignoreWords);
    return o;
}

} // namespace orvane
