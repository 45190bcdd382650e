// Main window of a small test program; written for the spelling tests.
#include "Main.h"

// Copyright 2024 Jan Zbrozek
// SPDX-License-Identifier: MIT

static int nelems = 0;    // nelems counts the open windows
static void WrittingMode(); // Writting mode is a typo in prose and in the name

// Node->HasChildren is checked before closing the windwo
void TfrmMain::FormClickHandler(TObject* Sender) {
    // the DLL's path and the executable's name, see getcwd() and -Wshadow
    ShowMessage("Cannot open the fiel");
    ShowMessage(L"mkdir");
    // NOLINT(cppcoreguidelines-pro-type-vararg) ufffd xxxx yyyy-mm-dd
    // colours are initialised in favour of the user
}
