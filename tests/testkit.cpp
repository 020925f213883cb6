// The test kit's functions, compiled once into the fixture's library rather
// than in every test program that includes the kit's headers.
#include "testkit.h"

#include "app/windows.h"
#include "common/kit.h"
#include "common/printing.h"
#include "common/textfit.h"
#include "extremerows.h"
#include "testprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <vector>

namespace {
// Stands for a window that did not open; its type tells it from a window.
class StandInWindow final : public Form {};

// The stand-ins handed out since the windows were last closed.
std::vector<QPointer<Form>> &standIns() {
    // One list for the whole process, made on first call. QPointer lets an entry whose window was
    // already deleted read as null, so the delete in closeAllForms skips it.
    static std::vector<QPointer<Form>> made;
    return made;
}

// The window and control the kit acts on, as the print system's stand-in
// tells it.
QString actionOn(const QWidget *form, const QString &control) {
    // Reads as "Window (control)", or "no window (control)" when there is no form.
    return QStringLiteral("%1 (%2)").arg(form ? form->objectName() : QStringLiteral("no window"), control);
}
} // namespace

// QTest::qFail marks the current test failed but does not return from the caller, so the caller
// goes on and must guard what it does with the window. An unregistered name is not failed here
// because the onUnknownName handler installed in setUpProgram already fails it.
void windowDidNotOpen(const QString &name) {
    // A name no folder registers is told by the registry, as it is asked for.
    if (!FormRegistry::instance().has(name)) return;
    QTest::qFail(qPrintable(QStringLiteral("%1 did not open").arg(name)), __FILE__, __LINE__);
}

// Fails the test by the window's name, then hands back an empty, parentless Form with that name,
// so the test's later steps act on something. didNotOpen recognises it, and closeAllForms deletes
// it because it is kept in standIns.
Form *standInFor(const QString &name) {
    windowDidNotOpen(name);
    auto *standIn = new StandInWindow;
    standIn->setObjectName(name);
    standIns().push_back(standIn);
    return standIn;
}

// A null pointer and a StandInWindow both count as not opened; only the dynamic type tells a
// StandInWindow from a real window.
bool didNotOpen(const QWidget *form) {
    return !form || dynamic_cast<const StandInWindow *>(form);
}

AlertRecorder::AlertRecorder() {
    // Keeps the sink it replaces so the destructor can put it back; recorders made in nested
    // scopes restore one another in reverse order.
    m_previous = setAlertSink([this](const QString &text, const QString &title, AlertIcon icon) {
        alerts.push_back({text, title, icon});
    });
}
AlertRecorder::~AlertRecorder() {
    setAlertSink(std::move(m_previous));
}

// On a StandInWindow the failure was already told by windowDidNotOpen, so nothing more is said. A
// null form gets the likelier cause, a missing registration.
void controlMissing(QWidget *form, const QString &name) {
    if (form && didNotOpen(form)) return;
    QTest::qFail(qPrintable(form
                                ? QStringLiteral("%1 has no control %2").arg(form->objectName(), name)
                                : QStringLiteral("asked for control %1 of a window that did not open: is the "
                                                 "window registered by its folder?")
                                      .arg(name)),
                 __FILE__, __LINE__);
}

ShowSpy::ShowSpy(QString name) : m_name(std::move(name)) {
    // Filtering at the application level sees Show events of every object, so the spy finds the
    // window however and whenever it opens.
    qApp->installEventFilter(this);
}
ShowSpy::~ShowSpy() {
    qApp->removeEventFilter(this);
}
bool ShowSpy::eventFilter(QObject *watched, QEvent *event) {
    // Records each showing of a Form with the watched name, so a window shown twice adds two
    // positions. Returning false lets the event go on to the window.
    if (event->type() == QEvent::Show && watched->objectName() == m_name)
        if (auto *form = dynamic_cast<Form *>(watched)) shownAt.push_back(form->geometry().topLeft());
    return false;
}

ModalCloser::ModalCloser() {
    // Every 5 ms, whichever modal widget is active is closed, so a dialog that a step opens cannot
    // hold the test inside its event loop. The timer stops when the closer is destroyed.
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
    });
    m_timer.start(5);
}

