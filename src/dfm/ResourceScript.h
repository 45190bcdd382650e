// Reader for Windows resource scripts (.rc, .rc2, .dlg): the texts users see in them (string
// tables, dialog captions and control texts, menu items), with dialogs and menus as a tree of
// objects like a form's, so that the checks of forms apply to them unchanged.
#pragma once

#include "base/EncodingDetect.h"
#include "dfm/DfmParser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One string of a string table: its identifier as written and its decoded text.
struct TResourceString {
    std::string Id;
    std::int32_t Line = 0;
    std::string Text;
};

struct TResourceScript {
    // The unnamed root; each dialog and menu is one top-level object, named by its identifier,
    // its class the keyword of its type as written (DIALOG, DIALOGEX, MENU, MENUEX). A dialog
    // holds its controls, whose class is their statement's keyword or, for CONTROL, their
    // window class; a menu holds items of class MENUITEM and POPUP, and a POPUP holds the
    // items of its sub-menu. Texts are "Caption" strings;
    // controls are named by their identifier, with " (line N)" when it names no one control
    // (-1, IDC_STATIC), and pop-ups by their text without markers when they have no identifier.
    std::unique_ptr<TDfmObject> Root = std::make_unique<TDfmObject>();
    std::vector<TResourceString> Strings;
};

// Reads a resource script given as UTF-8 text. Comments, preprocessor lines and the resources
// that hold no user text (bitmaps, icons, raw data, version information, accelerators) are
// passed over; a string keeps "&" markers, its escapes ("\t", "\n", "\"", "\x41", octal) and
// doubled quotes decoded. Never throws on bad input: what cannot be read is skipped.
TResourceScript ParseResourceScript(std::string_view text);

// A resource script's bytes as UTF-8 text: UTF-16 (by its byte order mark, or zero bytes
// after its first characters) is converted whole; otherwise each part takes the code page that
// the last "#pragma code_page(N)" before it names (65001 is UTF-8, DEFAULT the fallback), and
// the part before any takes UTF-8 when it is valid UTF-8, else the code page a text file is
// read as (ChooseCodepage with detect and score; with run, TRunCodepages::Choose, so that a
// short script takes the run's prevailing code page). codepageUsed, when given, receives the
// code pages converted from, joined by ", " (empty for UTF-8 alone).
std::string DecodeResourceScript(std::string_view bytes, const std::string& fallbackCodepage,
                                 std::string* codepageUsed = nullptr, bool detect = false,
                                 const TDecodingScore& score = {}, TRunCodepages* run = nullptr);

} // namespace orvane
