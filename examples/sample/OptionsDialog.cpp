//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop

#include <memory>
#include <System.Win.Registry.hpp>
#include "OptionsDialog.h"
//---------------------------------------------------------------------------
#pragma package(smart_init)
#pragma resource "*.dfm"
TfrmOptions *frmOptions;

// Settings live under the current user so that every user keeps his own.
const wchar_t *TfrmOptions::RegistryKey = L"Software\\OrvaneSample\\CustomerManager";
//---------------------------------------------------------------------------
__fastcall TfrmOptions::TfrmOptions(TComponent* Owner)
	: TForm(Owner)
{
}
//---------------------------------------------------------------------------
void __fastcall TfrmOptions::FormShow(TObject *Sender)
{
	std::unique_ptr<TRegistry> reg(new TRegistry(KEY_READ));
	if (!reg->OpenKeyReadOnly(RegistryKey))
		return;	// first start: keep the defaults of the form
	chbCheckOnOpen->Checked = reg->ValueExists("CheckOnOpen") && reg->ReadBool("CheckOnOpen");
	chbShowInfo->Checked = reg->ValueExists("ShowInfo") && reg->ReadBool("ShowInfo");
	cbLanguage->ItemIndex = cbLanguage->Items->IndexOf(reg->ReadString("Language"));
	edlUserName->Text = reg->ReadString("UserName");
}
//---------------------------------------------------------------------------
void __fastcall TfrmOptions::btnOKClick(TObject *Sender)
{
	std::unique_ptr<TRegistry> reg(new TRegistry);
	if (!reg->OpenKey(RegistryKey, true))
	{
		MessageDlg(L"The settings could not be saved.\r\nCheck your acess rights.",
			mtError, TMsgDlgButtons() << mbOK, 0);
		ModalResult = mrNone;
		return;
	}
	reg->WriteBool("CheckOnOpen", chbCheckOnOpen->Checked);
	reg->WriteBool("ShowInfo", chbShowInfo->Checked);
	reg->WriteString("Language", cbLanguage->Text);
	reg->WriteString("UserName", edlUserName->Text);
}
//---------------------------------------------------------------------------
