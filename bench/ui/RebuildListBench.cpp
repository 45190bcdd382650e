// Cost of the findings page over 100,000 findings: one rebuild of the shown rows (what each
// filter keystroke, column click or toggle does) and one page of scrolling, run headless; the
// Spelling page also grouped by word.
#include "FormSpellCheck.h"
#include "FormTabOrderCheck.h"
#include "checks/forms/TabOrder.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <string>

using namespace orvane;

namespace {

constexpr int findingCount = 100000;

// A page over findings shaped like a large project's: a few hundred files in nested folders,
// TabOrder and file findings with their usual texts.
TfrmTabOrderCheck& Page() {
    static TfrmTabOrderCheck* page = [] {
        auto* created = new TfrmTabOrderCheck;
        created->SetProject("/work/BigProject/BigProject.cbproj", nullptr);
        TFindingList& findings = created->Checker().Findings;
        for (int i = 0; i < findingCount; ++i) {
            const std::string form = "Form" + std::to_string(i % 700);
            const std::string file = "/work/BigProject/src/module" + std::to_string(i % 37) +
                                     "/dialogs/" + form + ".dfm";
            const std::string context = "pnl" + std::to_string(i % 53) + ": TPanel";
            switch (i % 4) {
            case 0:
                findings.Add(RuleTabOrderDuplicate, file, i % 900 + 1, context,
                             "Duplicate TabOrder " + std::to_string(i % 9) + ": btnOk, btnCancel");
                break;
            case 1:
                findings.Add(RuleTabOrderGap, file, i % 900 + 1, context,
                             "TabOrder values are not contiguous (0..7 for 6 controls)");
                break;
            case 2:
                findings.Add(RuleTabOrderVisualOrder, file, i % 900 + 1, context,
                             "TabOrder differs from visual order: at position 2 expected "
                             "\"edName\" but TabOrder gives \"edStreet" +
                                 std::to_string(i % 11) + "\"");
                break;
            default:
                findings.Add(RuleBinaryFormSkipped, file, 0, "dfm",
                             "Binary DFM skipped (save as text to check it)");
                break;
            }
        }
        created->resize(1000, 700);
        created->show();
        created->RebuildList();
        QCoreApplication::processEvents();
        return created;
    }();
    return *page;
}

void BM_RebuildList(benchmark::State& state) {
    TfrmTabOrderCheck& page = Page();
    page.findChild<QLineEdit*>("edFilter")->clear();
    for (auto _ : state)
        page.RebuildList();
    state.counters["rows"] = page.VisibleCount();
}
BENCHMARK(BM_RebuildList)->Unit(benchmark::kMillisecond);

// Typing one more or one less letter of a filter, until the list has been painted again.
void BM_FilterKeystroke(benchmark::State& state) {
    TfrmTabOrderCheck& page = Page();
    auto* filter = page.findChild<QLineEdit*>("edFilter");
    bool longer = false;
    for (auto _ : state) {
        filter->setText(longer ? "module1" : "module");
        QCoreApplication::processEvents();
        longer = !longer;
    }
    state.counters["rows"] = page.VisibleCount();
    filter->clear();
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// A click on the Message header: the slowest key to sort by.
void BM_SortByMessage(benchmark::State& state) {
    TfrmTabOrderCheck& page = Page();
    QHeaderView* header = page.findChild<QTreeView*>("lvFindings")->header();
    for (auto _ : state)
        emit header->sectionClicked(4);
    QCoreApplication::processEvents();
    emit header->sectionClicked(1);
}
BENCHMARK(BM_SortByMessage)->Unit(benchmark::kMillisecond);

// Jumping to another place in the list and painting the rows that come into view.
void BM_ScrollPage(benchmark::State& state) {
    TfrmTabOrderCheck& page = Page();
    auto* view = page.findChild<QTreeView*>("lvFindings");
    QScrollBar* bar = view->verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        position = (position + 7919) % (bar->maximum() + 1);
        bar->setValue(position);
        view->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMicrosecond);

// The Spelling page over 100,000 unknown words of 5,000 distinct ones (a few spelt in other
// case), in 900 files.
TfrmSpellCheck& SpellPage() {
    static TfrmSpellCheck* page = [] {
        auto* created = new TfrmSpellCheck;
        created->SetProject("/work/BigProject/BigProject.cbproj", nullptr);
        TFindingList& findings = created->Checker().Findings;
        for (int i = 0; i < findingCount; ++i) {
            const std::string word = (i % 13 ? "Wrdo" : "WRDO") + std::to_string(i % 5000);
            TFinding& finding =
                findings.Add(RuleUnknownWord,
                             "/work/BigProject/src/module" + std::to_string(i % 37) + "/Unit" +
                                 std::to_string(i % 900) + ".cpp",
                             i % 2000 + 1, i % 2 ? "comment" : "string literal",
                             "Unknown word \"" + word + "\"");
            finding.Word = word;
        }
        created->resize(1000, 700);
        created->show();
        created->RebuildList();
        QCoreApplication::processEvents();
        return created;
    }();
    return *page;
}

// With 50 words on the ignore list, which every rebuild compares without regard to case.
void BM_SpellingRebuild(benchmark::State& state) {
    TfrmSpellCheck& page = SpellPage();
    std::vector<std::string>& ignoreWords = AppSettings().Group<TSpellSettings>().ignoreWords;
    ignoreWords.clear();
    for (int i = 0; i < 50; ++i)
        ignoreWords.push_back("WRDO" + std::to_string(i * 7));
    for (auto _ : state)
        page.RebuildList();
    state.counters["rows"] = page.VisibleCount();
    ignoreWords.clear();
}
BENCHMARK(BM_SpellingRebuild)->Unit(benchmark::kMillisecond);

// One rebuild of the grouped list: 5,000 rows for 100,000 findings.
void BM_GroupedRebuild(benchmark::State& state) {
    TfrmSpellCheck& page = SpellPage();
    page.findChild<QCheckBox*>("chbGroupByWord")->setChecked(true);
    for (auto _ : state)
        page.RebuildList();
    state.counters["rows"] = page.VisibleCount();
    page.findChild<QCheckBox*>("chbGroupByWord")->setChecked(false);
}
BENCHMARK(BM_GroupedRebuild)->Unit(benchmark::kMillisecond);

// Switching "Group by word" on or off, until the list has been painted again.
void BM_GroupToggle(benchmark::State& state) {
    TfrmSpellCheck& page = SpellPage();
    auto* group = page.findChild<QCheckBox*>("chbGroupByWord");
    for (auto _ : state) {
        group->toggle();
        QCoreApplication::processEvents();
    }
    group->setChecked(false);
}
BENCHMARK(BM_GroupToggle)->Unit(benchmark::kMillisecond);

// The grouped list: a filter keystroke, a sort by Message and a screen jump.
void BM_GroupedFilterKeystroke(benchmark::State& state) {
    TfrmSpellCheck& page = SpellPage();
    page.findChild<QCheckBox*>("chbGroupByWord")->setChecked(true);
    auto* filter = page.findChild<QLineEdit*>("edFilter");
    bool longer = false;
    for (auto _ : state) {
        filter->setText(longer ? "wrdo1" : "wrdo");
        QCoreApplication::processEvents();
        longer = !longer;
    }
    state.counters["rows"] = page.VisibleCount();
    filter->clear();
}
BENCHMARK(BM_GroupedFilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_GroupedSortByMessage(benchmark::State& state) {
    TfrmSpellCheck& page = SpellPage();
    page.findChild<QCheckBox*>("chbGroupByWord")->setChecked(true);
    QHeaderView* header = page.findChild<QTreeView*>("lvFindings")->header();
    for (auto _ : state) {
        emit header->sectionClicked(4);
        QCoreApplication::processEvents();
    }
    emit header->sectionClicked(1);
}
BENCHMARK(BM_GroupedSortByMessage)->Unit(benchmark::kMillisecond);

void BM_GroupedScrollPage(benchmark::State& state) {
    TfrmSpellCheck& page = SpellPage();
    page.findChild<QCheckBox*>("chbGroupByWord")->setChecked(true);
    auto* view = page.findChild<QTreeView*>("lvFindings");
    QScrollBar* bar = view->verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        position = (position + 797) % (bar->maximum() + 1);
        bar->setValue(position);
        view->viewport()->repaint();
    }
    state.counters["rows"] = page.VisibleCount();
}
BENCHMARK(BM_GroupedScrollPage)->Unit(benchmark::kMicrosecond);

} // namespace
