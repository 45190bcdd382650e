// Shows the progres of a long operation.
#include "Progress.h"

void __fastcall TProgressForm::FormShow(TObject *Sender)
{
    OperationLabel->Caption = "Copying files";
}
