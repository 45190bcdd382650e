// Reading form files once per run, finding ancestor and frame forms, and merging a form with
// them the way the form designer loads it: the ancestor's objects first, then the file's own
// properties and objects over them.
#include "engine/FormResolver.h"

#include "dfm/DfmBinary.h"
#include "engine/Paths.h"
#include "engine/ProjectCheck.h"
#include "engine/TextUtils.h"

// Reads a form file into a tree and, on request, merges it with what its ancestor and frames
// provide. Merged calls Build, which finds the files behind a form through FindAncestor and
// FindFormOfClass, takes their merged trees from Merged in turn, copies them and lays the file's
// own objects over the copies. Form and Merged keep their results by path, so the resolver owns
// what their references lead to. FBuilding holds the paths under way and so ends circles of forms.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <algorithm>
#include <filesystem>
#include <pcre2.h>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace orvane {

// Reported for a binary stream that ReadBinaryDfm rejects; text that ParseDfm rejects gets
// RuleFormNotParsed instead.
const TRule RuleFormNotRead{
    "ORV3006",
    "FormNotRead",
    fcFile,
    fsError,
    "A binary form file could not be read.",
    "The binary form stream is damaged at the reported byte offset; open and save the form "
    "in the IDE, or save it as text."};
// Goes with a merged form whose Missing names a class; the form's own objects are still merged and
// checked.
const TRule RuleAncestorNotFound{
    "ORV3007",
    "AncestorNotFound",
    fcFile,
    fsInfo,
    "The ancestor form or a frame of a form was not found.",
    "Add the ancestor's or frame's form file to the project (or keep it in the form's folder "
    "tree) so that the form is checked whole; until then the objects it provides are left out "
    "of the checks."};

namespace {

// The key under which a path is cached, indexed or marked as being built. On Windows Main.dfm and
// MAIN.DFM give one key, elsewhere they stay two files.
std::string Key(std::string_view path) {
#ifdef _WIN32
    return AsciiLowerCase(path);
#else
    return std::string(path);
#endif
}

bool IsFormFile(std::string_view path) {
    return SameTextAscii(ExtractFileExt(path), ".dfm");
}

// The first match's capture group 1 of pattern in text; empty when there is none.
std::string FirstCapture(const std::string& pattern, std::string_view text) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()),
                                     PCRE2_ZERO_TERMINATED, 0, &error, &offset, nullptr);
    if (code == nullptr) return {};
    // Owned right after the compile, so that each later return or throw frees the pattern.
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> codeOwner(code, &pcre2_code_free);
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    if (!data) throw std::bad_alloc();
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                               data.get(), nullptr);
    // The return code is the highest group that took part plus one, so 2 means group 1 is set, 1 a
    // match without it, and a negative code no match or an error. Pair 0 is the whole match; ov[2]
    // and ov[3] are the start and end of group 1.
    if (rc < 2) return {};
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
    return std::string(text.substr(ov[2], ov[3] - ov[2]));
}

