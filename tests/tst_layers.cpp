// The layers hold as README.md and DEVELOPING.md say, checked on the sources
// themselves, include by include: a calc/ file includes only the C++
// library, QtCore, its own calc/ folder, common/calc/ and the calc/ folders
// of the topics its folder links; a folder's windows include only their own
// folder, common/ and the folders they link; only common/ writes figures
// itself. A quoted include is found as the compiler finds it, beside the
// including file or under an include root, and names a file of the tree; an
// angled one names the C++ library or a Qt module the layer links (and, for
// the printing alone, CUPS); no include steps up with "..". Only the
// printing includes a header that prints (Qt's print support, the PDF
// writer), in the program and in the tests. The links are read from
// CMakeLists.txt, where the build takes them. And each file includes the
// headers of the tree whose names it uses, which its batch could otherwise
// hide. No test names a temporary or home folder outside the build. ./test
// runs this program before it builds the program.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

const QString root = QStringLiteral(BT_SOURCE_DIR);

const QStringList topics = {"coils", "filters", "lines", "antennas", "levels", "reference", "active"};

// The folders each topic links beside common/, as CMakeLists.txt sets them
// (set(BT_USES_filters coils)).
QMap<QString, QStringList> linkedTopics() {
    QMap<QString, QStringList> uses;
    QFile file(root + "/CMakeLists.txt");
    if (!file.open(QIODevice::ReadOnly)) return uses; // the test says so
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

// The C++ library's headers, C++20.
bool isCppLibraryHeader(const QString &header) {
    static const QSet<QString> library = {"algorithm",
                                          "any",
                                          "array",
                                          "atomic",
                                          "barrier",
                                          "bit",
                                          "bitset",
                                          "cassert",
                                          "cctype",
                                          "cerrno",
                                          "cfenv",
                                          "cfloat",
                                          "charconv",
                                          "chrono",
                                          "cinttypes",
                                          "climits",
                                          "clocale",
                                          "cmath",
                                          "codecvt",
                                          "compare",
                                          "complex",
                                          "concepts",
                                          "condition_variable",
                                          "coroutine",
                                          "csetjmp",
                                          "csignal",
                                          "cstdarg",
                                          "cstddef",
                                          "cstdint",
                                          "cstdio",
                                          "cstdlib",
                                          "cstring",
                                          "ctime",
                                          "cuchar",
                                          "cwchar",
                                          "cwctype",
                                          "deque",
                                          "exception",
                                          "execution",
                                          "filesystem",
                                          "format",
                                          "forward_list",
                                          "fstream",
                                          "functional",
                                          "future",
                                          "initializer_list",
                                          "iomanip",
                                          "ios",
                                          "iosfwd",
                                          "iostream",
                                          "istream",
                                          "iterator",
                                          "latch",
                                          "limits",
                                          "list",
                                          "locale",
                                          "map",
                                          "memory",
                                          "memory_resource",
                                          "mutex",
                                          "new",
                                          "numbers",
                                          "numeric",
                                          "optional",
                                          "ostream",
                                          "queue",
                                          "random",
                                          "ranges",
                                          "ratio",
                                          "regex",
                                          "scoped_allocator",
                                          "semaphore",
                                          "set",
                                          "shared_mutex",
                                          "source_location",
                                          "span",
                                          "sstream",
                                          "stack",
                                          "stdexcept",
                                          "stop_token",
                                          "streambuf",
                                          "string",
                                          "string_view",
                                          "syncstream",
                                          "system_error",
                                          "thread",
                                          "tuple",
                                          "type_traits",
                                          "typeindex",
                                          "typeinfo",
                                          "unordered_map",
                                          "unordered_set",
                                          "utility",
                                          "valarray",
                                          "variant",
                                          "vector",
                                          "version"};
    return library.contains(header);
}

// The Qt module an angled include takes its header from ("QtWidgets" for
// <QLabel>, <QtWidgets/QLabel> or <QtWidgets>), or nothing where it names
// no Qt header.
QString qtModuleOf(const QString &header) {
    static const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    static const QStringList modules = QDir(headers).entryList({"Qt*"}, QDir::Dirs, QDir::Name);
    const QString first = header.section(QLatin1Char('/'), 0, 0);
    if (header.contains(QLatin1Char('/')))
        return modules.contains(first) && QFileInfo::exists(headers + "/" + header) ? first : QString();
    if (modules.contains(header)) return header; // a module's own header, <QtWidgets>
    // QtCore first: a class of its own is never another module's.
    if (QFileInfo::exists(headers + "/QtCore/" + header)) return QStringLiteral("QtCore");
    for (const QString &module : modules)
        if (QFileInfo::exists(headers + "/" + module + "/" + header)) return module;
    return {};
}

// The Qt modules each layer links: calc/ QtCore alone, the rest of the
// program the widgets and printing.
bool qtModuleAllowed(const Place &from, const QString &module) {
    if (from.calc) return module == QLatin1String("QtCore");
    static const QStringList program = {"QtCore", "QtGui", "QtWidgets", "QtPrintSupport"};
    return program.contains(module);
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

// The file of the tree a quoted include names, relative to the tree's root,
// found as the compiler finds it: first beside the including file, then
// under the include roots, each of which holds one folder of the tree by its
// own name. Nothing where it names no file of the tree.
QString resolved(const QString &relativeFile, const QString &text) {
    const QDir tree(root);
    const QString beside = QDir::cleanPath(root + "/" + QFileInfo(relativeFile).path() + "/" + text);
    if (QFileInfo(beside).isFile()) return tree.relativeFilePath(beside);
    const QString first = text.section(QLatin1Char('/'), 0, 0);
    if (text.contains(QLatin1Char('/')) && tree.exists(first) && QFileInfo(root + "/" + text).isFile())
        return tree.relativeFilePath(QDir::cleanPath(root + "/" + text));
    return {};
}

// A header that puts a page on paper or into a PDF: any of Qt's print
// support (a printer, its dialogs, its preview) and the PDF writer. Only the
// printing includes one: it hides the window's buttons, asks the default
// queue whether it takes the job, tells the user what went wrong and, in the
// tests, sends every page to a file of the process's. A window printing by
// itself would do none of that; a test with a printer of its own would ask
// the print system for the default queue, and fail at its end.
const QString printingFile = QStringLiteral("common/printing.cpp");
// What a rule below passes in one test file, with why: there and nowhere
// else, and the check fails while it stands there no longer.
struct Allowance {
    const char *file, *what, *why;
};
// A printing header a test needs of its own.
const Allowance printAllowances[] = {
    {"tests/tst_testentries.cpp", "QPrinter",
     "a window that prints past the print seam, started in a child, so that what the fixture tells of it "
     "is checked"},
};
QString printingFault(const QString &relativeFile, const QString &header) {
    const bool printing = qtModuleOf(header) == QLatin1String("QtPrintSupport") ||
                          header == QLatin1String("QPdfWriter") ||
                          header == QLatin1String("QtGui/QPdfWriter");
    if (!printing || relativeFile == printingFile) return {};
    for (const Allowance &a : printAllowances)
        if (relativeFile == QLatin1String(a.file) && header == QLatin1String(a.what)) return {};
    if (relativeFile.startsWith(QLatin1String("tests/")))
        return QStringLiteral("a test prints as a user does, through the window's own print, "
                              "printWindowImage (common/printing.h), caught in a file by printedToFile "
                              "or PrintingTo (tests/testkit.h); a page's layout is QPageLayout's and "
                              "QPageSize's (QtGui), which ask no printer");
    return QStringLiteral("only %1 prints: print through printWindowImage (common/printing.h), which "
                          "hides the window's buttons, asks the default queue and tells the user what "
                          "went wrong")
        .arg(printingFile);
}

const QString calcRule =
    QStringLiteral("a calc/ file may include only the C++ library, QtCore, its own calc/ "
                   "folder, common/calc/ and the calc/ folders of the topics its folder "
                   "links");

// What is wrong with one include, or nothing.
QString fault(const Place &from, const QString &relativeFile, const Include &inc,
              const QMap<QString, QStringList> &uses) {
    const QStringList linked = uses.value(from.folder);
    // A step up can leave the tree, or pass a layer through an include root
    // (<../../../antennas/x.h> from build/include/levels): the roots name
    // every header the layers allow, without one.
    if (inc.text.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QStringLiteral("an include names its header from an include root, never with \"..\"");
    if (inc.angled) {
        if (isCppLibraryHeader(inc.text)) return {};
        // A system library beyond the C++ one serves one file alone: the
        // print system the printing, the C library's heap tuning the start.
        struct SystemHeader {
            const char *prefix, *file, *what;
        };
        static const SystemHeader systemHeaders[] = {
            {"cups/", "common/printing.cpp", "asks the print system (CUPS)"},
            {"malloc.h", "app/startup.cpp", "tunes the C library's heap"},
        };
        for (const SystemHeader &h : systemHeaders)
            if (inc.text.startsWith(QLatin1String(h.prefix)))
                return relativeFile == QLatin1String(h.file)
                           ? QString()
                           : QStringLiteral("only %1 %2").arg(QLatin1String(h.file), QLatin1String(h.what));
        if (const QString why = printingFault(relativeFile, inc.text); !why.isEmpty()) return why;
        const QString module = qtModuleOf(inc.text);
        if (module.isEmpty())
            return QStringLiteral("an angled include names the C++ library or a Qt module's header; the "
                                  "tree's own headers are quoted");
        if (!qtModuleAllowed(from, module))
            return from.calc ? calcRule
                             : QStringLiteral("the program links Qt's widgets, gui, printing and core "
                                              "alone, not %1")
                                   .arg(module);
        return {};
    }
    const QString target = resolved(relativeFile, inc.text);
    if (target.isEmpty())
        return QStringLiteral("a quoted include names a header of the tree, from its folder "
                              "(\"levels/calc/decibels.h\"); Qt and the C++ library are angled");
    const Place to = placeOf(target);
    if (target.endsWith(QLatin1String("common/calc/formatting.h")) &&
        from.folder != QLatin1String("common") && from.folder != QLatin1String("tests"))
        return QStringLiteral("only common/ writes figures: a window hands its values to its result table");
    if (from.calc) {
        const bool allowed = to.calc && (to.folder == from.folder || to.folder == QLatin1String("common") ||
                                         linked.contains(to.folder));
        if (!allowed) return calcRule;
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

// What is wrong with one include of any source the check reads: a test file
// reaches every layer, QtTest and the system's libraries, and keeps to the
// printing's rule alone; the program's sources keep to their layer's.
QString includeFault(const QString &relativeFile, const Include &inc,
                     const QMap<QString, QStringList> &uses) {
    if (relativeFile.startsWith(QLatin1String("tests/")))
        return inc.angled ? printingFault(relativeFile, inc.text) : QString();
    return fault(placeOf(relativeFile), relativeFile, inc, uses);
}

QStringList sourcesOf(const QString &folder) {
    QStringList out;
    QDirIterator it(root + "/" + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The result keys a source writes or reads by a literal (write("lblR1"),
// shown("lblR1"), clear({{"lbls", ...}})) that name no row: a key must stand
// in the same file (or its header) somewhere else than at a call, as a row
// of a result table, a name in a list of rows or the label's own name. A
// key that names no row would fail only when its branch runs; read here,
// it fails whatever branch it stands in.
QStringList unknownResultKeys(const QString &source) {
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression use(
        QStringLiteral("\\b(?:write|shown)\\(\\s*\"((?:[^\"\\\\\\n]|\\\\.)*)\"|"
                       "\\bclear\\(\\s*\\{\\s*\\{\\s*\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QMap<qsizetype, QString> uses; // where each key used stands, and the key
    for (auto m = use.globalMatch(source); m.hasNext();) {
        const auto match = m.next();
        const int group = match.hasCaptured(1) ? 1 : 2;
        uses.insert(match.capturedStart(group) - 1, match.captured(group));
    }
    QSet<QString> elsewhere;
    for (auto m = literal.globalMatch(source); m.hasNext();) {
        const auto match = m.next();
        if (!uses.contains(match.capturedStart(0))) elsewhere << match.captured(1);
    }
    QStringList out;
    for (const QString &key : uses)
        if (!elsewhere.contains(key) && !out.contains(key)) out << key;
    return out;
}

// A source with its comments and the insides of its literals blanked, its
// lines kept, so that a scan for declarations sees code alone; with
// `keepTexts`, the comments alone.
QString codeOf(const QString &source, bool keepTexts = false) {
    QString out = source;
    // Read and written through its data: at -O0, QString's operator[] costs
    // more than the scan.
    QChar *const d = out.data();
    const qsizetype n = out.size();
    enum { Code, Line, Block, Text, Char } state = Code;
    // A quote inside a number (1'000, 0xFF'FF) separates its digits; any
    // other opens a character, u' ' and L'x' included.
    const auto digitSeparator = [&](qsizetype at) {
        qsizetype start = at;
        while (start > 0 && (d[start - 1].isLetterOrNumber() || d[start - 1] == '_'))
            --start;
        return start < at && d[start].isDigit();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = d[i], next = i + 1 < n ? d[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == '/' && next == '/')
                state = Line, d[i] = ' ';
            else if (c == '/' && next == '*')
                state = Block, d[i] = ' ', d[++i] = ' ';
            else if (c == '"')
                state = Text;
            else if (c == '\'' && !digitSeparator(i))
                state = Char;
            break;
        case Line:
            if (c == '\n')
                state = Code;
            else
                d[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/')
                state = Code, d[i] = ' ', d[++i] = ' ';
            else if (c != '\n')
                d[i] = ' ';
            break;
        case Text:
        case Char:
            if (c == '\\') {
                if (!keepTexts && i + 1 < n) d[i] = ' ', d[i + 1] = ' ';
                ++i;
            } else if (c == (state == Text ? '"' : '\'')) {
                state = Code;
            } else if (c != '\n' && !keepTexts) {
                d[i] = ' ';
            }
            break;
        }
    }
    return out;
}

// The name a declaration at namespace scope gives ("double square(double
// x)", "const Look value", "constexpr int CellWidth = 2", "struct Cell",
// "using Row = ..."), or nothing for a definition of a member of a class
// declared elsewhere (Cell::width) or an operator.
QString declaredName(QString statement) {
    static const QRegularExpression templateHead(QStringLiteral("^template\\s*<[^{;]*?>\\s*"));
    static const QRegularExpression type(
        QStringLiteral("^(?:enum\\s+class|enum|struct|class|union)\\s+(\\w+)"));
    static const QRegularExpression alias(QStringLiteral("^using\\s+(\\w+)\\s*="));
    static const QRegularExpression last(QStringLiteral("(::)?\\s*(\\w+)\\s*$"));
    statement = statement.simplified().remove(templateHead);
    if (const auto m = type.match(statement); m.hasMatch()) return m.captured(1);
    if (const auto m = alias.match(statement); m.hasMatch()) return m.captured(1);
    static const QRegularExpression declarator(QStringLiteral("[(=\\[{]"));
    const qsizetype end = statement.indexOf(declarator);
    const auto m = last.match(end < 0 ? statement : statement.left(end));
    if (!m.hasMatch() || m.hasCaptured(1) || m.captured(2) == QLatin1String("operator")) return {};
    return m.captured(2);
}

// Each statement of a source at namespace scope, as `take` gets it: its
// text (a declaration, or what opens a block), the scope it stands in, its
// line and whether it opens a block; and each directive, to the end of its
// line. Comments and literals are blanked first, so the walk sees code alone.
enum class Scope { File, Anonymous, Named, Other };
struct Statement {
    QString text;
    Scope scope;
    int line;
    bool opensBlock;
};
void walkNamespaceScope(const QString &source, const std::function<void(const Statement &)> &take,
                        const std::function<void(const QString &directive, int line)> &directive) {
    static const QRegularExpression named(QStringLiteral("^namespace\\s+[\\w:]+$"));
    const QString code = codeOf(source);
    QList<Scope> scopes{Scope::File};
    QString statement;
    int line = 1, statementLine = 1, parens = 0;
    // An attribute names nothing: "[[maybe_unused]] static const bool x" gives
    // x as "static const bool x" does.
    static const QRegularExpression attribute(QStringLiteral("\\[\\[.*?\\]\\]"));
    const auto end = [&](bool opensBlock) {
        const QString text = statement.simplified().remove(attribute).simplified();
        statement.clear();
        const Scope scope = scopes.last();
        if (opensBlock) {
            if (text == QLatin1String("namespace"))
                scopes << Scope::Anonymous;
            else if (named.match(text).hasMatch() || text.startsWith(QLatin1String("extern \"")))
                scopes << Scope::Named;
            else
                scopes << Scope::Other;
        }
        if (!text.isEmpty() && !text.startsWith('#')) take({text, scope, statementLine, opensBlock});
    };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '#' && statement.trimmed().isEmpty()) { // a directive: to the end of its line
            qsizetype stop = i;
            while (stop < code.size() && code[stop] != '\n')
                stop += code[stop] == '\\' ? 2 : 1;
            directive(code.mid(i, stop - i), line);
            line += int(code.mid(i, stop - i).count('\n'));
            i = stop - 1;
            continue;
        }
        const bool atNamespaceScope = scopes.last() != Scope::Other;
        // Inside a declaration's parentheses a brace is a default argument's
        // ("const Look &look = {}"), no block.
        if (atNamespaceScope && (c == '(' || c == ')' || parens > 0)) {
            parens += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (statement.trimmed().isEmpty()) statementLine = line;
            statement += c;
            continue;
        }
        if (c == '{') {
            if (atNamespaceScope)
                end(true);
            else
                scopes << Scope::Other;
        } else if (c == '}') {
            if (scopes.size() > 1) scopes.removeLast();
            statement.clear();
        } else if (c == ';' && atNamespaceScope) {
            end(false);
        } else if (atNamespaceScope) {
            if (statement.trimmed().isEmpty()) statementLine = line;
            statement += c;
        }
    }
}

// What one source gives the files compiled with it: the names it declares
// with internal linkage at namespace scope (in an anonymous namespace, or
// static, const or constexpr outside any namespace), each with its line,
// and, as a name of their own, each macro it defines and each namespace it
// opens with "using namespace" outside a function.
struct FileLocal {
    QString name;
    int line;
    QString takenFrom = {}; // "using x::name": x::name
};
QList<FileLocal> fileLocalNames(const QString &source) {
    static const QRegularExpression internal(QStringLiteral("^(?:static|const|constexpr)\\b"));
    static const QRegularExpression define(QStringLiteral("^\\s*#\\s*define\\s+(\\w+)"));
    static const QRegularExpression usingNamespace(QStringLiteral("^using\\s+namespace\\s+([\\w:]+)$"));
    QList<FileLocal> out;
    walkNamespaceScope(
        source,
        [&](const Statement &s) {
            if (const auto m = usingNamespace.match(s.text); m.hasMatch())
                return out.push_back({"using namespace " + m.captured(1), s.line});
            if (s.scope == Scope::Anonymous || (s.scope == Scope::File && internal.match(s.text).hasMatch()))
                if (const QString name = declaredName(s.text); !name.isEmpty()) out.push_back({name, s.line});
        },
        [&](const QString &text, int line) {
            if (const auto m = define.match(text); m.hasMatch())
                out.push_back({"#define " + m.captured(1), line});
        });
    return out;
}

// What one test file gives the files compiled and linked with it: the test
// files are compiled in batches and linked into one program, so every name
// one declares outside a class or a function, whatever its linkage (its test
// class, its helpers, a name it takes in with "using x::name", a macro, a
// type it declares to QMetaType) stands in that file alone. "using
// namespace" outside a function is refused as in the program.
QList<FileLocal> namesOfATestFile(QString source) {
    static const QRegularExpression entry(
        QStringLiteral("^\\s*(?:TEST_\\w*MAIN|Q_DECLARE_METATYPE)\\(([^)]*)\\).*$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression usingName(QStringLiteral("^using\\s+[\\w:]*::(\\w+)$"));
    static const QRegularExpression usingNamespace(QStringLiteral("^using\\s+namespace\\s+([\\w:]+)$"));
    static const QRegularExpression define(QStringLiteral("^\\s*#\\s*define\\s+(\\w+)"));
    static const QRegularExpression nextDeclarator(QStringLiteral("^\\s*[*&\\s]*(\\w+)\\s*[=\\[{]"));
    QList<FileLocal> out;
    // The entry and the metatype declarations end without a semicolon: taken
    // apart, so the walk reads the statement after them whole.
    for (auto m = entry.globalMatch(source); m.hasNext();) {
        const auto match = m.next();
        const int line = int(source.left(match.capturedStart()).count('\n')) + 1;
        if (match.captured().contains(QLatin1String("Q_DECLARE_METATYPE")))
            out.push_back({"Q_DECLARE_METATYPE(" + match.captured(1).trimmed() + ")", line});
        source.replace(match.capturedStart(), match.capturedLength(), QString(match.capturedLength(), ' '));
    }
    walkNamespaceScope(
        source,
        [&](const Statement &s) {
            if (s.scope == Scope::Other) return;
            if (const auto m = usingNamespace.match(s.text); m.hasMatch())
                return out.push_back({"using namespace " + m.captured(1), s.line});
            if (const auto m = usingName.match(s.text); m.hasMatch())
                return out.push_back({m.captured(1), s.line, s.text.mid(5).simplified()});
            if (s.opensBlock && s.text.startsWith(QLatin1String("namespace"))) return;
            const QString name = declaredName(s.text);
            if (name.isEmpty()) return;
            out.push_back({name, s.line});
            // "const char *a = ..., *b = ...": the names after the first.
            if (s.opensBlock || !s.text.contains('=')) return;
            int depth = 0;
            qsizetype from = -1;
            const QString text = s.text + ',';
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                if (c == '(' || c == '{' || c == '[' || c == '<') ++depth;
                if (c == ')' || c == '}' || c == ']' || c == '>') --depth;
                if (c != ',' || depth != 0) continue;
                if (from >= 0)
                    if (const auto m = nextDeclarator.match(text.mid(from, i - from)); m.hasMatch())
                        out.push_back({m.captured(1), s.line});
                from = i + 1;
            }
        },
        [&](const QString &text, int line) {
            if (const auto m = define.match(text); m.hasMatch())
                out.push_back({"#define " + m.captured(1), line});
        });
    std::sort(out.begin(), out.end(), [](const FileLocal &a, const FileLocal &b) { return a.line < b.line; });
    return out;
}

// The names a source declares at namespace scope, for itself and for the
// files that include it: its classes, structs, enums and aliases (a forward
// declaration too), functions and constants, and apart, the namespaces it
// opens by name (used as "figure::size").
struct Declarations {
    QSet<QString> types, functions, values, namespaces;
    QSet<QString> forward; // "class Form;": serves a pointer or a reference
};
Declarations declarationsOf(const QString &source) {
    static const QRegularExpression named(QStringLiteral("^namespace\\s+([\\w:]+)$"));
    static const QRegularExpression type(QStringLiteral(
        "^(?:template\\s*<[^{;]*?>\\s*)?(?:enum\\s+class|enum|struct|class|union|using)\\s+\\w+"));
    static const QRegularExpression declarator(QStringLiteral("[(=\\[{]"));
    Declarations out;
    walkNamespaceScope(
        source,
        [&](const Statement &s) {
            // A name in a named namespace is reached through the namespace.
            if (s.scope == Scope::Other || s.scope == Scope::Named) {
                if (s.scope == Scope::Named && s.opensBlock)
                    if (const auto m = named.match(s.text); m.hasMatch())
                        for (const QString &part : m.captured(1).split(QStringLiteral("::")))
                            out.namespaces << part;
                return;
            }
            if (const auto m = named.match(s.text); m.hasMatch() && s.opensBlock) {
                for (const QString &part : m.captured(1).split(QStringLiteral("::")))
                    out.namespaces << part;
                return;
            }
            if (s.text.startsWith(QLatin1String("using namespace"))) return;
            const QString name = declaredName(s.text);
            if (name.isEmpty()) return;
            if (type.match(s.text).hasMatch())
                (s.opensBlock || s.text.startsWith(QLatin1String("using")) ? out.types : out.forward) << name;
            else if (const qsizetype at = s.text.indexOf(declarator); at >= 0 && s.text[at] == '(')
                out.functions << name;
            else
                out.values << name;
        },
        [](const QString &, int) {});
    return out;
}

// Where each name of the tree's headers is declared: the header of each
// type, function, constant and namespace.
struct HeaderIndex {
    QMap<QString, Declarations> headers;
    QHash<QString, QString> types, functions, values, namespaces;
};
HeaderIndex indexOf(const QMap<QString, Declarations> &headers) {
    HeaderIndex index{headers, {}, {}, {}, {}};
    for (auto h = headers.begin(); h != headers.end(); ++h) {
        for (const QString &name : h.value().types)
            index.types.insert(name, h.key());
        for (const QString &name : h.value().functions)
            index.functions.insert(name, h.key());
        for (const QString &name : h.value().values)
            index.values.insert(name, h.key());
        for (const QString &name : h.value().namespaces)
            index.namespaces.insert(name, h.key());
    }
    return index;
}

// The names of the tree's headers that a source uses without including a
// header that declares them, directly or through the headers it includes:
// each with the header that declares it. A library compiles its files in
// batches, so such a file still builds while a file batched before it
// includes the header, and fails alone, or when a file joins its batch or
// the batch splits. A name counts as used where it stands on its own (not
// after ".", "->" or "::"): a class or a constant anywhere, a function
// where it is called, a namespace where "::" follows it, a class only
// declared ahead where it is made or reached into. A name the source
// declares itself, or gives one of its variables, is its own.
struct Unincluded {
    QString name, header;
};
QList<Unincluded> unincludedNames(const QString &source, const QSet<QString> &reached,
                                  const HeaderIndex &index) {
    static const QRegularExpression identifier(
        QStringLiteral("(?<![\\w.])(?<!->)(?<!::)(\\bnew\\s+)?\\b([A-Za-z_]\\w*)\\b\\s*(::|\\(|\\{)?"));
    // A variable or a lambda of the file's own that takes a function's or a
    // constant's name ("const auto wire = ...", "QString text(...)",
    // "QPoint *px;"), and the file's own enumerators.
    static const QRegularExpression local(
        QStringLiteral("(?:\\w|(?<=[\\w>])>)(?<!\\bnew|\\breturn|\\bcase|\\bthrow|\\bdelete|\\belse)"
                       "(?:\\s+[*&]*|[*&]+\\s*)([A-Za-z_]\\w*)\\s*[=;,({\\[)]"));
    static const QRegularExpression enumeration(QStringLiteral("\\benum\\b[^{;]*\\{([^}]*)\\}"));
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z_]\\w*"));
    const QString code = codeOf(source);
    const Declarations own = declarationsOf(source);
    QSet<QString> available = own.types + own.functions + own.values, forward = own.forward,
                  namespaces = own.namespaces;
    for (const QString &header : reached) {
        const Declarations d = index.headers.value(header);
        available += d.types + d.functions + d.values;
        forward += d.forward;
        namespaces += d.namespaces;
    }
    QSet<QString> locals;
    for (auto m = local.globalMatch(code); m.hasNext();)
        locals << m.next().captured(1);
    for (auto m = enumeration.globalMatch(code); m.hasNext();)
        for (auto w = word.globalMatch(m.next().captured(1)); w.hasNext();)
            locals << w.next().captured(0);
    QList<Unincluded> out;
    QSet<QString> told;
    const auto tell = [&](const QString &name, const QString &header) {
        if (header.isEmpty()) return false;
        out.append({name, header});
        told << name;
        return true;
    };
    for (auto m = identifier.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        const QString name = match.captured(2), after = match.captured(3);
        if (told.contains(name) || available.contains(name)) continue;
        // A class declared ahead ("class Schematic;") serves a pointer or a
        // reference; made, or reached into, it needs its header.
        if (forward.contains(name)) {
            if (match.hasCaptured(1) || !after.isEmpty()) tell(name, index.types.value(name));
            continue;
        }
        if (after == QLatin1String("::") && !namespaces.contains(name) &&
            tell(name, index.namespaces.value(name)))
            continue;
        if (tell(name, index.types.value(name)) || locals.contains(name)) continue;
        if (after == QLatin1String("(") && tell(name, index.functions.value(name))) continue;
        tell(name, index.values.value(name));
    }
    return out;
}

// The files that compile together: each folder's windows, each calc folder.
QMap<QString, QStringList> librariesOfTheProgram() {
    QMap<QString, QStringList> libraries;
    for (const QString &folder : QStringList{"common", "app"} + topics)
        for (const QString &file : sourcesOf(folder))
            if (file.endsWith(QLatin1String(".cpp")) && file != QLatin1String("app/main.cpp"))
                libraries[file.left(file.lastIndexOf('/'))] << file;
    return libraries;
}

// The test files that compile in batches and link into one program: every
// test program but this one, and their main().
QStringList testProgramFiles() {
    QStringList files{"tests/testmain.cpp"};
    for (const QString &name : QDir(root + "/tests").entryList({"tst_*.cpp"}, QDir::Files, QDir::Name))
        if (name != QLatin1String("tst_layers.cpp")) files << "tests/" + name;
    return files;
}

QString textOf(const QString &relative) {
    QFile file(root + "/" + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The tree's headers a file reaches: those it includes, and theirs.
QSet<QString> headersReached(const QString &file) {
    QSet<QString> reached;
    QStringList next{file};
    while (!next.isEmpty()) {
        const QString at = next.takeLast();
        for (const Include &inc : includesOf(root + "/" + at)) {
            if (inc.angled) continue;
            const QString header = resolved(at, inc.text);
            if (!header.isEmpty() && !reached.contains(header)) reached << header, next << header;
        }
    }
    return reached;
}

// The build runs moc on each test file alone (bt_moc in CMakeLists.txt) and
// writes what it makes of the file's Q_OBJECT class into "tst_zener.moc" for
// tests/tst_zener.cpp, which is compiled only where that file includes it.
// Without the include every program of the executable fails to link on
// "undefined reference to vtable", naming no file; another file's name
// compiles that file's class a second time, or names a file that is not
// there. Each fault named with the file, the line and the line to write.
QStringList mocFaults(const QString &file, const QString &source) {
    static const QRegularExpression qObject(QStringLiteral("\\bQ_OBJECT\\b"));
    static const QRegularExpression quotedInclude(QStringLiteral("^\\s*#\\s*include\\s*\""));
    static const QRegularExpression mocName(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]*\\.moc)\""));
    const QString code = codeOf(source);
    if (!qObject.match(code).hasMatch()) return {};
    const QString own = QFileInfo(file).completeBaseName() + QStringLiteral(".moc");
    const QString write = QStringLiteral("#include \"%1\"").arg(own);
    // The lines of the code and of the source match one for one: the code
    // shows which include is no comment, the source its name.
    const QStringList codeLines = code.split('\n'), sourceLines = source.split('\n');
    QStringList faults;
    bool included = false;
    for (qsizetype i = 0; i < codeLines.size() && i < sourceLines.size(); ++i) {
        if (!quotedInclude.match(codeLines[i]).hasMatch()) continue;
        const auto m = mocName.match(sourceLines[i]);
        if (!m.hasMatch()) continue;
        if (m.captured(1) == own) {
            included = true;
            continue;
        }
        faults << QStringLiteral("%1:%2: #include \"%3\" is not this file's moc output, which moc writes "
                                 "as %4: write %5 in its place")
                      .arg(file)
                      .arg(i + 1)
                      .arg(m.captured(1), own, write);
        included = true;
    }
    if (!included)
        faults << QStringLiteral("%1:%2: its Q_OBJECT class is compiled from %3, which the file does not "
                                 "include: without it every test program fails to link (\"undefined "
                                 "reference to vtable\"); write %4 as the file's last line, after its entry")
                      .arg(file)
                      .arg(sourceLines.size() - (source.endsWith('\n') ? 1 : 0) + 1)
                      .arg(own, write);
    return faults;
}

// The entry lines a test file may end with (tests/testprogram.h): each
// registers the file's program with the one main() of the shared
// executables. QtTest's own QTEST_MAIN and its kin define a main() of their
// own, which the build refuses as a second one without saying why; a file
// with no entry builds, and its program is missing only when it is run.
// Each fault named with the file, the line and the line to write.
QStringList entryFaults(const QString &file, const QString &source) {
    static const QRegularExpression entry(
        QStringLiteral("^[ \\t]*(?:TEST_MAIN|TEST_APPLESS_MAIN|TEST_GUILESS_MAIN|TEST_OWN_MAIN)\\s*\\("),
        QRegularExpression::MultilineOption);
    static const QRegularExpression qtEntry(QStringLiteral("\\bQTEST_(\\w*)MAIN\\s*\\(\\s*(\\w*)\\s*\\)"));
    static const QRegularExpression testClass(
        QStringLiteral("\\bclass\\s+(\\w+)\\s*:\\s*public\\s+[\\w:]+\\s*\\{\\s*Q_OBJECT\\b"));
    static const QRegularExpression mocInclude(QStringLiteral("^[ \\t]*#\\s*include\\s*\"[\\w.]+\\.moc\""),
                                               QRegularExpression::MultilineOption);
    const QString code = codeOf(source);
    const auto lineOf = [](const QString &text, qsizetype at) { return int(text.left(at).count('\n')) + 1; };
    QStringList faults;
    QList<int> entries;
    for (auto m = entry.globalMatch(code); m.hasNext();)
        entries << lineOf(code, m.next().capturedStart());
    for (auto m = qtEntry.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        const QString ours = QStringLiteral("TEST_%1MAIN(%2)").arg(match.captured(1), match.captured(2));
        faults << QStringLiteral(
                      "%1:%2: QTEST_%3MAIN defines a main() of its own, and the test programs "
                      "share one (tests/testmain.cpp): write %4 in its place (tests/testprogram.h)")
                      .arg(file)
                      .arg(lineOf(code, match.capturedStart()))
                      .arg(match.captured(1), ours);
    }
    for (qsizetype i = 1; i < entries.size(); ++i)
        faults << QStringLiteral("%1:%2: a second entry, after the one at line %3: a test file has one, "
                                 "and its program would run only one of them; remove this line")
                      .arg(file)
                      .arg(entries[i])
                      .arg(entries[0]);
    if (entries.isEmpty() && faults.isEmpty()) {
        const auto cls = testClass.match(code);
        const QString line =
            QStringLiteral("TEST_MAIN(%1)").arg(cls.hasMatch() ? cls.captured(1) : "TestFoo");
        const auto moc = mocInclude.match(source);
        faults << QStringLiteral("%1:%2: no entry: write %3 %4 (tests/testprogram.h; TEST_APPLESS_MAIN for a "
                                 "program that checks numbers alone, TEST_OWN_MAIN for one with a main of "
                                 "its own)")
                      .arg(file)
                      .arg(moc.hasMatch() ? lineOf(source, moc.capturedStart())
                                          : lineOf(source, source.size()))
                      .arg(line, moc.hasMatch() ? QStringLiteral("on the line before this #include")
                                                : QStringLiteral("at the end of the file"));
    }
    return faults + mocFaults(file, source);
}

// The string literals of a source, each with its line and its text as
// written between its quotes: a comment is no code, and a character no text.
struct Literal {
    int line;
    QString text;
};
QList<Literal> literalsOf(const QString &source) {
    // The code keeps each literal's quotes where the source has them, and
    // blanks the quotes inside literals and characters.
    const QString code = codeOf(source);
    QList<Literal> out;
    int line = 1;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == '\n') ++line;
        if (code[i] != '"') continue;
        const qsizetype close = code.indexOf('"', i + 1);
        if (close < 0) break;
        out.append({line, source.mid(i + 1, close - i - 1)});
        line += int(code.mid(i, close - i).count('\n'));
        i = close;
    }
    return out;
}

// A literal of a test that names a temporary or home folder of the system
// (below) but is never written to.
const Allowance pathAllowances[] = {
    {"tests/tst_install.cpp", "~/.local",
     "the README's prefix in its line that removes a copy, replaced by the test's own prefix before the "
     "line runs"},
};

// Where a test would write outside the build, or read the user's files: a
// literal that names a temporary folder of the system's (/tmp, /var/tmp,
// /dev/shm) or a home (~/, $HOME, /home, /root), and the calls that give the
// user's home. Each test process runs with TMPDIR and the XDG folders in a
// folder of its own under the build (tests/testmain.cpp), removed when it
// ends: QDir::tempPath(), a QTemporaryDir and QStandardPaths' configuration,
// data, cache, state and runtime locations lie there, and pass. Each fault
// named with the file, the line, the path and what to write.
QStringList outsidePathFaults(const QString &file, const QString &source) {
    static const QRegularExpression escape(QStringLiteral("\\\\."));
    static const QRegularExpression temporary(
        QStringLiteral("(?<![\\w.~-])(?:/var/tmp|/tmp|/dev/shm)(?![\\w.-])"));
    static const QRegularExpression home(
        QStringLiteral("(?<![\\w.~-])(?:/home|/root)(?![\\w.-])|(?<![\\w.~/-])~/|\\$\\{?HOME\\b"));
    static const QRegularExpression homeCall(QStringLiteral(
        "\\bQDir::home(?:Path)?\\b|"
        "\\bQStandardPaths::(?:Home|Desktop|Documents|Download|Music|Movies|Pictures|PublicShare|Templates)"
        "Location\\b|\\b(?:q?getenv|secure_getenv|qEnvironmentVariable)\\s*\\(\\s*\"HOME\"\\s*\\)"));
    const QString instead =
        QStringLiteral("make a QTemporaryDir, which lies in the process's own folder (its TMPDIR, under "
                       "build/test-processes/), or write into testProcessFolder() (tests/testprogram.h)");
    const auto allowed = [&](const QString &literal) {
        for (const Allowance &a : pathAllowances)
            if (file == QLatin1String(a.file) && literal == QLatin1String(a.what)) return true;
        return false;
    };
    QStringList faults;
    for (const Literal &literal : literalsOf(source)) {
        if (allowed(literal.text)) continue;
        const QString text = QString(literal.text).replace(escape, QStringLiteral(" "));
        const QString where = QStringLiteral("%1:%2: \"%3\"").arg(file).arg(literal.line).arg(literal.text);
        if (temporary.match(text).hasMatch())
            faults << QStringLiteral("%1 names a temporary folder outside the build, shared with every other "
                                     "run and left behind when the test is killed: %2")
                          .arg(where, instead);
        else if (home.match(text).hasMatch())
            faults << QStringLiteral("%1 names a home folder: a test reads and writes none of the user's "
                                     "files; %2")
                          .arg(where, instead);
    }
    const QString code = codeOf(source, true);
    for (auto m = homeCall.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        faults << QStringLiteral("%1:%2: %3 is the user's home: a test reads and writes none of the user's "
                                 "files (the XDG folders QStandardPaths gives for configuration, data, "
                                 "cache, state and runtime are the process's own); %4")
                      .arg(file)
                      .arg(code.left(match.capturedStart()).count('\n') + 1)
                      .arg(match.captured(), instead);
    }
    return faults;
}

} // namespace

// Fails the running check with every fault in its own text, one a line:
// ./test runs this program with -silent, which drops a warning printed beside
// the failure, and QVERIFY2 cuts its message short at a thousand characters.
#define FAIL_ON_FAULTS(faults)                                                                               \
    do {                                                                                                     \
        if (!(faults).isEmpty()) QFAIL(qPrintable("\n" + (faults).join('\n')));                              \
    } while (false)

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
        // The tests, to the printing's rule.
        for (const QString &folder : QStringList{"common", "app"} + topics + QStringList{"tests"})
            for (const QString &file : sourcesOf(folder)) {
                ++files;
                for (const Include &inc : includesOf(root + "/" + file))
                    if (const QString why = includeFault(file, inc, uses); !why.isEmpty())
                        faults << QStringLiteral("%1:%2: #include %3: %4")
                                      .arg(file)
                                      .arg(inc.line)
                                      .arg(inc.angled ? "<" + inc.text + ">" : "\"" + inc.text + "\"", why);
            }
        QVERIFY2(files > 100, "the sources were found");
        for (const Allowance &a : printAllowances) {
            const QList<Include> includes = includesOf(root + "/" + QString::fromLatin1(a.file));
            if (std::none_of(includes.begin(), includes.end(), [&](const Include &inc) {
                    return inc.angled && inc.text == QLatin1String(a.what);
                }))
                faults << QStringLiteral("%1: no #include <%2> stands there any more: remove its allowance "
                                         "(printAllowances, tests/tst_layers.cpp)")
                              .arg(QLatin1String(a.file), QLatin1String(a.what));
        }
        FAIL_ON_FAULTS(faults);
    }

    // Every result key a window writes or reads by name is a row of its
    // table, named with the file and the key.
    void everyResultKeyNamesARow() {
        QStringList faults;
        for (const QString &folder : QStringList{"app"} + topics)
            for (const QString &file : sourcesOf(folder)) {
                if (!file.endsWith(QLatin1String(".cpp")) || placeOf(file).calc) continue;
                const QString header = file.chopped(4) + ".h";
                const QString source = textOf(file);
                const QString beside = QFileInfo::exists(root + "/" + header) ? textOf(header) : QString();
                for (const QString &key : unknownResultKeys(source))
                    if (!beside.contains('"' + key + '"'))
                        faults << QStringLiteral("%1: the result key \"%2\" names no row of its table")
                                      .arg(file, key);
            }
        FAIL_ON_FAULTS(faults);
    }
    void unknownResultKeysAreFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("unknown");
        const QString table = QStringLiteral("static constexpr ResultRow rows[] = {\n"
                                             "    {\"lblR1\", \"R1 = %1\", {figure::size(2)}},\n"
                                             "    {\"lbladvice\", \"TROPPO\", {}, \"too high\"},\n};\n");
        QTest::newRow("keys of the table")
            << table + "r.write(\"lblR1\", 5);\nr.write(\"too high\");" << QStringList();
        QTest::newRow("a mistyped key")
            << table + "if (odd)\n    r.write(\"lblRl\", 5);" << QStringList{"lblRl"};
        QTest::newRow("a mistyped key written twice")
            << table + "r.write(\"lblR2\", 1);\nr.write( \"lblR2\", 2);" << QStringList{"lblR2"};
        QTest::newRow("a mistyped key read")
            << table + "x = results().shown(\"lblR\");" << QStringList{"lblR"};
        QTest::newRow("a mistyped key cleared")
            << table + "results().clear({{\"lblR\", QStringLiteral(\"R\")}});" << QStringList{"lblR"};
        QTest::newRow("a key from a list of rows")
            << "addResultRows({\"lblimpserie\"});\nr.write(\"lblimpserie\", 2);" << QStringList();
    }
    void unknownResultKeysAreFound() {
        QFETCH(QString, source);
        QFETCH(QStringList, unknown);
        QCOMPARE(unknownResultKeys(source), unknown);
    }

    // A library compiles its files in batches, several to a unit, so a name
    // one file keeps to itself must not stand in another file of the same
    // library: it would clash, or worse, a call would take the other file's
    // overload. Nor may a file define a macro or open a namespace for the
    // files after it. Each fault named with both files and their lines.
    void fileLocalNamesStayInTheirFile() {
        QStringList faults;
        int files = 0;
        const auto libraries = librariesOfTheProgram();
        for (auto library = libraries.begin(); library != libraries.end(); ++library) {
            QMap<QString, QString> givenBy; // name -> file:line that gave it first
            for (const QString &file : library.value()) {
                ++files;
                for (const FileLocal &local : fileLocalNames(textOf(file))) {
                    const QString where = QStringLiteral("%1:%2").arg(file).arg(local.line);
                    if (local.name.startsWith('#') || local.name.startsWith(QLatin1String("using ")))
                        faults << QStringLiteral("%1: %2 reaches the files compiled after it")
                                      .arg(where, local.name);
                    else if (givenBy.contains(local.name))
                        faults << QStringLiteral("%1: %2 is file-local in %3 too; the files of %4/ compile "
                                                 "together, so each file-local name is given once")
                                      .arg(where, local.name, givenBy[local.name], library.key());
                    else
                        givenBy.insert(local.name, where);
                }
            }
        }
        QVERIFY2(files > 100, "the sources were found");
        FAIL_ON_FAULTS(faults);
    }
    // The test files compile in batches too, and link into one program: each
    // name one declares outside a class or a function is given by that file
    // alone, whatever its linkage; a macro too, as it reaches the files
    // batched after it. Each fault named with both files and their lines.
    void testFilesGiveEachNameOnce() {
        QStringList faults;
        QMap<QString, QString> givenBy;
        QMap<QString, QString> takenFrom;
        const QStringList files = testProgramFiles();
        for (const QString &file : files)
            for (const FileLocal &local : namesOfATestFile(textOf(file))) {
                const QString where = QStringLiteral("%1:%2").arg(file).arg(local.line);
                if (local.name.startsWith(QLatin1String("using namespace ")))
                    faults << QStringLiteral("%1: %2 reaches the files compiled after it")
                                  .arg(where, local.name);
                else if (givenBy.value(local.name).startsWith(file + ':'))
                    continue; // an overload of the file's own
                else if (!local.takenFrom.isEmpty() && takenFrom.value(local.name) == local.takenFrom)
                    continue; // the same name taken in again: the same thing
                else if (givenBy.contains(local.name))
                    faults << QStringLiteral("%1: %2 is given by %3 too; the test files compile and link "
                                             "together, so each gives a name of its own (or the kit gives "
                                             "it to all)")
                                  .arg(where, local.name, givenBy[local.name]);
                else
                    givenBy.insert(local.name, where), takenFrom.insert(local.name, local.takenFrom);
            }
        QVERIFY2(files.size() > 50, "the test files were found");
        FAIL_ON_FAULTS(faults);
    }
    // Each test file ends with one entry of its own, none of QtTest's, and
    // includes the moc output of its class.
    void everyTestFileHasOneEntry() {
        QStringList faults;
        for (const QString &file : testProgramFiles())
            if (file != QLatin1String("tests/testmain.cpp")) faults << entryFaults(file, textOf(file));
        FAIL_ON_FAULTS(faults);
    }
    void entryFaultsAreFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("faults");
        const QString head = QStringLiteral("class TestZener : public WindowTestCase {\n    Q_OBJECT\n};\n");
        const auto row = [&](const char *name, const char *tail, QStringList faults) {
            QTest::newRow(name) << head + QString::fromLatin1(tail) << faults;
        };
        row("an entry", "TEST_MAIN(TestZener)\n#include \"tst_zener.moc\"\n", {});
        row("a program of its own", "TEST_OWN_MAIN(runZener)\n#include \"tst_zener.moc\"\n", {});
        row("QtTest's entry", "QTEST_MAIN(TestZener)\n#include \"tst_zener.moc\"\n",
            {"tests/tst_zener.cpp:4: QTEST_MAIN defines a main() of its own, and the test programs share one "
             "(tests/testmain.cpp): write TEST_MAIN(TestZener) in its place (tests/testprogram.h)"});
        row("QtTest's entry without an application",
            "QTEST_APPLESS_MAIN(TestZener)\n#include \"tst_zener.moc\"\n",
            {"tests/tst_zener.cpp:4: QTEST_APPLESS_MAIN defines a main() of its own, and the test programs "
             "share one (tests/testmain.cpp): write TEST_APPLESS_MAIN(TestZener) in its place "
             "(tests/testprogram.h)"});
        row("no entry", "\n#include \"tst_zener.moc\"\n",
            {"tests/tst_zener.cpp:5: no entry: write TEST_MAIN(TestZener) on the line before this #include "
             "(tests/testprogram.h; TEST_APPLESS_MAIN for a program that checks numbers alone, TEST_OWN_MAIN "
             "for one with a main of its own)"});
        row("an entry in a comment only", "// TEST_MAIN(TestZener)\n#include \"tst_zener.moc\"\n",
            {"tests/tst_zener.cpp:5: no entry: write TEST_MAIN(TestZener) on the line before this #include "
             "(tests/testprogram.h; TEST_APPLESS_MAIN for a program that checks numbers alone, TEST_OWN_MAIN "
             "for one with a main of its own)"});
        row("two entries", "TEST_MAIN(TestZener)\nTEST_APPLESS_MAIN(TestZener)\n#include \"tst_zener.moc\"\n",
            {"tests/tst_zener.cpp:5: a second entry, after the one at line 4: a test file has one, and its "
             "program would run only one of them; remove this line"});
        row("no moc output included", "TEST_MAIN(TestZener)\n// #include \"tst_zener.moc\"\n",
            {"tests/tst_zener.cpp:6: its Q_OBJECT class is compiled from tst_zener.moc, which the file does "
             "not include: without it every test program fails to link (\"undefined reference to vtable\"); "
             "write #include \"tst_zener.moc\" as the file's last line, after its entry"});
        row("another file's moc output", "TEST_MAIN(TestZener)\n#include \"tst_zenner.moc\"\n",
            {"tests/tst_zener.cpp:5: #include \"tst_zenner.moc\" is not this file's moc output, which moc "
             "writes as tst_zener.moc: write #include \"tst_zener.moc\" in its place"});
    }
    void entryFaultsAreFound() {
        QFETCH(QString, source);
        QFETCH(QStringList, faults);
        QCOMPARE(entryFaults("tests/tst_zener.cpp", source), faults);
    }
    // Every file includes the headers of the tree whose names it uses, or a
    // header that includes them: a file batched after one that includes the
    // header would build without, and fail alone, or when a file joins its
    // batch or the batch splits. Each fault named with the file, the name
    // and the header.
    void everyFileIncludesWhatItUses() {
        QStringList files;
        QMap<QString, Declarations> headers;
        for (const QString &folder : QStringList{"common", "app"} + topics)
            for (const QString &file : sourcesOf(folder)) {
                files << file;
                if (file.endsWith(QLatin1String(".h"))) headers.insert(file, declarationsOf(textOf(file)));
            }
        QVERIFY2(headers.contains("common/schematic.h") &&
                     headers["common/schematic.h"].types.contains("Schematic"),
                 "the kit's headers were read");
        const HeaderIndex index = indexOf(headers);
        // The test files compile in batches as well, with the tests' headers.
        const QStringList tests = testProgramFiles();
        for (const QString &name : QDir(root + "/tests").entryList({"*.h"}, QDir::Files, QDir::Name))
            headers.insert("tests/" + name, declarationsOf(textOf("tests/" + name)));
        const HeaderIndex testIndex = indexOf(headers);
        QStringList faults;
        for (const QString &file : files + tests)
            for (const Unincluded &u :
                 unincludedNames(textOf(file), headersReached(file),
                                 file.startsWith(QLatin1String("tests/")) ? testIndex : index))
                faults << QStringLiteral(
                              "%1: uses %2 of %3 without including it (#include \"%3\"); it builds "
                              "only while a file batched before it includes the header")
                              .arg(file, u.name, u.header);
        FAIL_ON_FAULTS(faults);
    }
    void unincludedNamesAreFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("included");
        QTest::addColumn<QStringList>("unincluded");
        const auto row = [](const char *name, const char *source, QStringList included, QStringList names) {
            QTest::newRow(name) << QString::fromLatin1(source) << included << names;
        };
        row("a class of a header not included", "auto *d = new Schematic(this);\nd->dot(at);", {},
            {"Schematic"});
        row("the class's header included", "auto *d = new Schematic(this);", {"common/schematic.h"}, {});
        row("a function of a header not included", "void f() { alertBox(text); }", {}, {"alertBox"});
        row("a namespace of a header not included", "const Figure f = figure::size(2);", {"common/results.h"},
            {"figure"});
        row("a namespace's header included", "const auto f = figure::size(2);", {"common/calc/figures.h"},
            {});
        row("members and qualified names of the same spelling",
            "s.alertBox();\np->Schematic::dot(at);\nOther::figure::size(1);", {}, {});
        row("a name the file declares itself",
            "namespace {\nvoid alertBox(int) {}\nstruct Schematic {};\n}\nSchematic s;\nalertBox(1);", {},
            {});
        row("a class declared ahead, used by reference", "void draw(Schematic &d);", {"common/messages.h"},
            {});
        row("a class declared ahead, made", "auto *d = new Schematic(this);", {"common/messages.h"},
            {"Schematic"});
        row("a function called in arithmetic", "int f() { return 2 * alertBox(x); }", {}, {"alertBox"});
        row("names in comments and texts", "// a Schematic\nconst char *t = \"alertBox(figure::size)\";", {},
            {});
    }
    void unincludedNamesAreFound() {
        QFETCH(QString, source);
        QFETCH(QStringList, included);
        QFETCH(QStringList, unincluded);
        const QMap<QString, Declarations> headers = {
            {"common/schematic.h", declarationsOf("class Schematic : public QWidget {\n  public:\n"
                                                  "    Schematic &dot(QPoint at);\n};\n")},
            {"common/messages.h",
             declarationsOf("class QWidget;\nclass Schematic;\nvoid alertBox(const QString &text);\n")},
            {"common/calc/figures.h",
             declarationsOf("namespace figure {\nconstexpr Figure size(int d);\n}\n")},
            {"common/results.h", declarationsOf("struct Figure;\nstruct ResultRow {\n    int x;\n};\n")},
        };
        QStringList found;
        for (const Unincluded &u :
             unincludedNames(source, QSet<QString>(included.begin(), included.end()), indexOf(headers)))
            found << u.name;
        QCOMPARE(found, unincluded);
    }

    void fileLocalNamesAreFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("testFile"); // read as a test file: every name outside a class or function
        QTest::newRow("an anonymous namespace")
            << "namespace {\n// double skipped(int);\nconst Look value{.bold = true};\nconstexpr int Width = "
               "2, "
               "Left = 3;\nint rows[] = {1, 2};\nstruct Cell {\n    int inner() { return 1; }\n};\n"
               "template <typename T> T twice(T v) {\n    return v + v;\n}\nusing Row = int;\n"
               "enum class Kind : int { A, B };\nvoid draw(Schematic &s, QPoint at) {\n    int local = "
               "1;\n}\n} // namespace\n"
            << QStringList{"value", "Width", "rows", "Cell", "twice", "Row", "Kind", "draw"} << false;
        QTest::newRow("static and const outside any namespace")
            << "static double square(double x) { return x * x; }\nconst QString hint = \"a; b {\";\n"
               "double shared(double x) { return x; }\nvoid Form::calculate() {\n    static int n = 0;\n}\n"
            << QStringList{"square", "hint"} << false;
        QTest::newRow("a named namespace keeps its names")
            << "namespace figure {\nconstexpr int digits = 2;\n}\nnamespace {\nint a;\n}\n"
            << QStringList{"a"} << false;
        QTest::newRow("a macro and a namespace opened")
            << "#include \"x.h\"\n#define TWICE(x) \\\n    ((x) + (x))\nusing namespace std;\nvoid f() {\n   "
               " "
               "using namespace figure;\n}\n"
            << QStringList{"#define TWICE", "using namespace std"} << false;
        QTest::newRow("a member defined out of its class")
            << "namespace {\nstruct Cell {\n    int width() const;\n};\nint Cell::width() const { return 1; "
               "}\n}\n"
            << QStringList{"Cell"} << false;
        QTest::newRow("a test file: helpers of any linkage, a taken name, a macro")
            << "namespace {\nusing screen::dotted;\nconstexpr const char *missing = \"M\", *other = \"O\";\n"
               "bool shown(QWidget *w) { return w; }\n}\nstatic int count = 0;\nbool open(int) { return "
               "true; }\n"
               "#define STEPS \"a;b\"\nusing namespace circuit;\n"
            << QStringList{"dotted", "missing", "other",         "shown",
                           "count",  "open",    "#define STEPS", "using namespace circuit"}
            << true;
        // An attribute before a declaration hides nothing, in a window file
        // or a test file.
        QTest::newRow("names declared with an attribute")
            << "namespace {\n[[nodiscard]] double twice(double x) { return 2 * x; }\n"
               "[[maybe_unused]] constexpr int Width = 2;\nstruct [[nodiscard]] Cell {};\n}\n"
               "[[maybe_unused]] static const QString hint = \"a\";\n"
               "[[nodiscard, gnu::pure]] static int square(int x) { return x * x; }\n"
               "[[nodiscard]] double shared(double x) { return x; }\n"
            << QStringList{"twice", "Width", "Cell", "hint", "square"} << false;
        QTest::newRow("a test file: names declared with an attribute")
            << "namespace {\n[[maybe_unused]] const char *steps = \"a;b\";\n}\n"
               "[[nodiscard]] bool open(int) { return true; }\n"
            << QStringList{"steps", "open"} << true;
        QTest::newRow("a test file: its class, its metatypes and its entry")
            << "Q_DECLARE_METATYPE(Verdict)\nclass TestZener : public WindowTestCase {\n    Q_OBJECT\n"
               "    void f() { int local = 1; }\n};\nstatic int runZener(int argc, char **argv) {\n    "
               "return "
               "0;\n}\nTEST_MAIN(TestZener)\n#include \"tst_zener.moc\"\n"
            << QStringList{"Q_DECLARE_METATYPE(Verdict)", "TestZener", "runZener"} << true;
    }
    void fileLocalNamesAreFound() {
        QFETCH(QString, source);
        QFETCH(QStringList, names);
        QFETCH(bool, testFile);
        QStringList found;
        for (const FileLocal &local : testFile ? namesOfATestFile(source) : fileLocalNames(source))
            found << local.name;
        QCOMPARE(found, names);
    }

    // No test writes outside the build or reads the user's files: each
    // literal temporary or home path of a test's source, named with its file,
    // its line and what to write. This program's own rows hold such paths as
    // the text of the sources they stand for, and it writes nothing.
    void noTestReachesOutsideTheBuild() {
        QStringList faults;
        int files = 0;
        for (const QString &file : sourcesOf("tests"))
            if (file != QLatin1String("tests/tst_layers.cpp"))
                ++files, faults << outsidePathFaults(file, textOf(file));
        QVERIFY2(files > 50, "the test sources were found");
        for (const Allowance &a : pathAllowances) {
            const QList<Literal> literals = literalsOf(textOf(QString::fromLatin1(a.file)));
            if (std::none_of(literals.begin(), literals.end(),
                             [&](const Literal &l) { return l.text == QLatin1String(a.what); }))
                faults << QStringLiteral("%1: no literal \"%2\" stands there any more: remove its allowance "
                                         "(pathAllowances, tests/tst_layers.cpp)")
                              .arg(QLatin1String(a.file), QLatin1String(a.what));
        }
        FAIL_ON_FAULTS(faults);
    }
    void outsidePathsAreFound_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("found"); // how each fault begins: the file, the line, the path
        const auto row = [](const char *name, const char *file, const char *source, QStringList found) {
            QTest::newRow(name) << QString::fromLatin1(file) << QString::fromLatin1(source) << found;
        };
        row("temporary folders of the system", "tests/tst_zener.cpp",
            "QFile out(\"/tmp/bt.txt\");\nQTemporaryDir dir(QStringLiteral(\"/var/tmp/bt-XXXXXX\"));\n"
            "QFile shared(\"/dev/shm/bt\");\nrun(\"sh\", {\"-c\", \"ls > /tmp\"});\n",
            {"tests/tst_zener.cpp:1: \"/tmp/bt.txt\"", "tests/tst_zener.cpp:2: \"/var/tmp/bt-XXXXXX\"",
             "tests/tst_zener.cpp:3: \"/dev/shm/bt\"", "tests/tst_zener.cpp:4: \"ls > /tmp\""});
        row("homes", "tests/tst_zener.cpp",
            "QFile a(\"~/.config/bt.conf\");\nQString b = \"$HOME/bt\";\nQDir c(\"/home/user/bt\");\n"
            "QDir d(\"/root\");\nQString e = QDir::homePath();\nQByteArray f = qgetenv(\"HOME\");\n"
            "auto g = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);\n",
            {"tests/tst_zener.cpp:1: \"~/.config/bt.conf\"", "tests/tst_zener.cpp:2: \"$HOME/bt\"",
             "tests/tst_zener.cpp:3: \"/home/user/bt\"", "tests/tst_zener.cpp:4: \"/root\"",
             "tests/tst_zener.cpp:5: QDir::homePath", "tests/tst_zener.cpp:6: qgetenv(\"HOME\")",
             "tests/tst_zener.cpp:7: QStandardPaths::DocumentsLocation"});
        row("a path after an escape", "tests/tst_zener.cpp",
            "QString quoted = \"\\\"/tmp/x\\\"\";\nQString lines = \"a\\n/tmp/b\";\n",
            {"tests/tst_zener.cpp:1: \"\\\"/tmp/x\\\"\"", "tests/tst_zener.cpp:2: \"a\\n/tmp/b\""});
        row("the process's own folders", "tests/tst_zener.cpp",
            "QTemporaryDir dir;\nQTemporaryDir odd(QDir::tempPath() + \"/tst install $XXXXXX\");\n"
            "QFile f(testProcessFolder() + \"/printed.pdf\");\n"
            "auto cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);\n"
            "environment.insert(\"HOME\", testProcessFolder());\n"
            "const QString path = \"/usr/local/bin:/usr/bin:/bin\";\nQDir made(\"build/tmp\"), t(\"tmp\");\n"
            "QFile x(\"/tmpfs\");\n",
            {});
        row("comments and characters", "tests/tst_zener.cpp",
            "// QFile f(\"/tmp/x\");\n/* ~/.local and QDir::homePath() */\nconst char quote = '\"';\n"
            "QString s = \"a/b\";\n",
            {});
        row("the README's prefix where the install test replaces it", "tests/tst_install.cpp",
            "line.replace(QLatin1String(\"~/.local\"), prefix.path());\n", {});
        row("the README's prefix in another test", "tests/tst_zener.cpp",
            "line.replace(QLatin1String(\"~/.local\"), prefix.path());\n",
            {"tests/tst_zener.cpp:1: \"~/.local\""});
        row("another path of the home in the install test", "tests/tst_install.cpp",
            "QDir shared(\"~/.local/share\");\n", {"tests/tst_install.cpp:1: \"~/.local/share\""});
    }
    void outsidePathsAreFound() {
        QFETCH(QString, file);
        QFETCH(QString, source);
        QFETCH(QStringList, found);
        const QStringList faults = outsidePathFaults(file, source);
        QCOMPARE(faults.size(), found.size());
        for (qsizetype i = 0; i < faults.size(); ++i)
            QVERIFY2(faults[i].startsWith(found[i] + ' ') &&
                         faults[i].contains(QLatin1String("QTemporaryDir")),
                     qPrintable(faults[i]));
    }

    // The rules catch what they are for: a widget in a calculation, a calc
    // folder reaching across, a window reaching into another topic, a window
    // writing its own figures, a window or a test printing by itself, and the
    // ways round them: a Qt header quoted as if it were the folder's own, a
    // step up through an include root.
    void theRulesCatchTheirFaults_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("include");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("says"); // what a refusal tells to write
        const auto row = [](const char *name, const char *file, const char *include, bool allowed,
                            const char *says = "") {
            QTest::newRow(name) << QString::fromLatin1(file) << QString::fromLatin1(include) << allowed
                                << QString::fromLatin1(says);
        };
        row("calc takes QtCore", "levels/calc/decibels.cpp", "<QString>", true);
        row("calc takes QtCore by its module", "levels/calc/decibels.cpp", "<QtCore/QString>", true);
        row("calc takes the C++ library", "levels/calc/decibels.cpp", "<cmath>", true);
        row("calc refuses a widget", "levels/calc/decibels.cpp", "<QtWidgets/QLabel>", false);
        row("calc refuses a widget by its class", "levels/calc/decibels.cpp", "<QLabel>", false);
        row("calc refuses a widget quoted", "levels/calc/ohmslaw.cpp", "\"QtWidgets/QLabel\"", false);
        row("calc refuses a widget module", "levels/calc/decibels.cpp", "<QtWidgets>", false);
        row("calc takes common/calc", "levels/calc/decibels.cpp", "\"common/calc/numbers.h\"", true);
        row("calc takes its own folder beside it", "levels/calc/decibels.cpp", "\"decibels.h\"", true);
        row("calc refuses the kit", "levels/calc/decibels.cpp", "\"common/forms.h\"", false);
        row("calc refuses another topic", "levels/calc/decibels.cpp", "\"antennas/calc/yagi.h\"", false);
        row("calc refuses a step up", "levels/calc/decibels.cpp", "\"../../antennas/calc/yagi.h\"", false);
        row("calc takes a linked topic's calc", "filters/calc/tuning.cpp", "\"coils/calc/lctuning.h\"", true);
        row("a window takes a widget", "levels/zener.cpp", "<QLabel>", true);
        row("a window takes the C++ library", "levels/zener.cpp", "<vector>", true);
        row("a window refuses the test library", "levels/zener.cpp", "<QtTest>", false);
        row("a window refuses a library of no layer", "levels/zener.cpp", "<boost/optional.hpp>", false);
        row("a window refuses a header of the tree angled", "levels/zener.cpp", "<levels/zener.h>", false);
        row("a window refuses another topic", "levels/zener.cpp", "\"antennas/antennalayouts.h\"", false);
        row("a window refuses another topic by a step up", "levels/decibels.cpp",
            "\"../antennas/antennalayouts.h\"", false);
        row("a window refuses another topic by an include root", "levels/zener.cpp",
            "<../../../antennas/antennalayouts.h>", false);
        row("a window refuses a header of no file", "levels/zener.cpp", "\"levels/nothere.h\"", false);
        row("a window takes a linked topic", "filters/lcresonance.cpp", "\"coils/coillooks.h\"", true);
        row("a window takes its own calc", "levels/decibels.cpp", "\"levels/calc/decibels.h\"", true);
        row("a window writes no figure itself", "levels/decibels.cpp", "\"common/calc/formatting.h\"", false);
        row("the kit writes figures", "common/results.cpp", "\"common/calc/formatting.h\"", true);
        row("the kit refuses a topic", "common/forms.cpp", "\"coils/coillooks.h\"", false);
        row("the printing asks CUPS", "common/printing.cpp", "<cups/cups.h>", true);
        row("a window refuses CUPS", "levels/zener.cpp", "<cups/cups.h>", false);
        row("the kit refuses CUPS beside the printing", "common/forms.cpp", "<cups/cups.h>", false);
        row("the start tunes the heap", "app/startup.cpp", "<malloc.h>", true);
        row("a window refuses the heap's tuning", "levels/zener.cpp", "<malloc.h>", false);
        row("the printing takes a printer", "common/printing.cpp", "<QPrinter>", true);
        row("the printing takes the default queue", "common/printing.cpp", "<QPrinterInfo>", true);
        row("a window refuses a printer", "levels/zener.cpp", "<QPrinter>", false, "printWindowImage");
        row("a window refuses the print dialog", "levels/zener.cpp", "<QPrintDialog>", false,
            "printWindowImage");
        row("a window refuses the print preview", "antennas/yagi.cpp", "<QPrintPreviewDialog>", false,
            "printWindowImage");
        row("a window refuses the page set-up", "levels/zener.cpp", "<QtPrintSupport/QPageSetupDialog>",
            false, "printWindowImage");
        row("a window refuses the print support whole", "levels/zener.cpp", "<QtPrintSupport>", false,
            "printWindowImage");
        row("a window refuses a PDF writer", "levels/zener.cpp", "<QPdfWriter>", false, "printWindowImage");
        row("the kit refuses a printer beside the printing", "common/forms.cpp", "<QPrinterInfo>", false,
            "printWindowImage");
        row("a window takes a page's layout", "levels/zener.cpp", "<QPageLayout>", true);
        row("a test refuses a printer", "tests/tst_printing.cpp", "<QPrinter>", false, "printedToFile");
        row("a test refuses the print dialog", "tests/tst_zener.cpp", "<QtPrintSupport/QPrintDialog>", false,
            "printWindowImage");
        row("a test takes a page's layout", "tests/tst_printing.cpp", "<QPageLayout>", true);
        row("the test of a print past the seam takes its printer", "tests/tst_testentries.cpp", "<QPrinter>",
            true);
        row("and no other printing header", "tests/tst_testentries.cpp", "<QPrintDialog>", false,
            "printWindowImage");
        row("a test takes QtTest", "tests/tst_printing.cpp", "<QtTest>", true);
    }
    void theRulesCatchTheirFaults() {
        QFETCH(QString, file);
        QFETCH(QString, include);
        QFETCH(bool, allowed);
        QFETCH(QString, says);
        const bool angled = include.startsWith(QLatin1Char('<'));
        const Include inc{1, include.mid(1, include.size() - 2), angled};
        const QString why = includeFault(file, inc, linkedTopics());
        QVERIFY2(why.isEmpty() == allowed, qPrintable(why));
        QVERIFY2(why.contains(says), qPrintable(why));
    }
};

QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
