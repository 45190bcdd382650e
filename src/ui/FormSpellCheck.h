// The findings page of the Spelling check: hides words on the ignore lists, shows suggestions
// in the details and offers to add the selected word to the user's ignore list or to the
// project's word list (orvane.json); grouped by word, it lists each unknown word once with its
// number of places, the places in the details. Its settings page.
#pragma once

#include "FormCheckBase.h"
#include "SettingsPage.h"

#include <optional>
#include <unordered_map>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace orvane {

class TfrmSpellCheck : public TfrmCheckBase {
    Q_OBJECT

public:
    explicit TfrmSpellCheck(QWidget* parent = nullptr);

    // "Dictionaries: ..." from the current spelling settings.
    void UpdateInfo() override;

protected:
    void ShowDetails(const TFinding& finding) override;
    void UpdatePopupItems(const TFinding* finding) override;
    void SetupPage() override;
    void GroupRows(std::vector<const TFinding*>& visible) override;

    QAction* miAddWord = nullptr;
    QCheckBox* chbGroupByWord = nullptr;
    QAction* miAddWordProject = nullptr;

private:
    void AddWordClick(bool toProject);

    // The places of the word a grouped row stands for; null for other rows.
    const std::vector<const TFinding*>* PlacesOf(const TFinding& finding) const;
    std::optional<QString> GroupCellText(const TFinding& finding, int column) const;

    // Grouped by word: the shown places of each case-folded word, in list order, and the
    // row (its first place) that stands for them.
    std::vector<std::vector<const TFinding*>> FGroups;
    std::unordered_map<const TFinding*, const std::vector<const TFinding*>*> FGroupOfRow;
    // The number of files of each group whose row was painted.
    mutable std::unordered_map<const std::vector<const TFinding*>*, int> FFileCounts;
};

class TSpellSettingsPage : public TSettingsPage {
    Q_OBJECT

public:
    explicit TSpellSettingsPage(QWidget* parent = nullptr);
    void Load(const TAppSettings& settings) override;
    void Store(TAppSettings& settings) const override;

    QCheckBox* chbSpellEnabled;
    QLineEdit* edLanguages;
    QListWidget* lstDictionaries; // pairs of the dictionary and system folders
    QCheckBox* chbSpellDetectLanguage;
    QCheckBox* chbSpellDfm;
    QCheckBox* chbSpellComments;
    QCheckBox* chbSpellStrings;
    QCheckBox* chbSpellSkipCode;
    QLineEdit* edDfmProps;
    QLineEdit* edMinLength;
    QCheckBox* chbSpellSkipAllCaps;
    QComboBox* cbCamelCase;
    QPlainTextEdit* memoIgnore;

private:
    // Lists the installed dictionaries, checked when the languages name them.
    void FillDictionaries(const TAppSettings& settings);
    // Adds the item's language to the edited languages or removes it.
    void DictionaryToggled(QListWidgetItem* item);
};

} // namespace orvane
