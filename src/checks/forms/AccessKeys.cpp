// Access-key and shortcut analysis: the walk that sorts a form's objects into controls, menu
// items and actions, the window, label, menu and shortcut tests, and the details that list
// a scope's keys with the letters still free.
#include "checks/forms/AccessKeys.h"

#include "base/TextUtils.h"
#include "checks/forms/ControlBoxes.h"
#include "checks/forms/FocusClasses.h"
#include "checks/forms/FormClasses.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utf8proc.h>
#include <vector>

namespace orvane {

const TRule RuleAccessKeyDuplicate{
    "ORV4001",
    "AccessKeyDuplicate",
    fcAccessKeys,
    fsWarning,
    "Two controls that can be on screen together share an access key.",
    "Give every control of a window its own access key (Alt+letter). The Windows guidelines ask "
    "for access keys that are unique within a window; with a shared key Alt+letter reaches only "
    "one of the controls, so the others cannot be operated from the keyboard as WCAG 2.2 success "
    "criterion 2.1.1 Keyboard requires. Controls on different sheets of one page control may "
    "share a key. The details list the window's captions and the letters still free."};
const TRule RuleAccessKeyDead{
    "ORV4002",
    "AccessKeyDead",
    fcAccessKeys,
    fsWarning,
    "A label shows an access key but has no FocusControl.",
    "Set FocusControl to the control the label names, so that Alt+letter moves the focus there "
    "(WCAG 2.2 success criterion 2.1.1 Keyboard), or remove the & from the caption."};
const TRule RuleMenuAccessKeyDuplicate{
    "ORV4003",
    "MenuAccessKeyDuplicate",
    fcAccessKeys,
    fsWarning,
    "Two items of one menu level share an access key.",
    "Give every item of a menu level its own access key. The Windows guidelines ask for access "
    "keys that are unique within a menu level; with a shared key the letter only moves between "
    "the items instead of choosing one (WCAG 2.2 success criterion 2.1.1 Keyboard). Items of "
    "different sub-menus may share a key. The details list the level's items and the letters "
    "still free."};
const TRule RuleShortcutDuplicate{
    "ORV4004",
    "ShortcutDuplicate",
    fcAccessKeys,
    fsWarning,
    "Two commands of a form share a shortcut.",
    "Give each command of the form its own ShortCut: a shared one runs only the first command "
    "that claims it. A menu item linked to the action that holds the shortcut is the same "
    "command and may repeat it, and so may commands of the same caption (one per panel, a "
    "popup menu's item beside the main menu's)."};

const TRule RuleFocusControlElsewhere{
    "ORV4005",
    "FocusControlElsewhere",
    fcAccessKeys,
    fsWarning,
    "A label's FocusControl names a control that does not lie next to it.",
    "Set FocusControl to the control the label names, the one beside or below it: Alt+letter "
    "and screen readers lead from a label to its FocusControl. A label copied with its row of a "
    "dialog often still points at the old row's control."};

const char* CaptionName(TFormFramework framework) {
    return framework == ffFmx ? "Text" : "Caption";
}

namespace {

struct TKeyFixing;

// How far a control may lie from a label and still be the one the label names, in pixels: on
// the label's row up to kRowGap to its right, or up to kCloseGap below it or to its left (a
// unit label after its edit: "[ 10 ] seconds"); kSlack allows for overlapping borders.
constexpr std::int64_t kRowGap = 160;
constexpr std::int64_t kCloseGap = 24;
constexpr std::int64_t kSlack = 4;

// How far c lies from a label it stands next to: to its right or just left of it on its row, or
// below it under its text; none when it does not.
std::optional<std::int64_t> GapBeside(const TLayoutBox& label, const TLayoutBox& c) {
    const bool sameRow = c.Top < label.Bottom && c.Bottom > label.Top;
    if (sameRow && c.Left >= label.Right - kSlack && c.Left - label.Right <= kRowGap)
        return std::max<std::int64_t>(0, c.Left - label.Right);
    if (sameRow && c.Right <= label.Left + kSlack && label.Left - c.Right <= kCloseGap)
        return std::max<std::int64_t>(0, label.Left - c.Right);
    const bool underIt = c.Left < label.Right && c.Right > label.Left;
    if (underIt && c.Top >= label.Bottom - kSlack && c.Top - label.Bottom <= kCloseGap)
        return std::max<std::int64_t>(0, c.Top - label.Bottom);
    return std::nullopt;
}

// The component name a reference names: "DataModule1.actSave" names "actSave".
std::string_view LocalName(std::string_view reference) {
    const size_t dot = reference.rfind('.');
    return dot == std::string_view::npos ? reference : reference.substr(dot + 1);
}

// Above this many sets of controls per key the rest are not reported: every combination of
// sheets of side-by-side page controls is a set of its own, and forged forms could make
// their number explode.
constexpr size_t kMaxSetsPerKey = 32;

bool IsMenuItem(const TDfmObject& obj, TFormFramework framework) {
    return IsMenuItemClass(obj.ClassName, framework);
}

bool IsAction(const TDfmObject& obj) {
    return obj.Parent != nullptr && IsActionHolderClass(obj.Parent->ClassName);
}

bool IsLabel(const TDfmObject& obj) {
    return IsLabelClass(obj.ClassName);
}

bool IsBlank(utf8proc_int32_t cp) {
    const utf8proc_category_t category = utf8proc_category(cp);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP || category == UTF8PROC_CATEGORY_CC;
}

bool IsLetterOrDigit(utf8proc_int32_t cp) {
    const utf8proc_category_t category = utf8proc_category(cp);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           category == UTF8PROC_CATEGORY_ND;
}

std::string KeyText(char32_t key) {
    utf8proc_uint8_t buffer[4];
    const auto cp = utf8proc_toupper(static_cast<utf8proc_int32_t>(key));
    const utf8proc_ssize_t n = utf8proc_encode_char(cp, buffer);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

const TDfmProp* StringProp(const TDfmObject& obj, const std::string& name) {
    const TDfmProp* prop = obj.FindProp(name);
    return prop != nullptr && prop->ValueKind == vkString ? prop : nullptr;
}

// A menu line: it runs nothing, so its key and shortcut are nobody's.
bool IsSeparator(const TDfmObject& obj, TFormFramework framework) {
    const TDfmProp* caption = StringProp(obj, CaptionName(framework));
    return caption != nullptr && TrimBlanks(caption->Value) == "-";
}

// What a command's caption says, for telling one command offered in two places from two
// commands: without its key marker and closing ellipsis, lower-cased; empty without caption.
std::string CommandText(const TDfmObject& obj, TFormFramework framework) {
    const TDfmProp* caption = StringProp(obj, CaptionName(framework));
    if (caption == nullptr) return {};
    std::string_view text = TrimBlanks(caption->Value);
    for (std::string_view ellipsis : {"...", "\xE2\x80\xA6"})
        if (text.ends_with(ellipsis))
            text = TrimBlanks(text.substr(0, text.size() - ellipsis.size()));
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && ++i == text.size()) break; // "&&" keeps one
        plain += text[i];
    }
    auto* lowered =
        utf8proc_NFKC_Casefold(reinterpret_cast<const utf8proc_uint8_t*>(plain.c_str()));
    if (lowered == nullptr) return plain;
    std::string folded(reinterpret_cast<const char*>(lowered));
    std::free(lowered);
    return folded;
}

// An object that shows a caption, with the key the caption gives it.
struct TKeyed {
    const TDfmObject* Obj;
    const std::string* Caption;
    char32_t Key;
    std::int32_t Scope; // window tests: where the object can be seen (see TScope)
};

// The caption a control shows, its own or the label of a labelled edit; null when none.
const TDfmProp* ControlCaption(const TDfmObject& obj, char32_t& key, TFormFramework framework) {
    if (framework == ffFmx) {
        const TDfmProp* text =
            TakesFmxAccelerator(obj.ClassName) ? StringProp(obj, "Text") : nullptr;
        if (text != nullptr) key = AccessKeyOf(text->Value);
        return text;
    }
    static const std::pair<std::string, std::string> names[] = {
        {"Caption", "ShowAccelChar"}, {"EditLabel.Caption", "EditLabel.ShowAccelChar"}};
    for (const auto& [caption, showAccelChar] : names) {
        const TDfmProp* prop = StringProp(obj, caption);
        if (prop == nullptr) continue;
        key = obj.GetBoolProp(showAccelChar, true) ? AccessKeyOf(prop->Value) : 0;
        return prop;
    }
    return nullptr;
}

// Letters a caption offers as access keys, best first: its first letter, the first letters
// of its other words, then the rest; narrow letters and letters with descenders go last,
// as they are hard to see underlined.
std::vector<char32_t> CandidateKeys(std::string_view caption) {
    struct TCandidate {
        bool Avoided;
        int Rank;
        size_t Position;
        char32_t Key;
    };
    std::vector<TCandidate> candidates;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(caption.data());
    bool wordStart = true;
    for (size_t i = 0; i < caption.size();) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + i, caption.size() - i, &cp);
        if (n <= 0) {
            ++i;
            continue;
        }
        i += static_cast<size_t>(n);
        if (cp == '&') continue; // markers do not split words
        if (!IsLetterOrDigit(cp)) {
            wordStart = true;
            continue;
        }
        const auto key = static_cast<char32_t>(utf8proc_tolower(cp));
        const int rank = candidates.empty() ? 0 : (wordStart ? 1 : 2);
        wordStart = false;
        const auto known = std::find_if(candidates.begin(), candidates.end(),
                                        [key](const TCandidate& c) { return c.Key == key; });
        if (known != candidates.end()) {
            known->Rank = std::min(known->Rank, rank);
            continue;
        }
        const bool avoided = std::u32string_view(U"iljgpqy").find(key) != std::u32string::npos;
        candidates.push_back({avoided, rank, candidates.size(), key});
    }
    std::sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
        return std::tie(a.Avoided, a.Rank, a.Position) < std::tie(b.Avoided, b.Rank, b.Position);
    });
    std::vector<char32_t> keys;
    for (const TCandidate& c : candidates)
        keys.push_back(c.Key);
    return keys;
}

