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
    const std::vector<PrintSystemRequest> requests = printSystemRequests();
    if (requests.size() == m_printSystemRequests) return;
    QStringList faults;
    for (size_t i = m_printSystemRequests; i < requests.size(); ++i)
        if (!faults.contains(printSystemFault(requests[i]))) faults << printSystemFault(requests[i]);
    m_printSystemRequests = requests.size();
    const char *row = QTest::currentDataTag();
    const QString test = QStringLiteral("%1::%2(%3)")
                             .arg(QLatin1String(metaObject()->className()),
                                  QLatin1String(QTest::currentTestFunction()), QLatin1String(row ? row : ""));
    for (const QString &fault : faults)
        QTest::qFail(qPrintable(test + QLatin1Char(' ') + fault), __FILE__, __LINE__);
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
    // A request of the print system is told with what this test acted on.
    actingOn({});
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
