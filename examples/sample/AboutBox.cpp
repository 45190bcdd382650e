//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop

#include "AboutBox.h"
//---------------------------------------------------------------------------
#pragma package(smart_init)
#pragma resource "*.dfm"
TfrmAbout *frmAbout;
//---------------------------------------------------------------------------
__fastcall TfrmAbout::TfrmAbout(TComponent* Owner)
	: TForm(Owner)
{
}
//---------------------------------------------------------------------------
void __fastcall TfrmAbout::FormCreate(TObject *Sender)
{
	// Show the file version of the running program, e.g. 1.0.0.0.
	unsigned major = 0, minor = 0, release = 0, build = 0;
	if (GetProductVersion(Application->ExeName, major, minor, build))
		release = build;
	lblVersion->Caption = Format("Version %u.%u.%u", ARRAYOFCONST((major, minor, release)));
	lblCopyright->Hint = "Visit https://www.example.com/customer-manager for updates";
}
//---------------------------------------------------------------------------