// A caption on one line of the details: line breaks as spaces, long texts cut.
std::string DetailsCaption(std::string_view caption) {
    constexpr size_t kMaxCodePoints = 60;
    std::string text;
    size_t codePoints = 0;
    for (char c : caption) {
        const bool lead = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (lead && ++codePoints > kMaxCodePoints) return text + "...";
        text += c == '\r' || c == '\n' ? ' ' : c;
    }
    return text;
}

// "Keys of this scope" with every caption and its key, then for each clashing object but the
// first the letters of its caption that no object of the scope uses.
std::string KeyDetails(const char* heading, const std::vector<const TKeyed*>& scope,
                       const std::vector<const TKeyed*>& clashing, const std::string& keyPrefix) {
    std::string details = std::string(heading) + ":\n";
    std::vector<char32_t> used;
    for (const TKeyed* item : scope) {
        details += "  " + item->Obj->Name + ": " + DetailsCaption(*item->Caption);
        details += item->Key != 0 ? " (" + keyPrefix + KeyText(item->Key) + ")\n" : " (no key)\n";
        used.push_back(item->Key);
    }
    details += "Free letters:\n";
    for (size_t i = 1; i < clashing.size(); ++i) {
        std::string letters;
        for (char32_t key : CandidateKeys(*clashing[i]->Caption))
            if (std::find(used.begin(), used.end(), key) == used.end())
                letters += (letters.empty() ? "" : ", ") + KeyText(key);
        details +=
            "  " + clashing[i]->Obj->Name + ": " + (letters.empty() ? "none" : letters) + "\n";
    }
    return details;
}

