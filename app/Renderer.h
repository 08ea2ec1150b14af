#pragma once

// Picks Qt Quick's renderer for this machine before the first window is made:
// the software renderer where there is no graphics device, unless the user
// chose one through Qt's environment variables. Shared by the game and the
// frame benchmark, so that both draw the same way.
void chooseRenderer();
