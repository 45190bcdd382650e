//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop

#include <memory>
#include <System.StrUtils.hpp>
#include "MainForm.h"
#include "OptionsDialog.h"
#include "AboutBox.h"
//---------------------------------------------------------------------------
#pragma package(smart_init)
#pragma link "Frames\AddressFrame"
#pragma resource "*.dfm"
TfrmMain *frmMain;
//---------------------------------------------------------------------------
__fastcall TfrmMain::TfrmMain(TComponent* Owner)
	: TForm(Owner)
{
}
//---------------------------------------------------------------------------
void __fastcall TfrmMain::FormCreate(TObject *Sender)
{
	// Load the customer list that was saved on the last run.
	FDataFile = ExtractFilePath(Application->ExeName) + "customers.csv";
	LoadCustomers(FDataFile);
}
//---------------------------------------------------------------------------
void __fastcall TfrmMain::LoadCustomers(const String &FileName)
{
	/* Each line holds one customer:
	 *   name;street;city;zip
	 * Empty lines are skiped.
	 */
	std::unique_ptr<TStringList> lines(new TStringList);
	try
	{
		lines->LoadFromFile(FileName, TEncoding::UTF8);
	}
	catch (const EFOpenError &)
	{
		// Recieve the data from the server next time instead.
		ShowMessage("Cannot opne file " + FileName);
		return;
	}
	lvCustomers->Items->Clear();
	for (int i = 0; i < lines->Count; ++i)
	{
		// lines->Strings[i] = lines->Strings[i].Trim();
		TStringDynArray fields = SplitString(lines->Strings[i].Trim(), ";");
		if (fields.Length < 4)
			continue;
		TListItem *item = lvCustomers->Items->Add();
		item->Caption = fields[0];
		item->SubItems->Add(fields[1] + ", " + fields[2]);
		item->SubItems->Add(fields[3]);
	}
	sbMain->Panels->Items[1]->Text =
		Format("%d customers loaded", ARRAYOFCONST((lvCustomers->Items->Count)));
}
//---------------------------------------------------------------------------
void __fastcall TfrmMain::btnSearchClick(TObject *Sender)
{
	const String pattern = edSearch->Text.Trim();
	for (int i = 0; i < lvCustomers->Items->Count; ++i)
	{
		TListItem *item = lvCustomers->Items->Item[i];
		const bool found = chbExact->Checked
			? SameText(item->Caption, pattern)
			: ContainsText(item->Caption, pattern);
		if (found)
		{
			lvCustomers->Selected = item;
			item->MakeVisible(false);
			return;
		}
	}
	ShowMessage("Search finished.\nNo customer matches \"" + pattern + "\".");
}
//---------------------------------------------------------------------------
void __fastcall TfrmMain::miOptionsClick(TObject *Sender)
{
	if (frmOptions->ShowModal() == mrOk)
		LoadCustomers(FDataFile);	// the user name may select another file
}
//---------------------------------------------------------------------------
void __fastcall TfrmMain::miExitClick(TObject *Sender)
{
	Close();
}
//---------------------------------------------------------------------------
void __fastcall TfrmMain::miAboutClick(TObject *Sender)
{
	frmAbout->ShowModal();
}
//---------------------------------------------------------------------------
