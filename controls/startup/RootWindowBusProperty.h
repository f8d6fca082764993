#pragma once

#include <string>

// The accessibility bus's address as the launcher publishes it to X clients, in the AT_SPI_BUS
// property of the root window of the display's default screen, read as the toolkit's X11 platform
// reads it for its bridge (a string of up to 512 bytes). Empty when there is no display, no such
// property, or it holds no string.
std::string RootWindowBusProperty();
