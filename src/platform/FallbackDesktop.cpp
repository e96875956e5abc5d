// The desktop session where the program has no platform layer yet: Qt's own choices, no tray host
// check, the program moves its own windows, and no private runtime folder (so no single-copy guard).
#include "platform/Desktop.h"

namespace Desktop {

bool chooseWindowSystem()
{
    return false;
}

void releaseWindowSystemChoice() {}

bool trayHostPresent()
{
    return false;
}

bool compositorMovesWindows()
{
    return false;
}

bool windowsAreCutToTheirMask()
{
    return false;
}

QString privateRuntimeFolder()
{
    return {};
}

} // namespace Desktop
