// The findings page of the access-key and shortcut check.
#include "FormAccessKeysCheck.h"

#include "FormPreview.h"
#include "QtText.h"
#include "checks/forms/AccessKeys.h"
#include "dfm/DfmParser.h"
#include "engine/CheckRegistry.h"
#include "settings/Settings.h"

#include <QLabel>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace orvane {

TfrmAccessKeysCheck::TfrmAccessKeysCheck(QWidget* parent)
    : TfrmPreviewCheck(*FindCheck("keys"), parent) {
    FormCreate();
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
    if (!dead && finding.Rule != &RuleAccessKeyDuplicate) return false;
    const TDfmObject* form = FindByContext(root, finding.Context);
    if (!form) return false;
    const TDfmObject* marked = FindObject(
        *form, [&finding](const TDfmObject& object) { return object.Line == finding.Line; });
    // A finding about an object the form inherits carries the form's own line: the object is
    // not in this file.
    if (!marked || marked == form) return false;
    std::vector<const TDfmObject*> controls{marked};
    // The others that share its key and are seen with it, as the finding lists them.
    FindObject(*form, [&](const TDfmObject& object) {
        if (&object != marked && &object != form &&
            std::ranges::any_of(finding.Objects, [&object](const TFindingObject& about) {
                return about.Name == object.Name;
            }))
            controls.push_back(&object);
        return false; // every one of them
    });
    content = PreviewOfAccessKeys(root, controls);
    return true;
}

} // namespace orvane
