//---------------------------------------------------------------------------
// Customer Manager: keeps a small list of customers and their addresses.
//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop
#include <tchar.h>
//---------------------------------------------------------------------------
USEFORM("MainForm.cpp", frmMain);
USEFORM("OptionsDialog.cpp", frmOptions);
USEFORM("AboutBox.cpp", frmAbout);
USEFORM("Frames\AddressFrame.cpp", fraAddress);
//---------------------------------------------------------------------------
int WINAPI _tWinMain(HINSTANCE, HINSTANCE, LPTSTR, int)
{
	try
	{
		Application->Initialize();
		Application->MainFormOnTop = true;
		Application->Title = "Customer Manager";
		Application->CreateForm(__classid(TfrmMain), &frmMain);
		Application->CreateForm(__classid(TfrmOptions), &frmOptions);
		Application->CreateForm(__classid(TfrmAbout), &frmAbout);
		Application->Run();
	}
	catch (Exception &exception)
	{
		Application->ShowException(&exception);
	}
	return 0;
}
//---------------------------------------------------------------------------
