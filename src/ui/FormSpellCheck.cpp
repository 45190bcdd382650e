// The findings page of the Spelling check.
#include "FormSpellCheck.h"

#include "Dialogs.h"
#include "FindingsModel.h"
#include "QtText.h"
#include "checks/spelling/SpellCheck.h"
#include "engine/CheckRegistry.h"
#include "engine/FindingText.h"
#include "settings/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvane {

namespace {

// The items joined by commas, an item holding a quote or a comma quoted (inner quotes
// doubled), then every comma followed by a blank for reading.
std::string SuggestionText(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined += ',';
        if (item.find_first_of("\",") == std::string::npos) {
            joined += item;
            continue;
        }
        joined += '"';
        for (char c : item) {
            if (c == '"') joined += '"';
            joined += c;
        }
        joined += '"';
    }
    std::string text;
    for (char c : joined) {
        text += c;
        if (c == ',') text += ' ';
    }
    return text;
}

// Places a grouped row's details list; more would only slow the details down.
constexpr size_t maxListedPlaces = 500;

} // namespace

TfrmSpellCheck::TfrmSpellCheck(QWidget* parent) : TfrmCheckBase(*FindCheck("spelling"), parent) {
    FormCreate();
}

void TfrmSpellCheck::UpdateInfo() {
    lblInfo->setText("Dictionaries: " + ToQ(Settings().spelling.languages) +
                     " (+ dict/technical.txt and ignore list). Change in Settings / Spelling.");
}

void TfrmSpellCheck::GroupRows(std::vector<const TFinding*>& visible) {
    FGroups.clear();
    FGroupOfRow.clear();
    FFileCounts.clear();
    if (!chbGroupByWord->isChecked()) return;
    // Words are folded once per spelling, not once per place: most places share one.
    std::unordered_map<std::string_view, size_t> groupOfSpelling;
    std::unordered_map<std::string, size_t> groupOfFolded;
    std::vector<const TFinding*> others; // findings without a word keep their rows
    for (const TFinding* finding : visible) {
        if (finding->Word.empty()) {
            others.push_back(finding);
            continue;
        }
        auto spelling = groupOfSpelling.find(finding->Word);
        if (spelling == groupOfSpelling.end()) {
            const auto folded = groupOfFolded.try_emplace(FoldCase(finding->Word), FGroups.size());
            if (folded.second) FGroups.emplace_back();
            spelling = groupOfSpelling.emplace(finding->Word, folded.first->second).first;
        }
        FGroups[spelling->second].push_back(finding);
    }
    // Most places first; equal counts keep the list's order.
    std::vector<const std::vector<const TFinding*>*> groups;
    groups.reserve(FGroups.size());
    for (const auto& places : FGroups)
        groups.push_back(&places);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto* a, const auto* b) { return a->size() > b->size(); });
    visible.clear();
    FGroupOfRow.reserve(groups.size());
    for (const auto* places : groups) {
        visible.push_back(places->front());
        FGroupOfRow.emplace(places->front(), places);
    }
    visible.insert(visible.end(), others.begin(), others.end());
}

const std::vector<const TFinding*>* TfrmSpellCheck::PlacesOf(const TFinding& finding) const {
    const auto it = FGroupOfRow.find(&finding);
    return it == FGroupOfRow.end() ? nullptr : it->second;
}

std::optional<QString> TfrmSpellCheck::GroupCellText(const TFinding& finding, int column) const {
    // A word found once reads as its finding.
    const auto* places = PlacesOf(finding);
    if (!places || places->size() == 1) return std::nullopt;
    switch (column) {
    case TFindingsModel::colFile: {
        // Counted once per rebuild: the cell is asked again at every paint.
        auto [count, added] = FFileCounts.try_emplace(places, 0);
        if (added) {
            std::unordered_set<std::string_view> files;
            for (const TFinding* place : *places)
                files.insert(place->FileName);
            count->second = static_cast<int>(files.size());
        }
        if (count->second == 1) return std::nullopt;
        return QString("%1 files").arg(count->second);
    }
    case TFindingsModel::colLine:
        return QString();
    case TFindingsModel::colContext:
        return QString("%1 places").arg(places->size());
    default:
        return std::nullopt;
    }
}

