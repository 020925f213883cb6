#pragma once
// The topic menu of the main window as one table, in display order.
#include "common/forms.h"

struct MenuEntry {
    int depth;           // 0 for the menu bar, 1 to 3 for the submenus
    const char *caption; // shown exactly as written, blanks included
    const char *name;    // objectName of the item's QAction
    const char *window;  // the window a leaf opens; nullptr for a submenu
    Mode mode;           // how a leaf opens its window
};

// All 241 items.
extern const MenuEntry menuEntries[];
extern const int menuEntryCount;
