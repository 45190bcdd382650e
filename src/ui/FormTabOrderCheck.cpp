// The findings page of the TabOrder check and its settings page.
#include "FormTabOrderCheck.h"

#include "QtText.h"
#include "checks/forms/TabOrderSettings.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvane {

// Shows the TabOrder check's findings under a line that spells out the order they are judged by,
// and edits the settings behind that line. The findings page takes its behaviour from its base
// class and adds only the text, which UpdateInfo builds afresh from the settings at each call. The
// registry must already hold "taborder" when the page is made, since the lookup result is
// dereferenced at once. The settings page moves one settings group into its controls with Load and
// back with Store.
TfrmTabOrderCheck::TfrmTabOrderCheck(QWidget* parent)
    : TfrmPreviewCheck(*FindCheck("taborder"), fxTabOrder, parent) {
    // Runs in this constructor's body, where virtual calls already reach this class's UpdateInfo;
    // during the base constructor they would not.
    FormCreate();
}

void TfrmTabOrderCheck::UpdateInfo() {
    // Indexed by the effective mode, so the order must match the entries of cbTabMode: 0 rows, 1
    // columns, 2 reading order.
    static const char* const phrases[] = {"rows (top to bottom, left to right)",
                                          "columns (left to right, top to bottom)",
                                          "reading order (rows, columns or blocks)"};
    const TTabOrderSettings& settings = Settings().Group<TTabOrderSettings>();
    // The settings loader keeps mode in range; without the keyboard model mode 2 reads as rows.
    const int mode = settings.mode == 1 ? 1 : settings.mode == 2 && settings.keyboardModel ? 2 : 0;
    lblInfo->setText(QString::asprintf(
        "Expected order: %s, tolerance %d px%s. Change in Settings / TabOrder.", phrases[mode],
        static_cast<int>(settings.tolerance), settings.keyboardModel ? ", keyboard model" : ""));
}

TTabOrderSettingsPage::TTabOrderSettingsPage(QWidget* parent) : TSettingsPage(parent) {
    auto* tabOrder = new QVBoxLayout(this);
    chbTabEnabled = NewCheckBox(this, tabOrder, "chbTabEnabled", "Check TabOrder in DFM files");
    chbTabDuplicates =
        NewCheckBox(this, tabOrder, "chbTabDuplicates", "Report duplicate TabOrder values");
    chbTabGaps = NewCheckBox(this, tabOrder, "chbTabGaps", "Report gaps in TabOrder numbering");
    chbTabVisual = NewCheckBox(this, tabOrder, "chbTabVisual",
                               "Report TabOrder that differs from the visual order of controls");
    cbTabMode =
        NewLabeled<QComboBox>(this, tabOrder, "lblTabMode", "Expected visual order:", "cbTabMode");
    // The position of an entry is the stored mode, because Load and Store pass the index through
    // unchanged. Reordering the entries would change the meaning of saved settings.
    cbTabMode->addItems({"Rows: top to bottom, left to right",
                         "Columns: left to right, top to bottom",
                         "Reading order: rows, columns or blocks of the layout"});
    chbTabKeyboard = NewCheckBox(
        this, tabOrder, "chbTabKeyboard",
        "Keyboard model: only controls that can take the focus; a form's tab cycle wraps");
    edTolerance = NewLabeled<QSpinBox>(
        this, tabOrder, "lblTolerance",
        "Tolerance (controls this close are in the same row / column):", "edTolerance");
    // The limits keep a negative or absurd value from being typed at all.
    edTolerance->setRange(0, 999);
    edTolerance->setSuffix(" px");
    edTolerance->setMaximumWidth(100);
    tabOrder->addStretch();
}

void TTabOrderSettingsPage::Load(const TAppSettings& settings) {
    const TTabOrderSettings& s = settings.Group<TTabOrderSettings>();
    chbTabEnabled->setChecked(s.enabled);
    chbTabDuplicates->setChecked(s.checkDuplicates);
    chbTabGaps->setChecked(s.checkGaps);
    chbTabVisual->setChecked(s.checkVisualOrder);
    cbTabMode->setCurrentIndex(s.mode);
    chbTabKeyboard->setChecked(s.keyboardModel);
    // The spin box bounds what it is given: a tolerance of 1500 would show as 999, and Store would
    // then write 999 back.
    edTolerance->setValue(s.tolerance);
}

void TTabOrderSettingsPage::Store(TAppSettings& settings) const {
    TTabOrderSettings& s = settings.Group<TTabOrderSettings>();
    s.enabled = chbTabEnabled->isChecked();
    s.checkDuplicates = chbTabDuplicates->isChecked();
    s.checkGaps = chbTabGaps->isChecked();
    s.checkVisualOrder = chbTabVisual->isChecked();
    s.mode = cbTabMode->currentIndex();
    s.keyboardModel = chbTabKeyboard->isChecked();
    s.tolerance = edTolerance->value();
    // Comes last so that it sees all the values just copied, including the -1 a combo box gives
    // when nothing is selected.
    s.Clamp();
}

} // namespace orvane