void failOnUnexpectedAlerts() {
    // Installed when no recorder is present: any message box then fails the running test with its
    // text and title.
    setAlertSink([](const QString &text, const QString &title, AlertIcon) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: %1 (%2)").arg(text, title)), __FILE__,
                     __LINE__);
    });
}

void setUpProgram() {
    // The static flag makes the set-up happen once per process however many tests call it.
    static bool done = false;
    if (done) return;
    done = true;
    initKit();
    // A recorder made before the set-up keeps the boxes.
    AlertSink recorder = setAlertSink({});
    // Swapping in an empty sink is how the current one is read. If a recorder was already
    // installed it goes back; otherwise every box fails the test.
    if (recorder)
        setAlertSink(std::move(recorder));
    else
        failOnUnexpectedAlerts();
    // Windows are registered before the unknown-name handler is installed.
    registerAllWindows();
    // A window left out of its folder's registration fails the test that asks
    // for it, by its name; the program goes on to its other checks.
    FormRegistry::instance().onUnknownName([](const QString &name) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 is not registered: its folder's registration function does "
                                      "not add it")
                           .arg(name)),
            __FILE__, __LINE__);
    });
    // A fault of the program itself (a name its tables lack, a result key
    // its table does not declare) fails the test that meets it.
    setProgramFaultSink([](const QString &what) { QTest::qFail(qPrintable(what), __FILE__, __LINE__); });
    // Whatever presses a print button, the sweep's random clicks too, prints
    // to a file of the process's own folder, through a queue that takes the
    // job: the page is painted as for a printer, and no printer is asked.
    PrintQueue takesEveryJob;
    takesEveryJob.name = QStringLiteral("file");
    // Every print in the process lands in printed.pdf in the process's own folder, through a queue
    // named "file".
    setPrintFile({QDir(testProcessFolder()).filePath(QStringLiteral("printed.pdf")), takesEveryJob});
}

void soon(std::function<void()> action) {
    // With qApp as context, the action runs once, at the next turn of whatever event loop is
    // running, including a modal window's own loop.
    QTimer::singleShot(0, qApp, std::move(action));
}

void whileModal(const QString &name, std::function<void(Form *)> inside) {
    actingOn(name);
    // Nothing would block, and `inside` would run later, in another test.
    if (!FormRegistry::instance().has(name)) {
        Forms::open(name, Mode::Modal);
        return;
    }
    // Queued before Forms::open, because a modal open does not return until its window closes. The
    // queued action runs inside the modal loop, acts on the opened instance, and its close ends
    // the loop. A window that failed to open gets its failure here, and the loop is left to
    // ModalCloser.
    soon([name, inside] {
        Form *w = FormRegistry::instance().openInstance(name);
        if (!w) {
            windowDidNotOpen(name);
            return;
        }
        inside(w);
        w->close();
    });
    Forms::open(name, Mode::Modal);
}

