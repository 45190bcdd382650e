// The desktop app's pages of each registered check: one row per check, naming the page class,
// the captions and object names of its sheet and menu items, and its settings page. The main
// window builds its sheets, Check and View menus and the settings dialog its check pages from the
// registry with these rows.
#pragma once

#include <span>
#include <string_view>

class QWidget;

namespace orvane {

class TfrmCheckBase;
class TSettingsPage;

struct TCheckPageRow {
    const char* CheckId;     // TCheck::Id
    const char* Stem;        // object names "ts" + Stem, "miCheck" + Stem, "miView" + Stem
    const char* RunCaption;  // the Check menu's item, with its access key
    const char* ViewCaption; // the View menu's item, with its access key
    TfrmCheckBase* (*Make)(QWidget* parent);
    // Its page of the settings dialog, captioned with the check's title; null when it has none.
    TSettingsPage* (*MakeSettings)(QWidget* parent);
};

// The row of a check; null when the check has no page.
const TCheckPageRow* CheckPageRow(std::string_view checkId);

} // namespace orvane
