#include "windowtestcase.h"

#include "testkit.h"

namespace {
QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform tells of every window with a fixed size that it
// cannot pass the size on: hundreds of lines a run around a finding, and
// nothing to act on. The rest goes to QtTest's own handler.
void withoutSizeHintNotice(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (qtTestHandler) qtTestHandler(type, context, message);
}
} // namespace

void WindowTestCase::initTestCase() {
    qtTestHandler = qInstallMessageHandler(withoutSizeHintNotice);
    setUpProgram();
    // Every window is closed after each test; that must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    afterSetUp();
}

void WindowTestCase::init() {
    // A slot of the fixture's name in the test class runs instead of the
    // fixture's, which would leave the program set up by half.
    for (const char *slot : {"initTestCase()", "cleanup()", "cleanupTestCase()"})
        if (metaObject()->indexOfMethod(slot) != staticMetaObject.indexOfMethod(slot))
            QFAIL(qPrintable(QStringLiteral("%1 declares %2, which takes the place of the fixture's own: "
                                            "override afterSetUp() or afterEachTest() instead")
                                 .arg(QString::fromLatin1(metaObject()->className()), QLatin1String(slot))));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void WindowTestCase::cleanup() {
    closeAllForms();
    afterEachTest();
}

void WindowTestCase::cleanupTestCase() {
    qInstallMessageHandler(qtTestHandler);
}