// Closes every registered window that is open and deletes the StandInWindow objects. The explicit
// DeferredDelete flush then destroys windows that scheduled deleteLater, which processEvents alone
// does not run. The next test starts from fresh windows.
void closeAllForms() {
    for (const QString &name : FormRegistry::instance().names())
        if (Form *f = FormRegistry::instance().openInstance(name)) f->close();
    for (const QPointer<Form> &standIn : standIns())
        delete standIn.data();
    standIns().clear();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *child(QWidget *form, const QString &name) {
    return control(form, name);
}

void checkScreen(QWidget *control) {
    if (!control) return;
    // Checks the whole window the control belongs to; a window not on screen is not looked at.
    QWidget *window = control->window();
    if (!window->isVisible()) return;
    // BT_PICTURES=folder keeps a picture of every screen the tests look at, so
    // a change that should change nothing a user sees can be compared pixel
    // for pixel.
    static const QString pictures = qEnvironmentVariable("BT_PICTURES");
    if (!pictures.isEmpty()) {
        static QHash<QString, int> taken;
        // A test "sweep" with row "Window A" becomes "sweep-Window A" and then "sweep-Window_A".
        // The taken counter numbers its pictures 0, 1, 2 in the order they are taken.
        QString test = QString::fromUtf8(QTest::currentTestFunction()) + "-" +
                       QString::fromUtf8(QTest::currentDataTag());
        test.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
        // A file name has room for 255 bytes: a long row keeps its start and a hash of the rest.
        if (test.size() > 220)
            test =
                test.left(180) + "_" +
                QString::fromLatin1(QCryptographicHash::hash(test.toUtf8(), QCryptographicHash::Md5).toHex());
        // The small-screen program runs on several screens: each keeps its own.
        QString program = QCoreApplication::applicationName();
        const QString screen = QGuiApplication::primaryScreen()->name();
        // The screens named Large and Small add nothing to the program name; any other screen adds
        // its name.
        if (screen != QLatin1String("Large") && screen != QLatin1String("Small")) program += "-" + screen;
        window->grab().save(
            QStringLiteral("%1/%2-%3-%4.png").arg(pictures, program, test).arg(taken[test]++));
    }
    // A fault stays on the screen step after step: it is told once, at the
    // step that made it, not again at every step after.
    static QString lastTest;
    // Faults already told are keyed by window name plus fault text and forgotten when the test
    // function or row changes, so each row reports its own faults again.
    static QSet<QString> told;
    const QString test = QString::fromUtf8(QTest::currentTestFunction()) + QLatin1Char('/') +
                         QString::fromUtf8(QTest::currentDataTag());
    if (test != lastTest) {
        lastTest = test;
        told.clear();
    }
    QStringList faults;
    for (const QString &fault : screen::textFaults(window) + screen::drawingFaults(window))
        if (!told.contains(window->objectName() + fault)) {
            told << window->objectName() + fault;
            faults << fault;
        }
    // All new faults of this step are reported together, one per line, in a single failure.
    if (!faults.isEmpty()) QTest::qFail(qPrintable(faults.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

bool shown(QWidget *form, const char *name) {
    return child(form, QString::fromUtf8(name))->isVisibleTo(form);
}

QRadioButton *option(QWidget *form, int index) {
    // Radio options are found by the name Option1_<index>.
    return control<QRadioButton>(form, QStringLiteral("Option1_%1").arg(index));
}

QPushButton *button(QWidget *form, const QString &name) {
    return control<QPushButton>(form, name);
}

QLineEdit *field(QWidget *form, const QString &name) {
    return control<QLineEdit>(form, name);
}

// Records which window and control are being acted on before the click, so the print path can
// report it.
void click(QWidget *form, const QString &name) {
    actingOn(actionOn(form, name));
    auto *b = control<QAbstractButton>(form, name);
    // Held by QPointer because the click may close and delete its window; the screen is checked
    // only if the window still exists.
    QPointer<QWidget> window = b->window();
    b->click();
    if (window) checkScreen(window);
}

void type(QWidget *form, const QString &name, const QString &text) {
    auto *f = field(form, name);
    // setText replaces the whole text at once, without key events. typeKeys goes through the
    // keyboard instead.
    f->setText(text);
    checkScreen(f);
}

void typeKeys(QWidget *form, const QString &name, const QString &keys) {
    QLineEdit *e = field(form, name);
    e->setFocus();
    // Selecting all first makes the typed keys replace the old text rather than add to it.
    e->selectAll();
    // Nothing to type: the user empties the field with Delete.
    if (keys.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, keys);
}

QPoint placed(int leftTwips, int topTwips) {
    // Going from twips to pixels and back puts the expected position on the same pixel grid the
    // window is placed on.
    return {toTwips(px(leftTwips)), toTwips(px(topTwips))};
}

QPoint where(const Form *w) {
    if (!w) {
        QTest::qFail("where a window stands that did not open", __FILE__, __LINE__);
        return {};
    }
    // The window's own position, in twips. A null window fails the test and gives (0,0).
    return {w->leftTwips(), w->topTwips()};
}

void everyWindow() {
    QTest::addColumn<QString>("window");
    // One data row per registered window, named after it.
    for (const QString &name : FormRegistry::instance().names())
        QTest::newRow(qPrintable(name)) << name;
}

Slice slice() {
    // Read once per process. When BT_SLICE is unset the Slice keeps its default values.
    static const Slice s = [] {
        Slice s;
        const QString given = qEnvironmentVariable("BT_SLICE");
        if (given.isEmpty()) return s;
        static const QRegularExpression pattern(QStringLiteral("^(\\d+)/(\\d+)$"));
        const QRegularExpressionMatch m = pattern.match(given);
        if (m.hasMatch()) {
            s.index = m.captured(1).toInt();
            s.count = m.captured(2).toInt();
        }
        // "2/3" gives index 2 and count 3. "0/3", "4/3" or "a/b" stop the whole program, since a
        // bad slice would drop windows silently.
        if (!m.hasMatch() || s.count < 1 || s.index < 1 || s.index > s.count)
            qFatal("BT_SLICE is \"%s\", not k/n with 1 <= k <= n", qPrintable(given));
        return s;
    }();
    return s;
}

bool firstSlice() {
    return slice().index == 1;
}

QStringList windowsOfSlice() {
    const QStringList all = FormRegistry::instance().names();
    const Slice s = slice();
    QStringList out;
    // Round robin over the registry's order. With 7 windows and slice 2/3, the indices are 1 and
    // 4, so the slice gets the second and fifth windows.
    for (qsizetype i = s.index - 1; i < all.size(); i += s.count)
        out << all[i];
    return out;
}

void everyWindowOfSlice() {
    QTest::addColumn<QString>("window");
    for (const QString &name : windowsOfSlice())
        QTest::newRow(qPrintable(name)) << name;
}

QByteArray printedToFile(const std::function<void()> &print, const std::optional<PrintQueue> &queue) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
    {
        // Scoped so that printing to the file ends before the file is read.
        const PrintingTo file({pdf, queue});
        print();
    }
    QFile file(pdf);
    // The temporary folder and its PDF are removed when the function returns, so the bytes are
    // read first. No file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pagesWithAPicture(const QByteArray &pdf) {
    // Zero unless the bytes begin as a PDF and hold at least one image anywhere. After that every
    // page counts, not only those with the image.
    if (!pdf.startsWith("%PDF") || !pdf.contains("/Subtype /Image")) return 0;
    // The line end right after "/Type /Page" keeps the "/Type /Pages" node of the page tree out of
    // the count.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

void takeSteps(QWidget *w, const QStringList &steps) {
    // A StandInWindow is passed over in silence because its failure was already told; only a null
    // window is failed here.
    if (didNotOpen(w)) {
        if (!w)
            QTest::qFail(qPrintable(QStringLiteral("steps %1 taken on a window that did not open: is it "
                                                   "registered by its folder?")
                                        .arg(steps.join(QLatin1Char(';')))),
                         __FILE__, __LINE__);
        return;
    }
    for (const QString &step : steps) {
        // The step kinds are tested in this order: "list#k", "@control", "field=text", then a
        // button name. A step holding both "#" and "=" is therefore a list step.
        if (step.contains(QLatin1Char('#'))) {
            auto *list = control<QComboBox>(w, step.section(QLatin1Char('#'), 0, 0));
            list->setCurrentIndex(step.section(QLatin1Char('#'), 1).toInt() - 1);
            // After index k-1 is set, the Down key is pressed on the list as a user would press
            // it, which moves the selection on by one item.
            QTest::keyClick(list, Qt::Key_Down);
            checkScreen(w);
        } else if (step.startsWith(QLatin1Char('@'))) {
            // "@name" only gives the control the focus.
            control(w, step.mid(1))->setFocus();
        } else if (step.contains(QLatin1Char('='))) {
            type(w, step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1));
        } else {
            click(w, step);
        }
    }
}

bool showsZeroNumber(const QString &text) {
    // "= 0,00 m" matches. "10" does not, because the zero follows a digit, and "0,5" does not,
    // because the separator is followed by a digit. A zero ends at the text's end, a space, a
    // percent sign, a letter, a unit sign or a quote.
    static const QRegularExpression zero(
        QStringLiteral("(^|[\\s:=(])-?0+([.,]0+)?(?=$|[\\s%A-Za-z\\x{00B5}\\x{00B0}'\"]|[.,](?!\\d))"));
    return zero.match(text).hasMatch();
}

QString labelText(QWidget *form, const QString &name) {
    return control<QLabel>(form, name)->text();
}

ShownNumber shownNumberOf(QWidget *form, const QString &name, int index) {
    // Numbers are read with "." between groups of three digits and "," before the decimals.
    // "1.234,56 m" gives "1.234,56".
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d{3})*(?:,\\d+)?"));
    const QString text = labelText(form, name);
    if (didNotOpen(form)) return {};
    QStringList numbers;
    for (const QRegularExpressionMatch &m : number.globalMatch(text))
        numbers << m.captured();
    // A negative index takes the last number. An index past the end gives an empty string, which
    // is reported below.
    const QString digits = numbers.value(index < 0 ? numbers.size() - 1 : index);
    if (digits.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 shows \"%2\": no number there").arg(name, text)), __FILE__,
                     __LINE__);
        return {};
    }
    // "1.234,56" becomes 1234.56 with two decimals, so the tolerance is half the last digit:
    // 0.005. A whole number gets a tolerance of 0.5.
    const int decimals =
        digits.contains(QLatin1Char(',')) ? int(digits.section(QLatin1Char(','), 1).size()) : 0;
    return {QString(digits).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
            0.5 * std::pow(10.0, -decimals)};
}

