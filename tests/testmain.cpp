// The one main() of the test programs: it runs the entry of the name it was
// started by (build/tst_zener, a link to the executable), or of its first
// argument (build/bt_tests tst_zener).
#include "testprogram.h"

#include <QByteArray>
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, TestEntry> &entries() {
    static std::map<std::string, TestEntry> registered;
    return registered;
}

std::string nameOf(const char *path) {
    return QFileInfo(QString::fromLocal8Bit(path)).completeBaseName().toStdString();
}

std::string running;

} // namespace

bool registerTestProgram(const char *sourceFile, TestEntry entry) {
    return entries().emplace(nameOf(sourceFile), entry).second;
}

QString thisTestProgram() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromStdString(running);
}

int main(int argc, char **argv) {
    running = nameOf(argv[0]);
    if (!entries().count(running) && argc > 1 && entries().count(argv[1])) {
        running = argv[1];
        argv[1] = argv[0];
        --argc, ++argv;
    }
    const auto entry = entries().find(running);
    if (entry == entries().end()) {
        std::fprintf(stderr, "%s: no test program of this name; run one of:\n", running.c_str());
        for (const auto &[name, _] : entries())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    return entry->second(argc, argv);
}
