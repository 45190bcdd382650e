// Reading form files once per run, finding ancestor and frame forms, and merging a form with
// them the way the form designer loads it: the ancestor's objects first, then the file's own
// properties and objects over them.
#include "input/FormResolver.h"

#include "base/Encoding.h"
#include "base/FileIO.h"
#include "base/FileKinds.h"
#include "base/Paths.h"
#include "base/Pattern.h"
#include "base/TextUtils.h"
#include "dfm/DfmBinary.h"
#include "input/ProjectFile.h"
#include "input/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace orvane {

const TRule RuleFormNotParsed{
    "ORV3002",
    "FormNotParsed",
    fcFile,
    fsError,
    "A form file could not be parsed.",
    "Repair the form file at the reported line; nothing else in it was checked."};
const TRule RuleFormNotRead{
    "ORV3006",
    "FormNotRead",
    fcFile,
    fsError,
    "A binary form file could not be read.",
    "The binary form stream is damaged at the reported byte offset; open and save the form "
    "in the IDE, or save it as text."};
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

std::string Key(std::string_view path) {
#ifdef _WIN32
    return AsciiLowerCase(path);
#else
    return std::string(path);
#endif
}

bool IsFormFile(std::string_view path) {
    return IsFormKind(FileKindOf(path));
}

// Capture group 1 of the first match of pattern in text; empty when there is none.
std::string FirstCapture(const TPattern& pattern, std::string_view text) {
    std::string first;
    bool found = false;
    pattern.ForEachMatch(text, [&](const TPattern::TGroup& group) {
        if (!found) first.assign(group(1));
        found = true;
    });
    return first;
}

// How close two files are: the length of the folder path they share.
size_t Closeness(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t shared = 0;
    for (size_t i = 0; i < n && a[i] == b[i]; ++i)
        if (a[i] == '/' || a[i] == '\\') shared = i + 1;
    return shared;
}

// The class of a form file's first top-level object, from the start of the file only, so
// that indexing a project parses nothing; empty when the file cannot be read or has none.
std::string RootClassOf(const std::string& path) {
    std::ifstream in(ToPath(path), std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    if (IsBinaryDfm(head)) {
        try {
            return ReadBinaryDfmRootClass(head);
        } catch (const EDfmBinaryError&) {
            return {};
        }
    }
    static const TPattern header(
        R"((?i)^(?:\xEF\xBB\xBF)?\s*(?:object|inherited|inline)\s+\w+\s*:\s*(\w+))", pmBytes);
    return FirstCapture(header, head);
}

} // namespace

std::string PlatformViewMaster(const std::string& path) {
    if (FormFrameworkOf(path) != ffFmx) return {};
    const std::string stem = ChangeFileExt(path, "");
    const std::string view = ExtractFileExt(stem); // ".iPhone47in"
    const std::string extension = ExtractFileExt(path);
    const std::string master = ChangeFileExt(stem, extension);
    if (view.size() < 2 || ExtractFileName(master) == extension || !FileExists(master)) return {};
    const std::string rootClass = RootClassOf(path);
    const std::string suffix = "_" + view.substr(1);
    return rootClass.size() > suffix.size() &&
                   SameTextAscii(
                       std::string_view(rootClass).substr(rootClass.size() - suffix.size()), suffix)
               ? master
               : std::string();
}

namespace {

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
    const std::string base = FirstCapture(
        TPattern(R"(\bclass\s+(?:\w+\s+)*)" + className +
                     R"(\s*:\s*(?:(?:public|protected|private|virtual)\s+)*(?:\w+::)*(\w+))",
                 pmBytes),
        source);
    if (!base.empty()) return base;
    return FirstCapture(
        TPattern(R"((?i)\b)" + className + R"(\s*=\s*class\s*\(\s*(?:\w+\.)*(\w+))", pmBytes),
        source);
}