QString labelMismatch(QWidget *form, const QStringList &expected) {
    if (didNotOpen(form))
        return QStringLiteral("%1 did not open")
            .arg(form ? form->objectName() : QStringLiteral("the window"));
    for (const QString &pair : expected) {
        // "name:shown" asks for the control to be visible; any other word after the colon asks for
        // it to be hidden. A pair that holds "=" always compares text.
        if (!pair.contains(QLatin1Char('=')) && pair.contains(QLatin1Char(':'))) {
            const QString name = pair.section(QLatin1Char(':'), 0, 0);
            const bool shown = pair.section(QLatin1Char(':'), 1) == QLatin1String("shown");
            if (control(form, name)->isVisibleTo(form) != shown)
                return QStringLiteral("%1 is not %2").arg(name, pair.section(QLatin1Char(':'), 1));
            continue;
        }
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString name = pair.left(eq), want = pair.mid(eq + 1);
        // A field reads as a label does: what it shows.
        auto *typed = form->findChild<QLineEdit *>(name);
        const QString got = typed ? typed->text() : labelText(form, name);
        // Only the first mismatch is returned; an empty string means every pair matched.
        if (got != want) return QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(name, got, want);
    }
    return {};
}

void closeForm(QWidget *form) {
    if (!form) return;
    form->close();
    // Flushing deferred deletes destroys the closed window now, so reopen opens a fresh instance
    // rather than finding the old one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form *reopen(const QString &name) {
    // Each row starts from a newly opened window, with no state left by an earlier row.
    if (Form *open = FormRegistry::instance().openInstance(name)) closeForm(open);
    return openForm<Form>(name);
}

