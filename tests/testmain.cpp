// The one main() of the test programs: it runs the entry of the name it was
// started by (build/tst_zener, a link to the executable), or of its first
// argument (build/bt_tests tst_zener), in a folder of the process's own with
// a print system that knows no printer (tests/testprogram.h).
#include "testprogram.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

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

// The print system's stand-in, and what the process was about at each
// request it has had.
std::atomic<int> onPurpose{0};
std::mutex requestsLock;
std::vector<PrintSystemRequest> requestsMade;
QString acting;
int testsOwnPrints = 0;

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
        if (onPurpose == 0) {
            const std::lock_guard<std::mutex> hold(requestsLock);
            requestsMade.push_back({testsOwnPrints > 0, acting});
        }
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

// The process folders: build/test-processes/<program>.<pid>, each holding
// a lock file that its process takes as it makes the folder and holds until
// it ends. The kernel lets a lock go however its process ends, a kill
// included, so a folder whose lock can be taken has no process left.
constexpr const char *ownerLock = "owner.lock";

// Removes what the open folder `folder` holds, never following a symbolic
// link (the link is removed, not what it points to) and never entering
// another file system. It makes only calls that a signal's handler may
// make, so the handler of a signal that ends the process uses it too.
void removeContents(int folder, dev_t device) {
    // An entry removed while the folder is read may hide one that follows:
    // the folder is read again until a reading removes nothing.
    for (int reading = 0; reading < 4; ++reading) {
        if (lseek(folder, 0, SEEK_SET) < 0) return;
        bool removed = false;
        alignas(dirent64) char entries[1024];
        for (;;) {
            const ssize_t read = getdents64(folder, entries, sizeof entries);
            if (read <= 0) break;
            for (ssize_t at = 0; at < read;) {
                const auto *entry = reinterpret_cast<const dirent64 *>(entries + at);
                at += entry->d_reclen;
                const char *name = entry->d_name;
                if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
                struct stat what;
                if (fstatat(folder, name, &what, AT_SYMLINK_NOFOLLOW) != 0) continue;
                if (S_ISDIR(what.st_mode)) {
                    if (what.st_dev != device) continue;
                    const int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                    if (inner >= 0) {
                        removeContents(inner, device);
                        close(inner);
                    }
                    removed = unlinkat(folder, name, AT_REMOVEDIR) == 0 || removed;
                } else {
                    removed = unlinkat(folder, name, 0) == 0 || removed;
                }
            }
        }
        if (!removed) return;
    }
}

