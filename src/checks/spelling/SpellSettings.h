// The spelling check's settings: the group "spelling" of orvane.cfg and orvane.json.
#pragma once

#include "settings/SettingsGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class TSpellSettings : public TSettingsGroupOf<TSpellSettings> {
public:
    static constexpr const char* Name = "spelling";

    bool enabled = true;
    std::string languages = "en_US,en_GB";
    bool checkDfm = true;
    bool checkComments = true;
    bool checkStrings = true;
    bool skipCodeLikeComments = true;
    // Word rules for code: masking code in comments, mechanical fragments, possessives and
    // the project's own identifiers. False keeps the plain word rules.
    bool codeAware = true;
    // Each text is judged in the language whose dictionary knows most of its words.
    bool detectLanguage = true;
    // Where the system installs Hunspell pairs; they are candidate languages as well.
#ifdef __linux__
    std::string systemDictionaryFolder = "/usr/share/hunspell";
#else
    std::string systemDictionaryFolder;
#endif
    std::string dfmProperties = "Caption,Hint,Title,TextHint,Text,Items.Strings,Lines.Strings,"
                                "EditLabel.Caption,DisplayLabel,TextPrompt,Header";
    // The ranges Clamp brings values from outside into.
    static constexpr std::int32_t MinMinWordLength = 1;
    static constexpr std::int32_t MinCamelCase = 0, MaxCamelCase = 1, DefaultCamelCase = 0;

    std::int32_t minWordLength = 3;
    bool skipAllCaps = true;
    std::int32_t camelCase = DefaultCamelCase;
    std::int32_t maxSuggestions = 8;
    std::vector<std::string> ignoreWords;

    // A minimum word length below MinMinWordLength becomes it; a camelCase outside
    // MinCamelCase..MaxCamelCase becomes DefaultCamelCase.
    void Clamp();
    void FromJson(const TJson& value) override;
    TJson ToJson() const override;
};

} // namespace orvane