void refusalRows(std::initializer_list<RefusalRow> rows) {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QStringList>("labels");
    for (const RefusalRow &r : rows) {
        const QString labels = QString::fromUtf8(r.labels);
        // Rows are named "window: steps". Steps are split on ";" and labels on "|".
        QTest::newRow((QByteArray(r.window) + ": " + r.steps).constData())
            << QString::fromLatin1(r.window) << QString::fromUtf8(r.steps).split(QLatin1Char(';'))
            << QString::fromUtf8(r.message) << QString::fromUtf8(r.title) << QString::fromLatin1(r.cursor)
            << (labels.isEmpty() ? QStringList() : labels.split(QLatin1Char('|')));
    }
}

void checkRefusal() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, cursor);
    QFETCH(QStringList, labels);
    AlertRecorder alerts;
    // Held by QPointer, so the checks below see a window that a step closed and deleted as null.
    const QPointer<Form> w = reopen(window);
    if (didNotOpen(w)) return;
    // Every step but the last only sets the scene; clearing the alerts afterwards means only the
    // last step's message boxes are judged.
    takeSteps(w, steps.mid(0, steps.size() - 1));
    QVERIFY2(w, qPrintable(window + QStringLiteral(" closed before its last step")));
    // Where the refusal must put the cursor, it starts elsewhere: on the
    // window itself, so a field that had it from the opening proves nothing.
    if (!cursor.isEmpty()) w->setFocus();
    QWidget *before = w->focusWidget();
    alerts.clear();
    takeSteps(w, steps.mid(steps.size() - 1));
    QVERIFY2(w, qPrintable(window + QStringLiteral(" closed at its last step")));
    if (message.isEmpty()) {
        QVERIFY2(alerts.alerts.empty(), qPrintable(alerts.last().text));
    } else {
        // A refusal must show exactly one box, with that text and title.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, title);
    }
    // With no cursor given the focus must not move; otherwise it must be on the named control.
    QCOMPARE(w->focusWidget(), cursor.isEmpty() ? before : child(w, cursor));
    CHECK_LABELS(w, labels);
}