std::string JoinNames(const std::vector<const TKeyed*>& items) {
    std::string names;
    for (const TKeyed* item : items)
        names += (names.empty() ? "" : ", ") + item->Obj->Name;
    return names;
}

// Groups the keyed items by key: the groups of two or more, in the order of their first item.
std::vector<std::vector<size_t>> SharedKeys(const std::vector<TKeyed>& items) {
    std::vector<std::vector<size_t>> groups;
    std::unordered_map<char32_t, size_t> groupOf;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Key == 0) continue;
        const auto [it, added] = groupOf.try_emplace(items[i].Key, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(i);
    }
    std::erase_if(groups, [](const std::vector<size_t>& group) { return group.size() < 2; });
    return groups;
}

// Where a control can be seen: the whole window (scope 0) or one view inside its parent
// scope: a sheet of a page container, or one of the controls stacked at one spot. Views
// with the same Group are never seen together. Parents have lower numbers than their views.
struct TScope {
    std::int32_t Parent;
    std::int32_t Depth;
    const TDfmObject* Group; // the page container, or the first control stacked at the spot
};

// Sibling controls placed at the same Left and Top cover each other, so a program shows one
// of them at a time. Per child: the first child at its spot when the spot holds more than
// one, else null.
std::vector<const TDfmObject*> StackedChildren(const TDfmObject& parent,
                                               const TControlBoxes& boxes) {
    std::vector<const TDfmObject*> first(parent.Children.size(), nullptr);
    if (parent.Children.size() < 2) return first;
    std::vector<std::tuple<std::int64_t, std::int64_t, size_t>> spots; // left, top, child
    for (size_t i = 0; i < parent.Children.size(); ++i) {
        const TDfmObject& child = *parent.Children[i];
        // A FireMonkey control aligned in its container lies where the layout puts it.
        const bool placed =
            boxes.Framework() == ffFmx ? boxes.HasBox(child) : boxes.StoresPlace(child);
        if (child.IsCollectionItem || !placed) continue;
        const TLayoutBox box = boxes.Box(child);
        spots.emplace_back(box.Left, box.Top, i);
    }
    std::sort(spots.begin(), spots.end());
    for (size_t i = 0; i < spots.size();) {
        size_t j = i + 1;
        while (j < spots.size() && std::get<0>(spots[j]) == std::get<0>(spots[i]) &&
               std::get<1>(spots[j]) == std::get<1>(spots[i]))
            ++j;
        if (j - i > 1)
            for (size_t k = i; k < j; ++k)
                first[std::get<2>(spots[k])] = parent.Children[std::get<2>(spots[i])].get();
        i = j;
    }
    return first;
}

// The popup menu an object belongs to, or null. A popup's shortcuts work only while the
// control that shows it has the focus, so two popups never compete for a key.
const TDfmObject* PopupOf(const TDfmObject& obj) {
    for (const TDfmObject* up = obj.Parent; up != nullptr; up = up->Parent)
        if (IsPopupMenuClass(up->ClassName)) return up;
    return nullptr;
}

struct TShortcutUse {
    const TDfmObject* Obj;
    std::int32_t Value;
    bool IsAction;
};

// A letter people would underline in a caption: its ASCII letters in order, consonants before
// vowels; the code point index of each.
std::vector<std::pair<char32_t, size_t>> FixLetters(std::string_view caption) {
    std::vector<std::pair<char32_t, size_t>> consonants, vowels;
    size_t index = 0;
    bool afterMarker = false;
    for (size_t i = 0; i < caption.size(); ++index) {
        const auto c = static_cast<unsigned char>(caption[i]);
        size_t n = 1;
        while (i + n < caption.size() &&
               (static_cast<unsigned char>(caption[i + n]) & 0xC0) == 0x80)
            ++n;
        i += n;
        const bool marked = afterMarker;
        afterMarker = c == '&' && !afterMarker;
        if (marked || n != 1 || !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) continue;
        const auto key = static_cast<char32_t>(AsciiLower(static_cast<char>(c)));
        (std::string_view("aeiou").find(static_cast<char>(key)) != std::string_view::npos
             ? vowels
             : consonants)
            .emplace_back(key, index);
    }
    consonants.insert(consonants.end(), vowels.begin(), vowels.end());
    return consonants;
}

