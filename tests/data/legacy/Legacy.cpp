// Start-up of a small legacy program: creates the main form and runs the message loop.
#include <vcl.h>
#pragma hdrstop

WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Application->Initialize();
    Application->Title = "Legacy program";
    Application->CreateForm(__classid(TProgressForm), &ProgressForm);
    Application->Run();
    return 0;
}
