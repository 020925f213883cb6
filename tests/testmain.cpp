// The one main() of the test programs: it runs the entry of the name it was
// started by (build/tst_zener, a link to the executable), or of its first
// argument (build/bt_tests tst_zener).
#include "testprogram.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <string>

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

} // namespace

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
    return entry->second.entry(argc, argv);
}