// Where a control comes in the form's tab order: the TabOrder values from the form down to it
// (a label counts at the control it gives the focus to).
std::vector<std::int32_t> TabPosition(const TDfmObject& obj, const TDfmObject& form) {
    const TDfmObject* at = &obj;
    if (const TDfmProp* focus = obj.FindProp("FocusControl"); focus != nullptr)
        ForEachObject(form, [&](const TDfmObject& other) {
            if (at == &obj && !other.IsCollectionItem && SameTextAscii(other.Name, focus->Value))
                at = &other;
        });
    std::vector<std::int32_t> position;
    for (; at != nullptr && at != &form; at = at->Parent)
        position.insert(position.begin(), at->GetIntProp("TabOrder", INT32_MAX));
    return position;
}

struct TKeyFixing {
    const std::function<bool(const TDfmObject&)>* Movable;
    const TKeyClashFilter* Only;
    TAccessKeyFixes* Fixes;
};

// The tests over one form: its objects are sorted once, then each test reads the lists.
class TFormCheck {
public:
    TFormCheck(const TDfmObject& form, const std::string& fileName,
               const TAccessKeyOptions& options, const TControlBoxes& boxes,
               const TFocusTable* focus, TFindingList& findings,
               std::vector<const TDfmObject*>* reported, TKeyFixing* fixing = nullptr)
        : FForm(form), FFileName(fileName), FContext(form.Name + ": " + form.ClassName),
          FOptions(options), FFramework(options.Framework), FBoxes(boxes), FFocus(focus),
          FFindings(findings), FReported(reported), FFixing(fixing) {
        ForEachObject(form, [this](const TDfmObject& obj) {
            if (obj.IsCollectionItem || obj.Name.empty()) return;
            FNamed.try_emplace(AsciiLowerCase(obj.Name), &obj);
            if (IsAction(obj)) FActions.try_emplace(AsciiLowerCase(obj.Name), &obj);
        });
        Walk(form);
        if (FFocus != nullptr) CheckLabelPlaces();
        if (FOptions.CheckDuplicates) CheckWindow();
        if (FOptions.CheckShortcuts) CheckShortcuts();
    }

private:
    void Walk(const TDfmObject& form);
    void Visit(const TDfmObject& obj, std::int32_t scope);
    void CheckMenuLevel(const TDfmObject& parent);
    void CheckWindow();
    std::vector<std::vector<size_t>> SetsOnScreen(const std::vector<size_t>& members) const;
    bool OnScreenTogether(const TKeyed& a, const TKeyed& b) const;
    void CheckShortcuts();
    void CheckLabelPlaces();
    const TDfmObject* ActionOf(const TDfmObject& obj) const;
    const TDfmProp* CaptionOf(const TDfmObject& obj, char32_t& key) const;
    void FixClashes(std::vector<TKeyed>& items, const std::vector<std::vector<size_t>>& sets,
                    const std::function<bool(size_t, size_t)>& together, const TRule& rule,
                    const std::string& context);
    // A finding at the object at, about the objects (at alone when none are given).
    TFinding& Add(const TRule& rule, const TDfmObject& at, std::string context, std::string message,
                  const std::vector<const TDfmObject*>& about = {});

    const TDfmObject& FForm;
    const std::string& FFileName;
    const std::string FContext;
    const TAccessKeyOptions& FOptions;
    const TFormFramework FFramework;
    const TControlBoxes& FBoxes;
    const TFocusTable* FFocus; // for the label-place rule; null when it is off
    TFindingList& FFindings;
    std::vector<const TDfmObject*>* FReported;
    TKeyFixing* FFixing; // set when the duplicates are to be fixed rather than reported
    std::vector<TScope> FScopes{{-1, 0, nullptr}};
    std::vector<TKeyed> FControls; // in file order
    std::vector<TShortcutUse> FShortcuts;
    std::vector<const TDfmObject*> FFocusLabels; // labels with a FocusControl
    // The form's objects and actions by lower-cased name.
    std::unordered_map<std::string, const TDfmObject*> FNamed;
    std::unordered_map<std::string, const TDfmObject*> FActions;
};

const TDfmObject* TFormCheck::ActionOf(const TDfmObject& obj) const {
    return LinkedAction(
        obj, FForm,
        [this](std::string_view name) -> const TDfmObject* {
            const auto it = FActions.find(AsciiLowerCase(name));
            return it != FActions.end() ? it->second : nullptr;
        },
        FOptions.FindAction);
}

