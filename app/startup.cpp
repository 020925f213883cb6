#include "app/startup.h"

#include "app/pictures.h"
#include "app/windows.h"
#include "common/kit.h"

#include <QApplication>
#include <malloc.h>

namespace {
// A maximised page's backing store is 8 MB on a 1920 x 1080 screen, taken from
// the heap where the platform keeps it in the program's own memory (offscreen
// does; X11 shares the store with its server). Left alone, glibc maps a block
// of 128 KB or more on pages of its own and unmaps them when it is freed
// (after the first, it raises that limit to the freed block's size and trims
// the heap's free top beyond twice that), so such a store came on fresh pages
// more than once a run: 1,300 to 2,000 page faults, a frame of 20 to 210 ms
// where a page that reuses its memory takes 2 ms. Blocks under 32 MB come from
// the heap, which keeps up to 64 MB free before giving any back, so a large
// page reuses the pages the one before it freed (README, "Benchmark", gives
// what it saves).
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
