#include "Application.h"
#include "Unit1.h"

int main() {
    Application->SetDesktopFileName(PRIMZAHL_DESKTOP_FILE_NAME);
    Application->SetIcon("MAINICON"); // res/MAINICON.xpm and its sizes, drawn at build time
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