// The control's own caption, or the caption of the action it is linked to when it stores none
// (the action then gives it its caption).
const TDfmProp* TFormCheck::CaptionOf(const TDfmObject& obj, char32_t& key) const {
    if (const TDfmProp* own = ControlCaption(obj, key, FFramework)) return own;
    if (FFramework == ffFmx && !TakesFmxAccelerator(obj.ClassName) && !IsMenuItem(obj, FFramework))
        return nullptr;
    const TDfmObject* action = ActionOf(obj);
    const TDfmProp* caption =
        action != nullptr ? StringProp(*action, CaptionName(FFramework)) : nullptr;
    if (caption != nullptr)
        key = obj.GetBoolProp("ShowAccelChar", true) ? AccessKeyOf(caption->Value) : 0;
    return caption;
}

void TFormCheck::CheckLabelPlaces() {
    for (const TDfmObject* label : FFocusLabels) {
        const auto target =
            FNamed.find(AsciiLowerCase(LocalName(label->FindProp("FocusControl")->Value)));
        // A control of another form or frame, or an inherited one whose place is unknown.
        if (target == FNamed.end() || label->Parent == nullptr) continue;
        const TDfmObject& focused = *target->second;
        if (FFramework == ffVcl && (!FBoxes.StoresPlace(*label) || !FBoxes.StoresPlace(focused)))
            continue;
        const TLayoutBox own = FBoxes.OnForm(*label);
        if (GapBeside(own, FBoxes.OnForm(focused))) continue;
        const TDfmObject* nearest = nullptr;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (const auto& sibling : label->Parent->Children) {
            if (sibling.get() == label || IsLabel(*sibling) || !FFocus->TakesFocus(*sibling))
                continue;
            const auto gap = GapBeside(own, FBoxes.OnForm(*sibling));
            if (gap && *gap < best) {
                best = *gap;
                nearest = sibling.get();
            }
        }
        if (nearest == nullptr || nearest == &focused) continue;
        char32_t key = 0;
        ControlCaption(*label, key, FFramework);
        Add(RuleFocusControlElsewhere, *label, FContext,
            "Label " + label->Name + (key != 0 ? " (Alt+" + KeyText(key) + ")" : "") + " focuses " +
                focused.Name + ", but " + nearest->Name + " lies next to it");
    }
}

TFinding& TFormCheck::Add(const TRule& rule, const TDfmObject& at, std::string context,
                          std::string message, const std::vector<const TDfmObject*>& about) {
    if (FReported != nullptr) FReported->push_back(&at);
    TFinding& finding =
        FFindings.Add(rule, FFileName, at.Line, std::move(context), std::move(message));
    if (about.empty()) finding.Objects.push_back({at.Name, at.Line, {}});
    for (const TDfmObject* object : about)
        finding.Objects.push_back({object->Name, object->Line, {}});
    return finding;
}

std::vector<const TDfmObject*> ObjectsOf(const std::vector<const TKeyed*>& keyed) {
    std::vector<const TDfmObject*> objects;
    for (const TKeyed* item : keyed)
        objects.push_back(item->Obj);
    return objects;
}

void TFormCheck::Walk(const TDfmObject& form) {
    struct TPending {
        const TDfmObject* Obj;
        std::int32_t Scope; // where the object itself is seen
        std::int32_t Inner; // where its children are seen
    };
    // An explicit stack instead of recursion: form trees may nest arbitrarily deep.
    std::vector<TPending> pending{{&form, 0, 0}};
    while (!pending.empty()) {
        const TPending current = pending.back();
        pending.pop_back();
        const TDfmObject& obj = *current.Obj;
        if (&obj != &form) Visit(obj, current.Scope);
        if (FOptions.CheckMenus &&
            std::any_of(obj.Children.begin(), obj.Children.end(),
                        [&](const auto& child) { return IsMenuItem(*child, FFramework); }))
            CheckMenuLevel(obj);
        const bool pages = IsPageContainerClass(obj.ClassName, FFramework);
        const std::vector<const TDfmObject*> stacked =
            pages ? std::vector<const TDfmObject*>(obj.Children.size())
                  : StackedChildren(obj, FBoxes);
        for (size_t i = obj.Children.size(); i-- > 0;) {
            const TDfmObject& child = *obj.Children[i];
            if (child.IsCollectionItem) continue;
            std::int32_t scope = current.Inner, inner = current.Inner;
            if (pages || stacked[i] != nullptr) {
                inner = static_cast<std::int32_t>(FScopes.size());
                FScopes.push_back(
                    {current.Inner, FScopes[current.Inner].Depth + 1, pages ? &obj : stacked[i]});
                // A sheet's caption is a tab, seen with the container; a stacked control's
                // caption is hidden with the control.
                if (!pages) scope = inner;
            }
            pending.push_back({&child, scope, inner});
        }
    }
}

