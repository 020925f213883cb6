#pragma once
// What the test programs share: the kit set up, every window registered,
// message boxes captured instead of shown, and a way to act inside modal
// windows while they block.
#include "app/windows.h"
#include "common/calc/formatting.h"
#include "common/calc/numbers.h"
#include "common/forms.h"
#include "common/kit.h"
#include "common/messages.h"
#include "common/printing.h"
#include "screenchecks.h"
#include "testprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

struct Alert {
    QString text, title;
    AlertIcon icon;
};

// A message box that a test did not ask for fails it, instead of waiting for
// a click that never comes.
void failOnUnexpectedAlerts();

class AlertRecorder {
  public:
    [[nodiscard]] AlertRecorder();
    ~AlertRecorder();
    Alert last() const { return alerts.empty() ? Alert{} : alerts.back(); }
    void clear() { alerts.clear(); }
    std::vector<Alert> alerts;

  private:
    AlertSink m_previous;
};

void setUpProgram();

// Runs `action` as soon as the event loop turns, for use before a call that
// blocks (a modal window).
void soon(std::function<void()> action);

// Opens a window modal, runs `inside` while it blocks, then closes it. A
// window that does not open has failed the test, by its name, and `inside`
// is not run.
void whileModal(const QString &name, std::function<void(Form *)> inside);

// A window asked for that did not open fails the test, by its name: the
// registry tells a name that no folder registers, this any other.
void windowDidNotOpen(const QString &name);
// What the kit hands back for a window that did not open, once the test has
// failed by its name: a hidden, empty window of that name, deleted with the
// windows after the test. A test that goes on to use it fails again, or
// reads nothing, rather than crash the program; the kit's helpers stop at it
// without a word more, or, where they tell what is wrong, say that it did
// not open.
Form *standInFor(const QString &name);
// Whether a window handed to the kit is none: nothing at all, or a stand-in.
bool didNotOpen(const QWidget *form);

// Opens the window modeless. One that does not open gives its stand-in; a
// window asked for by its own class gives nothing instead, as no stand-in
// is of that class, and the kit's helpers take nothing as they take a
// stand-in.
template <class W> W *openForm(const QString &name) {
    actingOn(name);
    Forms::open(name, Mode::Modeless);
    Form *opened = FormRegistry::instance().openInstance(name);
    if constexpr (std::is_same_v<W, Form>) {
        return opened ? opened : standInFor(name);
    } else {
        if (!opened) windowDidNotOpen(name);
        return static_cast<W *>(opened);
    }
}

void closeAllForms();

// Fails the test for a control the window lacks, by its name; a window
// that did not open has failed it already.
void controlMissing(QWidget *form, const QString &name);

// A named control of a window. A missing one fails the test with its name
// and hands back a hidden stand-in of no window, so the test runs on to its
// end instead of stopping the whole program.
template <class T = QWidget> T *control(QWidget *form, const QString &name) {
    if (auto *found = form ? form->findChild<T *>(name) : nullptr) return found;
    controlMissing(form, name);
    if constexpr (std::is_abstract_v<T>) {
        static_assert(std::is_base_of_v<T, QPushButton>, "a stand-in of an abstract control is a button");
        return new QPushButton;
    } else {
        return new T;
    }
}
QWidget *child(QWidget *form, const QString &name);
// What the user sees after every action a test takes on a window: every
// text whole inside its box, none covered by another control, no label on a
// line of the drawing.
void checkScreen(QWidget *control);

// Whether the window shows the control of this name (a missing one fails).
bool shown(QWidget *form, const char *name);
// The window's option button Option1_<index>.
QRadioButton *option(QWidget *form, int index);

// The texts and titles of the messages many windows share, as the user
// reads them.
inline constexpr const char *missing = "MANCANO DATI",
                            *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI",
                            *error = "MESSAGGIO DI ERRORE", *advice = "MESSAGGIO DI AVVISO";
inline const QString Micro = QString(MicroSign);

// Whether a value lies within `tolerance` of the one expected.
inline bool within(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance;
}

QPushButton *button(QWidget *form, const QString &name);
QLineEdit *field(QWidget *form, const QString &name);
void click(QWidget *form, const QString &name);
void type(QWidget *form, const QString &name, const QString &text);
// Types key by key over the field's whole text, as a user does.
void typeKeys(QWidget *form, const QString &name, const QString &keys);

// Where a window ends up when moved to these twips (whole pixels), and
// where it stands, in twips.
QPoint placed(int leftTwips, int topTwips);
QPoint where(const Form *w);

// Where a window of this name stood each time it was shown: a companion
// placed before it is shown never appears at its start position.
class ShowSpy : public QObject {
  public:
    explicit ShowSpy(QString name);
    ~ShowSpy() override;
    std::vector<QPoint> shownAt;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QString m_name;
};

// Closes whatever modal window a click opens, so a check can go on.
class ModalCloser {
  public:
    [[nodiscard]] ModalCloser();

  private:
    QTimer m_timer;
};

// A data column of every registered window, by name.
void everyWindow();