// A class name can only hold these characters, so it can go into a pattern as it is.
bool IsIdentifier(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// The base class of className as the companion source declares it: C++
// "class [PACKAGE] TfrmChild : public TfrmBase" or Delphi "TfrmChild = class(TfrmBase)".
std::string BaseClassIn(std::string_view source, const std::string& className) {
    if (!IsIdentifier(className)) return {};
    // The colon is required, which passes over a forward declaration such as "class TfrmChild;".
    // For "class PACKAGE TfrmChild : public Forms::TfrmBase" the capture is TfrmBase without its
    // namespace. Only the first base is taken.
    std::string base = FirstCapture(R"(\bclass\s+(?:\w+\s+)*)" + className +
                                        R"(\s*:\s*(?:(?:public|protected|private|virtual)\s+)*)"
                                        R"((?:\w+::)*(\w+))",
                                    source);
    // Pascal ignores case, hence the (?i). For "TfrmChild = class(Main.TfrmBase)" the unit prefix
    // is skipped and TfrmBase captured.
    if (base.empty())
        base = FirstCapture(R"((?i)\b)" + className + R"(\s*=\s*class\s*\(\s*(?:\w+\.)*(\w+))",
                            source);
    return base;
}

// Adds the lower-cased names below top to out. Neither top itself nor a collection item gives a
// name, but the children of items are still visited.
void CollectNames(const TDfmObject& top, bool inheritedOnly, std::unordered_set<std::string>& out) {
    std::vector<const TDfmObject*> pending(1, &top);
    while (!pending.empty()) {
        const TDfmObject* obj = pending.back();
        pending.pop_back();
        if (obj != &top && !obj->IsCollectionItem && !obj->Name.empty() &&
            (!inheritedOnly || obj->IsInherited))
            out.insert(AsciiLowerCase(obj->Name));
        for (const auto& child : obj->Children)
            pending.push_back(child.get());
    }
}

// Copies of one object without its children, as read and as merged.
std::unique_ptr<TDfmObject> CopyHeader(const TDfmObject& source) {
    // Props, Children and Parent stay unset: CopyProps or OverrideProps adds the properties later,
    // and Insert sets the parent.
    auto copy = std::make_unique<TDfmObject>();
    copy->Name = source.Name;
    copy->ClassName = source.ClassName;
    copy->Line = source.Line;
    copy->IsCollectionItem = source.IsCollectionItem;
    copy->IsInherited = source.IsInherited;
    copy->IsInline = source.IsInline;
    copy->ChildPos = source.ChildPos;
    return copy;
}

// Copies each property itself, so that a change to target cannot reach a tree in the cache. It
// appends without looking for doubles, so target should have no properties yet.
void CopyProps(const TDfmObject& source, TDfmObject& target) {
    for (const auto& prop : source.Props)
        target.Props.push_back(std::make_unique<TDfmProp>(*prop));
}

// Sets each property of source on target: a property target has already takes the new value
// in its place, others are appended.
void OverrideProps(const TDfmObject& source, TDfmObject& target) {
    for (const auto& prop : source.Props) {
        const auto same =
            std::find_if(target.Props.begin(), target.Props.end(),
                         [&](const auto& p) { return SameTextAscii(p->Name, prop->Name); });
        if (same != target.Props.end())
            *same = std::make_unique<TDfmProp>(*prop);
        else
            target.Props.push_back(std::make_unique<TDfmProp>(*prop));
    }
}

// Puts child under parent at position (the end when position is -1 or beyond it).
TDfmObject& Insert(TDfmObject& parent, std::unique_ptr<TDfmObject> child, std::int32_t position) {
    // With three children, position 1 makes child the second, while -1 or 3 makes it the last.
    // Children are held by unique_ptr, so the returned reference and pointers to siblings stay
    // valid when the vector grows; the steps in Build rely on that.
    child->Parent = &parent;
    auto& children = parent.Children;
    const auto at = position >= 0 && static_cast<size_t>(position) < children.size()
                        ? children.begin() + position
                        : children.end();
    return **children.insert(at, std::move(child));
}

// Hands ownership of obj to the caller. obj must have a Parent that lists it, and its Parent keeps
// the old value until Insert sets a new one.
std::unique_ptr<TDfmObject> Detach(TDfmObject& obj) {
    auto& siblings = obj.Parent->Children;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& c) { return c.get() == &obj; });
    std::unique_ptr<TDfmObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

// The object named name: a direct child of parent first, else anywhere below scope.
TDfmObject* FindNamed(TDfmObject& parent, TDfmObject& scope, const std::string& name) {
    // Direct children go first so that the one at the expected place wins when a name occurs more
    // than once in scope. The scope object itself is no match for the wider search.
    for (const auto& child : parent.Children)
        if (!child->IsCollectionItem && SameTextAscii(child->Name, name)) return child.get();
    std::vector<TDfmObject*> pending(1, &scope);
    while (!pending.empty()) {
        TDfmObject* obj = pending.back();
        pending.pop_back();
        if (obj != &scope && !obj->IsCollectionItem && SameTextAscii(obj->Name, name)) return obj;
        for (const auto& child : obj->Children)
            pending.push_back(child.get());
    }
    return nullptr;
}

} // namespace

// Opens no file; the list is indexed at the first call of FindFormOfClass.
TFormResolver::TFormResolver(const std::vector<std::string>& files, TFormReadOptions options)
    : FOptions(std::move(options)), FFiles(files) {}

TFormResolver::~TFormResolver() = default;