void TFormCheck::Visit(const TDfmObject& obj, std::int32_t scope) {
    const bool menuItem = IsMenuItem(obj, FFramework);
    if (menuItem || IsAction(obj)) {
        if (menuItem && IsSeparator(obj, FFramework)) return;
        const std::int32_t value = obj.GetIntProp("ShortCut", 0) & 0xFFFF;
        if ((value & 0xFF) != 0) FShortcuts.push_back({&obj, value, !menuItem});
        return;
    }
    // The pages of a plain notebook show no tabs.
    if (obj.Parent != nullptr && IsNotebookClass(obj.Parent->ClassName)) return;
    char32_t key = 0;
    const TDfmProp* caption = CaptionOf(obj, key);
    if (caption == nullptr) return;
    if (IsLabel(obj) && obj.FindProp("FocusControl") != nullptr && obj.GetBoolProp("Visible", true))
        FFocusLabels.push_back(&obj);
    if (IsLabel(obj) && obj.FindProp("FocusControl") == nullptr) {
        // Alt+letter on a label moves the focus to its FocusControl; without one it is lost.
        // An inherited label whose ancestor is not at hand may get it from there.
        if (key != 0 && FOptions.CheckDeadKeys && !obj.IsInherited)
            Add(RuleAccessKeyDead, obj, FContext,
                "Access key Alt+" + KeyText(key) + " of " + obj.Name +
                    " does nothing: FocusControl is not set");
        return;
    }
    FControls.push_back({&obj, &caption->Value, key, scope});
}

void TFormCheck::CheckMenuLevel(const TDfmObject& parent) {
    std::vector<TKeyed> items;
    for (const auto& child : parent.Children) {
        if (child->IsCollectionItem || !IsMenuItem(*child, FFramework)) continue;
        if (IsSeparator(*child, FFramework)) continue;
        const TDfmObject* action = ActionOf(*child);
        const TDfmProp* caption = StringProp(*child, CaptionName(FFramework));
        if (caption == nullptr && action != nullptr)
            caption = StringProp(*action, CaptionName(FFramework));
        if (caption == nullptr) continue;
        items.push_back({child.get(), &caption->Value, AccessKeyOf(caption->Value), 0});
    }
    if (FFixing != nullptr) {
        FixClashes(
            items, SharedKeys(items), [&](size_t, size_t) { return true; },
            RuleMenuAccessKeyDuplicate, parent.Name + ": " + parent.ClassName);
        return;
    }
    for (const auto& group : SharedKeys(items)) {
        std::vector<const TKeyed*> scope, clashing;
        for (const TKeyed& item : items)
            scope.push_back(&item);
        for (size_t i : group)
            clashing.push_back(&items[i]);
        Add(RuleMenuAccessKeyDuplicate, *clashing[1]->Obj, parent.Name + ": " + parent.ClassName,
            "Duplicate access key " + KeyText(clashing[0]->Key) +
                " in menu: " + JoinNames(clashing),
            ObjectsOf(clashing))
            .Details = KeyDetails("Items of this menu", scope, clashing, "");
    }
}

bool TFormCheck::OnScreenTogether(const TKeyed& a, const TKeyed& b) const {
    std::int32_t sa = a.Scope, sb = b.Scope;
    while (FScopes[sa].Depth > FScopes[sb].Depth)
        sa = FScopes[sa].Parent;
    while (FScopes[sb].Depth > FScopes[sa].Depth)
        sb = FScopes[sb].Parent;
    if (sa == sb) return true; // one lies within the other's view
    while (FScopes[sa].Parent != FScopes[sb].Parent) {
        sa = FScopes[sa].Parent;
        sb = FScopes[sb].Parent;
    }
    // Views of two groups are seen together; two views of one group never.
    return FScopes[sa].Group != FScopes[sb].Group;
}

std::vector<std::vector<size_t>>
TFormCheck::SetsOnScreen(const std::vector<size_t>& members) const {
    // The scopes that hold a member or lie above one, each with the sets of its members that
    // are seen together: its own members joined with one set from each page container in it.
    struct TNode {
        std::vector<size_t> Own;
        std::vector<std::int32_t> Sheets;
        bool Linked = false;
        std::vector<std::vector<size_t>> Sets;
    };
    std::map<std::int32_t, TNode> nodes;
    for (size_t m : members) {
        std::int32_t s = FControls[m].Scope;
        nodes[s].Own.push_back(m);
        while (s != 0 && !nodes[s].Linked) {
            nodes[s].Linked = true;
            nodes[FScopes[s].Parent].Sheets.push_back(s);
            s = FScopes[s].Parent;
        }
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TNode& node = it->second;
        std::vector<std::vector<size_t>> sets{node.Own};
        std::vector<bool> done(node.Sheets.size(), false);
        for (size_t i = 0; i < node.Sheets.size(); ++i) {
            if (done[i]) continue;
            const TDfmObject* group = FScopes[node.Sheets[i]].Group;
            std::vector<std::vector<size_t>> choices;
            for (size_t j = i; j < node.Sheets.size(); ++j) {
                if (FScopes[node.Sheets[j]].Group != group) continue;
                done[j] = true;
                for (auto& set : nodes[node.Sheets[j]].Sets)
                    choices.push_back(std::move(set));
            }
            std::vector<std::vector<size_t>> joined;
            for (const auto& set : sets)
                for (const auto& choice : choices) {
                    if (joined.size() == kMaxSetsPerKey) break;
                    joined.push_back(set);
                    joined.back().insert(joined.back().end(), choice.begin(), choice.end());
                }
            sets = std::move(joined);
        }
        node.Sets = std::move(sets);
    }
    std::vector<std::vector<size_t>> result = std::move(nodes[0].Sets);
    for (auto& set : result)
        std::sort(set.begin(), set.end());
    std::sort(result.begin(), result.end());
    return result;
}

