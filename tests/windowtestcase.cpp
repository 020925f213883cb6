#include "windowtestcase.h"

#include "testkit.h"
#include "testprogram.h"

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

void WindowTestCase::failOnPrintSystemRequests() {
    const int requests = printSystemRequests();
    if (requests == m_printSystemRequests) return;
    m_printSystemRequests = requests;
    const char *row = QTest::currentDataTag();
    QTest::qFail(
        qPrintable(QStringLiteral("%1::%2(%3) asked the print system for a real queue: a test prints "
                                  "to a file, the fixture's or its own (printedToFile), never to "
                                  "the default printer")
                       .arg(QLatin1String(metaObject()->className()),
                            QLatin1String(QTest::currentTestFunction()), QLatin1String(row ? row : ""))),
        __FILE__, __LINE__);
}

void WindowTestCase::initTestCase() {
    qtTestHandler = qInstallMessageHandler(withoutSizeHintNotice);
    setUpProgram();
    // Every window is closed after each test; that must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    afterSetUp();
    failOnPrintSystemRequests();
}

void WindowTestCase::init() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    beforeEachTest();
}

void WindowTestCase::cleanup() {
    closeAllForms();
    afterEachTest();
    failOnPrintSystemRequests();
}

void WindowTestCase::cleanupTestCase() {
    afterAllTests();
    failOnPrintSystemRequests();
    qInstallMessageHandler(qtTestHandler);
}
