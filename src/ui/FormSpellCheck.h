// The findings page of the Spelling check: hides words on the ignore lists, shows suggestions
// in the details and offers to add the selected word to the user's ignore list or to the
// project's word list (orvane.json); grouped by word, it lists each unknown word once with its
// number of places, the places in the details.
#pragma once

#include "FormCheckBase.h"

#include <optional>
#include <unordered_map>
#include <vector>

class QCheckBox;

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

} // namespace orvane