void TFormCheck::CheckWindow() {
    if (FFixing != nullptr) {
        std::vector<std::vector<size_t>> sets;
        for (const auto& group : SharedKeys(FControls))
            for (auto& set : SetsOnScreen(group))
                if (set.size() >= 2) sets.push_back(std::move(set));
        FixClashes(
            FControls, sets,
            [&](size_t a, size_t b) { return OnScreenTogether(FControls[a], FControls[b]); },
            RuleAccessKeyDuplicate, FContext);
        return;
    }
    for (const auto& group : SharedKeys(FControls)) {
        for (const auto& set : SetsOnScreen(group)) {
            if (set.size() < 2) continue;
            std::vector<const TKeyed*> clashing, scope;
            for (size_t i : set)
                clashing.push_back(&FControls[i]);
            for (const TKeyed& control : FControls)
                if (std::all_of(clashing.begin(), clashing.end(), [&](const TKeyed* member) {
                        return OnScreenTogether(control, *member);
                    }))
                    scope.push_back(&control);
            Add(RuleAccessKeyDuplicate, *clashing[1]->Obj, FContext,
                "Duplicate access key Alt+" + KeyText(clashing[0]->Key) + ": " +
                    JoinNames(clashing),
                ObjectsOf(clashing))
                .Details = KeyDetails("Captions seen with them", scope, clashing, "Alt+");
        }
    }
}

// Moves the keys of each set of items sharing one (indexes into items): all but the first in
// tab order (menu items: in file order) take a letter no item seen together with them uses.
// Each set is in file order, as the tests report it: its finding carries its second item.
void TFormCheck::FixClashes(std::vector<TKeyed>& items,
                            const std::vector<std::vector<size_t>>& sets,
                            const std::function<bool(size_t, size_t)>& together, const TRule& rule,
                            const std::string& context) {
    std::vector<std::vector<std::int32_t>> positions;
    for (const TKeyed& item : items)
        positions.push_back(&items == &FControls ? TabPosition(*item.Obj, FForm)
                                                 : std::vector<std::int32_t>{});
    const auto& movable = *FFixing->Movable;
    const TKeyClashFilter& only = *FFixing->Only;
    for (std::vector<size_t> set : sets) {
        if (only && !only(rule, *items[set[1]].Obj, context)) continue;
        std::stable_sort(set.begin(), set.end(),
                         [&](size_t a, size_t b) { return positions[a] < positions[b]; });
        // Keys change as items move: the set may share one no longer.
        const char32_t key = items[set.front()].Key;
        std::erase_if(set, [&](size_t i) { return items[i].Key != key; });
        if (set.size() < 2) continue;
        // The first stays; when a later one cannot change, the first takes its turn. A clash
        // none of whose items can change is fixed where they come from.
        if (std::none_of(set.begin(), set.end(), [&](size_t i) { return movable(*items[i].Obj); }))
            continue;
        std::vector<size_t> moving(set.begin() + 1, set.end());
        for (size_t& m : moving)
            if (!movable(*items[m].Obj) && movable(*items[set.front()].Obj))
                std::swap(m, set.front());
        for (size_t m : moving) {
            TKeyed& item = items[m];
            const TDfmProp* caption = nullptr;
            for (const auto& prop : item.Obj->Props)
                if (&prop->Value == item.Caption) caption = prop.get();
            if (!movable(*item.Obj) || caption == nullptr) {
                FFixing->Fixes->Stuck.push_back(item.Obj);
                continue;
            }
            bool moved = false;
            for (const auto& [letter, index] : FixLetters(*item.Caption)) {
                bool used = false;
                for (size_t o = 0; o < items.size() && !used; ++o)
                    used = o != m && items[o].Key == letter && together(m, o);
                if (used) continue;
                FFixing->Fixes->Moves.push_back({item.Obj, caption, index, letter});
                item.Key = letter;
                moved = true;
                break;
            }
            if (!moved) FFixing->Fixes->Stuck.push_back(item.Obj);
        }
    }
}

