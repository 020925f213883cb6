#pragma once
// Registers every window of the program, so the menu and the windows can
// reach each other by class name.
void registerAllWindows();
