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
    return AppSettings().spelling.enabled;
}

void TfrmSpellCheck::UpdateInfo() {
    lblInfo->setText("Dictionaries: " + ToQ(AppSettings().spelling.languages) +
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
    pmFindings->insertAction(pmFindings->actions().value(0), miAddWord);
    connect(miAddWord, &QAction::triggered, this, &TfrmSpellCheck::AddWordClick);
}

void TfrmSpellCheck::UpdatePopupItems(const TFinding* finding) {
    const bool hasWord = finding && !finding->Word.empty();
    miAddWord->setEnabled(hasWord);
    if (hasWord) {
        // Doubled so that an ampersand in the word shows as typed.
        QString word = ToQ(finding->Word);
        word.replace('&', "&&");
        miAddWord->setText("Add \"" + word + "\" to ignore list");
    } else {
        miAddWord->setText("Add word to ignore list");
    }
}

void TfrmSpellCheck::AddWordClick() {
    const TFinding* finding = SelectedFinding();
    if (!finding || finding->Word.empty()) return;
    const std::string word = finding->Word;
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