// Removes the folder `name` of the open folder `parent` and all it holds, as
// removeContents does; a link of that name is removed, not followed.
void removeTree(int parent, const char *name) {
    struct stat what;
    if (fstatat(parent, name, &what, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(what.st_mode)) {
        unlinkat(parent, name, 0);
        return;
    }
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    removeContents(folder, what.st_dev);
    close(folder);
    unlinkat(parent, name, AT_REMOVEDIR);
}

// When the process of this number started, in clock ticks after the boot
// (the 22nd field of /proc/<pid>/stat), or nothing where none runs. Two
// processes of one number never start at the same tick.
std::string startTimeOf(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return {};
    const QByteArray line = stat.readAll();
    // The command's name, in brackets, may hold blanks and brackets itself.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19].toStdString() : std::string();
}

// The pid a process folder's name ends with, or 0 for a name that is not
// <program>.<pid>.
pid_t pidOfFolder(const char *name) {
    static const QRegularExpression processFolderName(QStringLiteral("^[A-Za-z0-9_]+\\.([1-9][0-9]{0,9})$"));
    const QRegularExpressionMatch m = processFolderName.match(QString::fromLocal8Bit(name));
    return m.hasMatch() ? pid_t(m.captured(1).toLongLong()) : 0;
}

// Whether the process that made the folder `name` of `parent` has ended,
// with the lock taken in `lock` for the caller to remove it under: the lock
// is free, and no process of its number runs, or one that started at
// another time than the one its folder records (its number taken again).
// A free lock whose folder records no start, of a process of that number
// that runs, is the process making its folder, between creating its lock
// file and taking it.
bool ownerEnded(int parent, const char *name, pid_t pid, int &lock) {
    lock = -1;
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    lock = openat(folder, ownerLock, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    close(folder);
    const std::string running = startTimeOf(pid);
    // No lock file: a process that ended before making it, or one making
    // its folder now.
    if (lock < 0) return running.empty();
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        lock = -1;
        return false;
    }
    char recorded[32] = {};
    const ssize_t read = pread(lock, recorded, sizeof recorded - 1, 0);
    if (running.empty() || (read > 0 && running != recorded)) return true;
    close(lock);
    lock = -1;
    return false;
}

// Removes the folders of test processes that have ended: an interrupted,
// killed or crashed process could not remove its own. Folders of other
// names, and links, stay as they are.
void removeFoldersOfEndedProcesses(int parent) {
    std::vector<std::string> names;
    const int reading = dup(parent);
    if (reading < 0) return;
    fcntl(reading, F_SETFD, FD_CLOEXEC);
    DIR *folders = fdopendir(reading);
    if (!folders) {
        close(reading);
        return;
    }
    while (const dirent *entry = readdir(folders))
        if ((entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) && pidOfFolder(entry->d_name))
            names.emplace_back(entry->d_name);
    closedir(folders);
    for (const std::string &name : names) {
        int lock = -1;
        if (!ownerEnded(parent, name.c_str(), pidOfFolder(name.c_str()), lock)) continue;
        removeTree(parent, name.c_str());
        if (lock >= 0) close(lock);
    }
}

// This process's folder, for its own ending: the folder of the process
// folders, held open, and the name of its own in it.
QString processFolder;
int processFolders = -1;
char ownName[256];
std::atomic<bool> ownFolderRemoved{true};

void removeProcessFolder() {
    if (ownFolderRemoved.exchange(true)) return;
    removeTree(processFolders, ownName);
}

// A signal that ends the process (an interruption, a termination, a crash,
// an abort) removes its folder first, then ends it as the signal would have.
// QtTest's own handler, while the tests run, hands the signal on to it.
void endedBySignal(int signal) {
    const int fault = errno;
    removeProcessFolder();
    errno = fault;
    raise(signal);
}

void removeFolderAtTheEnd() {
    std::atexit(removeProcessFolder);
    for (const int signal :
         {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction was {};
        // A signal its starter ignores (nohup) stays ignored.
        if (sigaction(signal, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction ending {};
        ending.sa_handler = endedBySignal;
        sigemptyset(&ending.sa_mask);
        // Back to the signal's own action as the handler starts: the signal
        // raised again ends the process once the handler returns.
        ending.sa_flags = SA_RESETHAND | SA_ONSTACK;
        sigaction(signal, &ending, nullptr);
    }
}

// Makes the folder `name` in `parent`, which a process of this number that
// has ended may have left: its lock is waited for (a process removing it
// holds it), then what is left of it is removed. Whether it was made.
bool makeOwnFolder(int parent, const char *name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (mkdirat(parent, name, 0700) == 0) return true;
        if (errno != EEXIST) return false;
        if (const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            folder >= 0) {
            const int lock = openat(folder, ownerLock, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            close(folder);
            for (int wait = 0; lock >= 0 && wait < 100 && flock(lock, LOCK_EX | LOCK_NB) != 0; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            removeTree(parent, name);
            if (lock >= 0) close(lock);
        } else {
            removeTree(parent, name);
        }
    }
    return false;
}

// Makes the process's folder, taking its lock for the process's life, and
// points the environment into it; what went wrong, or nothing. The folders
// of processes that have ended go first.
QString isolate(const std::string &program) {
    const QString folders = QStringLiteral(BT_BINARY_DIR "/test-processes");
    if (!QDir().mkpath(folders)) return QStringLiteral("cannot make %1").arg(folders);
    processFolders = open(QFile::encodeName(folders).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (processFolders < 0)
        return QStringLiteral("cannot open %1: %2")
            .arg(folders, QString::fromLocal8Bit(std::strerror(errno)));
    removeFoldersOfEndedProcesses(processFolders);
    std::snprintf(ownName, sizeof ownName, "%s.%d", program.c_str(), int(getpid()));
    processFolder = folders + QLatin1Char('/') + QString::fromLocal8Bit(ownName);
    if (!makeOwnFolder(processFolders, ownName))
        return QStringLiteral("cannot make %1: %2")
            .arg(processFolder, QString::fromLocal8Bit(std::strerror(errno)));
    ownFolderRemoved = false;
    removeFolderAtTheEnd();
    // Never closed: the lock is the process's for its life. Not inherited by
    // the programs it starts, which would hold it past its end.
    const int lock =
        open(QFile::encodeName(processFolder + QLatin1Char('/') + QLatin1String(ownerLock)).constData(),
             O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const std::string started = startTimeOf(getpid());
    if (lock < 0 || flock(lock, LOCK_EX) != 0 ||
        write(lock, started.data(), started.size()) != ssize_t(started.size()))
        return QStringLiteral("cannot lock %1: %2")
            .arg(processFolder, QString::fromLocal8Bit(std::strerror(errno)));
    const std::pair<const char *, const char *> homes[] = {
        {"TMPDIR", "tmp"},           {"XDG_RUNTIME_DIR", "runtime"},
        {"XDG_CACHE_HOME", "cache"}, {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},   {"XDG_STATE_HOME", "state"},
    };
    for (const auto &[variable, name] : homes) {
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

} // namespace

QString testProcessFolder() {
    return processFolder;
}

std::vector<PrintSystemRequest> printSystemRequests() {
    const std::lock_guard<std::mutex> hold(requestsLock);
    return requestsMade;
}

void actingOn(const QString &what) {
    const std::lock_guard<std::mutex> hold(requestsLock);
    acting = what;
}

QString printSystemFault(const PrintSystemRequest &request) {
    if (request.testsOwnPrint)
        return QStringLiteral(
            "asked the print system for a real queue: a test prints to a file, the fixture's "
            "or its own (printedToFile), never to the default printer");
    return QStringLiteral(
               "saw a print past the print seam ask the print system for a real queue, %1: a window "
               "prints through printWindowImage (common/printing.h), never with a QPrinter of its "
               "own, so that a test's print goes to its file")
        .arg(request.actingOn.isEmpty() ? QStringLiteral("before the kit opened any window")
                                        : QStringLiteral("while the kit acted on %1").arg(request.actingOn));
}

TestPrintsToThePrinter::TestPrintsToThePrinter() {
    const std::lock_guard<std::mutex> hold(requestsLock);
    ++testsOwnPrints;
}
TestPrintsToThePrinter::~TestPrintsToThePrinter() {
    const std::lock_guard<std::mutex> hold(requestsLock);
    --testsOwnPrints;
}

PrintSystemAskedOnPurpose::PrintSystemAskedOnPurpose() {
    ++onPurpose;
}
PrintSystemAskedOnPurpose::~PrintSystemAskedOnPurpose() {
    --onPurpose;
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
    // As QTEST_MAIN does, so that QFINDTESTDATA looks beside the test's source.
    QTest::setMainSourcePath(entry->second.sourceFile.c_str(), BT_BINARY_DIR);
    // QtTest's count of failed tests, as one status: 1 whatever their number.
    int result = entry->second.entry(argc, argv) == 0 ? 0 : 1;
    if (const std::vector<PrintSystemRequest> asked = printSystemRequests(); !asked.empty()) {
        QStringList faults;
        for (const PrintSystemRequest &request : asked)
            if (!faults.contains(printSystemFault(request))) faults << printSystemFault(request);
        std::fprintf(stderr, "%s: made %d request(s) of the print system: %s\n", running.c_str(),
                     int(asked.size()), qPrintable(faults.join(QStringLiteral("; "))));
        result = 1;
    }
    return result;
}
