// The one table of the file kinds Orvane reads.
#include "base/FileKinds.h"

#include "base/Paths.h"
#include "base/TextUtils.h"

#include <array>

namespace orvane {

namespace {

// Maps file extensions to kinds and builds the user-facing text from the same rows. FileKindOf
// lowercases a path's extension and scans Rows for it, and FormFrameworkOf builds on that result.
// AcceptedKindsText joins Rows to KindNames by kind, so a new kind needs an entry in both tables
// to be described. The array's count has to grow with each new row: too small does not compile,
// too large leaves a blank row of kind Unknown.
constexpr std::array<TFileKindRow, 27> Rows{{
    {".dfm", TFileKind::Form},
    {".fmx", TFileKind::FmxForm},
    {".cpp", TFileKind::Source},
    {".cc", TFileKind::Source},
    {".cxx", TFileKind::Source},
    {".c", TFileKind::Source},
    {".h", TFileKind::Header},
    {".hpp", TFileKind::Header},
    {".hh", TFileKind::Header},
    {".hxx", TFileKind::Header},
    {".inl", TFileKind::Header},
    {".pas", TFileKind::PascalUnit},
    {".inc", TFileKind::PascalUnit},
    {".dpr", TFileKind::PascalProgram},
    {".dpk", TFileKind::PascalProgram},
    {".rc", TFileKind::ResourceScript},
    {".rc2", TFileKind::ResourceScript},
    {".dlg", TFileKind::ResourceScript}, // dialog scripts that an .rc file includes
    {".cbproj", TFileKind::Project},
    {".bpr", TFileKind::Project},
    {".bpk", TFileKind::Project},
    {".bdsproj", TFileKind::Project},
    {".cppproj", TFileKind::Project},
    {".dproj", TFileKind::Project},
    {".groupproj", TFileKind::ProjectGroup},
    {".bpg", TFileKind::ProjectGroup},
    {".bdsgroup", TFileKind::ProjectGroup},
}};

struct TKindName {
    TFileKind Kind;
    const char* Name;
};

// The order here is the order of the message. Unknown has no entry, so it is never offered as
// accepted.
constexpr TKindName KindNames[] = {
    {TFileKind::Form, "a VCL form"},
    {TFileKind::FmxForm, "a FireMonkey form"},
    {TFileKind::Source, "a C/C++ source"},
    {TFileKind::Header, "a C/C++ header"},
    {TFileKind::PascalUnit, "a Pascal unit"},
    {TFileKind::PascalProgram, "a Pascal program or package"},
    {TFileKind::ResourceScript, "a resource script"},
    {TFileKind::Project, "a project"},
    {TFileKind::ProjectGroup, "a project group"},
};

constexpr std::string_view UnitExtensions[] = {".h", ".hpp", ".cpp", ".pas"};

} // namespace

std::span<const TFileKindRow> FileKindTable() {
    return Rows;
}

TFileKind FileKindOf(std::string_view path) {
    // "Main.DFM" gives ".DFM", then ".dfm", which is Form. A path without an extension gives an
    // empty string, which equals no row and ends as Unknown.
    const std::string extension = AsciiLowerCase(ExtractFileExt(path));
    for (const TFileKindRow& row : Rows)
        if (row.Extension == extension) return row.Kind;
    return TFileKind::Unknown;
}

TFormFramework FormFrameworkOf(std::string_view path) {
    return FileKindOf(path) == TFileKind::FmxForm ? ffFmx : ffVcl;
}

std::string AcceptedKindsText() {
    std::string text;
    for (const TKindName& name : KindNames) {
        if (!text.empty()) text += ", ";
        text += name.Name;
        text += " (";
        bool first = true;
        for (const TFileKindRow& row : Rows) {
            // Rows of one kind need not be adjacent, since the whole table is scanned for each
            // name. The last kind comes out as "a project group (.groupproj, .bpg, .bdsgroup)".
            if (row.Kind != name.Kind) continue;
            if (!first) text += ", ";
            text += row.Extension;
            first = false;
        }
        text += ')';
    }
    return text + " or a folder";
}

std::span<const std::string_view> FormUnitExtensions() {
    // The span views a static array, so it stays valid for the whole run; these extensions keep
    // their dots, unlike those from ExtensionsOf.
    return UnitExtensions;
}

} // namespace orvane