// The names below top of the objects the file marks inherited (inherited true), or of those
// it defines itself (false): a form that only overrides an object does not provide it.
void CollectNames(const TDfmObject& top, bool inherited, std::unordered_set<std::string>& out) {
    ForEachObject(top, [&](const TDfmObject& obj) {
        if (&obj != &top && !obj.IsCollectionItem && !obj.Name.empty() &&
            obj.IsInherited == inherited)
            out.insert(AsciiLowerCase(obj.Name));
    });
}

// The names of a text form's objects below its first top-level object that the file defines
// itself ("object" and "inline" headers), and that object's class: a line scan, much cheaper
// than parsing, since a header always starts its own line.
void ScanDefinedNames(std::string_view text, std::string& rootClass,
                      std::unordered_set<std::string>& names) {
    bool first = true;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        size_t start = pos;
        pos = end + 1;
        while (start < end && (text[start] == ' ' || text[start] == '\t'))
            ++start;
        // Most lines are properties and data: only o... and i... can start a header.
        if (start == end || (AsciiLower(text[start]) != 'o' && AsciiLower(text[start]) != 'i'))
            continue;
        const std::string_view line = TrimBlanks(text.substr(start, end - start));
        const bool inherited = StartsWithTextAscii(line, "inherited ");
        if (!inherited && !StartsWithTextAscii(line, "object ") &&
            !StartsWithTextAscii(line, "inline "))
            continue;
        const std::string_view rest = line.substr(line.find(' ') + 1);
        const size_t colon = rest.find(':');
        if (colon == std::string_view::npos) continue; // an unnamed object
        if (first) {
            const std::string_view cls = TrimBlanks(rest.substr(colon + 1));
            rootClass.assign(cls.substr(0, cls.find_first_of(" \t[")));
            first = false;
        } else if (!inherited) {
            names.insert(AsciiLowerCase(TrimBlanks(rest.substr(0, colon))));
        }
    }
}

// Copies of one object without its children, as read and as merged.
std::unique_ptr<TDfmObject> CopyHeader(const TDfmObject& source) {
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
    child->Parent = &parent;
    auto& children = parent.Children;
    const auto at = position >= 0 && static_cast<size_t>(position) < children.size()
                        ? children.begin() + position
                        : children.end();
    return **children.insert(at, std::move(child));
}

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

TFormResolver::TFormResolver(const std::vector<std::string>& files, TFormReadOptions options)
    : FOptions(std::move(options)), FFiles(files) {
    for (const std::string& path : FFiles)
        if (IsFormFile(path)) FPending.insert(Key(path));
}

TFormResolver::~TFormResolver() = default;

const TFormFile& TFormResolver::Form(const std::string& path) {
    auto& slot = FForms[Key(path)];
    if (slot) return *slot;
    auto form = std::make_unique<TFormFile>();
    form->Path = path;
    bool isBinary = false;
    const auto held = FBytes.find(Key(path));
    const std::string text =
        held != FBytes.end()
            ? DecodeText(held->second, isBinary, FOptions.Codepage, FOptions.DetectEncoding,
                         &form->Codepage, FOptions.Score)
            : ReadTextFile(path, isBinary, FOptions.Codepage, FOptions.DetectEncoding,
                           &form->Codepage, FOptions.Score);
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
            const std::string bytes = ReadFileBytes(path);
            std::string codepage = FOptions.Codepage;
            if (FOptions.DetectEncoding) {
                // The form's strings tell its code page as a text file's bytes do.
                const std::string ansi = ReadBinaryDfmAnsiBytes(bytes);
                if (!ansi.empty())
                    form->Codepage = codepage =
                        ChooseCodepage(ansi, FOptions.Codepage, true, FOptions.Score);
            }
            form->Root = ReadBinaryDfm(bytes, codepage, &ConvertToUtf8);
        } catch (const EDfmBinaryError& e) {
            form->Problem = &RuleFormNotRead;
            form->ProblemMessage = std::string("Cannot read binary DFM: ") + e.what();
        }
    }
    slot = std::move(form);
    return *slot;
}