QString extremeRowFault(const QString &window, const QStringList &steps, const QString &result) {
    AlertRecorder alerts;
    const QPointer<Form> w = reopen(window);
    if (didNotOpen(w)) return window + QStringLiteral(" did not open");
    takeSteps(w, steps);
    // Any message box at all fails an extreme row.
    if (!alerts.alerts.empty()) return QStringLiteral("message box: ") + alerts.last().text;
    if (result.isEmpty()) return {};
    if (!w) return window + QStringLiteral(" closed");
    const QString name = result.section(QLatin1Char('='), 0, 0);
    auto *shown = control<QLabel>(w, name);
    // A result of "name" only asks for a visible, non-empty text; "name=value" also asks for that
    // exact text. Both must show whole.
    if (!shown->isVisible() || shown->text().isEmpty()) return name + QStringLiteral(" shows nothing");
    const QString expected = result.section(QLatin1Char('='), 1);
    if (result.contains(QLatin1Char('=')) && shown->text() != expected)
        return name + QStringLiteral(" shows ") + shown->text() + QStringLiteral(", not ") + expected;
    if (!showsWhole(shown)) return name + QStringLiteral(" cut: ") + shown->text();
    return {};
}

void checkExtremeRow() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    const QString fault = extremeRowFault(window, steps, result);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QString zeroRowFault(const QString &window, const QStringList &steps) {
    AlertRecorder alerts;
    Form *w = reopen(window);
    if (didNotOpen(w)) return window + QStringLiteral(" did not open");
    // The labels' texts before the steps: only a label whose text changed, or that did not exist
    // then, is judged for a shown zero.
    std::map<QString, QString> opening;
    for (QLabel *l : w->findChildren<QLabel *>())
        opening[l->objectName()] = l->text();
    takeSteps(w, steps);
    // The only message a zero row may show is Messages::impossibleCalculation.
    for (const Alert &a : alerts.alerts)
        if (a.text != Messages::impossibleCalculation) return QStringLiteral("message box: ") + a.text;
    // Looked up again because the steps may have closed or replaced the window, which would leave
    // the earlier pointer dangling.
    w = FormRegistry::instance().openInstance(window);
    // A compute button that answers nothing leaves the user guessing.
    auto *last = w && !steps.isEmpty() ? w->findChild<QAbstractButton *>(steps.last()) : nullptr;
    // When the last step is a button whose text, spaces removed, starts with "CALCOLA", the row
    // must have shown a message.
    if (last && last->text().remove(QLatin1Char(' ')).startsWith(QLatin1String("CALCOLA")) &&
        alerts.alerts.empty())
        return QStringLiteral("no message after ") + steps.last();
    if (!w) return QStringLiteral("the window closed");
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(w)) continue;
        const auto was = opening.find(l->objectName());
        if (was != opening.end() && was->second == l->text()) continue;
        if (showsZeroNumber(l->text()))
            return l->objectName() + QStringLiteral(" shows ") + l->text().simplified();
    }
    return {};
}

void checkNoZeroShown() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    const QString fault = zeroRowFault(window, steps);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void workedColumns() {
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
}

