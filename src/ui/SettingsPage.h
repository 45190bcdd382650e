// A page of the settings dialog and the makers of its controls: the dialog's own pages
// (general, forms) and each check's page, which comes with the check's page (ui/CheckPages).
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace orvane {

class TAppSettings;

class TSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit TSettingsPage(QWidget* parent = nullptr) : QWidget(parent) {}

    // Fills the controls from settings.
    virtual void Load(const TAppSettings& settings) = 0;
    // Stores the controls into settings, values brought into their ranges.
    virtual void Store(TAppSettings& settings) const = 0;
};

QCheckBox* NewCheckBox(QWidget* page, QVBoxLayout* layout, const char* name, const char* caption);

// A label above its control; the label is named after the control's role.
QLabel* NewLabel(QWidget* page, QVBoxLayout* layout, const char* labelName,
                 const char* labelCaption, QWidget* control);
template <typename TControl>
TControl* NewLabeled(QWidget* page, QVBoxLayout* layout, const char* labelName,
                     const char* labelCaption, const char* name) {
    auto* control = new TControl(page);
    control->setObjectName(name);
    NewLabel(page, layout, labelName, labelCaption, control);
    return control;
}

QString JoinLines(const std::vector<std::string>& lines);
// One entry per line, trimmed, blank lines dropped; duplicates stay.
std::vector<std::string> SplitLines(const QPlainTextEdit* memo);
std::string TrimmedText(const QLineEdit* edit);
// The integer in the edit, or current when the text is not an integer.
std::int32_t IntegerOr(const QLineEdit* edit, std::int32_t current);

} // namespace orvane
