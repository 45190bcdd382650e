// Resource script reader: the texts of string tables, dialogs and menus as a tree, the
// resources passed over, and the code pages of UTF-16 and code-page scripts.
#include "dfm/ResourceScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane {
namespace {

// One line per object ("<indent><line> <Name>: <Class> = <Caption>") and string table entry
// ("<line> <Id> = <Text>").
std::vector<std::string> Dump(const TResourceScript& script) {
    std::vector<std::string> lines;
    // The lambda calls itself for nested objects, so it needs a named std::function that it can
    // capture by reference; an auto variable could not be used in its own initializer.
    const std::function<void(const TDfmObject&, const std::string&)> dump =
        [&](const TDfmObject& object, const std::string& indent) {
            for (const auto& child : object.Children) {
                const TDfmProp* caption = child->FindProp("Caption");
                lines.push_back(indent + std::to_string(child->Line) + " " + child->Name + ": " +
                                child->ClassName + (caption ? " = " + caption->Value : ""));
                dump(*child, indent + "  ");
            }
        };
    // The root gets no line of its own, since the walk starts at its children. String table
    // entries follow after the whole tree, so a wanted list mixing both would not be in script
    // order.
    dump(*script.Root, "");
    for (const TResourceString& entry : script.Strings)
        lines.push_back(std::to_string(entry.Line) + " " + entry.Id + " = " + entry.Text);
    return lines;
}

// The number at the start of each wanted line is the line in the script, counted from 1. IDS_OPEN
// has 4 because the include, STRINGTABLE and BEGIN take the first three lines.
TEST(ResourceScriptTest, ParseResourceScript) {
    struct Case {
        const char* name;
        std::string_view script;
        // The complete output of Dump in its order, so a resource that should be passed over fails
        // the case as soon as it shows up.
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"string table with and without commas, escapes and doubled quotes",
         "#include \"res.h\"\nSTRINGTABLE DISCARDABLE\nBEGIN\n  IDS_OPEN, \"Cannot "
         "open\\t\"\"%s\"\"\"\n"
         "  IDS_BASE+1 L\"Line\\none\"\n  3 \"\\x41\\101\"\nEND\n",
         {"4 IDS_OPEN = Cannot open\t\"%s\"", "5 IDS_BASE+1 = Line\none", "6 3 = AA"}},
        {"dialog caption and the texts of its controls",
         "IDD_ABOUT DIALOGEX 0, 0, 200, 100\nSTYLE DS_MODALFRAME | WS_CAPTION\n"
         "CAPTION \"About\"\nFONT 8, \"MS Shell Dlg\"\nBEGIN\n"
         "  LTEXT \"&Name:\", IDC_STATIC, 7, 7, 50, 8\n"
         "  EDITTEXT IDC_NAME, 60, 7, 100, 12, ES_AUTOHSCROLL\n"
         "  CONTROL \"&Keep\", IDC_KEEP, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 30, 50, 10\n"
         "  CONTROL \"LOGO\", -1, \"Static\", SS_BITMAP, 0, 0, 10, 10\n"
         "  CONTROL \"A & B\", -1, STATIC, SS_LEFT | SS_NOPREFIX, 0, 0, 10, 10\n"
         "  DEFPUSHBUTTON \"OK\", IDOK, 7, 80, 50, 14\n"
         "END\n",
         {"1 IDD_ABOUT: DIALOGEX = About",
          "  6 IDC_STATIC (line 6): LTEXT = &Name:", "  8 IDC_KEEP: Button = &Keep",
          "  10 -1 (line 10): STATIC = A && B", "  11 IDOK: DEFPUSHBUTTON = OK"}},
        {"menu levels, separators and MENUEX items",
         "IDR_MAIN MENU\n{\n  POPUP \"&File\"\n  {\n    MENUITEM \"&Open...\\tCtrl+O\", ID_OPEN\n"
         "    MENUITEM SEPARATOR\n    POPUP \"&Recent\" { MENUITEM \"&1\", ID_R1 }\n  }\n}\n"
         "IDR_EX MENUEX\nBEGIN\n  MENUITEM \"&Help\", 0, MFT_STRING\n  MENUITEM \"\", 0, "
         "MFT_SEPARATOR\nEND\n",
         {"1 IDR_MAIN: MENU", "  3 File: POPUP = &File",
          "    5 ID_OPEN: MENUITEM = &Open...\tCtrl+O", "    7 Recent: POPUP = &Recent",
          "      7 ID_R1: MENUITEM = &1", "10 IDR_EX: MENUEX", "  12 Help: MENUITEM = &Help"}},
        {"resources without user text are passed over",
         "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\nIDI_APP ICON DISCARDABLE \"app.ico\"\n"
         "DATA RCDATA NAME.S32\nFONT RAWFONT\n{\n '00 \"FF'\n}\nIDA ACCELERATORS\nBEGIN\n"
         "  \"N\", ID_NEW, VIRTKEY, CONTROL\nEND\n1 VERSIONINFO\n FILEVERSION 1,0,0,0\nBEGIN\n"
         "  BLOCK \"StringFileInfo\" BEGIN VALUE \"Comments\", \"Hidden\" END\nEND\n"
         "/* STRINGTABLE { 1 \"no\" } */ // MENU\nSTRINGTABLE { 1 \"yes\" }\n",
         {"18 1 = yes"}},
        {"damaged scripts end quietly",
         "IDD DIALOG 0,0,1,1\nBEGIN\n LTEXT \"Open",
         {"1 IDD: DIALOG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dump(ParseResourceScript(c.script)), c.want);
    }
}

TEST(ResourceScriptTest, DecodeResourceScript) {
    struct Case {
        const char* name;
        // Holds raw bytes, NULs included. The UTF-16 cases therefore pass an explicit length (14
        // is the mark plus six units of two bytes), because a plain literal would end at its first
        // NUL.
        std::string bytes;
        std::string want;
        std::string codepages;
    };
    const Case cases[] = {
        {"UTF-16 LE with byte order mark",
         std::string("\xFF\xFE"
                     "S\0T\0 \0\"\0\x16\x04\"\0",
                     14),
         "ST \"\xD0\x96\"", "UTF-16LE"},
        {"UTF-16 LE without byte order mark", std::string("A\0B\0C\0", 6), "ABC", "UTF-16LE"},
        {"code page pragma of Cyrillic",
         "1 \"x\"\n#pragma code_page(1251)\n2 \"\xCF\xF0\xE8\xE2\xE5\xF2\"\n",
         "1 \"x\"\n#pragma code_page(1251)\n2 "
         "\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\"\n",
         "CP1251"},
        {"code page pragma back to UTF-8 and the fallback before any",
         "\xE9\n#pragma code_page(65001)\n\xC3\xA9\n",
         "\xC3\xA9\n#pragma code_page(65001)\n\xC3\xA9\n", "cp1252"},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF\xC3\xA9", "\xC3\xA9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string used;
        EXPECT_EQ(DecodeResourceScript(c.bytes, "cp1252", &used), c.want);
        EXPECT_EQ(used, c.codepages);
    }
}

} // namespace
} // namespace orvane
