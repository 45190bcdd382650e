// The check engine: collection of a project's or folder's files, reading files as UTF-8 text,
// and the check run with its TabOrder and spelling work.
#include "engine/ProjectCheck.h"

#include "checks/LanguageChoice.h"
#include "checks/SourceText.h"
#include "checks/SpellCheck.h"
#include "checks/TabOrder.h"
#include "dfm/DfmParser.h"
#include "engine/EncodingDetect.h"
#include "engine/Paths.h"
#include "engine/TextUtils.h"
#include "settings/Settings.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iconv.h>
#include <pcre2.h>
#include <stdexcept>
#include <system_error>
#include <utf8proc.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orvane {

const TRule RuleBinaryFormSkipped{"ORV3001",
                                  "BinaryFormSkipped",
                                  fcFile,
                                  fsInfo,
                                  "A binary form file was skipped.",
                                  "Save the form as text in the IDE so that it can be checked."};
const TRule RuleFormNotParsed{
    "ORV3002",
    "FormNotParsed",
    fcFile,
    fsError,
    "A form file could not be parsed.",
    "Repair the form file at the reported line; nothing else in it was checked."};
const TRule RuleFileNotChecked{
    "ORV3003",
    "FileNotChecked",
    fcFile,
    fsError,
    "A file could not be read or checked.",
    "Make sure the file exists and can be read; the message gives the reason."};
const TRule RuleListedFileNotFound{"ORV3004",
                                   "ListedFileNotFound",
                                   fcFile,
                                   fsWarning,
                                   "The project lists a file that does not exist.",
                                   "Remove the entry from the project file or restore the file."};
const TRule RuleDictionaryProblem{
    "ORV3005",
    "DictionaryProblem",
    fcFile,
    fsError,
    "A dictionary could not be used.",
    "Install libhunspell and the dictionaries named in spelling.languages in the dictionary "
    "folder, or choose other languages."};

namespace {

// One compiled pattern, matched in byte mode (no UTF check), so project files holding
// arbitrary bytes are safe to search.
class TPattern {
public:
    explicit TPattern(const char* pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        FCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0,
                              &error, &offset, nullptr);
        if (!FCode) throw std::logic_error("invalid pattern");
    }
    ~TPattern() { pcre2_code_free(FCode); }
    TPattern(const TPattern&) = delete;
    TPattern& operator=(const TPattern&) = delete;

    // Calls onMatch(group) for every match, each search starting where the previous match
    // ended; group(n) is the text of capture group n (empty when it did not take part).
    template <class F> void ForEachMatch(std::string_view text, F onMatch) const {
        std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
            pcre2_match_data_create_from_pattern(FCode, nullptr), &pcre2_match_data_free);
        if (!data) throw std::bad_alloc();
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        PCRE2_SIZE start = 0;
        while (start <= text.size()) {
            const int rc = pcre2_match(FCode, subject, text.size(), start, 0, data.get(), nullptr);
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc < 0) throw std::runtime_error("pattern match failed");
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
            const auto group = [&](int n) -> std::string_view {
                if (n >= rc || ov[2 * n] == PCRE2_UNSET) return {};
                return text.substr(ov[2 * n], ov[2 * n + 1] - ov[2 * n]);
            };
            onMatch(group);
            // Neither pattern matches an empty text; stepping on guards against looping anyway.
            start = ov[1] > ov[0] ? ov[1] : ov[0] + 1;
        }
    }

private:
    pcre2_code* FCode = nullptr;
};

// Keys of the file list: file names compare like SameFileName.
std::string FileKey(std::string_view path) {
#ifdef _WIN32
    return AsciiLowerCase(path);
#else
    return std::string(path);
#endif
}

// general.sourceExtensions without spaces, lowercased, as a list of extensions without dot.
std::vector<std::string> ExtensionSet(const std::string& sourceExtensions) {
    return SplitCommaText(AsciiLowerCase(RemoveChar(sourceExtensions, ' ')));
}

