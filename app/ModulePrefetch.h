#pragma once

#include <thread>

// Loads the shared libraries of the Qt Quick modules that the main window
// imports (the controls and their styles) on a thread of its own, while the
// application object connects to the display. The QML engine then finds them
// loaded instead of loading them while the window waits. Joined when it goes.
class ModulePrefetch
{
public:
    ModulePrefetch();

private:
    std::jthread m_thread;
};
