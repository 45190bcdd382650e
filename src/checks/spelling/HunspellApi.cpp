// Run-time binding to the Hunspell library and the dictionary pair object.
#include "checks/spelling/HunspellApi.h"

#include "base/Encoding.h"
#include "base/Paths.h"
#include "base/TextUtils.h"

#include <utility>

#ifdef _WIN32
#include "checks/spelling/WindowsHunspell.h"
#else
#include <dlfcn.h>
#endif

namespace orvane {

namespace {

// The functions of Hunspell's public C interface that we call.
using THunspellCreate = void* (*)(const char* affPath, const char* dicPath);
using THunspellDestroy = void (*)(void* handle);
using THunspellSpell = int (*)(void* handle, const char* word);
using THunspellSuggest = int (*)(void* handle, char*** list, const char* word);
using THunspellFreeList = void (*)(void* handle, char*** list, int count);
using THunspellGetDicEncoding = char* (*)(void* handle);

struct TLibrary {
    std::vector<std::string> Names = DefaultHunspellLibraryNames();
    bool Attempted = false;
    void* Module = nullptr;
    THunspellCreate Create = nullptr;
    THunspellDestroy Destroy = nullptr;
    THunspellSpell Spell = nullptr;
    THunspellSuggest Suggest = nullptr;
    THunspellFreeList FreeList = nullptr;
    THunspellGetDicEncoding GetDicEncoding = nullptr;
};

TLibrary& Library() {
    static TLibrary library;
    return library;
}

#ifdef _WIN32
// Hunspell is linked in: its name opens it, and no library file is ever loaded, so none planted
// beside a checked project can be.
void* OpenLibrary(const std::string& name) {
    static int linked;
    return name == kLinkedHunspellName ? &linked : nullptr;
}
void* FindSymbol(void*, const char* name) {
    return LinkedHunspellFunction(name);
}
void CloseLibrary(void*) {}
std::string LibraryPath(const std::string& path) {
    return HunspellPath(path);
}
#else
void* OpenLibrary(const std::string& name) {
    return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* FindSymbol(void* module, const char* name) {
    return dlsym(module, name);
}
void CloseLibrary(void* module) {
    dlclose(module);
}
std::string LibraryPath(const std::string& path) {
    return path;
}
#endif

template <class F> bool Resolve(void* module, const char* name, F& function) {
    function = reinterpret_cast<F>(FindSymbol(module, name));
    return function != nullptr;
}

// Encoding names compare without case and hyphens: "UTF-8" and "utf8" are one name.
std::string NormalEncoding(std::string_view name) {
    return AsciiLowerCase(RemoveChar(name, '-'));
}

// Some dictionaries name Windows code pages "microsoft-cp1251"; the converter knows "cp1251".
std::string ConverterName(const std::string& name) {
    constexpr std::string_view prefix = "microsoft-";
    return StartsWithTextAscii(name, prefix) ? name.substr(prefix.size()) : name;
}

// "UTF-8" in any case, with or without its dash: such a dictionary reads our words as they are.
bool IsUtf8Name(std::string_view name) {
    std::string_view letters = "utf8";
    for (char c : name) {
        if (c == '-') continue;
        if (letters.empty() || AsciiLower(c) != letters[0]) return false;
        letters.remove_prefix(1);
    }
    return letters.empty();
}

} // namespace

std::vector<std::string> DefaultHunspellLibraryNames() {
    return {"libhunspell-1.7.so.0", "libhunspell-1.6.so.0",  "libhunspell-1.7.so",
            "libhunspell.so",       "libhunspell-1.7-0.dll", "libhunspell.dll"};
}

void LoadHunspell() {
    TLibrary& lib = Library();
    if (lib.Attempted) return;
    lib.Attempted = true;
    for (const std::string& name : lib.Names) {
        lib.Module = OpenLibrary(name);
        if (lib.Module) break;
    }
    if (!lib.Module) return;
    const bool complete = Resolve(lib.Module, "Hunspell_create", lib.Create) &&
                          Resolve(lib.Module, "Hunspell_destroy", lib.Destroy) &&
                          Resolve(lib.Module, "Hunspell_spell", lib.Spell) &&
                          Resolve(lib.Module, "Hunspell_suggest", lib.Suggest) &&
                          Resolve(lib.Module, "Hunspell_free_list", lib.FreeList) &&
                          Resolve(lib.Module, "Hunspell_get_dic_encoding", lib.GetDicEncoding);
    if (!complete) UnloadHunspell();
}

bool HunspellAvailable() {
    LoadHunspell();
    return Library().Module != nullptr;
}

void UnloadHunspell() {
    TLibrary& lib = Library();
    if (lib.Module) CloseLibrary(lib.Module);
    lib.Module = nullptr;
    lib.Create = nullptr;
    lib.Destroy = nullptr;
    lib.Spell = nullptr;
    lib.Suggest = nullptr;
    lib.FreeList = nullptr;
    lib.GetDicEncoding = nullptr;
}

void SetHunspellLibraryNames(std::vector<std::string> names) {
    UnloadHunspell();
    TLibrary& lib = Library();
    lib.Names = std::move(names);
    lib.Attempted = false;
}

std::string ConvertEncoding(std::string_view text, const std::string& fromEncoding,
                            const std::string& toEncoding) {
    const std::string from = NormalEncoding(fromEncoding);
    const std::string to = NormalEncoding(toEncoding);
    if (text.empty() || from.empty() || to.empty() || from == to) return std::string(text);
    // Unconvertible or broken input: one '?' for the character, then go on after it.
    const std::optional<std::string> out =
        ConvertCodeSet(text, ConverterName(fromEncoding), ConverterName(toEncoding) + "//TRANSLIT",
                       {"?", from == "utf8"});
    return out ? *out : std::string(text);
}

THunspell::THunspell(const std::string& AffPath, const std::string& DicPath,
                     const std::string& language)
    : Language(language) {
    if (!HunspellAvailable()) throw EHunspellError("libhunspell not found");
    if (!FileExists(AffPath) || !FileExists(DicPath))
        throw EHunspellError("Dictionary files not found: " + DicPath);
    const TLibrary& lib = Library();
    void* handle = lib.Create(LibraryPath(AffPath).c_str(), LibraryPath(DicPath).c_str());
    if (!handle) throw EHunspellError("Cannot load dictionary: " + DicPath);
    Handle = handle;
    const char* encoding = lib.GetDicEncoding(handle);
    Encoding = encoding ? AsciiLowerCase(encoding) : std::string();
}

THunspell::~THunspell() {
    // A library released too early would leave nothing to call; leaking beats crashing.
    if (Handle && Library().Destroy) Library().Destroy(Handle);
}

bool THunspell::Spell(const std::string& Word) {
    const TLibrary& lib = Library();
    if (!Handle || !lib.Spell) return false;
    // Asked hundreds of thousands of times in a large tree: no copy when none is needed.
    if (Encoding.empty() || IsUtf8Name(Encoding)) return lib.Spell(Handle, Word.c_str()) != 0;
    const std::string word = ConvertEncoding(Word, "utf-8", Encoding);
    return lib.Spell(Handle, word.c_str()) != 0;
}

void THunspell::Suggest(const std::string& Word, std::vector<std::string>& List, int MaxCount) {
    const TLibrary& lib = Library();
    if (!Handle || !lib.Suggest || MaxCount <= 0) return;
    const std::string word = ConvertEncoding(Word, "utf-8", Encoding);
    char** suggestions = nullptr;
    const int count = lib.Suggest(Handle, &suggestions, word.c_str());
    for (int i = 0; suggestions && i < count && i < MaxCount; ++i) {
        if (suggestions[i]) List.push_back(ConvertEncoding(suggestions[i], Encoding, "utf-8"));
    }
    if (suggestions) lib.FreeList(Handle, &suggestions, count);
}

} // namespace orvane
