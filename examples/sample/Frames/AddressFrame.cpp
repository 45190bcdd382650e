//---------------------------------------------------------------------------
#include <vcl.h>
#pragma hdrstop

#include "AddressFrame.h"
//---------------------------------------------------------------------------
#pragma package(smart_init)
#pragma resource "*.dfm"
TfraAddress *fraAddress;
//---------------------------------------------------------------------------
__fastcall TfraAddress::TfraAddress(TComponent* Owner)
	: TFrame(Owner)
{
}
//---------------------------------------------------------------------------
// The adress as one line, the way the post office prints it.
String __fastcall TfraAddress::AddressText() const
{
	return edStreet->Text.Trim() + ", " + edZip->Text.Trim() + " " + edCity->Text.Trim();
}
//---------------------------------------------------------------------------
bool __fastcall TfraAddress::IsComplete() const
{
	/* A ZIP code alone is not enough: the city is needed too. */
	return !edStreet->Text.Trim().IsEmpty() && !edCity->Text.Trim().IsEmpty();
}
//---------------------------------------------------------------------------
