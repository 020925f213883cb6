// The one main() of the test programs: it runs the entry of the name it was
// started by (build/tst_zener, a link to the executable), or of its first
// argument (build/bt_tests tst_zener), in a folder of the process's own with
// a print system that knows no printer (tests/testprogram.h).
#include "testprogram.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaClassInfo>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

struct Registered {
    TestEntry entry;
    std::string sourceFile;
    int count; // more than one: the file's program is ambiguous
};

std::map<std::string, Registered> &entries() {
    static std::map<std::string, Registered> registered;
    return registered;
}

std::string nameOf(const char *path) {
    return QFileInfo(QString::fromLocal8Bit(path)).completeBaseName().toStdString();
}

std::string running;

// What a run under a name with no entry lacks: the test file of that name,
// if there is one, and the line that registers its program.
void tellMissingEntry(const std::string &name) {
    const QString file = QStringLiteral("tests/%1.cpp").arg(QString::fromStdString(name));
    QFile source(QStringLiteral(BT_SOURCE_DIR "/") + file);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr,
                     "%s: no test program of this name: there is no %s (run a test by the name of its file, "
                     "build/tst_zener, or as build/bt_tests tst_zener)\n",
                     name.c_str(), qPrintable(file));
        return;
    }
    static const QRegularExpression entryLine(
        QStringLiteral("^[ \\t]*TEST_(?:APPLESS_|GUILESS_|OWN_)?MAIN\\s*\\("),
        QRegularExpression::MultilineOption);
    static const QRegularExpression testClass(
        QStringLiteral("\\bclass\\s+(\\w+)\\s*:\\s*public\\s+[\\w:]+\\s*\\{\\s*Q_OBJECT\\b"));
    const QString text = QString::fromUtf8(source.readAll());
    // Its entry is in the other executable: the numbers' tests and the
    // windows' are linked apart.
    if (entryLine.match(text).hasMatch()) {
        std::fprintf(stderr, "%s: %s registers its entry in the other test executable: run build/%s\n",
                     name.c_str(), qPrintable(file), name.c_str());
        return;
    }
    const auto cls = testClass.match(text);
    std::fprintf(stderr,
                 "%s: %s registers no entry: end it with TEST_MAIN(%s) before its #include \"%s.moc\" "
                 "(tests/testprogram.h), and build again\n",
                 name.c_str(), qPrintable(file), cls.hasMatch() ? qPrintable(cls.captured(1)) : "TestFoo",
                 name.c_str());
}

// The process's own folder, and the print system's stand-in in it.
QString processFolder;
std::atomic<int> requests{0}, onPurpose{0};

// Answers every connection at once with a refusal, counted before it is
// sent: CUPS waits for the answer, so a request is counted by the time the
// call that made it returns. Forbidden, not unauthorised, which would have
// CUPS ask for a password. The request is read to its end before closing,
// so CUPS reads the answer rather than a reset connection.
void refuseEveryRequest(int listener) {
    for (;;) {
        const int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        if (onPurpose == 0) ++requests;
        static const char refusal[] =
            "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        send(peer, refusal, sizeof refusal - 1, MSG_NOSIGNAL);
        shutdown(peer, SHUT_WR);
        pollfd wait{peer, POLLIN, 0};
        char discarded[4096];
        while (poll(&wait, 1, 2000) > 0 && recv(peer, discarded, sizeof discarded, 0) > 0) {
        }
        close(peer);
    }
}

