// The families of form classes.
#include "checks/forms/FormClasses.h"

#include "base/TextUtils.h"

#include <algorithm>

namespace orvane {

namespace {

// Single bits, so that a family can carry several traits and HasTrait can test for more than one
// at once.
enum TFamilyTrait : unsigned {
    ftLabel = 1,   // IsLabelClass
    ftPages = 2,   // IsPageContainerClass, in both frameworks
    ftFmxPages = 4 // IsPageContainerClass in FireMonkey
};

struct TClassFamily {
    std::string_view Suffix;
    TFocusKind VclFocus;
    unsigned Traits;
};

// FamilyOf takes the first suffix that matches, so a longer ending such as "GridPanel" would have
// to stand before "Panel". fkUnknown marks families listed for their traits alone.
constexpr TClassFamily kFamilies[] = {
    // Windowed labels and static texts of the suites take the focus only when TabStop is set on
    // them.
    {"Label", fkOptIn, ftLabel},
    {"StaticText", fkOptIn, ftLabel},
    {"GroupBox", fkContainer, 0},
    {"Panel", fkContainer, 0},
    {"ScrollBox", fkContainer, 0},
    {"PageControl", fkSelf, ftPages},
    {"Notebook", fkUnknown, ftPages},
    {"TabControl", fkUnknown, ftFmxPages},
    {"Bevel", fkNever, 0},
    {"Shape", fkNever, 0},
    {"Splitter", fkNever, 0},
    {"ProgressBar", fkNever, 0},
};

// The size test comes first because a name shorter than the suffix would make the unsigned
// subtraction wrap and substr throw.
bool EndsWithTextAscii(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && SameTextAscii(s.substr(s.size() - suffix.size()), suffix);
}

bool ContainsTextAscii(std::string_view s, std::string_view part) {
    return std::search(s.begin(), s.end(), part.begin(), part.end(),
                       [](char a, char b) { return AsciiLower(a) == AsciiLower(b); }) != s.end();
}

const TClassFamily* FamilyOf(std::string_view className) {
    for (const TClassFamily& family : kFamilies)
        if (EndsWithTextAscii(className, family.Suffix)) return &family;
    return nullptr;
}

// True when the family has at least one of the bits in trait, which may be a combination.
bool HasTrait(std::string_view className, unsigned trait) {
    const TClassFamily* family = FamilyOf(className);
    return family != nullptr && (family->Traits & trait) != 0;
}

} // namespace

TFocusKind FamilyFocusKind(std::string_view className) {
    const TClassFamily* family = FamilyOf(className);
    return family != nullptr ? family->VclFocus : fkUnknown;
}

bool IsLabelClass(std::string_view className) {
    return HasTrait(className, ftLabel);
}

// The FireMonkey mask is 2 | 4 = 6, so "TabControl" with trait 4 matches there but not against the
// VCL mask 2; "PageControl" with trait 2 matches both.
bool IsPageContainerClass(std::string_view className, TFormFramework framework) {
    return HasTrait(className, framework == ffFmx ? ftPages | ftFmxPages : ftPages);
}

// Compares the whole name, so a prefixed notebook class is a page container but not a plain
// notebook.
bool IsNotebookClass(std::string_view className) {
    return SameTextAscii(className, "TNotebook");
}

// FireMonkey needs the longer ending, or TListBoxItem and TTabItem would pass as menu items.
bool IsMenuItemClass(std::string_view className, TFormFramework framework) {
    if (framework == ffFmx) return EndsWithTextAscii(className, "MenuItem");
    return EndsWithTextAscii(className, "Item") || SameTextAscii(className, "POPUP");
}

bool IsPopupMenuClass(std::string_view className) {
    return EndsWithTextAscii(className, "PopupMenu");
}

// Searches the whole name, so text after "ActionList" does not hide a match as it would in a
// suffix test.
bool IsActionHolderClass(std::string_view className) {
    return ContainsTextAscii(className, "ActionList") ||
           ContainsTextAscii(className, "ActionManager");
}

// "TRadioButton" matches through "Button", while "TListBox" does not match "ListBoxItem".
bool TakesFmxAccelerator(std::string_view className) {
    for (std::string_view kind :
         {"Button", "CheckBox", "Label", "TabItem", "GroupBox", "Expander", "ListBoxItem"})
        if (EndsWithTextAscii(className, kind)) return true;
    return false;
}

} // namespace orvane
