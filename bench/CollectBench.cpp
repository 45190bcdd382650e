// Time of collecting the files of a large folder (CollectFiles with the default extensions).
// The folder is ORVANE_BENCH_TREE when set (for example a tree written by bench/make_tree);
// otherwise a temporary folder of 100,000 empty source and form files in nested folders,
// removed at the end. Collection lists folders and never reads the files, so empty files
// measure the same work.
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 100000;
constexpr int kFilesPerFolder = 100;

// 1,000 leaf folders two levels deep, 100 files each: .cpp, .h and .dfm, and one file per
// folder with an extension the scan passes over.
fs::path MakeTempTree() {
    const fs::path root = fs::temp_directory_path() / "orvane-collect-bench";
    fs::remove_all(root);
    static const char* const kExt[] = {".cpp", ".h", ".dfm"};
    for (int i = 0; i < kFiles; ++i) {
        const int folder = i / kFilesPerFolder;
        const fs::path dir =
            root / ("Module" + std::to_string(folder / 20)) / ("Sub" + std::to_string(folder % 20));
        if (i % kFilesPerFolder == 0) {
            fs::create_directories(dir);
            std::ofstream(dir / "Project.res");
        }
        std::ofstream(dir / ("Unit" + std::to_string(i) + kExt[i % 3]));
    }
    return root;
}

class TTree {
public:
    TTree() {
        if (const char* given = std::getenv("ORVANE_BENCH_TREE"); given && *given) {
            FRoot = given;
        } else {
            FRoot = MakeTempTree();
            FOwned = true;
        }
    }
    ~TTree() {
        std::error_code ec;
        if (FOwned) fs::remove_all(FRoot, ec);
    }
    TTree(const TTree&) = delete;
    TTree& operator=(const TTree&) = delete;
    std::string Path() const { return FRoot.string(); }

private:
    fs::path FRoot;
    bool FOwned = false;
};

void BM_CollectFolder(benchmark::State& state) {
    static TTree tree;
    orvane::TAppSettings settings;
    orvane::TProjectChecker checker(settings);
    orvane::TFileList files;
    for (auto _ : state) {
        checker.CollectFiles(tree.Path(), files);
        benchmark::DoNotOptimize(files.Count());
    }
    state.counters["files"] = static_cast<double>(files.Count());
    state.SetItemsProcessed(state.iterations() * files.Count());
}

BENCHMARK(BM_CollectFolder)->Unit(benchmark::kMillisecond);

} // namespace
