// The makers of the settings pages' controls.
#include "SettingsPage.h"

#include "QtText.h"
#include "base/TextUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orvane {

// Creates the controls of settings pages and turns their text into lists and numbers. Each new
// control gets the page as its Qt parent, which deletes it, and goes to the end of the layout, so
// the order of calls is the order on screen. JoinLines and SplitLines carry lists to and from a
// memo; IntegerOr reads its text through TrimmedText.
QCheckBox* NewCheckBox(QWidget* page, QVBoxLayout* layout, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

QLabel* NewLabel(QWidget* page, QVBoxLayout* layout, const char* labelName,
                 const char* labelCaption, QWidget* control) {
    auto* label = new QLabel(labelCaption, page);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    // The buddy gets the keyboard focus when the mnemonic in the label's caption is pressed.
    label->setBuddy(control);
    layout->addWidget(label);
    layout->addWidget(control);
    return label;
}

QString JoinLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << ToQ(line);
    return list.join('\n');
}

std::vector<std::string> SplitLines(const QPlainTextEdit* memo) {
    std::vector<std::string> result;
    for (const QString& line : memo->toPlainText().split('\n')) {
        const std::string trimmed(TrimBlanks(FromQ(line)));
        // An empty memo splits into one empty line, so without this test it would give one empty
        // entry instead of none.
        if (!trimmed.empty()) result.push_back(trimmed);
    }
    return result;
}

std::string TrimmedText(const QLineEdit* edit) {
    return std::string(TrimBlanks(FromQ(edit->text())));
}

std::int32_t IntegerOr(const QLineEdit* edit, std::int32_t current) {
    bool ok = false;
    // Empty text, "12x" and a number beyond int all leave ok false.
    const int value = ToQ(TrimmedText(edit)).toInt(&ok);
    return ok ? value : current;
}

} // namespace orvane
