// The findings page of the access-key and shortcut check.
#include "FormAccessKeysCheck.h"

#include "FormPreview.h"
#include "QtText.h"
#include "checks/forms/AccessKeys.h"
#include "dfm/DfmParser.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace orvane {

namespace {

char32_t KeyOf(const TDfmObject& object, TFormFramework framework) {
    const TDfmProp* caption = object.FindProp(framework == ffFmx ? "Text" : "Caption");
    return caption && object.GetBoolProp("ShowAccelChar", true) ? AccessKeyOf(caption->Value) : 0;
}

} // namespace

TfrmAccessKeysCheck::TfrmAccessKeysCheck(QWidget* parent) : TfrmPreviewCheck(parent) {
    setWindowTitle("Access keys");
    FormCreate();
}

bool TfrmAccessKeysCheck::IsCheckEnabled() const {
    return Settings().accessKeys.enabled;
}

void TfrmAccessKeysCheck::UpdateInfo() {
    const TAccessKeySettings& settings = Settings().accessKeys;
    QStringList rules;
    if (settings.checkDuplicates) rules << "window duplicates";
    if (settings.checkDeadKeys) rules << "label keys without FocusControl";
    if (settings.checkMenus) rules << "menu duplicates";
    if (settings.checkShortcuts) rules << "shortcut duplicates";
    lblInfo->setText(QString("Checks: %1. Change in Settings / Access keys.")
                         .arg(rules.isEmpty() ? QString("none") : rules.join(", ")));
}

bool TfrmAccessKeysCheck::BuildPreview(const TFinding& finding, const TDfmObject& root,
                                       TPreviewContent& content) const {
    // Menu and shortcut findings are about items that have no place on the form.
    const bool dead = finding.Rule == &RuleAccessKeyDead;
    const TFormFramework framework = FormFrameworkOf(finding.FileName);
    if (!dead && finding.Rule != &RuleAccessKeyDuplicate) return false;
    const TDfmObject* form = FindByContext(root, finding.Context);
    if (!form) return false;
    const TDfmObject* marked = FindObject(
        *form, [&finding](const TDfmObject& object) { return object.Line == finding.Line; });
    // A finding about an object the form inherits carries the form's own line: the object is
    // not in this file.
    if (!marked || marked == form) return false;
    std::vector<const TDfmObject*> controls{marked};
    if (!dead) {
        // The finding names the controls that share the marked one's key and are seen with it.
        const char32_t key = KeyOf(*marked, framework);
        const QString message = ToQ(finding.Message);
        FindObject(*form, [&](const TDfmObject& object) {
            if (&object == marked || &object == form || KeyOf(object, framework) != key)
                return false;
            const QRegularExpression name("\\b" + QRegularExpression::escape(ToQ(object.Name)) +
                                          "\\b");
            if (name.match(message).hasMatch()) controls.push_back(&object);
            return false; // every one of them
        });
    }
    content = PreviewOfAccessKeys(root, controls, framework);
    return true;
}

} // namespace orvane
