#include "Application.h"
#include "Unit1.h"

int main() {
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