void TFormResolver::UseBytes(const std::string& path, std::string bytes) {
    FBytes[Key(path)] = std::move(bytes);
}

void TFormResolver::Forget(const std::string& path) {
    FPending.erase(Key(path));
    if (FShared.count(Key(path)) > 0) return;
    FMerged.erase(Key(path));
    FForms.erase(Key(path));
}

bool TFormResolver::NeedsOtherForms(const TDfmObject& root) {
    for (const auto& top : root.Children)
        if (top->IsInherited) return true;
    bool inlineFound = false;
    ForEachObject(root, [&](const TDfmObject& obj) { inlineFound = inlineFound || obj.IsInline; });
    return inlineFound;
}

void TFormResolver::IndexForms(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!IsFormFile(path) || !FIndexedSet.insert(Key(path)).second) continue;
        FIndexed.push_back(path);
        const std::string rootClass = RootClassOf(path);
        if (!rootClass.empty()) FClassIndex[AsciiLowerCase(rootClass)].push_back(path);
    }
}

// The form files of near's folder and everything below it.
void TFormResolver::IndexFolderTree(const std::string& near) {
    const std::string folder = ExcludeTrailingPathDelimiter(ExtractFilePath(near));
    if (folder.empty() || !FScannedFolders.insert(Key(folder)).second) return;
    std::vector<std::string> found;
    std::error_code ec;
    constexpr auto skipDenied = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(ToPath(folder), skipDenied, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && IsFormFile(FromPath(it->path().filename())))
            found.push_back(FromPath(it->path()));
    }
    std::sort(found.begin(), found.end());
    IndexForms(found);
}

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
    if (it == FClassIndex.end()) return {};
    // Several projects may declare the class: the form closest to near is the one.
    return *std::max_element(it->second.begin(), it->second.end(),
                             [&](const std::string& a, const std::string& b) {
                                 return Closeness(a, near) < Closeness(b, near);
                             });
}

const TFormResolver::TDefinedNames& TFormResolver::DefinedNames(const std::string& path) {
    auto& slot = FDefinedNames[Key(path)];
    if (slot) return *slot;
    slot = std::make_unique<TDefinedNames>();
    try {
        const std::string bytes = ReadFileBytes(path);
        if (!IsBinaryDfm(bytes)) {
            ScanDefinedNames(bytes, slot->RootClass, slot->Names);
            return *slot;
        }
        const bool held = FForms.count(Key(path)) > 0;
        const TFormFile& form = Form(path);
        if (form.Root && !form.Root->Children.empty()) {
            slot->RootClass = form.Root->Children.front()->ClassName;
            for (const auto& top : form.Root->Children)
                CollectNames(*top, false, slot->Names);
        }
        // Only the names are needed: the tree is kept only for a check still to come.
        if (!held && FBuilding.count(Key(path)) == 0 && FPending.count(Key(path)) == 0)
            Forget(path);
    } catch (const std::exception&) {
        // An unreadable file is reported when it is checked; it is no ancestor.
    }
    return *slot;
}

std::string TFormResolver::FindByInheritedNames(const std::string& path, const TDfmObject& top) {
    std::unordered_set<std::string> wanted;
    CollectNames(top, true, wanted);
    if (wanted.empty()) return {};
    FindFormOfClass(top.ClassName, path); // fills the index with the run's forms
    IndexFolderTree(path);
    // Candidates are the forms of the form's folder tree, closest first; only the closest
    // fitting ones count (other projects may hold the same names).
    const size_t folder = ExtractFilePath(path).size();
    std::vector<std::pair<size_t, const std::string*>> candidates;
    for (const std::string& candidate : FIndexed)
        if (const size_t closeness = Closeness(candidate, path); closeness >= folder)
            candidates.emplace_back(closeness, &candidate);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string match;
    size_t matchCloseness = 0;
    bool unique = false;
    for (const auto& [closeness, candidate] : candidates) {
        if (!match.empty() && closeness < matchCloseness) break;
        if (Key(*candidate) == Key(path)) continue;
        const TDefinedNames& defined = DefinedNames(*candidate);
        if (SameTextAscii(defined.RootClass, top.ClassName) ||
            !std::all_of(wanted.begin(), wanted.end(),
                         [&](const std::string& n) { return defined.Names.count(n) > 0; }))
            continue;
        unique = match.empty();
        match = *candidate;
        matchCloseness = closeness;
    }
    return unique ? match : std::string();
}

