// Shows the custmer list. /* not nested */
#include "Unit1.h"
/* A block comment
   over two lines, with a "quote" inside */
void __fastcall TForm1::FormShow(TObject* Sender) {
    Caption = L"Customr list";        // wide string
    auto raw = R"sql(SELECT name FROM "orders" -- )" )sql";
    ShowMessage(String("Saved %d rekords\n") + '\'' + "a\\" "b");
    const char* path = "C:\\Temp\\file.txt";  /* path */ int x = 0x1F; // 'unterminated
    #define MSG "macro text"
    asm { mov eax, 1 }
}
