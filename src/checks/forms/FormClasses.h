// What the form checks read from a class name alone: one table of the families of VCL and
// FireMonkey classes (labels, group boxes, page controls, ...) that the TabOrder and access-key
// checks share, and the names of menus, menu items and action lists. Vendors prefix the name of
// the class they derive from or imitate, so a family is a name's ending ("TcxLabel" is a label,
// "TRzGroupBox" a group box); names compare without regard to ASCII case.
#pragma once

#include "base/FileKinds.h"

#include <string_view>

namespace orvane {

enum TFocusKind : int {
    fkUnknown = 0,   // any other class: focusable, unless its child controls show otherwise
    fkNever = 1,     // never takes the focus (labels, images, status bars, ...)
    fkContainer = 2, // only holds controls; the focus goes to them
    fkSelf = 3,      // takes the focus itself, even when it holds controls (page control, ...)
    fkUnstored = 4,  // a windowed control whose TabOrder the form file does not store
    fkOptIn = 5,     // takes the focus only when the form sets TabStop = True (static text)
};

// How a VCL class of the name's family takes the focus; fkUnknown for no family or one whose
// members differ (images: a data-aware one takes the focus).
TFocusKind FamilyFocusKind(std::string_view className);

// A label or static text: its access key moves the focus to its FocusControl.
bool IsLabelClass(std::string_view className);
// A container that shows one of its children at a time (a VCL tab control is one control with
// tabs; a FireMonkey one holds its pages).
bool IsPageContainerClass(std::string_view className, TFormFramework framework);
// A plain notebook: its pages show no tabs.
bool IsNotebookClass(std::string_view className);

// Menu items of every VCL menu library (TMenuItem, toolbar menus) have class names ending in
// "Item", and a sub-menu of a resource script is a POPUP; FireMonkey has list box, tab and
// other items besides.
bool IsMenuItemClass(std::string_view className, TFormFramework framework);
bool IsPopupMenuClass(std::string_view className);
// A list or manager of actions: its children are actions.
bool IsActionHolderClass(std::string_view className);
// FireMonkey controls whose Text is a caption that takes an accelerator; in others (edits,
// memos, combo boxes) it is what the user typed.
bool TakesFmxAccelerator(std::string_view className);

} // namespace orvane
