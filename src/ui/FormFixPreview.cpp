// The preview of a fix before anything is written.
#include "FormFixPreview.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Removed lines red, added lines green, the hunk headers blue, as diff viewers show them.
class TDiffHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Qt calls this for one line of the diff at a time. The three-character tests come first
    // because the file headers "+++" and "---" begin with the same signs as added and removed
    // lines and would otherwise be coloured as such.
    void highlightBlock(const QString& text) override {
        QTextCharFormat format;
        if (text.startsWith("+++") || text.startsWith("---")) {
            format.setFontWeight(QFont::Bold);
        } else if (text.startsWith('+')) {
            format.setForeground(QColor(0, 110, 0));
            format.setBackground(QColor(225, 245, 225));
        } else if (text.startsWith('-')) {
            format.setForeground(QColor(170, 0, 0));
            format.setBackground(QColor(250, 225, 225));
        } else if (text.startsWith("@@")) {
            format.setForeground(QColor(40, 90, 180));
        } else {
            // Context lines keep the memo's default look.
            return;
        }
        setFormat(0, static_cast<int>(text.size()), format);
    }
};

} // namespace

TdlgFixPreview::TdlgFixPreview(QWidget* parent, const QString& title, const QString& summary,
                               const QString& diff)
    : QDialog(parent) {
    setObjectName("dlgFixPreview");
    setWindowTitle(title);
    resize(760, 520);

    lblSummary = new QLabel(summary, this);
    lblSummary->setObjectName("lblSummary");
    lblSummary->setWordWrap(true);
    // Plain text keeps Qt from reading a "<" or "&" in a file or component name as markup.
    lblSummary->setTextFormat(Qt::PlainText);

    memoDiff = new QPlainTextEdit(this);
    memoDiff->setObjectName("memoDiff");
    memoDiff->setReadOnly(true);
    // Without wrapping each diff line stays on one row, so the leading sign is always in the first
    // column.
    memoDiff->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoDiff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The document is the highlighter's parent and deletes it, so no pointer is kept.
    new TDiffHighlighter(memoDiff->document());
    memoDiff->setPlainText(diff);

    buttons = new QDialogButtonBox(this);
    buttons->setObjectName("buttons");
    // The accept role makes the button box emit accepted, which ends the dialog through accept().
    // The dialog only reports the answer; its caller does the writing.
    btnApply = buttons->addButton("&Apply", QDialogButtonBox::AcceptRole);
    btnApply->setObjectName("btnApply");
    btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    btnCancel->setObjectName("btnCancel");
    // Enter in the diff applies, as the preview is the question; Escape cancels.
    btnApply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(memoDiff, 1);
    layout->addWidget(buttons);
    // With the focus in the diff the arrow and page keys scroll it at once.
    memoDiff->setFocus();
}

} // namespace orvane
