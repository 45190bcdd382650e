// Start-up of the desktop application: settings first, then the four windows that live for
// the whole run, the event loop, and the release of everything before the Hunspell library.
#include "FormAbout.h"
#include "FormLog.h"
#include "FormSettings.h"
#include "Main.h"
#include "checks/spelling/HunspellApi.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    using namespace orvane;
    int result = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName("Orvane");
        const TDesktopInfo desktop = ScreenDesktopInfo();
        AppSettings().Load(&desktop);
        MakeCheckSettingsGroups(AppSettings());

        // Destroyed in reverse order, the main window (with its pages and checkers) last.
        auto mainForm = std::make_unique<TfrmMain>(QApplication::arguments().mid(1));
        frmMain = mainForm.get();
        auto aboutForm = std::make_unique<TfrmAbout>(mainForm.get());
        frmAbout = aboutForm.get();
        auto logForm = std::make_unique<TfrmLog>();
        frmLog = logForm.get();
        auto settingsForm = std::make_unique<TfrmSettings>(mainForm.get());
        frmSettings = settingsForm.get();

        mainForm->show();
        result = QApplication::exec();
    }
    UnloadHunspell();
    return result;
}
