// The findings page of the Spelling check: hides words on the ignore lists, shows suggestions
// in the details and offers to add the selected word to the user's ignore list or to the
// project's word list (orvane.json).
#pragma once

#include "FormCheckBase.h"

#include <unordered_set>

namespace orvane {

class TfrmSpellCheck : public TfrmCheckBase {
    Q_OBJECT

public:
    explicit TfrmSpellCheck(QWidget* parent = nullptr);

    // "Dictionaries: ..." from the current spelling settings.
    void UpdateInfo() override;

protected:
    TFindingCategory GetCategory() const override { return fcSpelling; }
    bool IsCheckEnabled() const override;
    std::string GetCheckName() const override { return "Spelling"; }
    bool AcceptFinding(const TFinding& finding) const override;
    void ShowDetails(const TFinding& finding) override;
    void UpdatePopupItems(const TFinding* finding) override;
    void SetupPage() override;
    void PrepareFilter() override;

    QAction* miAddWord = nullptr;
    QAction* miAddWordProject = nullptr;

private:
    void AddWordClick(bool toProject);

    // spelling.ignoreWords case-folded, refreshed before each rebuild.
    std::unordered_set<std::string> FIgnoreKeys;
};

} // namespace orvane