std::string TFormResolver::FindAncestor(const std::string& path, const TDfmObject& top) {
    // A platform view stores what differs from its master form, as an inherited form does.
    if (std::string master = PlatformViewMaster(path); !master.empty()) return master;
    for (const std::string_view extension : FormUnitExtensions()) {
        std::string companion = ChangeFileExt(path, extension);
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

const TDfmObject* TFormResolver::FindInModule(std::string_view module, std::string_view name,
                                              const std::string& near) {
    const std::string path = FindFormOfClass("T" + std::string(module), near);
    if (path.empty()) return nullptr;
    // Kept for the rest of the run: other forms name the same module.
    FShared.insert(Key(path));
    try {
        const TFormFile& form = Form(path);
        if (!form.Root) return nullptr;
        const TDfmObject* found = nullptr;
        ForEachObject(*form.Root, [&](const TDfmObject& obj) {
            if (found == nullptr && !obj.IsCollectionItem && SameTextAscii(obj.Name, name))
                found = &obj;
        });
        return found;
    } catch (const std::exception&) {
        return nullptr; // reported when the module itself is checked
    }
}

const TMergedForm& TFormResolver::Merged(const std::string& path) {
    auto& slot = FMerged[Key(path)];
    if (slot) return *slot;
    auto merged = std::make_unique<TMergedForm>();
    FBuilding.insert(Key(path));
    Build(path, *merged);
    FBuilding.erase(Key(path));
    slot = std::move(merged);
    return *slot;
}

void TFormResolver::Build(const std::string& path, TMergedForm& merged) {
    const TFormFile& form = Form(path);
    merged.Root = std::make_unique<TDfmObject>();
    if (!form.Root) return;

    // The merged form of another file, unless it is unreadable or already being merged.
    const auto other = [this](const std::string& otherPath) -> const TMergedForm* {
        if (otherPath.empty() || FBuilding.count(Key(otherPath)) > 0) return nullptr;
        FShared.insert(Key(otherPath));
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
            const TObjectOrigin* inner = base.OriginOf(from->Line);
            merged.Origins.push_back(inner ? *inner : TObjectOrigin{basePath, from->Line});
            to->Line = -static_cast<std::int32_t>(merged.Origins.size());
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
            const std::string ancestorPath = FindAncestor(path, *top);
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
        target->IsInherited = target->IsInherited && merged.Missing == top->ClassName;
        TDfmObject& added = Insert(*merged.Root, std::move(target), -1);
        steps.push_back({top.get(), &added, &added});
    }
    std::reverse(steps.begin(), steps.end());
    while (!steps.empty()) {
        const TStep step = steps.back();
        steps.pop_back();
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
                target = FindNamed(*step.Target, *step.Scope, child->Name);
                if (target != nullptr) {
                    target->Line = child->Line;
                    target->IsInherited = false;
                    if (target->Parent != step.Target || child->ChildPos >= 0)
                        target = &Insert(*step.Target, Detach(*target), child->ChildPos);
                }
            }
            if (target == nullptr) {
                std::unique_ptr<TDfmObject> added;
                if (child->IsInline) {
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
                if (frame) scope = target;
            }
            next.push_back({child.get(), target, scope});
        }
        steps.insert(steps.end(), next.rbegin(), next.rend());
    }
}

} // namespace orvane
