// Builds the sub-menu of a recent list: the entries newest first, each keeping its path in
// its action's data, then the commands that prune or empty the list.
#pragma once

#include <functional>

class QAction;
class QMenu;

namespace orvane {

class TMru;

// Called with the clicked entry's action; its data() holds the path.
using TRecentClickEvent = std::function<void(QAction* item)>;

// Replaces the actions of menu with the entries of mru (captions cut in the middle to about
// 70 characters, the full path in tooltip and status tip) (a disabled "- empty -" when there are
// none), a separator, "Remove obsolete entries" and "Clear list". The two commands change mru
// and rebuild the menu at once; they write no file. mru must outlive menu.
void FillMenu(QMenu* menu, TMru& mru, const TRecentClickEvent& onClick);

} // namespace orvane
