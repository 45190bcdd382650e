// The one table of the file kinds Orvane reads: extension -> kind. The folder scan, the
// opening of a single file, the run's dispatch, the ancestor search and the names listed in
// project files all ask it, so a new kind of input is a new row here (and, for a kind of its
// own, a value of TFileKind and a line in its description).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum class TFileKind {
    Unknown,        // none of the rows: not read
    Form,           // a VCL form file, text or binary
    FmxForm,        // a FireMonkey form file (or one platform view of it), text or binary
    Source,         // a C/C++ source file
    Header,         // a C/C++ header
    PascalUnit,     // a Pascal unit or include file
    PascalProgram,  // a Pascal program or package: a source that lists its units too
    ResourceScript, // a Windows resource script: string tables, dialogs and menus
    Project,        // a project file: lists units and forms
    ProjectGroup,   // a project group file: lists project files
};

struct TFileKindRow {
    std::string_view Extension; // lowercase, with its dot
    TFileKind Kind;
};

// Every row, in the order the kinds are described to users.
std::span<const TFileKindRow> FileKindTable();

// The kind of a path by its extension (ASCII letters of any case); Unknown for none.
TFileKind FileKindOf(std::string_view path);

// Kinds whose text the checks read: form checks read forms, source checks the sources and
// headers of C, C++ and Pascal.
constexpr bool IsFormKind(TFileKind kind) {
    return kind == TFileKind::Form || kind == TFileKind::FmxForm;
}
constexpr bool IsPascalKind(TFileKind kind) {
    return kind == TFileKind::PascalUnit || kind == TFileKind::PascalProgram;
}
constexpr bool IsCodeKind(TFileKind kind) {
    return kind == TFileKind::Source || kind == TFileKind::Header || IsPascalKind(kind);
}
constexpr bool IsProjectKind(TFileKind kind) {
    return kind == TFileKind::Project || kind == TFileKind::ProjectGroup;
}
// The kinds a file list holds: what a project lists and a folder scan collects.
constexpr bool IsCheckedKind(TFileKind kind) {
    return IsFormKind(kind) || IsCodeKind(kind) || kind == TFileKind::ResourceScript;
}

// The extensions of the rows whose kind passes keep, in table order, without their dots.
template <typename TKeep> std::vector<std::string_view> ExtensionsOf(TKeep keep) {
    std::vector<std::string_view> extensions;
    for (const TFileKindRow& row : FileKindTable())
        if (keep(row.Kind)) extensions.push_back(row.Extension.substr(1));
    return extensions;
}

// The framework a form is laid out and shown by: both are read alike, but FireMonkey stores
// its places differently, shows captions in Text and has its own control classes.
enum TFormFramework : int { ffVcl = 0, ffFmx = 1 };

// FireMonkey for a path of the FireMonkey form kind, VCL for any other.
TFormFramework FormFrameworkOf(std::string_view path);

// The accepted kinds for a message: "a VCL form (.dfm), a FireMonkey form (.fmx), ...".
std::string AcceptedKindsText();

// The files beside a form that may declare its class, in the order the ancestor search reads.
std::span<const std::string_view> FormUnitExtensions();

} // namespace orvane
