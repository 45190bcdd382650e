// The findings page of the Spelling check.
#include "FormSpellCheck.h"

#include "Dialogs.h"
#include "QtText.h"
#include "checks/SpellCheck.h"
#include "settings/Settings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <exception>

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

} // namespace

TfrmSpellCheck::TfrmSpellCheck(QWidget* parent) : TfrmCheckBase(parent) {
    setWindowTitle("Spelling");
    FormCreate();
}

bool TfrmSpellCheck::IsCheckEnabled() const {
    return Settings().spelling.enabled;
}

void TfrmSpellCheck::UpdateInfo() {
    lblInfo->setText("Dictionaries: " + ToQ(Settings().spelling.languages) +
                     " (+ dict/technical.txt and ignore list). Change in Settings / Spelling.");
}

void TfrmSpellCheck::ShowDetails(const TFinding& finding) {
    TfrmCheckBase::ShowDetails(finding);
    if (finding.Word.empty()) return;
    std::vector<std::string> suggestions;
    Checker().Suggest(finding.Word, suggestions);
    if (!suggestions.empty()) AddDetailsLine("Suggestions: " + SuggestionText(suggestions));
}

void TfrmSpellCheck::SetupPage() {
    miAddWord = new QAction("Add word to ignore list", this);
    miAddWord->setObjectName("miAddWord");
    miAddWordProject = new QAction("Add word to the project's word list", this);
    miAddWordProject->setObjectName("miAddWordProject");
    pmFindings->insertActions(pmFindings->actions().value(0), {miAddWord, miAddWordProject});
    connect(miAddWord, &QAction::triggered, this, [this] { AddWordClick(false); });
    connect(miAddWordProject, &QAction::triggered, this, [this] { AddWordClick(true); });
}

void TfrmSpellCheck::UpdatePopupItems(const TFinding* finding) {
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
