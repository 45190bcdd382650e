// Builds the sub-menu of a recent list.
#include "RecentMenu.h"

#include "QtText.h"
#include "settings/MRU.h"

#include <QAction>
#include <QMenu>

namespace orvane {

void FillMenu(QMenu* menu, TMru& mru, const TRecentClickEvent& onClick) {
    // The menu may be rebuilt from one of its own actions' handlers, so the old actions are
    // released once control is back in the event loop.
    for (QAction* action : menu->actions()) {
        menu->removeAction(action);
        action->deleteLater();
    }
    if (mru.Count() == 0) menu->addAction("- empty -")->setEnabled(false);
    const auto& items = mru.Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const QString path = ToQ(*it);
        // "&" would mark an accelerator; the caption shows the path as it is.
        QAction* item = menu->addAction(QString(path).replace('&', "&&"));
        item->setData(path);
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
