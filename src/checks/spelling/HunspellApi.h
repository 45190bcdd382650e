// Run-time binding to the Hunspell library: the library is looked up by file name when first
// needed (never linked), and each opened dictionary pair converts words between UTF-8 and the
// dictionary's own encoding.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class EHunspellError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The library file names tried, in order, by the first load.
std::vector<std::string> DefaultHunspellLibraryNames();

// Loads the library once per process; later calls do nothing. A library that loads but lacks
// one of the functions we need makes Hunspell unavailable without trying further names.
void LoadHunspell();
bool HunspellAvailable();
// Releases the library; call at program exit, after every THunspell is destroyed.
void UnloadHunspell();
// Test seam: replaces the table of library file names and forgets any earlier load attempt
// (releasing a loaded library). Tests only.
void SetHunspellLibraryNames(std::vector<std::string> names);

// Converts text between two encodings named as Hunspell dictionaries name them ("UTF-8",
// "ISO8859-2", ...); case and hyphens in names do not matter. Text passes unchanged when the
// names agree, either is empty, or the converter does not know one of them. Characters the
// target cannot hold are transliterated or replaced by '?'; an invalid byte is skipped.
std::string ConvertEncoding(std::string_view text, const std::string& fromEncoding,
                            const std::string& toEncoding);

// One opened dictionary pair (.aff and .dic). Owns its Hunspell instance, not the library.
class THunspell {
public:
    // Throws EHunspellError when the library is missing, a file is missing, or Hunspell
    // cannot open the pair.
    THunspell(const std::string& AffPath, const std::string& DicPath, const std::string& Language);
    virtual ~THunspell();
    THunspell(const THunspell&) = delete;
    THunspell& operator=(const THunspell&) = delete;

    bool Spell(const std::string& Word);
    // Appends at most MaxCount suggestions, as UTF-8, in the library's order.
    void Suggest(const std::string& Word, std::vector<std::string>& List, int MaxCount);

    void* Handle = nullptr;
    std::string Encoding; // as the dictionary names it, ASCII-lowered; empty when unknown
    std::string Language;
};

} // namespace orvane
