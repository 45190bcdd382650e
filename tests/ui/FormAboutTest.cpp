// Tests of the About box and the version facts it shows.
#include "FormAbout.h"

#include "OrvaneVersion.h"
#include "QtText.h"
#include "base/Paths.h"
#include "ui/RecordingDialogs.h"
#include "vinfo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

// Checks the About box as a window and the facts behind it: the version, the labels, the licence
// notices, the ways to close it and where its link leads. The window tests each build their own
// TfrmAbout, while LicenseText and LicenseFile are static and are called without one. The link
// test needs its recorder in place before the click. The search for the licence file runs against
// temporary folders laid out like a build tree or an installation.
class FormAboutTest : public QObject {
    Q_OBJECT

private slots:
    void versionIsTheProjectVersion() {
        const TVersionInfo info;
        // The casts matter to QCOMPARE, which wants the same type on both sides.
        QCOMPARE(int(info.FixedInfo().Major), ORVANE_VERSION_MAJOR);
        QCOMPARE(int(info.FixedInfo().Minor), ORVANE_VERSION_MINOR);
        QCOMPARE(int(info.FixedInfo().Release), ORVANE_VERSION_PATCH);
    }

    void labels() {
        TfrmAbout about;
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.size(), QSize(544, 364));
        QCOMPARE(about.lblAppName->text(), QString("Orvane " ORVANE_VERSION));
        QVERIFY(about.lblAppName->font().bold());
        QCOMPARE(about.lblInfo->text(), QString("Linter for Turbo C++ / C++ Builder projects: "
                                                "TabOrder and spelling (DFM, source files)"));
        // Only the shape of the timestamp is checked, since its value changes with the build.
        QVERIFY(QRegularExpression(R"(^Built \d{4}/\d\d/\d\d, \d\d:\d\d:\d\d$)")
                    .match(about.lblBuildTimestamp->text())
                    .hasMatch());
#ifdef NDEBUG
        // The expected text follows this test's own NDEBUG, so the test and the dialog have to be
        // built in the same configuration.
        QCOMPARE(about.lblBuildType->text(), QString("RELEASE"));
#else
        QCOMPARE(about.lblBuildType->text(), QString("DEBUG"));
#endif
        QVERIFY(about.lblMaker->text().contains("The Orvane project"));
        QCOMPARE(about.btnOk->text(), QString("OK"));
        QVERIFY(about.memoLicenses->isReadOnly());
    }

    void licenceNotices_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("licence");
        QTest::newRow("Orvane") << "Copyright (c) 2026 The Orvane developers"
                                << "MIT License";
        QTest::newRow("Qt") << "Qt 6"
                            << "GNU Lesser General Public License version 3";
        QTest::newRow("Hunspell") << "Hunspell"
                                  << "Mozilla Public License 1.1";
        QTest::newRow("PCRE2") << "PCRE2"
                               << "BSD 3-Clause";
        QTest::newRow("nlohmann-json") << "nlohmann-json"
                                       << "Copyright (c) 2013-2022 Niels Lohmann";
        QTest::newRow("utf8proc") << "utf8proc"
                                  << "MIT (\"Expat\") License";
        QTest::newRow("en_US dictionary") << "en_US Hunspell dictionary"
                                          << "SCOWL";
    }
    void licenceNotices() {
        QFETCH(QString, component);
        QFETCH(QString, licence);
        const QString text = TfrmAbout::LicenseText();
        // Finds the first mention, so a component's own paragraph has to be the first to name it.
        // "Hunspell" also occurs in "en_US Hunspell dictionary": the library's notice must come
        // before the dictionary's, or its row would search the wrong paragraph.
        const qsizetype at = text.indexOf(component);
        QVERIFY2(at >= 0, qPrintable(component));
        // The licence is named in the component's own paragraph.
        const qsizetype end = text.indexOf("\n\n", at);
        QVERIFY2(text.mid(at, end - at).contains(licence), qPrintable(licence));
    }

    void escapeClosesWhileTheLicenceMemoHasFocus() {
        TfrmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        about.memoLicenses->setFocus();
        // The key is sent to the memo, not to the dialog, so the test passes only if Escape gets
        // from the focused memo to the window.
        QTest::keyClick(about.memoLicenses, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }

    void okCloses() {
        TfrmAbout about;
        about.show();
        QTest::mouseClick(about.btnOk, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        // The result can still be read after the window has closed; it tells OK apart from a
        // dismissal such as Escape.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void urlOpensTheBundledLicence() {
        // Has to exist before the click, so that the request to open the document is recorded.
        TRecordingDialogs dialogs;
        TfrmAbout about;
        about.show();
        QTest::mouseClick(about.lblUrl, Qt::LeftButton);
        QCOMPARE(dialogs.Calls.size(), size_t(1));
        QCOMPARE(dialogs.Last().Kind, QString("document"));
        // This is the first place of the search tested below, the program's own folder.
        QCOMPARE(dialogs.Last().Text, ToQ(ProgramDir() + "LICENSE"));
    }

    // The link finds the licence beside the program first, then where an installed program
    // keeps it (share/doc/orvane beside bin/).
    void licenceIsFoundBesideTheProgramOrInTheInstalledDocs() {
        struct TCase {
            const char* Name;
            QStringList Files; // below the prefix
            QString Want;      // below the prefix; empty: none
        };
        // "both" settles the order: the copy beside the program wins. "neither" does have a
        // LICENSE, but in share/orvane, which is not searched, so the result must be empty.
        const TCase cases[] = {
            {"build tree", {"bin/LICENSE"}, "bin/LICENSE"},
            {"installed", {"share/doc/orvane/LICENSE"}, "share/doc/orvane/LICENSE"},
            {"both", {"bin/LICENSE", "share/doc/orvane/LICENSE"}, "bin/LICENSE"},
            {"neither", {"share/orvane/LICENSE"}, ""},
        };
        for (const TCase& c : cases) {
            // A new prefix for each case; in a shared one, the bin/LICENSE of the first case would
            // also be found in "installed".
            QTemporaryDir prefix;
            // Made in each case because it plays the program's folder, even where no file goes
            // into it.
            QDir(prefix.path()).mkpath("bin");
            for (const QString& name : c.Files) {
                QDir(prefix.path()).mkpath(QFileInfo(name).path());
                QFile file(prefix.filePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            // An empty Want must stay empty: joined to the prefix it would name the folder itself
            // and could not equal an empty result.
            const QString want = c.Want.isEmpty() ? QString() : prefix.filePath(c.Want);
            // The folder is passed with a trailing "/", the form ProgramDir() has in the link
            // test. The paths are compared as text, so a result still containing "bin/.." would
            // not match.
            QVERIFY2(ToQ(TfrmAbout::LicenseFile(FromQ(prefix.filePath("bin")) + "/")) == want,
                     c.Name);
        }
    }
};

QTEST_MAIN(FormAboutTest)
#include "FormAboutTest.moc"