void TfrmSpellCheck::ShowDetails(const TFinding& finding) {
    if (const auto* places = PlacesOf(finding)) {
        AddDetailsLine("Unknown word \"" + finding.Word + "\": " + std::to_string(places->size()) +
                       (places->size() == 1 ? " place" : " places"));
    } else {
        TfrmCheckBase::ShowDetails(finding);
    }
    if (finding.Word.empty()) return;
    std::vector<std::string> suggestions;
    Checker().Suggest(finding.Word, suggestions);
    if (!suggestions.empty()) AddDetailsLine("Suggestions: " + SuggestionText(suggestions));
    if (const auto* places = PlacesOf(finding)) {
        for (size_t i = 0; i < places->size() && i < maxListedPlaces; ++i) {
            const TFinding& place = *(*places)[i];
            AddDetailsLine(RelativeName(BaseDir(), place.FileName) + "(" +
                           std::to_string(place.Line) + "): " + place.Context);
        }
        if (places->size() > maxListedPlaces)
            AddDetailsLine("... and " + std::to_string(places->size() - maxListedPlaces) + " more");
    }
}

void TfrmSpellCheck::SetupPage() {
    miAddWord = new QAction("Add word to ignore list", this);
    miAddWord->setObjectName("miAddWord");
    miAddWordProject = new QAction("Add word to the project's word list", this);
    miAddWordProject->setObjectName("miAddWordProject");
    pmFindings->insertActions(pmFindings->actions().value(0), {miAddWord, miAddWordProject});
    connect(miAddWord, &QAction::triggered, this, [this] { AddWordClick(false); });
    connect(miAddWordProject, &QAction::triggered, this, [this] { AddWordClick(true); });

    chbGroupByWord = new QCheckBox("Group by word");
    chbGroupByWord->setObjectName("chbGroupByWord");
    chbGroupByWord->setToolTip("Each unknown word once, with the number of its places");
    AddToolControl(chbGroupByWord);
    connect(chbGroupByWord, &QCheckBox::toggled, this, &TfrmSpellCheck::RebuildList);
    Model().SetCellTexts(
        [this](const TFinding& finding, int column) { return GroupCellText(finding, column); });
}

void TfrmSpellCheck::UpdatePopupItems(const TFinding* finding) {
    // A row for many places has no one file to ignore.
    if (const auto* places = finding ? PlacesOf(*finding) : nullptr; places && places->size() > 1) {
        miIgnoreFile->setEnabled(false);
        miIgnoreFolder->menuAction()->setEnabled(false);
    }
    const bool hasWord = finding && !finding->Word.empty();
    miAddWord->setEnabled(hasWord);
    miAddWordProject->setEnabled(hasWord);
    if (hasWord) {
        // Doubled so that an ampersand in the word shows as typed.
        QString word = ToQ(finding->Word);
        word.replace('&', "&&");
        miAddWord->setText("Add \"" + word + "\" to ignore list");
        miAddWordProject->setText("Add \"" + word + "\" to the project's word list");
    } else {
        miAddWord->setText("Add word to ignore list");
        miAddWordProject->setText("Add word to the project's word list");
    }
}

void TfrmSpellCheck::AddWordClick(bool toProject) {
    const TFinding* finding = SelectedFinding();
    if (!finding || finding->Word.empty()) return;
    const std::string word = finding->Word;
    if (toProject) {
        if (!AddToProjectFile("spelling", "ignoreWords", word)) return;
        Checker().AddIgnoreWord(word);
        emit OnIgnoreListChanged();
        return;
    }
    AppSettings().spelling.ignoreWords.push_back(word);
    Checker().AddIgnoreWord(word);
    try {
        AppSettings().Save();
    } catch (const std::exception& error) {
        Dialogs().ShowError(this, "Settings", ToQ(error.what()));
    }
    RebuildList();
}

} // namespace orvane
