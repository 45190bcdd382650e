// Throughput of parsing the corpora's text form files (VCL and FireMonkey) and running the
// TabOrder and access-key analyses on them, in bytes of form text per second.
#include "base/FileKinds.h"
#include "base/TextUtils.h"
#include "checks/forms/AccessKeys.h"
#include "checks/forms/TabOrder.h"
#include "dfm/DfmParser.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every text form of one framework under its corpus folder, but the winscp trees: those are
// kept for the final verification and never measured.
std::vector<std::string> ReadForms(const char* folder, const char* extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path corpus = folder;
    if (!fs::is_directory(corpus)) return out;
    for (auto it = fs::recursive_directory_iterator(corpus); it != fs::end(it); ++it) {
        const auto& entry = *it;
        if (it.depth() == 0 && entry.path().filename().string().starts_with("winscp__")) {
            it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file() ||
            !orvane::SameTextAscii(entry.path().extension().string(), extension))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (!orvane::IsBinaryDfm(bytes)) out.push_back(std::move(bytes));
    }
    return out;
}

// The forms of a corpus, read once into memory.
template <orvane::TFormFramework Framework> const std::vector<std::string>& CorpusForms() {
    static const std::vector<std::string> forms = Framework == orvane::ffFmx
                                                      ? ReadForms(ORVANE_FMX_CORPUS_DIR, ".fmx")
                                                      : ReadForms(ORVANE_CORPUS_DIR, ".dfm");
    return forms;
}

// WithTabOrder: run the analysis after parsing; KeyboardModel: with the keyboard model (the
// default) or the plain rows rules; WithAccessKeys: the access-key check after it.
template <bool WithTabOrder, bool KeyboardModel = true, bool WithAccessKeys = false,
          orvane::TFormFramework Framework = orvane::ffVcl>
void BM_CorpusForms(benchmark::State& state) {
    const auto& forms = CorpusForms<Framework>();
    if (forms.empty()) {
        state.SkipWithError("corpus not found");
        return;
    }
    std::int64_t bytes = 0;
    for (const auto& form : forms)
        bytes += static_cast<std::int64_t>(form.size());
    orvane::TTabOrderOptions options;
    options.KeyboardModel = KeyboardModel;
    options.Framework = Framework;
    orvane::TAccessKeyOptions keys;
    keys.Framework = Framework;
    orvane::TFindingList findings;
    for (auto _ : state) {
        findings.Clear();
        for (const auto& form : forms) {
            try {
                const auto root = orvane::ParseDfm(form);
                if (WithTabOrder) orvane::CheckTabOrder(*root, "form.dfm", options, findings);
                if (WithAccessKeys) orvane::CheckAccessKeys(*root, "form.dfm", keys, findings);
                benchmark::DoNotOptimize(root.get());
            } catch (const orvane::EDfmParseError&) {
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = static_cast<double>(forms.size());
    state.counters["findings"] = static_cast<double>(findings.Count());
}

BENCHMARK_TEMPLATE(BM_CorpusForms, false)->Name("ParseDfm")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CorpusForms, true)
    ->Name("ParseDfm+CheckTabOrder")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CorpusForms, true, false)
    ->Name("ParseDfm+CheckTabOrder/plain")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CorpusForms, false, true, true)
    ->Name("ParseDfm+CheckAccessKeys")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CorpusForms, true, true, true)
    ->Name("ParseDfm+CheckTabOrder+CheckAccessKeys")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CorpusForms, false, true, false, orvane::ffFmx)
    ->Name("ParseFmx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CorpusForms, true, true, true, orvane::ffFmx)
    ->Name("ParseFmx+CheckTabOrder+CheckAccessKeys")
    ->Unit(benchmark::kMillisecond);

} // namespace
