// The findings page of the Spelling check: hides words on the ignore list, shows suggestions
// in the details and offers to add the selected word to the ignore list.
#pragma once

#include "FormCheckBase.h"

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
    void ShowDetails(const TFinding& finding) override;
    void UpdatePopupItems(const TFinding* finding) override;
    void SetupPage() override;

    QAction* miAddWord = nullptr;

private:
    void AddWordClick();
};

} // namespace orvane
