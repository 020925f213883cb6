// The layers hold as README.md and DEVELOPING.md say, checked on the sources
// themselves, include by include: a calc/ file includes only the C++
// library, QtCore, its own calc/ folder, common/calc/ and the calc/ folders
// of the topics its folder links; a folder's windows include only their own
// folder, common/ and the folders they link; only common/ writes figures
// itself. A relative path ("../../antennas/calc/yagi.h") counts where it
// lands. The links are read from CMakeLists.txt, where the build takes them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>

namespace {

const QString root = QStringLiteral(BT_SOURCE_DIR);

const QStringList topics = {"coils", "filters", "lines", "antennas", "levels", "reference", "active"};

// The folders each topic links beside common/, as CMakeLists.txt sets them
// (set(BT_USES_filters coils)).
QMap<QString, QStringList> linkedTopics() {
    QMap<QString, QStringList> uses;
    QFile file(root + "/CMakeLists.txt");
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read CMakeLists.txt");
    static const QRegularExpression set(QStringLiteral("set\\(BT_USES_(\\w+)\\s+([^)]*)\\)"));
    for (auto m = set.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) {
        const auto match = m.next();
        uses[match.captured(1)] = match.captured(2).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    return uses;
}

// A source file's place in the layers: its top folder, and whether it is
// calculation.
struct Place {
    QString folder; // "common", a topic, "app", ... or "" outside the tree
    bool calc = false;
};
Place placeOf(const QString &relative) {
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() < 2) return {};
    return {parts[0], parts.size() > 2 && parts[1] == QLatin1String("calc")};
}

bool isQtCoreHeader(const QString &header) {
    static const QString core = QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/QtCore/";
    if (header.startsWith(QLatin1String("QtCore/"))) return true;
    return !header.contains(QLatin1Char('/')) && QFileInfo::exists(core + header);
}

bool isQtHeader(const QString &header) {
    return header.startsWith(QLatin1Char('Q')) || header.startsWith(QLatin1String("qt"));
}

struct Include {
    int line;
    QString text;
    bool angled;
};
QList<Include> includesOf(const QString &path) {
    QList<Include> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    QTextStream in(&file);
    for (int n = 1; !in.atEnd(); ++n) {
        const auto m = include.match(in.readLine());
        if (m.hasMatch()) out.append({n, m.captured(2), m.captured(1) == QLatin1String("<")});
    }
    return out;
}

// The file a quoted include names, relative to the tree's root: from the
// root where its first folder is one of the tree's, else from the including
// file's own folder.
QString resolved(const QString &including, const QString &text) {
    const QString first = text.section(QLatin1Char('/'), 0, 0);
    const QString base = QFileInfo(including).path();
    QString path = QDir(root).exists(first) && !text.startsWith(QLatin1String(".")) ? root + "/" + text
                                                                                    : base + "/" + text;
    return QDir(root).relativeFilePath(QDir::cleanPath(path));
}

// What is wrong with one include, or nothing.
QString fault(const Place &from, const QString &relativeFile, const Include &inc,
              const QMap<QString, QStringList> &uses) {
    const QStringList linked = uses.value(from.folder);
    if (inc.angled) {
        if (!isQtHeader(inc.text)) return {};
        if (from.calc && !isQtCoreHeader(inc.text))
            return QStringLiteral(
                "a calc/ file may include only the C++ library, QtCore, its own calc/ folder, "
                "common/calc/ and the calc/ folders of the topics its folder links");
        return {};
    }
    const QString target = resolved(root + "/" + relativeFile, inc.text);
    const Place to = placeOf(target);
    if (target.endsWith(QLatin1String("common/calc/formatting.h")) &&
        from.folder != QLatin1String("common") && from.folder != QLatin1String("tests"))
        return QStringLiteral("only common/ writes figures: a window hands its values to its result table");
    if (from.calc) {
        const bool allowed = to.calc && (to.folder == from.folder || to.folder == QLatin1String("common") ||
                                         linked.contains(to.folder));
        if (!allowed)
            return QStringLiteral(
                "a calc/ file may include only the C++ library, QtCore, its own calc/ folder, "
                "common/calc/ and the calc/ folders of the topics its folder links");
        return {};
    }
    if (from.folder == QLatin1String("common")) {
        if (to.folder != QLatin1String("common")) return QStringLiteral("common/ includes only common/");
        return {};
    }
    if (topics.contains(from.folder)) {
        if (to.folder != from.folder && to.folder != QLatin1String("common") && !linked.contains(to.folder))
            return QStringLiteral("%1/ may include only its own folder, common/%2")
                .arg(from.folder, linked.isEmpty() ? QString() : " and " + linked.join("/, ") + "/");
        return {};
    }
    if (from.folder == QLatin1String("app") && to.folder == QLatin1String("tests"))
        return QStringLiteral("the program includes no test");
    return {};
}

QStringList sourcesOf(const QString &folder) {
    QStringList out;
    QDirIterator it(root + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT

  private slots:
    // Every include of the program's sources against the rule of its layer;
    // each fault named with its file, its line and the rule.
    void everyIncludeKeepsToItsLayer() {
        const auto uses = linkedTopics();
        QVERIFY2(uses.contains("filters"), "the topics' links, read from CMakeLists.txt");
        QStringList faults;
        int files = 0;
        for (const QString &folder : QStringList{"common", "app"} + topics)
            for (const QString &file : sourcesOf(folder)) {
                ++files;
                const Place from = placeOf(file);
                for (const Include &inc : includesOf(root + "/" + file))
                    if (const QString why = fault(from, file, inc, uses); !why.isEmpty())
                        faults << QStringLiteral("%1:%2: #include %3: %4")
                                      .arg(file)
                                      .arg(inc.line)
                                      .arg(inc.angled ? "<" + inc.text + ">" : "\"" + inc.text + "\"", why);
            }
        QVERIFY2(files > 100, "the sources were found");
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    }

    // The rules catch what they are for: a widget in a calculation, a calc
    // folder reaching across, a window reaching into another topic, a
    // relative path counted where it lands, a window writing its own figures.
    void theRulesCatchTheirFaults_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("calc takes QtCore") << "levels/calc/decibels.cpp"
                                           << "<QString>" << true;
        QTest::newRow("calc takes the C++ library") << "levels/calc/decibels.cpp"
                                                    << "<cmath>" << true;
        QTest::newRow("calc refuses a widget") << "levels/calc/decibels.cpp"
                                               << "<QtWidgets/QLabel>" << false;
        QTest::newRow("calc refuses a widget by its class") << "levels/calc/decibels.cpp"
                                                            << "<QLabel>" << false;
        QTest::newRow("calc takes common/calc") << "levels/calc/decibels.cpp"
                                                << "\"common/calc/numbers.h\"" << true;
        QTest::newRow("calc refuses the kit") << "levels/calc/decibels.cpp"
                                              << "\"common/forms.h\"" << false;
        QTest::newRow("calc refuses another topic") << "levels/calc/decibels.cpp"
                                                    << "\"../../antennas/calc/yagi.h\"" << false;
        QTest::newRow("calc takes a linked topic's calc") << "filters/calc/tuning.cpp"
                                                          << "\"coils/calc/lctuning.h\"" << true;
        QTest::newRow("a window refuses another topic") << "levels/decibels.cpp"
                                                        << "\"../antennas/antennalayouts.h\"" << false;
        QTest::newRow("a window takes a linked topic") << "filters/resonance.cpp"
                                                       << "\"coils/coillooks.h\"" << true;
        QTest::newRow("a window takes its own calc") << "levels/decibels.cpp"
                                                     << "\"levels/calc/decibels.h\"" << true;
        QTest::newRow("a window writes no figure itself") << "levels/decibels.cpp"
                                                          << "\"common/calc/formatting.h\"" << false;
        QTest::newRow("the kit writes figures") << "common/results.cpp"
                                                << "\"common/calc/formatting.h\"" << true;
        QTest::newRow("the kit refuses a topic") << "common/forms.cpp"
                                                 << "\"coils/coillooks.h\"" << false;
    }
    void theRulesCatchTheirFaults() {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, allowed);
        const bool angled = include.startsWith(QLatin1Char('<'));
        const Include inc{1, include.mid(1, include.size() - 2), angled};
        QCOMPARE(fault(placeOf(file), file, inc, linkedTopics()).isEmpty(), allowed);
    }
};

QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
