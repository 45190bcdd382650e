// Feeds arbitrary bytes to the resource script reader as the run does: decoded (UTF-16, code
// page pragmas, a fallback code page picked by the first byte), then read into string tables
// and a tree of dialogs and menus, then given to the access-key check. Every line reported
// lies inside the decoded text, and the tree hangs together.
#include "checks/forms/AccessKeys.h"
#include "dfm/ResourceScript.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    if (size == 0) return 0;
    static const char* const fallbacks[] = {"CP1252", "CP1251", "CP932", "CP850"};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string used;
    const std::string text = DecodeResourceScript(bytes, fallbacks[data[0] % 4], &used);
    const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    auto inside = [lines](std::int32_t line) { return line >= 1 && line <= lines; };

    const TResourceScript script = ParseResourceScript(text);
    for (const TResourceString& entry : script.Strings)
        if (!inside(entry.Line)) std::abort();
    ForEachObject(*script.Root, [&](const TDfmObject& obj) {
        if (&obj == script.Root.get()) return;
        if (!inside(obj.Line) || obj.Parent == nullptr) std::abort();
        for (const auto& prop : obj.Props)
            if (!inside(prop->Line)) std::abort();
    });
    TFindingList keys;
    CheckAccessKeys(*script.Root, "script.rc", {}, keys);
    for (int i = 0; i < keys.Count(); ++i)
        if (!inside(keys[i].Line)) std::abort();
    return 0;
}
