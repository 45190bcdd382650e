//---------------------------------------------------------------------------
#ifndef AddressFrameH
#define AddressFrameH
//---------------------------------------------------------------------------
#include <System.Classes.hpp>
#include <Vcl.Controls.hpp>
#include <Vcl.StdCtrls.hpp>
#include <Vcl.Forms.hpp>
//---------------------------------------------------------------------------
class TfraAddress : public TFrame
{
__published:	// IDE-managed Components
	TLabel *lblStreet;
	TLabel *lblCity;
	TLabel *lblZip;
	TEdit *edStreet;
	TEdit *edCity;
	TEdit *edZip;
	TLabel *lblHint;
private:	// User declarations
public:		// User declarations
	__fastcall TfraAddress(TComponent* Owner);
	String __fastcall AddressText() const;
	bool __fastcall IsComplete() const;
};
//---------------------------------------------------------------------------
extern PACKAGE TfraAddress *fraAddress;
//---------------------------------------------------------------------------
#endif
