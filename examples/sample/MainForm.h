//---------------------------------------------------------------------------
#ifndef MainFormH
#define MainFormH
//---------------------------------------------------------------------------
#include <System.Classes.hpp>
#include <Vcl.Controls.hpp>
#include <Vcl.StdCtrls.hpp>
#include <Vcl.Forms.hpp>
#include <Vcl.ExtCtrls.hpp>
#include <Vcl.ComCtrls.hpp>
#include <Vcl.Menus.hpp>
#include "Frames\AddressFrame.h"
//---------------------------------------------------------------------------
class TfrmMain : public TForm
{
__published:	// IDE-managed Components
	TPanel *pnlSearch;
	TLabel *lblSearch;
	TEdit *edSearch;
	TButton *btnSearch;
	TCheckBox *chbExact;
	TListView *lvCustomers;
	TfraAddress *fraAddress;
	TStatusBar *sbMain;
	TMainMenu *mnuMain;
	TMenuItem *miFile;
	TMenuItem *miOptions;
	TMenuItem *miExit;
	TMenuItem *miHelp;
	TMenuItem *miAbout;
	void __fastcall FormCreate(TObject *Sender);
	void __fastcall btnSearchClick(TObject *Sender);
	void __fastcall miOptionsClick(TObject *Sender);
	void __fastcall miExitClick(TObject *Sender);
	void __fastcall miAboutClick(TObject *Sender);
private:	// User declarations
	String FDataFile;
	void __fastcall LoadCustomers(const String &FileName);
public:		// User declarations
	__fastcall TfrmMain(TComponent* Owner);
};
//---------------------------------------------------------------------------
extern PACKAGE TfrmMain *frmMain;
//---------------------------------------------------------------------------
#endif
