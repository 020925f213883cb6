// The yardstick for start-up: the least Qt Widgets program with a menu bar
// and a label, linked against Qt alone, timed to its first frame exactly as
// the program is (see bench_open).
#include "bench/firstframe.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    FirstFrameReport report(QStringLiteral("bare"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("bare"));
    window.menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Voce"));
    window.setCentralWidget(new QLabel(QStringLiteral("Etichetta")));
    window.resize(567, 420);
    window.show();
    return app.exec();
}
