// The About box.
#include "FormAbout.h"

#include "Dialogs.h"
#include "QtText.h"
#include "base/Paths.h"
#include "vinfo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#if defined(__clang__)
// Builds and runs the About box: version and build labels, a link to the licence file and a memo
// with the licence notices. The constructor makes the widgets and then has FormCreate fill them.
// Input arrives by three routes: the OK button's signal, keyPressEvent for keys that reach the box
// itself, and an event filter on the memo and the link. The link label's text is also its data,
// since a click turns it back into the path to open.
#define ORVANE_COMPILER "Clang " __clang_version__
#elif defined(__GNUC__)
// Clang defines __GNUC__ too, so its test has to come first, or a Clang build would be named GCC.
#define ORVANE_COMPILER "GCC " __VERSION__
#elif defined(_MSC_VER)
#define ORVANE_COMPILER "Microsoft C++"
#else
// Every branch must give a string literal, because LicenseText joins it to its neighbours at
// compile time.
#define ORVANE_COMPILER "a C++20 compiler"
#endif

namespace orvane {

namespace {

// Paragraphs are single lines: the memo wraps them to its width.
const char* const licenseNotices =
    "Orvane\n"
    "Copyright (c) 2026 The Orvane developers\n"
    "MIT License\n"
    "\n"
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
    "software and associated documentation files (the \"Software\"), to deal in the Software "
    "without restriction, including without limitation the rights to use, copy, modify, "
    "merge, publish, distribute, sublicense, and/or sell copies of the Software, and to "
    "permit persons to whom the Software is furnished to do so, subject to the following "
    "conditions:\n"
    "\n"
    "The above copyright notice and this permission notice shall be included in all copies or"
    " substantial portions of the Software.\n"
    "\n"
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
    "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR"
    " PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE "
    "LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT"
    " OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR "
    "OTHER DEALINGS IN THE SOFTWARE.\n"
    "\n"
    "LIBRARIES AND DATA SHIPPED WITH ORVANE\n"
    "\n"
    "Qt 6 (Qt Core, Qt GUI, Qt Widgets)\n"
    "Copyright (C) The Qt Company Ltd. and other contributors.\n"
    "Used under the GNU Lesser General Public License version 3 (LGPLv3). Orvane links Qt "
    "dynamically; you may replace the Qt libraries with your own build of the same version. "
    "The source code of Qt is available from https://download.qt.io/.\n"
    "\n"
    "Hunspell (libhunspell, loaded at run time, not linked)\n"
    "Copyright (C) 2002-2005 Laszlo Nemeth; (C) 2001-2002 Kevin Hendricks; (C) 2000 Bjoern "
    "Jacke; and other contributors. Tri-licensed under the Mozilla Public License 1.1, the "
    "GNU General Public License 2.0 and the GNU Lesser General Public License 2.1; Orvane "
    "uses it under the LGPL 2.1.\n"
    "\n"
    "PCRE2 (regular expressions)\n"
    "Copyright (c) 1997-2022 University of Cambridge. All rights reserved.\n"
    "BSD 3-Clause licence: redistribution and use in source and binary forms, with or without"
    " modification, are permitted provided that the copyright notice, the list of conditions "
    "and the disclaimer are retained; neither the name of the University of Cambridge nor the"
    " names of its contributors may be used to endorse or promote products derived from this "
    "software without prior written permission. The software is provided \"as is\", without "
    "warranty.\n"
    "\n"
    "JSON for Modern C++ (nlohmann-json)\n"
    "Copyright (c) 2013-2022 Niels Lohmann\n"
    "MIT License (the same terms as Orvane's licence above).\n"
    "\n"
    "utf8proc (Unicode case mapping)\n"
    "Copyright (c) 2014-2018 Steven G. Johnson, Jiahao Chen, Tony Kelman, Jonas Fonseca, and "
    "other contributors; Copyright (c) 2009, 2013 Public Software Group e. V., Berlin, "
    "Germany. MIT (\"Expat\") License (the same terms as Orvane's licence above). Its Unicode "
    "data tables are Copyright (c) 1991-2007 Unicode, Inc., distributed under the Unicode "
    "data licence.\n"
    "\n"
    "en_US Hunspell dictionary (dict/en_US.aff, dict/en_US.dic)\n"
    "Built from SCOWL (Spell Checker Oriented Word Lists), Copyright 2000-2011 Kevin "
    "Atkinson, which may be used, copied, modified, distributed and sold for any purpose "
    "without fee, provided the copyright and permission notices appear in all copies. SCOWL "
    "draws on word lists in the public domain (Moby Words II, 12Dicts, ENABLE, the UK English"
    " Wordlist with Frequency Classification) and on:\n"
    "- WordNet 1.6, Copyright 1997 by Princeton University. All rights reserved. Provided \"as"
    " is\"; Princeton University makes no representations or warranties.\n"
    "- The Ispell word lists used by VARCON, Copyright 1993 Geoff Kuenning, Granada Hills, "
    "CA, redistributed under BSD-style conditions.\n"
    "- The UK Advanced Cryptics Dictionary, whose notice must be shown:\n"
    "  \"Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.\n"
    "  The following restriction is placed on the use of this publication: if The UK Advanced"
    " Cryptics Dictionary is used in a software package or redistributed in any form, the "
    "copyright notice must be prominently displayed and the text of this document must be "
    "included verbatim.\n"
    "  There are no other restrictions: I would like to see the list distributed as widely as"
    " possible.\"\n";

} // namespace

// CustomizeWindowHint switches off the default title bar hints, so the box asks only for the ones
// listed: title, system menu and close button.
TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle("About");
    // The layout shares out this fixed area, so a further row of labels takes its height from the
    // memo.
    setFixedSize(544, 364);