void checkWorked() {
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    // Both values are printed with 12 significant digits so a small difference shows.
    QVERIFY2(std::abs(actual - expected) <= tolerance,
             qPrintable(QStringLiteral("%1, worked %2").arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

RecordFile readRecordFile(const QString &path) {
    RecordFile record;
    QFile file(path);
    // A missing or unreadable file gives an empty record.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return record;
    QTextStream in(&file);
    RecordedWindow *window = nullptr;
    bool inMenu = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty()) continue;
        if (line == QLatin1String("menu")) {
            // "menu" opens the menu block. Its entries are two-space-indented lines, and no window
            // takes lines until a "window" line.
            inMenu = true;
            window = nullptr;
        } else if (inMenu && line.startsWith(QLatin1String("  "))) {
            record.menu << line.mid(2);
        } else if (line.startsWith(QLatin1String("window "))) {
            inMenu = false;
            record.windows.push_back({line.mid(7).trimmed(), {}, {}});
            window = &record.windows.back();
        } else if (window && line.startsWith(QLatin1String("controls "))) {
            // The control names are separated by spaces; repeated spaces give no empty names.
            window->controls = line.mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (window && line.startsWith(QLatin1String("set "))) {
            const QString rest = line.mid(4);
            const qsizetype colon = rest.indexOf(QLatin1Char(':'));
            RecordedSet set;
            set.name = rest.left(colon).trimmed();
            // "set NAME: step; step" makes a set with its steps trimmed. The indented lines that
            // follow it are what that set shows.
            for (const QString &step : rest.mid(colon + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                set.steps << step.trimmed();
            window->sets.push_back(set);
        } else if (window && !window->sets.empty() && line.startsWith(QLatin1String("  "))) {
            window->sets.back().shown << line.mid(2);
        }
    }
    return record;
}

const std::vector<RecordedSet> &recordedSetsOf(const QString &window) {
    // The record file is read once, from the source folder named at build time. A window listed
    // twice keeps only its last sets.
    static const auto byWindow = [] {
        std::map<QString, std::vector<RecordedSet>> out;
        for (RecordedWindow &w :
             readRecordFile(QStringLiteral(BT_SOURCE_DIR "/tests/windows.record")).windows)
            out[w.name] = std::move(w.sets);
        return out;
    }();
    static const std::vector<RecordedSet> none;
    const auto it = byWindow.find(window);
    // A window with no sets gets a static empty vector, so the reference stays valid for the whole
    // program.
    return it == byWindow.end() ? none : it->second;
}

// Unlike takeSteps, these steps fail no test and check no screen: each step whose control is
// missing is skipped and its name returned, in order.
QStringList replaySteps(QWidget *window, const QStringList &steps, Typing typing) {
    // Nothing at all lacks every control the steps name.
    QWidget none;
    // With no window, every step lands on an empty widget, so every name comes back as missing.
    QWidget *w = window ? window : &none;
    QStringList missing;
    for (const QString &step : steps) {
        if (step.contains(QLatin1Char('#'))) {
            const QString name = step.section(QLatin1Char('#'), 0, 0);
            auto *list = w->findChild<QComboBox *>(name);
            if (!list) {
                missing << name;
                continue;
            }
            list->setCurrentIndex(step.section(QLatin1Char('#'), 1).toInt() - 1);
            QTest::keyClick(list, Qt::Key_Down);
        } else if (step.contains(QLatin1Char('='))) {
            const QString name = step.section(QLatin1Char('='), 0, 0);
            auto *e = w->findChild<QLineEdit *>(name);
            const QString text = step.section(QLatin1Char('='), 1);
            if (!e) {
                missing << name;
            } else if (typing == Typing::WholeText) {
                e->setText(text);
            } else {
                e->selectAll();
                if (text.isEmpty())
                    QTest::keyClick(e, Qt::Key_Delete);
                else
                    QTest::keyClicks(e, text);
            }
        } else if (auto *b = w->findChild<QAbstractButton *>(step)) {
            actingOn(actionOn(w, step));
            b->click();
        } else {
            missing << step;
        }
    }
    return missing;
}
