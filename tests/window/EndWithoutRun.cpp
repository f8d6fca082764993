// A process that starts the toolkit and ends without running the message loop, as a test runner or a
// program that gives up early does, must end cleanly: the toolkit is taken down before the static
// objects of its own libraries. The test passes when this program exits with 0.

#include "Application.h"

#include <cstdlib>

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    return 0;
}
