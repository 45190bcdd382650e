// Feeds arbitrary bytes to the configuration loader, as a file and as each group's value,
// checks the range rules, then saves and loads again and expects the same settings.
#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <string_view>

using namespace orvane;

namespace {

// The folder is made on the first call and reused for every later input in the process, so each
// run overwrites the files of the run before.
const std::string& TempFolder() {
    static const std::string folder = [] {
        std::string name = "/tmp/orvane-configfuzz-XXXXXX";
        // mkdtemp replaces the X's inside name itself, so the string returned below is the real
        // folder.
        if (!mkdtemp(name.data())) std::abort();
        return name;
    }();
    return folder;
}

// Any broken rule ends in abort(), which the fuzzer reports as a crash together with the input.
void CheckRanges(const TAppSettings& settings) {
    using TabOrder = TTabOrderSettings;
    using Spelling = TSpellSettings;
    const auto outside = [](std::int32_t value, std::int32_t lo, std::int32_t hi) {
        return value < lo || value > hi;
    };
    // Stands in as the upper bound where only a minimum applies; no int32 value exceeds it.
    const auto max = std::numeric_limits<std::int32_t>::max();
    if (outside(settings.Group<TTabOrderSettings>().mode, TabOrder::MinMode, TabOrder::MaxMode))
        std::abort();
    if (outside(settings.Group<TTabOrderSettings>().tolerance, TabOrder::MinTolerance, max))
        std::abort();
    if (outside(settings.Group<TSpellSettings>().minWordLength, Spelling::MinMinWordLength, max))
        std::abort();
    if (outside(settings.Group<TSpellSettings>().camelCase, Spelling::MinCamelCase,
                Spelling::MaxCamelCase))
        std::abort();
    for (const TMru* mru : {&settings.mruProjects, &settings.mruFolders}) {
        if (mru->Count() > TMru::MaxEntries) std::abort();
        // The set drops repeats: entries a, b, a give 2 against 3 items and abort.
        const std::set<std::string> distinct(mru->Items().begin(), mru->Items().end());
        if (distinct.size() != mru->Items().size()) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = TempFolder() + "/orvane.cfg";
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // Load opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    TDesktopInfo desktop;
    // A fixed desktop keeps results independent of the machine; the second monitor has a negative
    // coordinate.
    desktop.Monitors = {{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}};
    desktop.PrimaryWidth = 1920;
    desktop.PrimaryHeight = 1080;

    TAppSettings loaded;
    loaded.FileName = file;
    loaded.Load(&desktop);
    MakeCheckSettingsGroups(loaded); // as the program starts
    CheckRanges(loaded);

    // The whole document offered to every group, so that each reader sees arbitrary objects.
    const TJson root = TJson::parse(bytes, nullptr, false);
    // root is passed on without checking that parsing succeeded or gave an object, so the readers
    // must cope with any value.
    TAppSettings direct;
    direct.frmMain.FromJson(root, nullptr);
    direct.general.FromJson(root);
    direct.Group<TTabOrderSettings>().FromJson(root);
    direct.Group<TSpellSettings>().FromJson(root);
    direct.mruProjects.LoadFromJson(root);
    CheckRanges(direct);
    // The result is dropped: only a crash or hang matters here.
    direct.general.IsIgnored(bytes);

    loaded.FileName = TempFolder() + "/saved.cfg";
    loaded.Save();
    TAppSettings reloaded;
    reloaded.FileName = loaded.FileName;
    reloaded.Load(&desktop);
    // Both loads got the same desktop, so a difference comes from saving or reading back, not from
    // the monitors.
    if (reloaded.ToJson() != loaded.ToJson()) std::abort();
    return 0;
}
