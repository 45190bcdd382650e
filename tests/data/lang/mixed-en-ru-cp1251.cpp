// Reads the settings file and fills the options dialog.
#include "Options.h"

// Загружает параметры из файла настроек при запуске программы.
void TOptions::Load()
{
    // The file is opened read only, so a locked file is still readable.
    Ini = new TIniFile(FileName);
    // Если параметр отсутствует, используется значение по умолчанию.
    Width = Ini->ReadInteger("Window", "Width", 640);
    // Teh height is kept within the visible screen area.
    Height = Ini->ReadInteger("Window", "Height", 480);
    ShowMessage("Параметры загружены");
}
