// Feeds arbitrary bytes to the binary-stream test, the form parser, the TabOrder analysis in
// every reading mode with and without the keyboard model, and the access-key analysis, each
// as a VCL and as a FireMonkey form (whose controls are laid out first), checking that every
// reported line lies inside the text.
#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "checks/forms/TabOrderSettings.h"
#include "dfm/DfmParser.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    auto inside = [lines](std::int32_t line) { return line >= 1 && line <= lines; };
    IsBinaryDfm(text);
    std::unique_ptr<TDfmObject> root;
    try {
        root = ParseDfm(text);
    } catch (const EDfmParseError& e) {
        if (!inside(e.Line)) std::abort();
        return 0;
    }
    std::vector<const TDfmObject*> pending{root.get()};
    while (!pending.empty()) {
        const TDfmObject* obj = pending.back();
        pending.pop_back();
        if (obj != root.get() && (!inside(obj->Line) || obj->Parent == nullptr)) std::abort();
        for (const auto& prop : obj->Props) {
            if (!inside(prop->Line) || prop->Items.size() != prop->ItemLines.size()) std::abort();
            for (std::int32_t line : prop->ItemLines)
                if (line < prop->Line || !inside(line)) std::abort();
        }
        for (const auto& child : obj->Children)
            pending.push_back(child.get());
    }
    for (const TFormFramework framework : {ffVcl, ffFmx}) {
        for (std::int32_t mode = TTabOrderSettings::MinMode; mode <= TTabOrderSettings::MaxMode;
             ++mode)
            for (const bool keyboardModel : {false, true}) {
                TTabOrderOptions options;
                options.Mode = mode;
                options.KeyboardModel = keyboardModel;
                options.Framework = framework;
                TFindingList findings;
                CheckTabOrder(*root, "form.dfm", options, findings);
                for (int i = 0; i < findings.Count(); ++i)
                    if (findings[i].Line < 0 || findings[i].Line > lines) std::abort();
            }
        TAccessKeyOptions options;
        options.Framework = framework;
        options.CheckFocusControlPlace = true;
        TFindingList keys;
        CheckAccessKeys(*root, "form.dfm", options, keys);
        for (int i = 0; i < keys.Count(); ++i)
            if (!inside(keys[i].Line)) std::abort();
    }
    return 0;
}
