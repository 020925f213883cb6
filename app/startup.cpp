#include "app/startup.h"

#include "app/pictures.h"
#include "app/windows.h"
#include "common/kit.h"

#include <QApplication>
#include <malloc.h>

namespace {
// A maximised page's backing store is some 8 MB. glibc hands a block that
// large out as fresh pages mapped for it and gives them back when the window
// closes, so each opening paid a page fault for every 4 KB it painted: up to
// 12 ms of the kernel's time, more than the painting itself. Served from the
// heap and kept there once freed, the next large window reuses the same
// pages. What is kept is bounded: at most 64 MB lie free before the heap is
// trimmed.
void keepLargeBlocksForReuse() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}
} // namespace

std::unique_ptr<FRMBANCOTECNICO> startProgram() {
    keepLargeBlocksForReuse();
    initKit();
    registerAllWindows();
    QApplication::setWindowIcon(oscilloscopeIcon());
    auto mainWindow = std::make_unique<FRMBANCOTECNICO>();
    mainWindow->show();
    mainWindow->centreOnScreen();
    return mainWindow;
}
