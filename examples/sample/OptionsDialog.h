//---------------------------------------------------------------------------
#ifndef OptionsDialogH
#define OptionsDialogH
//---------------------------------------------------------------------------
#include <System.Classes.hpp>
#include <Vcl.Controls.hpp>
#include <Vcl.StdCtrls.hpp>
#include <Vcl.Forms.hpp>
#include <Vcl.ExtCtrls.hpp>
//---------------------------------------------------------------------------
class TfrmOptions : public TForm
{
__published:	// IDE-managed Components
	TGroupBox *gbGeneral;
	TLabel *lblLanguage;
	TCheckBox *chbCheckOnOpen;
	TCheckBox *chbShowInfo;
	TComboBox *cbLanguage;
	TLabeledEdit *edlUserName;
	TButton *btnHelp;
	TButton *btnOK;
	TButton *btnCancel;
	void __fastcall FormShow(TObject *Sender);
	void __fastcall btnOKClick(TObject *Sender);
private:	// User declarations
	static const wchar_t *RegistryKey;
public:		// User declarations
	__fastcall TfrmOptions(TComponent* Owner);
};
//---------------------------------------------------------------------------
extern PACKAGE TfrmOptions *frmOptions;
//---------------------------------------------------------------------------
#endif
