// Whole forms for the checks: reads each form file once per run (text or binary), finds the
// ancestor form of an inherited form and the frame form of each inline object, and merges
// them into one tree that remembers which file and line every object comes from.
#pragma once

#include "base/EncodingDetect.h"
#include "dfm/DfmParser.h"
#include "findings/Findings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

extern const TRule RuleFormNotParsed;
extern const TRule RuleFormNotRead;
extern const TRule RuleAncestorNotFound;

// One form file as this run read it.
struct TFormFile {
    std::string Path;
    std::unique_ptr<TDfmObject> Root; // null when the file was skipped or could not be read
    bool Skipped = false;             // a binary form, and binary forms are not read
    const TRule* Problem = nullptr;   // RuleFormNotParsed or RuleFormNotRead
    std::int32_t ProblemLine = 0;
    std::string ProblemMessage;
    std::string Codepage; // the code page the form's text was converted from; empty for UTF-8
};

struct TObjectOrigin {
    std::string FileName;
    std::int32_t Line = 0;
};

// A form with its ancestors and frames filled in.
struct TMergedForm {
    // Objects of the form's own file keep their lines; an object that comes from an ancestor
    // or a frame has Line -(i + 1), and Origins[i] says where it comes from.
    std::unique_ptr<TDfmObject> Root;
    std::vector<TObjectOrigin> Origins;
    // Each object taken from an ancestor or frame, mapped to the same object in that form's
    // own merged tree.
    std::unordered_map<const TDfmObject*, const TDfmObject*> Sources;
    // The class whose form was not found (the form's own class for a missing ancestor, the
    // frame class for a missing frame); empty when everything was found.
    std::string Missing;

    const TObjectOrigin* OriginOf(std::int32_t line) const {
        return line < 0 ? &Origins[static_cast<size_t>(-(line + 1))] : nullptr;
    }
};

struct TFormReadOptions {
    std::string Codepage; // fallback of text forms and of short and long strings in binary ones
    bool ReadBinary = true;
    bool DetectEncoding = false; // text forms that are not UTF-8: detect their code page
    TDecodingScore Score;        // judges the decodings of detected code pages, when given
};

// The master form of a FireMonkey platform view: for "Unit1.iPhone47in.fmx", whose top object
// is of a class ending in "_iPhone47in", the "Unit1.fmx" beside it; empty for any other file.
std::string PlatformViewMaster(const std::string& path);

class TFormResolver {
public:
    // files: the run's file list; its form files are searched first for ancestors and frames,
    // then the folder tree around the form.
    TFormResolver(const std::vector<std::string>& files, TFormReadOptions options);
    ~TFormResolver();
    TFormResolver(const TFormResolver&) = delete;
    TFormResolver& operator=(const TFormResolver&) = delete;

    // The form read once per run. Throws std::runtime_error when the file cannot be read.
    const TFormFile& Form(const std::string& path);

    // The form at path is read from bytes instead of its file (a fix planned but not written);
    // before the form is first read.
    void UseBytes(const std::string& path, std::string bytes);

    // The form's check is done: drops the form and its merged tree unless another form uses
    // them, so that a run holds only the forms it needs again.
    void Forget(const std::string& path);

    // True when the tree needs other forms: an inherited top object or an inline object.
    static bool NeedsOtherForms(const TDfmObject& root);

    // The object called name in the form of the module (a data module "DM" of class "TDM")
    // closest to near, read once; null when there is none.
    const TDfmObject* FindInModule(std::string_view module, std::string_view name,
                                   const std::string& near);

    // The merged form of a form whose Root is set, built once per run; ancestors that are
    // missing or lead round in a cycle are left out and named in Missing.
    const TMergedForm& Merged(const std::string& path);

private:
    // The names of the objects a form file defines itself, and its first class.
    struct TDefinedNames {
        std::string RootClass;
        std::unordered_set<std::string> Names;
    };
    const TDefinedNames& DefinedNames(const std::string& path);
    std::string FindAncestor(const std::string& path, const TDfmObject& top);
    std::string FindFormOfClass(const std::string& className, const std::string& near);
    std::string FindByInheritedNames(const std::string& path, const TDfmObject& top);
    void IndexForms(const std::vector<std::string>& paths);
    void IndexFolderTree(const std::string& near);
    void Build(const std::string& path, TMergedForm& merged);

    TFormReadOptions FOptions;
    std::vector<std::string> FFiles;
    std::unordered_map<std::string, std::unique_ptr<TFormFile>> FForms;
    std::unordered_map<std::string, std::string> FBytes; // forms read from memory
    std::unordered_map<std::string, std::unique_ptr<TMergedForm>> FMerged;
    std::unordered_set<std::string> FBuilding; // forms being merged: a cycle ends there
    std::unordered_set<std::string> FShared;   // forms used as ancestors or frames
    std::unordered_set<std::string> FPending;  // forms of the list not yet checked
    std::unordered_map<std::string, std::unique_ptr<TDefinedNames>> FDefinedNames;
    // Lowercased top-level class name -> form files, from the run's files and scanned folders.
    std::unordered_map<std::string, std::vector<std::string>> FClassIndex;
    std::vector<std::string> FIndexed; // every form file in FClassIndex's search places
    std::unordered_set<std::string> FIndexedSet;
    std::unordered_set<std::string> FScannedFolders;
    bool FListIndexed = false;
};

} // namespace orvane
