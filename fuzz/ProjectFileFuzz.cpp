// Fuzzes the reading of project texts: the names picked out of arbitrary bytes read as a
// project, a project group and a Pascal program, and their resolution against a small folder
// tree.
#include "base/Paths.h"
#include "input/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A project folder with a few files and a sibling folder, made once per process.
const std::string& ProjectFolder() {
    static const std::string folder = [] {
        std::string root = (std::filesystem::temp_directory_path() / "orvane-fuzz-XXXXXX").string();
        if (!mkdtemp(root.data())) std::abort();
        for (const char* name : {"/p/Unit1.cpp", "/p/Unit1.dfm", "/p/Sub/Form2.DFM", "/lib/x.h",
                                 "/p/Main.pas", "/p/Main.fmx", "/p/App.dproj"}) {
            const std::filesystem::path path = root + name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path) << "";
        }
        return root + "/p/";
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int resolved = 0;
    for (const auto kind : {orvane::TFileKind::Project, orvane::TFileKind::ProjectGroup,
                            orvane::TFileKind::PascalProgram})
        for (const std::string& name : orvane::ListedNames(text, kind)) {
            if (name.empty()) std::abort();
            // Resolution touches the file system; a handful per input keeps runs fast.
            if (++resolved > 16) break;
            const std::string path = orvane::ResolveProjectPath(ProjectFolder(), name);
            if (!path.empty() && !orvane::FileExists(path)) std::abort();
        }
    return 0;
}