// Later calls are answered from FForms, also for a form without a Root, which carries either its
// Problem or Skipped. If reading throws, the slot stays empty and the next call tries again.
const TFormFile& TFormResolver::Form(const std::string& path) {
    auto& slot = FForms[Key(path)];
    if (slot) return *slot;
    auto form = std::make_unique<TFormFile>();
    form->Path = path;
    bool isBinary = false;
    // This read settles whether the file is text or binary. The binary parser takes raw bytes, so
    // such a file is read again below.
    const std::string text = ReadTextFile(path, isBinary, FOptions.Codepage);
    if (!isBinary) {
        try {
            form->Root = ParseDfm(text);
        } catch (const EDfmParseError& e) {
            form->Problem = &RuleFormNotParsed;
            form->ProblemLine = e.Line;
            form->ProblemMessage = std::string("Cannot parse DFM: ") + e.what();
        }
    } else if (!FOptions.ReadBinary) {
        form->Skipped = true;
    } else {
        try {
            form->Root = ReadBinaryDfm(ReadFileBytes(path), FOptions.Codepage, &ConvertToUtf8);
        } catch (const EDfmBinaryError& e) {
            form->Problem = &RuleFormNotRead;
            form->ProblemMessage = std::string("Cannot read binary DFM: ") + e.what();
        }
    }
    slot = std::move(form);
    return *slot;
}

// An inherited top object needs its ancestor, an inline object at any depth its frame's form. A
// form with neither is complete without Merged.
bool TFormResolver::NeedsOtherForms(const TDfmObject& root) {
    for (const auto& top : root.Children)
        if (top->IsInherited) return true;
    std::vector<const TDfmObject*> pending(1, &root);
    while (!pending.empty()) {
        const TDfmObject* obj = pending.back();
        pending.pop_back();
        if (obj->IsInline) return true;
        for (const auto& child : obj->Children)
            pending.push_back(child.get());
    }
    return false;
}

// Enters the class of each top object under its lower-cased name. The first file indexed for a
// class keeps it, so the listed files, which are indexed before any folder, win over files found
// by a scan.
void TFormResolver::IndexForms(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!IsFormFile(path) || !FIndexedSet.insert(Key(path)).second) continue;
        FIndexed.push_back(path);
        try {
            const TFormFile& form = Form(path);
            if (!form.Root) continue;
            for (const auto& top : form.Root->Children)
                FClassIndex.emplace(AsciiLowerCase(top->ClassName), path);
        } catch (const std::exception&) {
            // An unreadable file is reported when it is checked; it is no ancestor.
        }
    }
}

// The form files of near's folder and everything below it.
void TFormResolver::IndexFolderTree(const std::string& near) {
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(near));
    // A folder is walked once per resolver, and a path without a folder part is not searched.
    if (folder.empty() || !FScannedFolders.insert(Key(folder)).second) return;
    std::vector<std::string> found;
    std::error_code ec;
    constexpr auto skipDenied = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(ToPath(folder), skipDenied, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && IsFormFile(FromPath(it->path().filename())))
            found.push_back(FromPath(it->path()));
    }
    // The first file of a class wins and directory order is not fixed, so sorting makes the choice
    // repeatable.
    std::sort(found.begin(), found.end());
    IndexForms(found);
}

// Searches near's folder tree only when the listed files and earlier scans do not know the class,
// then looks once more. Empty when no form of that class is found.
std::string TFormResolver::FindFormOfClass(const std::string& className, const std::string& near) {
    if (!FListIndexed) {
        FListIndexed = true;
        IndexForms(FFiles);
    }
    const std::string key = AsciiLowerCase(className);
    auto it = FClassIndex.find(key);
    if (it == FClassIndex.end()) {
        IndexFolderTree(near);
        it = FClassIndex.find(key);
    }
    return it == FClassIndex.end() ? std::string() : it->second;
}

