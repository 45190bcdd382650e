// Builds the sub-menu of a recent list.
#include "RecentMenu.h"

#include "QtText.h"
#include "settings/MRU.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

namespace orvane {

void FillMenu(QMenu* menu, TMru& mru, const TRecentClickEvent& onClick) {
    // Wide enough for most paths in full, narrow enough for any screen.
    const int maxWidth = menu->fontMetrics().averageCharWidth() * 70;
    // The menu may be rebuilt from one of its own actions' handlers, so the old actions are
    // released once control is back in the event loop.
    for (QAction* action : menu->actions()) {
        menu->removeAction(action);
        action->deleteLater();
    }
    menu->setToolTipsVisible(true);
    if (mru.Count() == 0) menu->addAction("- empty -")->setEnabled(false);
    const auto& items = mru.Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const QString path = ToQ(*it);
        // Cut in the middle, so one long path cannot cover the screen; "&" would mark an
        // accelerator, the caption shows the path as it is.
        const QString caption = menu->fontMetrics().elidedText(path, Qt::ElideMiddle, maxWidth);
        QAction* item = menu->addAction(QString(caption).replace('&', "&&"));
        item->setData(path);
        item->setStatusTip(path);
        item->setToolTip(path);
        QObject::connect(item, &QAction::triggered, menu, [item, onClick] { onClick(item); });
    }
    menu->addSeparator();
    QObject::connect(menu->addAction("Remove obsolete entries"), &QAction::triggered, menu,
                     [menu, &mru, onClick] {
                         mru.RemoveObsolete();
                         FillMenu(menu, mru, onClick);
                     });
    QObject::connect(menu->addAction("Clear list"), &QAction::triggered, menu,
                     [menu, &mru, onClick] {
                         mru.Clear();
                         FillMenu(menu, mru, onClick);
                     });
}

} // namespace orvane