    lblAppName = new QLabel(this);
    lblAppName->setObjectName("lblAppName");
    // A copy is changed and set back, because font() gives read-only access; the link's font and
    // palette are handled the same way.
    QFont bold = lblAppName->font();
    bold.setBold(true);
    lblAppName->setFont(bold);
    lblInfo = new QLabel(
        "Linter for Turbo C++ / C++ Builder projects: TabOrder and spelling (DFM, source files)",
        this);
    lblInfo->setObjectName("lblInfo");
    lblBuildTimestamp = new QLabel(this);
    lblBuildTimestamp->setObjectName("lblBuildTimestamp");
    lblBuildType = new QLabel(this);
    lblBuildType->setObjectName("lblBuildType");
    lblMaker = new QLabel("The Orvane project - Copyright (c) 2026 The Orvane developers", this);
    lblMaker->setObjectName("lblMaker");

    lblUrl = new QLabel(this);
    lblUrl->setObjectName("lblUrl");
    lblUrl->setCursor(Qt::PointingHandCursor);
    QFont link = lblUrl->font();
    link.setUnderline(true);
    lblUrl->setFont(link);
    QPalette palette = lblUrl->palette();
    // WindowText is the role a QLabel draws its text with.
    palette.setColor(QPalette::WindowText, Qt::blue);
    lblUrl->setPalette(palette);
    // A QLabel has no clicked signal, so mouse events on the link are caught in eventFilter.
    lblUrl->installEventFilter(this);

    memoLicenses = new QPlainTextEdit(this);
    memoLicenses->setObjectName("memoLicenses");
    memoLicenses->setReadOnly(true);
    memoLicenses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With the focus in the memo, key presses go there first and not to the box.
    memoLicenses->installEventFilter(this);

    btnOk = new QPushButton("OK", this);
    btnOk->setObjectName("btnOk");
    // Enter presses the default button, unless the focused widget uses the key itself.
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TfrmAbout::btnOkClick);

    auto* layout = new QVBoxLayout(this);
    // The order of this list is the order of the labels from top to bottom.
    for (QLabel* label : {lblAppName, lblInfo, lblBuildTimestamp, lblBuildType, lblMaker, lblUrl})
        layout->addWidget(label);
    // The stretch of 1 gives the memo all the height the labels and the button row leave over.
    layout->addWidget(memoLicenses, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch comes before the button and so pushes it to the right edge.
    buttons->addStretch();
    buttons->addWidget(btnOk);
    layout->addLayout(buttons);

    // Has to stay last, since it writes to the labels and the memo made above.
    FormCreate();
}

TfrmAbout::~TfrmAbout() {
    // The global is cleared only when it points to this box, so destroying another instance leaves
    // it intact.
    if (frmAbout == this) frmAbout = nullptr;
}

// Fills the widgets once, from the constructor; showing the box again does not refresh them.
void TfrmAbout::FormCreate() {
    const TVersionInfo info;
    const TFixedFileInfo& version = info.FixedInfo();
    lblAppName->setText(
        QString("Orvane %1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Release));
    lblBuildTimestamp->setText(BuildTimestamp());
    lblBuildType->setText(BuildType());
    const std::string license = LicenseFile(ProgramDir());
    lblUrl->setText(QUrl::fromLocalFile(ToQ(license)).toString());
    // With no licence file found the link is hidden, so it cannot be clicked while it has no
    // target.
    lblUrl->setVisible(!license.empty());
    memoLicenses->setPlainText(LicenseText());
}

// Appends the build line to the fixed notices. QT_VERSION_STR is the Qt version compiled against,
// which can differ from the library loaded at run time.
QString TfrmAbout::LicenseText() {
    return QString(licenseNotices) + "\nBuilt with " ORVANE_COMPILER ", CMake and Qt " +
           QT_VERSION_STR + ".\n";
}

std::string TfrmAbout::LicenseFile(const std::string& programDir) {
    // The names are tried in order and the first existing file wins, so a LICENSE in the program
    // folder goes before the installed one. No separator is added: programDir must end with one,
    // as "/opt/orvane/" does to give "/opt/orvane/LICENSE".
    for (const std::string& name : {programDir + "LICENSE", programDir + ORVANE_INSTALLED_LICENSE})
        if (FileExists(name)) return ExpandFileName(name);
    // An empty result means neither file exists; FormCreate hides the link on it.
    return {};
}

// Escape is used up here; other keys go on to QDialog, which also handles Enter for the default
// button.
void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Escape closes the box even while the licence memo has the focus.
    if (watched == memoLicenses && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        // Returning true ends the event here, so the memo does not see the key as well.
        return true;
    }
    if (watched == lblUrl && event->type() == QEvent::MouseButtonRelease) {
        lblUrlClick();
        return true;
    }
    // Everything else must be passed on with its result, or the memo could lose its scrolling and
    // selecting.
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::lblUrlClick() {
    // Goes through the Dialogs seam, so an installed double receives the path and no program is
    // started.
    Dialogs().OpenDocument(QUrl(lblUrl->text()).toLocalFile());
}

void TfrmAbout::btnOkClick() {
    // Ends the dialog with the result Accepted but only hides it: the object stays with its owner
    // and can be shown again.
    accept();
}

} // namespace orvane