// Finds the ancestor without any source, as the one form that holds objects of all the inherited
// names. If the form inherits btnOk and pnlTop, a candidate must have both, at any depth. When the
// ancestor and another form derived from it both list them, two candidates fit and the result is
// empty.
std::string TFormResolver::FindByInheritedNames(const std::string& path, const TDfmObject& top) {
    std::unordered_set<std::string> wanted;
    CollectNames(top, true, wanted);
    if (wanted.empty()) return {};
    FindFormOfClass(top.ClassName, path); // fills the index with every place searched
    // The lookup above scans the folder only if the class is not indexed yet, so it is asked for
    // here in any case; a second request returns at once.
    IndexFolderTree(path);
    std::string match;
    for (const std::string& candidate : FIndexed) {
        if (Key(candidate) == Key(path)) continue;
        const TFormFile& form = Form(candidate);
        if (!form.Root) continue;
        std::unordered_set<std::string> names;
        // Objects of the form's own class are left out, as a copy of the same form would hold the
        // names without being its ancestor.
        for (const auto& other : form.Root->Children)
            if (!SameTextAscii(other->ClassName, top.ClassName)) CollectNames(*other, false, names);
        if (!std::all_of(wanted.begin(), wanted.end(),
                         [&](const std::string& n) { return names.count(n) > 0; }))
            continue;
        if (!match.empty()) return {}; // more than one fits: none is taken
        match = candidate;
    }
    return match;
}

// Main.dfm tries Main.h, Main.hpp, Main.cpp and Main.pas in this order. The first that declares a
// base class decides, even when no form of that class is found; names are compared only if none
// declares one.
std::string TFormResolver::FindAncestor(const std::string& path, const TDfmObject& top) {
    for (const char* extension : {".h", ".hpp", ".cpp", ".pas"}) {
        const std::string stem = path.substr(0, path.size() - ExtractFileExt(path).size());
        std::string companion = stem + extension;
        if (!FileExists(companion))
            companion = ResolveProjectPath(ExtractFilePath(path), ExtractFileName(companion));
        if (companion.empty()) continue;
        bool isBinary = false;
        const std::string base =
            BaseClassIn(ReadTextFile(companion, isBinary, FOptions.Codepage), top.ClassName);
        if (!base.empty()) return FindFormOfClass(base, path);
    }
    return FindByInheritedNames(path, top);
}

// slot is held while Build adds further entries to FMerged for ancestors and frames, so the map
// must keep references valid on insertion, as the standard node-based maps do.
const TMergedForm& TFormResolver::Merged(const std::string& path) {
    auto& slot = FMerged[Key(path)];
    if (slot) return *slot;
    auto merged = std::make_unique<TMergedForm>();
    // Marked before Build, so that a form that reaches itself through its ancestors or frames goes
    // without that part instead of recursing without end.
    FBuilding.insert(Key(path));
    Build(path, *merged);
    FBuilding.erase(Key(path));
    slot = std::move(merged);
    return *slot;
}