bool Holds(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsSkippedFolder(std::string_view name) {
    return (!name.empty() && name[0] == '.') || SameTextAscii(name, "Win32") ||
           SameTextAscii(name, "Debug") || SameTextAscii(name, "Release") ||
           SameTextAscii(name, "backup");
}

// The extension of an entry name from its last dot, without the dot, lowercased; a name
// whose only dot is its first character has none.
std::string EntryExtension(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return AsciiLowerCase(name.substr(dot + 1));
}

enum TEntryKind { ekFolder, ekFile, ekOther };

struct TFolderEntry {
    std::string Name;
    TEntryKind Kind;
};

// Links to folders count as "other": such a link may point back up the tree (a cycle) or to a
// folder already scanned under another name, and the files physically below the opened
// folder are the ones that belong to it. Links to files count as files.
// The type comes from the listing itself where the file system supplies it, so only links
// cost a status call.
TEntryKind KindOf(const fs::directory_entry& entry) {
    std::error_code ec;
    const bool isLink = entry.is_symlink(ec);
    if (ec) return ekOther;
    if (!isLink && entry.is_directory(ec)) return ekFolder;
    if (ec) return ekOther;
    return entry.is_regular_file(ec) ? ekFile : ekOther;
}

// The entries of a folder in listing order; nothing when it cannot be listed. The listing
// is read whole and closed at once, so a deep scan holds no open folders.
std::vector<TFolderEntry> ListFolder(const std::string& folder) {
    std::vector<TFolderEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(ToPath(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back({FromPath(it->path().filename()), KindOf(*it)});
    return entries;
}

// Depth first in listing order: a subfolder is scanned as soon as the listing delivers it,
// before the remaining entries of its parent. An explicit stack keeps that order without
// recursion, so a very deep tree cannot overflow the call stack.
void ScanFolder(const std::string& folder, const std::vector<std::string>& extensions,
                TFileList& files) {
    struct TOpenFolder {
        std::vector<TFolderEntry> Entries;
        size_t Next = 0;
        std::string Prefix;
    };
    std::vector<TOpenFolder> open;
    open.push_back({ListFolder(folder), 0, IncludeTrailingPathDelimiter(folder)});
    while (!open.empty()) {
        TOpenFolder& current = open.back();
        if (current.Next == current.Entries.size()) {
            open.pop_back();
            continue;
        }
        const TFolderEntry& entry = current.Entries[current.Next++];
        const std::string path = current.Prefix + entry.Name;
        if (entry.Kind == ekFolder) {
            if (!IsSkippedFolder(entry.Name))
                open.push_back({ListFolder(path), 0, IncludeTrailingPathDelimiter(path)});
        } else if (entry.Kind == ekFile && Holds(extensions, EntryExtension(entry.Name))) {
            AddUniqueFile(files, path);
        }
    }
}

// The first entry of folder whose name equals piece with ASCII letters case-folded, as the
// listing spells it; empty when there is none or the folder cannot be listed.
std::string FindEntryAscii(const std::string& folder, std::string_view piece) {
    std::error_code ec;
    for (fs::directory_iterator it(ToPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = FromPath(it->path().filename());
        if (SameTextAscii(name, piece)) return name;
    }
    return {};
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(ToPath(path), ec) && !ec;
}

std::string ChangeFileExt(std::string_view name, std::string_view ext) {
    return std::string(name.substr(0, name.size() - ExtractFileExt(name).size())) +
           std::string(ext);
}

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

using TFileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// size: the file's size when it has one, as a hint for the buffer; 0 otherwise.
#ifdef _WIN32
TFileHandle OpenForReading(const std::string& fileName, std::uintmax_t& size) {
    TFileHandle file(_wfopen(ToPath(fileName).c_str(), L"rb"), &std::fclose);
    if (!file) throw std::runtime_error(SystemMessage(errno));
    std::error_code ec;
    size = fs::file_size(ToPath(fileName), ec);
    if (ec) size = 0;
    return file;
}
#else
// Devices are refused: /dev/zero and the like never end. The open does not block, so a FIFO
// without a writer reads as empty instead of waiting forever; one with a writer is read to
// its end. The type is that of the opened file, not of a name that may change meanwhile.
TFileHandle OpenForReading(const std::string& fileName, std::uintmax_t& size) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(SystemMessage(errno));
    TFileHandle file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        const int error = errno;
        ::close(fd);
        throw std::runtime_error(SystemMessage(error));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw std::runtime_error(SystemMessage(errno));
    if (S_ISDIR(status.st_mode)) throw std::runtime_error(SystemMessage(EISDIR));
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
        throw std::runtime_error("Not a regular file");
    if (S_ISFIFO(status.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = S_ISREG(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return file;
}
#endif

std::string ReadFileBytes(const std::string& fileName) {
    // The system would silently cut the name at a zero byte and open another file.
    if (fileName.find('\0') != std::string::npos) throw std::runtime_error(SystemMessage(EINVAL));
    std::uintmax_t size = 0;
    const TFileHandle handle = OpenForReading(fileName, size);
    std::FILE* file = handle.get();
    std::string bytes;
    // One allocation for the whole file; a file too large to hold fails here at once.
    bytes.reserve(static_cast<size_t>(size));
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    if (std::ferror(file)) throw std::runtime_error(SystemMessage(errno));
    return bytes;
}

constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";

// Every byte that does not start a valid UTF-8 sequence becomes U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        utf8proc_int32_t codePoint;
        const utf8proc_ssize_t n = utf8proc_iterate(p, end - p, &codePoint);
        if (n > 0) {
            out.append(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
            p += n;
        } else {
            out += kReplacementChar;
            ++p;
        }
    }
    return out;
}

} // namespace

bool TFileList::Add(const std::string& path) {
    if (!FKeys.insert(FileKey(path)).second) return false;
    FItems.push_back(path);
    return true;
}

void TFileList::Clear() {
    FItems.clear();
    FKeys.clear();
}

bool TFileList::Contains(std::string_view path) const {
    return FKeys.count(FileKey(path)) > 0;
}

void AddUniqueFile(TFileList& files, const std::string& path) {
    files.Add(path);
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        utf8proc_int32_t codePoint;
        const utf8proc_ssize_t n = utf8proc_iterate(p, end - p, &codePoint);
        if (n <= 0) return false;
        p += n;
    }
    return true;
}

std::string ConvertToUtf8(std::string_view bytes, const std::string& codepage) {
    // An empty name would make iconv pick the locale's code set instead of an unknown name.
    if (codepage.empty()) return std::string(bytes);
    const iconv_t cd = iconv_open("UTF-8", codepage.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    std::unique_ptr<void, decltype(&iconv_close)> closer(cd, &iconv_close);

    std::string out(bytes.size() + bytes.size() / 2 + 16, '\0');
    size_t used = 0;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    for (;;) {
        // With no input left, one call with null input writes any pending shift sequence.
        const bool flushing = inLeft == 0;
        char* dst = out.data() + used;
        size_t outLeft = out.size() - used;
        const size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dst, &outLeft)
                                   : iconv(cd, &in, &inLeft, &dst, &outLeft);
        const int error = errno;
        used = out.size() - outLeft;
        if (rc != static_cast<size_t>(-1)) {
            if (flushing) break;
            continue;
        }
        if (error == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        if (flushing) break;
        // A byte the code page does not map, or a sequence cut off by the end of the text:
        // mark it and go on with the next byte, so conversion always moves forward.
        if (out.size() - used < kReplacementChar.size()) out.resize(out.size() * 2);
        out.replace(used, kReplacementChar.size(), kReplacementChar);
        used += kReplacementChar.size();
        ++in;
        --inLeft;
    }
    out.resize(used);
    // The system's decoders may pass through forms that are not UTF-8 (glibc copies five-byte
    // sequences from "UTF-8" input), so the result is checked as well.
    return IsValidUtf8(out) ? out : ReplaceInvalidUtf8(out);
}

std::string ReadTextFile(const std::string& fileName, bool& isBinary,
                         const std::string& fallbackCodepage, bool detectEncoding,
                         std::string* codepageUsed) {
    isBinary = false;
    if (codepageUsed) codepageUsed->clear();
    std::string bytes = ReadFileBytes(fileName);
    if (IsBinaryDfm(bytes)) {
        isBinary = true;
        return {};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    if (bytes.empty() || IsValidUtf8(bytes)) return bytes;
    const std::string codepage = ChooseCodepage(bytes, fallbackCodepage, detectEncoding);
    if (codepageUsed) *codepageUsed = codepage;
    return ConvertToUtf8(bytes, codepage);
}

std::string ResolveProjectPath(const std::string& base, const std::string& name) {
    // The system would cut a name at a zero byte and find some other file.
    if (name.find('\0') != std::string::npos) return {};
    std::string current = ExcludeTrailingPathDelimiter(base);
    size_t start = 0;
    while (start <= name.size()) {
        size_t stop = name.find_first_of("/\\", start);
        if (stop == std::string::npos) stop = name.size();
        const std::string_view piece(name.data() + start, stop - start);
        start = stop + 1;
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            current = ExcludeTrailingPathDelimiter(ExtractFilePath(current));
            continue;
        }
        std::string next = current + PathDelim + std::string(piece);
        if (!PathExists(next)) {
            const std::string entry = FindEntryAscii(current, piece);
            if (entry.empty()) return {};
            next = current + PathDelim + entry;
        }
        current = std::move(next);
    }
    return FileExists(current) ? current : std::string();
}

std::vector<std::string> ListedNames(std::string_view projectText) {
    static const TPattern quotedOrElement(
        R"re((?i)"([^"<>|]+\.(cpp|cc|cxx|c|h|hpp|dfm))"|>([^"<>|]+\.(cpp|cc|cxx|c|h|hpp|dfm))<)re");
    static const TPattern additional(R"re((?i)ADDITIONAL="([^"]+)")re");

    std::vector<std::string> names;
    quotedOrElement.ForEachMatch(projectText, [&names](const auto& group) {
        const std::string_view quoted = group(1);
        names.emplace_back(quoted.empty() ? group(3) : quoted);
    });
    additional.ForEachMatch(projectText, [&names](const auto& group) {
        const std::string_view value = group(1);
        size_t start = 0;
        while (start <= value.size()) {
            size_t stop = value.find_first_of(";,", start);
            if (stop == std::string_view::npos) stop = value.size();
            const std::string_view piece = TrimBlanks(value.substr(start, stop - start));
            if (!piece.empty()) names.emplace_back(piece);
            start = stop + 1;
        }
    });
    return names;
}

TProjectChecker::TProjectChecker(TAppSettings& settings)
    : FSettings(settings), FSpellChecker(std::make_unique<TSpellChecker>()),
      FSpellOptions(std::make_unique<TSpellOptions>()),
      FTextUnknownWords(std::make_unique<TUnknownWords>()),
      FLanguages(std::make_unique<TLanguageChooser>()), FDictionaryFolder(DictionaryFolder()) {}

TProjectChecker::TProjectChecker() : TProjectChecker(AppSettings()) {}

TProjectChecker::~TProjectChecker() = default;

const std::string& TProjectChecker::GetDictionaryFolder() const {
    return FDictionaryFolder;
}

void TProjectChecker::CollectFiles(const std::string& path, TFileList& files) {
    files.Clear();
    const std::vector<std::string> extensions = ExtensionSet(FSettings.general.sourceExtensions);
    if (DirectoryExists(path)) {
        ScanFolder(path, extensions, files);
        return;
    }
    if (!FileExists(path)) return;
    const std::string extension = AsciiLowerCase(ExtractFileExt(path));
    if (extension == ".cpp" || extension == ".h" || extension == ".dfm") {
        AddUniqueFile(files, path);
        return;
    }

    bool isBinary = false;
    const std::string text = ReadTextFile(path, isBinary, FSettings.general.fallbackCodepage);
    // Names are relative to the project folder; a relative project path is taken from the
    // current folder so that they never resolve against the root.
    const std::string folder =
        ExtractFilePath(ToPath(path).is_relative() ? ExpandFileName(path) : path);
    const bool companions = Holds(extensions, "dfm");
    for (const std::string& name : ListedNames(text)) {
        const std::string resolved = ResolveProjectPath(folder, name);
        if (resolved.empty()) {
            Findings.Add(RuleListedFileNotFound, path, 0, "project",
                         "File listed in project not found: " + name);
            continue;
        }
        AddUniqueFile(files, resolved);
        if (companions) {
            const std::string form = ResolveProjectPath(folder, ChangeFileExt(name, ".dfm"));
            if (!form.empty()) AddUniqueFile(files, form);
        }
    }
}

void TProjectChecker::Run(const TFileList& files, bool doTabOrder, bool doSpelling,
                          const TCheckProgressEvent& progress) {
    Findings.Clear();
    if (doSpelling) {
        PrepareSpelling();
        for (const std::string& message : FSpellChecker->Messages())
            Findings.Add(RuleDictionaryProblem, "", 0, "dictionary", message);
        doSpelling = FSpellReady;
    }
    const TGeneralSettings& general = FSettings.general;
    const bool readSources =
        doSpelling && (FSettings.spelling.checkComments || FSettings.spelling.checkStrings);
    bool cancel = false;
    for (int i = 0; i < files.Count(); ++i) {
        const std::string& path = files[i];
        if (general.IsIgnored(path)) continue;
        if (progress) {
            progress(ExtractFileName(path), i, files.Count(), cancel);
            if (cancel) break;
        }
        const int firstFinding = Findings.Count();
        FCurrentCodepage.clear();
        try {
            if (AsciiLowerCase(ExtractFileExt(path)) == ".dfm") {
                if (doTabOrder || doSpelling) CheckDfmFile(path, doTabOrder, doSpelling);
            } else if (readSources) {
                CheckSourceFile(path);
            }
        } catch (const std::exception& e) {
            // bad_alloc included: a file too large to hold is that file's problem only.
            Findings.Add(RuleFileNotChecked, path, 0, "file",
                         std::string("Cannot check file: ") + e.what());
        }
        FLanguages->AddFileFindings(path, Findings);
        NoteCodepage(firstFinding);
    }
}

void TProjectChecker::NoteCodepage(int firstFinding) {
    if (FCurrentCodepage.empty() || !FSettings.general.detectEncoding) return;
    const std::string note = "Read as " + FCurrentCodepage + ".";
    for (int i = firstFinding; i < Findings.Count(); ++i) {
        std::string& details = Findings[i].Details;
        details += details.empty() ? note : "\n" + note;
    }
}

void TProjectChecker::CheckDfmFile(const std::string& fileName, bool doTabOrder, bool doSpelling) {
    bool isBinary = false;
    const std::string text = ReadTextFile(fileName, isBinary, FSettings.general.fallbackCodepage,
                                          FSettings.general.detectEncoding, &FCurrentCodepage);
    if (isBinary) {
        Findings.Add(RuleBinaryFormSkipped, fileName, 0, "dfm",
                     "Binary DFM skipped (save as text to check it)");
        return;
    }
    std::unique_ptr<TDfmObject> root;
    try {
        root = ParseDfm(text);
    } catch (const EDfmParseError& e) {
        Findings.Add(RuleFormNotParsed, fileName, e.Line, "dfm",
                     std::string("Cannot parse DFM: ") + e.what());
        return;
    }
    if (doTabOrder) {
        const TTabOrderSettings& tabOrder = FSettings.tabOrder;
        TTabOrderOptions options;
        options.CheckDuplicates = tabOrder.checkDuplicates;
        options.CheckGaps = tabOrder.checkGaps;
        options.CheckVisualOrder = tabOrder.checkVisualOrder;
        options.Mode = tabOrder.mode;
        options.Tolerance = tabOrder.tolerance;
        CheckTabOrder(*root, fileName, options, Findings);
    }
    if (doSpelling && FSettings.spelling.checkDfm) CheckDfmTexts(*root, fileName);
}

void TProjectChecker::PrepareSpelling() {
    const TSpellSettings& spelling = FSettings.spelling;
    FSpellOptions->MinWordLength = spelling.minWordLength;
    FSpellOptions->SkipAllCaps = spelling.skipAllCaps;
    FSpellOptions->CamelCase = spelling.camelCase;
    FDfmProperties = SplitCommaText(RemoveChar(spelling.dfmProperties, ' '));

    const std::string& folder = GetDictionaryFolder();
    FSpellChecker->LoadDictionaries(folder, SplitCommaText(RemoveChar(spelling.languages, ' ')),
                                    {spelling.systemDictionaryFolder});

    std::vector<std::string> ignoreWords = spelling.ignoreWords;
    const std::string technical = IncludeTrailingPathDelimiter(folder) + "technical.txt";
    if (FileExists(technical)) {
        const std::vector<std::string> entries = LoadWordList(technical);
        ignoreWords.insert(ignoreWords.end(), entries.begin(), entries.end());
    }
    FSpellChecker->SetIgnoreWords(ignoreWords);
    FSpellReady = FSpellChecker->DictionaryCount() > 0;
    if (spelling.detectLanguage)
        FLanguages->Prepare({folder, spelling.systemDictionaryFolder},
                            SplitCommaText(RemoveChar(spelling.languages, ' ')), ignoreWords);
}

void TProjectChecker::CheckDfmTexts(const TDfmObject& object, const std::string& fileName) {
    // Pre-order over the tree with an explicit stack: form trees can be nested very deeply.
    std::vector<const TDfmObject*> pending{&object};
    while (!pending.empty()) {
        const TDfmObject& current = *pending.back();
        pending.pop_back();
        for (const auto& prop : current.Props) {
            const bool listed = std::any_of(
                FDfmProperties.begin(), FDfmProperties.end(),
                [&prop](const std::string& name) { return SameTextAscii(name, prop->Name); });
            if (!listed) continue;
            const std::string context = current.Name + "." + prop->Name;
            if (prop->ValueKind == vkString) {
                SpellCheckText(fileName, prop->Line, context, RemoveChar(prop->Value, '&'));
            } else if (prop->ValueKind == vkList) {
                for (size_t i = 0; i < prop->Items.size(); ++i) {
                    const std::int32_t line =
                        i < prop->ItemLines.size() ? prop->ItemLines[i] : prop->Line;
                    SpellCheckText(fileName, line, context, RemoveChar(prop->Items[i], '&'));
                }
            }
        }
        for (auto child = current.Children.rbegin(); child != current.Children.rend(); ++child)
            pending.push_back(child->get());
    }
}

void TProjectChecker::CheckSourceFile(const std::string& fileName) {
    bool isBinary = false;
    const std::string text = ReadTextFile(fileName, isBinary, FSettings.general.fallbackCodepage,
                                          FSettings.general.detectEncoding, &FCurrentCodepage);
    TSourceTextOptions options;
    options.CheckComments = FSettings.spelling.checkComments;
    options.CheckStrings = FSettings.spelling.checkStrings;
    options.SkipCodeLikeComments = FSettings.spelling.skipCodeLikeComments;
    FCurrentFile = fileName;
    ExtractSourceTexts(text, options,
                       [this](TSourceTextKind kind, std::int32_t line, std::string_view piece) {
                           OnSourceText(kind, line, piece);
                       });
}

void TProjectChecker::OnSourceText(TSourceTextKind kind, std::int32_t line, std::string_view text) {
    SpellCheckText(FCurrentFile, line, kind == stComment ? "comment" : "string literal", text);
}

std::string SpellingDisplayText(std::string_view text) {
    std::string display(TrimBlanks(text));
    std::replace(display.begin(), display.end(), '\r', ' ');
    std::replace(display.begin(), display.end(), '\n', ' ');
    // Code points are counted by their first bytes, so a cut never splits a sequence.
    const auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    size_t codePoints = 0;
    size_t cut = display.size();
    for (size_t i = 0; i < display.size(); ++i) {
        if (!isLead(display[i])) continue;
        if (++codePoints == 118) cut = i;
        if (codePoints > 120) {
            display.resize(cut);
            display += "...";
            break;
        }
    }
    return display;
}

void TProjectChecker::SpellCheckText(const std::string& fileName, std::int32_t line,
                                     const std::string& context, std::string_view text) {
    FTextUnknownWords->Clear();
    FSpellChecker->CheckText(text, *FSpellOptions, *FTextUnknownWords);
    if (FTextUnknownWords->Count() == 0) return;
    if (FSettings.spelling.detectLanguage &&
        !FLanguages->Judge(text, line, *FSpellOptions, *FTextUnknownWords))
        return;
    const std::string details = "Text: " + SpellingDisplayText(text);
    for (const std::string& word : FTextUnknownWords->Items()) {
        TFinding& finding =
            Findings.Add(RuleUnknownWord, fileName, line, context, "Unknown word \"" + word + "\"");
        finding.Word = word;
        finding.Details = details;
    }
}

void TProjectChecker::Suggest(const std::string& word, std::vector<std::string>& list) {
    FSpellChecker->Suggest(word, list, FSettings.spelling.maxSuggestions);
}

void TProjectChecker::AddIgnoreWord(const std::string& word) {
    FSpellChecker->AddIgnoreWord(word);
    FLanguages->AddIgnoreWord(word);
}

} // namespace orvane