// Listens where CUPS_SERVER will point: a Unix socket in the folder, or,
// where the folder's path is too long for one (a socket's path holds 107
// bytes), a port of the loopback interface that the kernel picks free.
// What CUPS_SERVER is to say, or nothing where neither could be made.
std::string standInForThePrintSystem(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/cups.sock"));
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    const bool fits = size_t(path.size()) < sizeof local.sun_path;
    const int listener = socket(fits ? AF_UNIX : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return {};
    const auto failed = [listener] {
        const int fault = errno;
        close(listener);
        errno = fault;
        return std::string();
    };
    std::string server;
    if (fits) {
        std::memcpy(local.sun_path, path.constData(), size_t(path.size()));
        if (bind(listener, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0)
            server = path.toStdString();
    } else {
        sockaddr_in loopback{};
        loopback.sin_family = AF_INET;
        loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof loopback;
        if (bind(listener, reinterpret_cast<sockaddr *>(&loopback), sizeof loopback) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr *>(&loopback), &size) == 0)
            server = "127.0.0.1:" + std::to_string(ntohs(loopback.sin_port));
    }
    if (server.empty() || listen(listener, 16) != 0) return failed();
    // Never joined: it waits for connections until the process ends.
    std::thread(refuseEveryRequest, listener).detach();
    return server;
}

void removeProcessFolder() {
    if (!processFolder.isEmpty()) QDir(processFolder).removeRecursively();
}

// Makes the process's folder and points the environment into it; what went
// wrong, or nothing.
QString isolate(const std::string &program) {
    processFolder = QStringLiteral(BT_BINARY_DIR "/test-processes/%1.%2")
                        .arg(QString::fromStdString(program))
                        .arg(getpid());
    QDir(processFolder).removeRecursively(); // of an earlier process of this number, killed
    std::atexit(removeProcessFolder);
    const std::pair<const char *, const char *> folders[] = {
        {"TMPDIR", "tmp"},           {"XDG_RUNTIME_DIR", "runtime"},
        {"XDG_CACHE_HOME", "cache"}, {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},   {"XDG_STATE_HOME", "state"},
    };
    for (const auto &[variable, name] : folders) {
        const QString path = processFolder + QLatin1Char('/') + QLatin1String(name);
        if (!QDir().mkpath(path)) return QStringLiteral("cannot make %1").arg(path);
        qputenv(variable, QFile::encodeName(path));
    }
    // Qt takes a runtime folder only if no one else may enter it.
    chmod(qgetenv("XDG_RUNTIME_DIR").constData(), 0700);
    const std::string server = standInForThePrintSystem(processFolder);
    if (server.empty())
        return QStringLiteral("cannot listen for the print system in %1: %2")
            .arg(processFolder, QString::fromLocal8Bit(std::strerror(errno)));
    qputenv("CUPS_SERVER", QByteArray::fromStdString(server));
    return {};
}

// A slot of QtTest's four that `test`'s class declares over a base class's,
// told as what to write instead; or nothing.
QString shadowedSlot(const QObject &test) {
    for (const char *slot : {"initTestCase()", "init()", "cleanup()", "cleanupTestCase()"}) {
        const QMetaObject *declaring = nullptr;
        for (const QMetaObject *m = test.metaObject(); m; m = m->superClass()) {
            if (m->indexOfMethod(slot) < m->methodOffset()) continue;
            if (!declaring) {
                declaring = m;
                continue;
            }
            const int hook = m->indexOfClassInfo(slot);
            return QStringLiteral("%1 declares the slot %2, which takes the place of %3's own, so %3's is "
                                  "never run: %4, and remove the slot")
                .arg(QLatin1String(declaring->className()), QLatin1String(slot),
                     QLatin1String(m->className()),
                     hook >= 0 ? QStringLiteral("override %1 instead").arg(m->classInfo(hook).value())
                               : QStringLiteral("call %1::%2 from it").arg(m->className(), slot));
        }
    }
    return {};
}

} // namespace

QString testProcessFolder() {
    return processFolder;
}

int printSystemRequests() {
    return requests;
}

PrintSystemAskedOnPurpose::PrintSystemAskedOnPurpose() {
    ++onPurpose;
}
PrintSystemAskedOnPurpose::~PrintSystemAskedOnPurpose() {
    --onPurpose;
}

int TestProgram::exec(QObject &test, int argc, char **argv) {
    const QString shadowed = shadowedSlot(test);
    if (shadowed.isEmpty()) return QTest::qExec(&test, argc, argv);
    std::fprintf(stderr, "%s: %s\n", running.c_str(), qPrintable(shadowed));
    return 1;
}

bool registerTestProgram(const char *sourceFile, TestEntry entry) {
    const auto [at, added] = entries().emplace(nameOf(sourceFile), Registered{entry, sourceFile, 1});
    if (!added) ++at->second.count;
    return added;
}

QString thisTestProgram() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromStdString(running);
}

int main(int argc, char **argv) {
    running = nameOf(argv[0]);
    // Started as the executable itself, the first argument names the program.
    if (!entries().count(running) && argc > 1 && argv[1][0] != '-') {
        running = argv[1];
        argv[1] = argv[0];
        --argc, ++argv;
    }
    const auto entry = entries().find(running);
    if (entry == entries().end()) {
        tellMissingEntry(running);
        return 2;
    }
    // Run, either would leave the other's tests unrun, and pass.
    if (entry->second.count > 1) {
        std::fprintf(stderr, "%s: %s registers %d entries: a test file has one; remove the others\n",
                     running.c_str(), entry->second.sourceFile.c_str(), entry->second.count);
        return 2;
    }
    if (const QString fault = isolate(running); !fault.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", running.c_str(), qPrintable(fault));
        return 2;
    }
    const int result = entry->second.entry(argc, argv);
    if (const int asked = printSystemRequests()) {
        std::fprintf(stderr,
                     "%s: made %d request(s) of the print system, as a print to the default printer does: a "
                     "test prints to a file, the fixture's (setUpProgram) or its own (PrintingTo, "
                     "printedToFile)\n",
                     running.c_str(), asked);
        return result ? result : 1;
    }
    return result;
}