// Works in two stages: each top object first gets a target, copied from its ancestor or made from
// its bare header, then the steps lay the file's properties and children over it, parents before
// children. Root is set first, so a form that cannot be parsed merges to a root without children.
void TFormResolver::Build(const std::string& path, TMergedForm& merged) {
    const TFormFile& form = Form(path);
    merged.Root = std::make_unique<TDfmObject>();
    if (!form.Root) return;

    // The merged form of another file, unless it is unreadable or already being merged.
    const auto other = [this](const std::string& otherPath) -> const TMergedForm* {
        if (otherPath.empty() || FBuilding.count(Key(otherPath)) > 0) return nullptr;
        try {
            if (!Form(otherPath).Root) return nullptr;
            return &Merged(otherPath);
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    // A copy of base's first top-level object, lines turned into origins.
    const auto copyFrom = [&merged](const TMergedForm& base, const std::string& basePath) {
        const TDfmObject& source = *base.Root->Children.front();
        auto copy = CopyHeader(source);
        std::vector<std::pair<const TDfmObject*, TDfmObject*>> pending{{&source, copy.get()}};
        while (!pending.empty()) {
            const auto [from, to] = pending.back();
            pending.pop_back();
            // An object that base itself took from another file keeps that origin, so a
            // grandparent's object still points to the grandparent's file and not to basePath.
            const TObjectOrigin* inner = base.OriginOf(from->Line);
            merged.Origins.push_back(inner ? *inner : TObjectOrigin{basePath, from->Line});
            // A negative line stands for a place in another file: the first origin gives -1 and
            // lies at Origins[0], the third gives -3 and lies at Origins[2].
            to->Line = -static_cast<std::int32_t>(merged.Origins.size());
            // The pointer leads into base's tree, which FMerged keeps alive.
            merged.Sources[to] = from;
            CopyProps(*from, *to);
            for (const auto& child : from->Children) {
                auto& added = Insert(*to, CopyHeader(*child), -1);
                pending.emplace_back(child.get(), &added);
            }
        }
        return copy;
    };

    // Each object of the file applied to its merged counterpart, with the scope in which
    // its inherited children are looked up (the top object, or the frame they belong to).
    struct TStep {
        const TDfmObject* Own;
        TDfmObject* Target;
        TDfmObject* Scope;
    };
    std::vector<TStep> steps;
    for (const auto& top : form.Root->Children) {
        std::unique_ptr<TDfmObject> target;
        if (top->IsInherited) {
            const std::string ancestorPath = FOptions.Resolve ? FindAncestor(path, *top) : "";
            // Without an ancestor the object starts from its bare header, and Missing keeps the
            // first class this happened to.
            if (const TMergedForm* base = other(ancestorPath);
                base && !base->Root->Children.empty())
                target = copyFrom(*base, ancestorPath);
            else if (merged.Missing.empty())
                merged.Missing = top->ClassName;
        }
        if (!target) target = CopyHeader(*top);
        target->Name = top->Name;
        target->ClassName = top->ClassName;
        target->Line = top->Line;
        // A copy can bring the mark along from a base whose own ancestor is missing. It is cleared
        // unless Missing names this very class.
        target->IsInherited = target->IsInherited && merged.Missing == top->ClassName;
        TDfmObject& added = Insert(*merged.Root, std::move(target), -1);
        steps.push_back({top.get(), &added, &added});
    }
    // steps is used as a stack, so reversing it makes the file's first object the first one taken.
    // Children are pushed in reverse for the same reason.
    std::reverse(steps.begin(), steps.end());
    while (!steps.empty()) {
        const TStep step = steps.back();
        steps.pop_back();
        // What the ancestor or frame provides is in Target already, so the file's values win. A
        // target made by CopyHeader gets its properties only here.
        OverrideProps(*step.Own, *step.Target);
        std::vector<TStep> next;
        std::unordered_set<std::string> replacedCollections;
        for (const auto& child : step.Own->Children) {
            if (child->IsCollectionItem) {
                // A collection is written whole: the file's items replace the ancestor's.
                if (replacedCollections.insert(AsciiLowerCase(child->Name)).second)
                    std::erase_if(step.Target->Children, [&](const auto& c) {
                        return c->IsCollectionItem && SameTextAscii(c->Name, child->Name);
                    });
                auto item = CopyHeader(*child);
                CopyProps(*child, *item);
                Insert(*step.Target, std::move(item), -1);
                continue;
            }
            TDfmObject* target = nullptr;
            TDfmObject* scope = step.Scope;
            if (child->IsInherited) {
                // If nothing is found, target stays null and the object is added below as a new
                // one that keeps its IsInherited mark.
                target = FindNamed(*step.Target, *step.Scope, child->Name);
                if (target != nullptr) {
                    target->Line = child->Line;
                    target->IsInherited = false;
                    // The position counts after the detach: moving A of A, B, C to ChildPos 2
                    // leaves B, C, where 2 is past the end, and gives B, C, A.
                    if (target->Parent != step.Target || child->ChildPos >= 0)
                        target = &Insert(*step.Target, Detach(*target), child->ChildPos);
                }
            }
            if (target == nullptr) {
                std::unique_ptr<TDfmObject> added;
                if (child->IsInline && FOptions.Resolve) {
                    const std::string framePath = FindFormOfClass(child->ClassName, path);
                    if (const TMergedForm* frame = other(framePath);
                        frame && !frame->Root->Children.empty()) {
                        added = copyFrom(*frame, framePath);
                        added->Name = child->Name;
                        added->ClassName = child->ClassName;
                        added->Line = child->Line;
                        added->IsInline = false;
                    } else if (merged.Missing.empty()) {
                        merged.Missing = child->ClassName;
                    }
                }
                if (!added) added = CopyHeader(*child);
                const bool frame = child->IsInline;
                target = &Insert(*step.Target, std::move(added), child->ChildPos);
                // Inherited names below a frame are looked up within that frame, so two frames on
                // one form can each have an Edit1 without being mixed up.
                if (frame) scope = target;
            }
            next.push_back({child.get(), target, scope});
        }
        steps.insert(steps.end(), next.rbegin(), next.rend());
    }
}

} // namespace orvane
