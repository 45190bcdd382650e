// Hunspell linked into the Windows program.
#include "checks/spelling/WindowsHunspell.h"

#include "base/Paths.h"
#include "base/WindowsPaths.h"

#include <hunspell.h>

namespace orvane {

// Looks up Hunspell's linked C functions by exact name in a fixed table of addresses, and puts
// dictionary paths into the long Windows form. A found function comes back as an untyped pointer,
// so the caller must cast it to its true type before the call.
void* LinkedHunspellFunction(std::string_view name) {
    struct TEntry {
        std::string_view Name;
        void* Function;
    };
    const TEntry entries[] = {
        {"Hunspell_create", reinterpret_cast<void*>(&Hunspell_create)},
        {"Hunspell_destroy", reinterpret_cast<void*>(&Hunspell_destroy)},
        {"Hunspell_spell", reinterpret_cast<void*>(&Hunspell_spell)},
        {"Hunspell_suggest", reinterpret_cast<void*>(&Hunspell_suggest)},
        {"Hunspell_free_list", reinterpret_cast<void*>(&Hunspell_free_list)},
        {"Hunspell_get_dic_encoding", reinterpret_cast<void*>(&Hunspell_get_dic_encoding)},
    };
    for (const TEntry& entry : entries) {
        if (entry.Name == name) return entry.Function;
    }
    return nullptr;
}

std::string HunspellPath(const std::string& path) {
    const std::string full = ExpandFileName(path);
    // Short paths are lengthened to the form too: Hunspell reads only that form as UTF-8.
    if (full.starts_with("\\\\?\\")) return full;
    if (full.starts_with("\\\\")) return "\\\\?\\UNC\\" + full.substr(2);
    return "\\\\?\\" + full;
}

} // namespace orvane