void TFormCheck::CheckShortcuts() {
    std::vector<std::vector<const TShortcutUse*>> groups;
    std::unordered_map<std::int32_t, size_t> groupOf;
    for (const TShortcutUse& use : FShortcuts) {
        const auto [it, added] = groupOf.try_emplace(use.Value, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(&use);
    }
    for (const auto& group : groups) {
        // A menu item linked to an action of the group runs that action: one command.
        std::vector<const TDfmObject*> commands;
        std::vector<std::string> texts; // of the commands
        std::string details;
        for (const TShortcutUse* use : group) {
            const TDfmObject* command = use->Obj;
            details += "  " + use->Obj->Name + " (" + use->Obj->ClassName;
            if (const TDfmProp* action = use->Obj->FindProp("Action"); action && !use->IsAction) {
                const auto linked =
                    std::find_if(group.begin(), group.end(), [action](const TShortcutUse* other) {
                        return other->IsAction && SameTextAscii(other->Obj->Name, action->Value);
                    });
                if (linked != group.end()) {
                    command = (*linked)->Obj;
                    details += ", runs " + command->Name;
                }
            }
            details += ", line " + std::to_string(use->Obj->Line) + ")\n";
            // Commands of one caption are one command offered in several places (a popup
            // beside the main menu, a list per panel): the key means the same everywhere.
            std::string text = CommandText(*command, FFramework);
            bool known = std::find(commands.begin(), commands.end(), command) != commands.end();
            known = known ||
                    (!text.empty() && std::find(texts.begin(), texts.end(), text) != texts.end());
            if (known) continue;
            commands.push_back(command);
            texts.push_back(std::move(text));
        }
        std::vector<const TDfmObject*> popups;
        for (const TDfmObject* command : commands)
            popups.push_back(PopupOf(*command));
        std::vector<const TDfmObject*> clashing;
        for (size_t i = 0; i < commands.size(); ++i)
            for (size_t j = 0; j < commands.size(); ++j)
                if (i != j && (!popups[i] || !popups[j] || popups[i] == popups[j])) {
                    clashing.push_back(commands[i]);
                    break;
                }
        commands = std::move(clashing);
        if (commands.size() < 2) continue;
        std::stable_sort(
            commands.begin(), commands.end(),
            [](const TDfmObject* a, const TDfmObject* b) { return a->Line < b->Line; });
        std::string names;
        for (const TDfmObject* command : commands)
            names += (names.empty() ? "" : ", ") + command->Name;
        Add(RuleShortcutDuplicate, *commands[1], FContext,
            "Shortcut " + ShortcutText(group.front()->Value) + " is used by " + names, commands)
            .Details = "Users of the shortcut:\n" + details;
    }
}

} // namespace

char32_t AccessKeyOf(std::string_view caption) {
    char32_t key = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(caption.data());
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + i + 1, caption.size() - i - 1, &cp);
        if (n <= 0) continue;
        // Like the menus and the label drawing, the last marker decides.
        key = IsBlank(cp) ? 0 : static_cast<char32_t>(utf8proc_tolower(cp));
        i += static_cast<size_t>(n);
    }
    return key;
}

std::string ShortcutText(std::int32_t shortcut) {
    const int key = shortcut & 0xFF;
    if (key == 0) return {};
    std::string text;
    if (shortcut & 0x4000) text += "Ctrl+";
    if (shortcut & 0x2000) text += "Shift+";
    if (shortcut & 0x8000) text += "Alt+";
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return text + char(key);
    if (key >= 0x70 && key <= 0x87) return text + "F" + std::to_string(key - 0x6F);
    static const std::map<int, const char*> names{
        {0x08, "Backspace"}, {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
        {0x21, "PgUp"},      {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
        {0x26, "Up"},        {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},  {0x2E, "Del"}};
    if (const auto it = names.find(key); it != names.end()) return text + it->second;
    static const char hex[] = "0123456789ABCDEF";
    return text + "$" + hex[key >> 4] + hex[key & 0xF];
}

TAccessKeyFixes PlanAccessKeyFixes(const TDfmObject& Root, const TAccessKeyOptions& Options,
                                   const std::function<bool(const TDfmObject&)>& Movable,
                                   const TKeyClashFilter& Only) {
    static const std::string noFile;
    TAccessKeyFixes fixes;
    TKeyFixing fixing{&Movable, &Only, &fixes};
    TAccessKeyOptions options = Options;
    options.CheckDeadKeys = options.CheckShortcuts = false;
    TFindingList none;
    const TControlBoxes boxes(Root, options.Framework);
    for (const auto& form : Root.Children)
        TFormCheck(*form, noFile, options, boxes, nullptr, none, nullptr, &fixing);
    return fixes;
}

const TDfmObject* LinkedAction(const TDfmObject& control, const TDfmObject& form,
                               const std::function<const TDfmObject*(std::string_view)>& local,
                               const TActionFinder& others) {
    const TDfmProp* link = control.FindProp("Action");
    if (link == nullptr || link->ValueKind != vkPlain || link->Value.empty()) return nullptr;
    const std::string_view name = LocalName(link->Value);
    const std::string_view module =
        std::string_view(link->Value).substr(0, link->Value.size() - name.size());
    if (!module.empty() && !SameTextAscii(module.substr(0, module.size() - 1), form.Name))
        return others ? others(module.substr(0, module.size() - 1), name) : nullptr;
    return local(name);
}

const TDfmObject* LinkedAction(const TDfmObject& control, const TDfmObject& form) {
    return LinkedAction(
        control, form,
        [&form](std::string_view name) {
            const TDfmObject* found = nullptr;
            ForEachObject(form, [&](const TDfmObject& obj) {
                if (found == nullptr && IsAction(obj) && SameTextAscii(obj.Name, name))
                    found = &obj;
            });
            return found;
        },
        nullptr);
}

void CheckAccessKeys(const TDfmObject& Root, const std::string& FileName,
                     const TAccessKeyOptions& Options, TFindingList& Findings,
                     std::vector<const TDfmObject*>* Reported) {
    const TControlBoxes boxes(Root, Options.Framework);
    std::optional<TFocusTable> focus;
    if (Options.CheckFocusControlPlace)
        focus.emplace(Root, TFocusClasses(Options.Framework, Options.FocusClasses));
    for (const auto& form : Root.Children)
        TFormCheck(*form, FileName, Options, boxes, focus ? &*focus : nullptr, Findings, Reported);
}

} // namespace orvane
