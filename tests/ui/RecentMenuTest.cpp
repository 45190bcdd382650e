// Tests of the recent-list menus: order, captions, the path in each entry, the two commands.
#include "RecentMenu.h"

#include "QtText.h"
#include "settings/MRU.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// The menu as text: one line per action, "-" for a separator, "(disabled)" marked.
QStringList MenuLines(const QMenu& menu) {
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        // The separator test comes first because a separator is an action too and would otherwise
        // be listed by its text.
        if (action->isSeparator())
            lines << "-";
        else
            lines << action->text() + (action->isEnabled() ? "" : " (disabled)");
    }
    return lines;
}

// Matches the full text exactly and returns the first hit, or nullptr. The tests trigger the
// result at once, so the name passed in must be a caption the menu currently has.
QAction* ActionNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Runs the deferred deletion of the actions a rebuild replaced.
void SettleMenu() {
    // A null receiver delivers the pending deletions of all objects. The test functions do not
    // return to an event loop between steps, so without this call replaced actions could still be
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs each private slot as its own test. Every slot builds its own list and menu, so the
// tests share no state and can run in any order.
class RecentMenuTest : public QObject {
    Q_OBJECT

private slots:
    void emptyList() {
        TMru mru;
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        // An empty list still gives four actions: the disabled placeholder, the separator and both
        // commands, which stay enabled.
        QCOMPARE(MenuLines(menu), (QStringList{"- empty - (disabled)", "-",
                                               "Remove obsolete entries", "Clear list"}));
    }

    // A long path is cut in the middle; the whole path stays in the data and the tips.
    void longPathsAreCutInTheMiddle() {
        TMru mru;
        QString path = "/home/user";
        // Each pass adds 26 characters to the initial 10, so the loop stops at 322; the file name
        // brings the path to 337.
        while (path.size() < 300)
            path += "/a-rather-long-folder-name";
        path += "/Project.cbproj";
        mru.Add(FromQ(path));
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        const QAction* item = menu.actions().first();
        QVERIFY2(item->text().startsWith("/home/user/") &&
                     item->text().endsWith("Project.cbproj") &&
                     item->text().contains(QChar(0x2026)),
                 qPrintable(item->text()));
        // The limit is a pixel width measured in the menu's own font, so it holds whichever font
        // the platform supplies.
        QVERIFY(menu.fontMetrics().horizontalAdvance(item->text()) <=
                menu.fontMetrics().averageCharWidth() * 70);
        QCOMPARE(item->data().toString(), path);
        QCOMPARE(item->statusTip(), path);
        QCOMPARE(item->toolTip(), path);
    }

    void newestFirstWithLiteralAmpersands() {
        TMru mru;
        mru.Add("/p/one.cbproj");
        mru.Add("/p/R&D/two.cbproj");
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        // Qt reads a single "&" in an action text as a mnemonic marker, so the caption doubles it
        // while the data keeps the real path.
        QCOMPARE(MenuLines(menu), (QStringList{"/p/R&&D/two.cbproj", "/p/one.cbproj", "-",
                                               "Remove obsolete entries", "Clear list"}));
        QCOMPARE(menu.actions()[0]->data().toString(), QString("/p/R&D/two.cbproj"));
    }

    void refillReplacesTheEntries() {
        TMru mru;
        mru.Add("/p/one");
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        mru.Add("/p/two");
        FillMenu(&menu, mru, [](QAction*) {});
        SettleMenu();
        QCOMPARE(MenuLines(menu).mid(0, 2), (QStringList{"/p/two", "/p/one"}));
        // Two entries, the separator and two commands make 5; leftovers of the first fill would
        // raise the count.
        QCOMPARE(menu.actions().size(), 5);
    }

    void twentyFiveAddsKeepTheNewestTwentyOne() {
        TMru mru;
        for (int i = 1; i <= 25; ++i)
            mru.Add(FromQ(QString("/p/%1").arg(i)));
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        QCOMPARE(menu.actions().size(), TMru::MaxEntries + 3);
        QCOMPARE(menu.actions().first()->text(), QString("/p/25"));
        // Adds 1 to 4 have dropped out. Index 0 holds 25, so index 20, the last of 21 entries,
        // holds 25 - 20 = 5.
        QCOMPARE(menu.actions()[TMru::MaxEntries - 1]->text(), QString("/p/5"));
    }

    void clickingAnEntryPassesItsAction() {
        TMru mru;
        mru.Add("/p/a&b.cbproj");
        QMenu menu;
        QString clicked;
        // The path comes from the data, since the text would give the doubled ampersand.
        FillMenu(&menu, mru, [&clicked](QAction* item) { clicked = item->data().toString(); });
        menu.actions().first()->trigger();
        QCOMPARE(clicked, QString("/p/a&b.cbproj"));
    }

    void clearListEmptiesAndRebuilds() {
        TMru mru;
        mru.Add("/p/one");
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        // The command changes the caller's own list, so that list must outlive any use of the
        // menu.
        ActionNamed(menu, "Clear list")->trigger();
        SettleMenu();
        QCOMPARE(mru.Count(), 0);
        QCOMPARE(MenuLines(menu).first(), QString("- empty - (disabled)"));
        QCOMPARE(menu.actions().size(), 4);
    }

    void removeObsoleteDropsMissingPathsAndRebuilds() {
        QTemporaryDir temp;
        const std::string kept = FromQ(temp.path());
        TMru mru;
        mru.Add(kept);
        // The temporary directory itself is the entry that exists, and "gone" is never created in
        // it, so exactly one of the two must be dropped.
        mru.Add(kept + "/gone");
        QMenu menu;
        FillMenu(&menu, mru, [](QAction*) {});
        ActionNamed(menu, "Remove obsolete entries")->trigger();
        SettleMenu();
        QCOMPARE(mru.Items(), std::vector<std::string>{kept});
        QCOMPARE(MenuLines(menu),
                 (QStringList{ToQ(kept), "-", "Remove obsolete entries", "Clear list"}));
    }
};

QTEST_MAIN(RecentMenuTest)
#include "RecentMenuTest.moc"