// The programs that go over every window several times run under CTest as
// slices side by side (CMakeLists.txt says how many): with BT_SLICE=k/n a run
// covers every n-th window from the k-th on; without it, every window.
// Taking every n-th rather than a run of neighbours spreads the few windows
// that take long (several of them neighbours by name) over the slices. What
// is checked once, not per window, is the first slice's.
struct Slice {
    int index = 1, count = 1;
};
Slice slice();
bool firstSlice();
QStringList windowsOfSlice();
// The data column of the windows of this run's slice.
void everyWindowOfSlice();

// While one lives, prints go where `file` says; then back where they went
// before it: in a test process, to the file setUpProgram() names. A file of
// no path is the default printer: the print system's requests are then the
// test's own, and told so.
class PrintingTo {
  public:
    [[nodiscard]] explicit PrintingTo(PrintFile file) {
        if (file.path.isEmpty()) m_testsOwnPrint.emplace();
        m_before = setPrintFile(std::move(file));
    }
    ~PrintingTo() { setPrintFile(std::move(m_before)); }
    PrintingTo(const PrintingTo &) = delete;
    PrintingTo &operator=(const PrintingTo &) = delete;

  private:
    std::optional<TestPrintsToThePrinter> m_testsOwnPrint;
    PrintFile m_before;
};

// What a print sends while `print` runs, caught in a PDF file: its bytes,
// or nothing where no file was written. A queue given stands for the print
// system's default queue (its paper, its orientation, its refusals);
// without one the page is the file's own.
QByteArray printedToFile(const std::function<void()> &print, const std::optional<PrintQueue> &queue = {});

// The pages of a printed PDF, where it carries a picture; 0 otherwise.
int pagesWithAPicture(const QByteArray &pdf);

// Takes the steps a user would: "field=text" types, "list#n" chooses entry n
// (counted from 0) with the cursor keys, Down from the entry before it,
// "@name" puts the cursor on a control, a bare name clicks; the screen is
// looked at after every step. On a window that did not open it takes none.
void takeSteps(QWidget *w, const QStringList &steps);

// A number standing alone that reads as nothing: "0", "0,00", "KM: 0", "mt. 0,0",
// "0 - 0 SPIRE"; not "0,5", "10" or "1.000".
bool showsZeroNumber(const QString &text);

QString labelText(QWidget *form, const QString &name);

// A number a label shows, read as a user copies it ("." groups thousands, ","
// starts the decimals): the index-th number of its text, from 0, or the last
// one with -1; and half a unit of its last shown digit, how far the value
// behind it may lie. A label that shows no such number fails the test and
// gives no number.
struct ShownNumber {
    double value = std::numeric_limits<double>::quiet_NaN(), halfStep = 0;
};
ShownNumber shownNumberOf(QWidget *form, const QString &name, int index = -1);

// "name=text" pairs for labels and fields, or "name:hidden" / "name:shown"
// for any control; the first that differs is described, or nothing.
QString labelMismatch(QWidget *form, const QStringList &expected);
#define CHECK_LABELS(form, expected)                                                                         \
    do {                                                                                                     \
        const QString mismatch = labelMismatch(form, expected);                                              \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                                  \
    } while (0)

// Closes a window for good: its controls are deleted, as after a user's close.
void closeForm(QWidget *form);

// Closes the open window and opens it again, modeless (or gives its
// stand-in, as openForm does).
Form *reopen(const QString &name);

// A refusal written as a row of a table: the window opened afresh and the
// steps taken (as takeSteps takes them, usually valid values computed, then a
// value overwritten and the compute button clicked again). The answer is one
// message box with this text and title (none at all when the text is empty:
// the window stops without a word), the cursor in this control afterwards
// (empty: it stays on the control that had it before the last step; a
// cursor named is checked from the window itself, not from where it was), and
// labels that read so afterwards ("name=text", e.g. the earlier result kept).
struct RefusalRow {
    const char *window, *steps, *message, *title, *cursor, *labels;
};
void refusalRows(std::initializer_list<RefusalRow> rows);
void checkRefusal();

// tests/windows.record as read, which tst_record compares with the program
// and writes anew: the menu's rows, and each window in the file's order with
// its controls and its input sets, each a line of steps (a worked example)
// and the lines the window then shows.
struct RecordedSet {
    QString name;
    QStringList steps;
    QStringList shown; // "label: text", "message: text (title)"
};
struct RecordedWindow {
    QString name;
    QStringList controls;
    std::vector<RecordedSet> sets;
};
struct RecordFile {
    QStringList menu; // depth, name, caption, window, mode
    std::vector<RecordedWindow> windows;
};
RecordFile readRecordFile(const QString &path);
// The input sets tests/windows.record keeps for a window, worked examples
// and scaled designs alike, in the record's order; the record is read once.
const std::vector<RecordedSet> &recordedSetsOf(const QString &window);

// Takes the steps of a recorded set on a window, as the record takes them:
// "field=text" sets the field's text (or types it over the field key by
// key, as a user does), "list#n" chooses entry n (counted from 0) with the
// cursor keys, a bare name clicks; the screen is not judged. Gives back the
// controls the steps name that the window lacks.
enum class Typing { WholeText, KeyByKey };
QStringList replaySteps(QWidget *window, const QStringList &steps, Typing typing = Typing::WholeText);
