// Pictures of windows as a user sees them, run by hand (see DEVELOPING.md):
//
//   pictures FOLDER [WINDOW ...]   every registered window, or those named
//
// Each window opens as on the screen the platform gives (for a small one,
// QT_QPA_PLATFORM=offscreen:configfile=tests/screen-netbook.json), and its
// client area is saved as FOLDER/WINDOW.png, as the user sees it; its whole
// page, twice as large, as FOLDER/WINDOW-x2.png, so a drawing can be read as a
// builder would read it.
// Message boxes are taken, not shown.
#include "app/windows.h"
#include "common/forms.h"
#include "common/kit.h"
#include "common/messages.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollArea>
#include <cstdio>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: pictures FOLDER [WINDOW ...]\n");
        return 2;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    initKit();
    registerAllWindows();
    setAlertSink([](const QString &, const QString &, AlertIcon) {});
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    QStringList windows;
    for (int i = 2; i < argc; ++i)
        windows << QString::fromLocal8Bit(argv[i]);
    if (windows.isEmpty()) windows = FormRegistry::instance().names();
    for (const QString &name : windows) {
        if (!FormRegistry::instance().has(name)) {
            std::fprintf(stderr, "no window %s\n", qPrintable(name));
            continue;
        }
        // Modeless, so a window the menu opens modal does not wait for a click.
        Forms::open(name, Mode::Modeless);
        QApplication::processEvents();
        if (Form *f = FormRegistry::instance().openInstance(name)) {
            f->grab().save(folder.filePath(name + QStringLiteral(".png")));
            QWidget *page = f->scrollArea() ? f->scrollArea()->widget() : f;
            const QPixmap picture = page->grab();
            picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .save(folder.filePath(name + QStringLiteral("-x2.png")));
            f->close();
        }
        for (const QString &other : FormRegistry::instance().names())
            if (Form *o = FormRegistry::instance().openInstance(other)) o->close();
        QApplication::processEvents();
    }
    return 0;
}
