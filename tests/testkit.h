#pragma once
// What the test programs share: the kit set up, every window registered,
// message boxes captured instead of shown, and a way to act inside modal
// windows while they block.
#include "app/windows.h"
#include "common/calc/formatting.h"
#include "common/forms.h"
#include "common/kit.h"
#include "common/messages.h"
#include "common/printing.h"
#include "screenchecks.h"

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
#include <type_traits>

struct Alert {
    QString text, title;
    AlertIcon icon;
};

// A message box that a test did not ask for fails it, instead of waiting for
// a click that never comes.
inline void failOnUnexpectedAlerts() {
    setAlertSink([](const QString &text, const QString &title, AlertIcon) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: %1 (%2)").arg(text, title)), __FILE__,
                     __LINE__);
    });
}

class AlertRecorder {
  public:
    AlertRecorder() {
        m_previous = setAlertSink([this](const QString &text, const QString &title, AlertIcon icon) {
            alerts.push_back({text, title, icon});
        });
    }
    ~AlertRecorder() { setAlertSink(std::move(m_previous)); }
    Alert last() const { return alerts.empty() ? Alert{} : alerts.back(); }
    void clear() { alerts.clear(); }
    std::vector<Alert> alerts;

  private:
    AlertSink m_previous;
};

inline void setUpProgram() {
    static bool done = false;
    if (done) return;
    done = true;
    initKit();
    // A recorder made before the set-up keeps the boxes.
    AlertSink recorder = setAlertSink({});
    if (recorder)
        setAlertSink(std::move(recorder));
    else
        failOnUnexpectedAlerts();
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
}

// Runs `action` as soon as the event loop turns, for use before a call that
// blocks (a modal window).
inline void soon(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

// Opens a window modal, runs `inside` while it blocks, then closes it.
inline void whileModal(const QString &name, std::function<void(Form *)> inside) {
    soon([name, inside] {
        Form *w = FormRegistry::instance().openInstance(name);
        inside(w);
        if (w) w->close();
    });
    Forms::open(name, Mode::Modal);
}

template <class W> W *openForm(const QString &name) {
    Forms::open(name, Mode::Modeless);
    return static_cast<W *>(FormRegistry::instance().openInstance(name));
}

inline void closeAllForms() {
    for (const QString &name : FormRegistry::instance().names())
        if (Form *f = FormRegistry::instance().openInstance(name)) f->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A named control of a window. A missing one fails the test with its name
// and hands back a hidden stand-in of no window, so the test runs on to its
// end instead of stopping the whole program.
template <class T = QWidget> T *control(QWidget *form, const QString &name) {
    if (auto *found = form ? form->findChild<T *>(name) : nullptr) return found;
    QTest::qFail(qPrintable(form
                                ? QStringLiteral("%1 has no control %2").arg(form->objectName(), name)
                                : QStringLiteral("asked for control %1 of a window that did not open: is the "
                                                 "window registered by its folder?")
                                      .arg(name)),
                 __FILE__, __LINE__);
    if constexpr (std::is_abstract_v<T>) {
        static_assert(std::is_base_of_v<T, QPushButton>, "a stand-in of an abstract control is a button");
        return new QPushButton;
    } else {
        return new T;
    }
}
inline QWidget *child(QWidget *form, const QString &name) {
    return control(form, name);
}
// What the user sees after every action a test takes on a window: every
// text whole inside its box, none covered by another control, no label on a
// line of the drawing.
inline void checkScreen(QWidget *control) {
    QWidget *window = control->window();
    if (!window->isVisible()) return;
    // BT_PICTURES=folder keeps a picture of every screen the tests look at, so
    // a change that should change nothing a user sees can be compared pixel
    // for pixel.
    static const QString pictures = qEnvironmentVariable("BT_PICTURES");
    if (!pictures.isEmpty()) {
        static QHash<QString, int> taken;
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
        if (screen != QLatin1String("Large") && screen != QLatin1String("Small")) program += "-" + screen;
        window->grab().save(
            QStringLiteral("%1/%2-%3-%4.png").arg(pictures, program, test).arg(taken[test]++));
    }
    // A fault stays on the screen step after step: it is told once, at the
    // step that made it, not again at every step after.
    static QString lastTest;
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
    if (!faults.isEmpty()) QTest::qFail(qPrintable(faults.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

inline QPushButton *button(QWidget *form, const QString &name) {
    return control<QPushButton>(form, name);
}
inline QLineEdit *field(QWidget *form, const QString &name) {
    return control<QLineEdit>(form, name);
}
inline void click(QWidget *form, const QString &name) {
    auto *b = control<QAbstractButton>(form, name);
    QPointer<QWidget> window = b->window();
    b->click();
    if (window) checkScreen(window);
}
inline void type(QWidget *form, const QString &name, const QString &text) {
    auto *f = field(form, name);
    f->setText(text);
    checkScreen(f);
}
// Types key by key over the field's whole text, as a user does.
inline void typeKeys(QWidget *form, const QString &name, const QString &keys) {
    QLineEdit *e = field(form, name);
    e->setFocus();
    e->selectAll();
    // Nothing to type: the user empties the field with Delete.
    if (keys.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, keys);
}

// Where a window ends up when moved to these twips (whole pixels), and
// where it stands, in twips.
inline QPoint placed(int leftTwips, int topTwips) {
    return {toTwips(px(leftTwips)), toTwips(px(topTwips))};
}
inline QPoint where(const Form *w) {
    return {w->leftTwips(), w->topTwips()};
}

// Where a window of this name stood each time it was shown: a companion
// placed before it is shown never appears at its start position.
class ShowSpy : public QObject {
  public:
    explicit ShowSpy(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    ~ShowSpy() override { qApp->removeEventFilter(this); }
    std::vector<QPoint> shownAt;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            if (auto *form = dynamic_cast<Form *>(watched)) shownAt.push_back(form->geometry().topLeft());
        return false;
    }

  private:
    QString m_name;
};

// Closes whatever modal window a click opens, so a check can go on.
class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
        });
        m_timer.start(5);
    }

  private:
    QTimer m_timer;
};

// A data column of every registered window, by name.
inline void everyWindow() {
    QTest::addColumn<QString>("window");
    for (const QString &name : FormRegistry::instance().names())
        QTest::newRow(qPrintable(name)) << name;
}

// The programs that go over every window several times run under CTest as
// slices side by side (CMakeLists.txt says how many): with BT_SLICE=k/n a run
// covers every n-th window from the k-th on; without it, every window.
// Taking every n-th rather than a run of neighbours spreads the few windows
// that take long (several of them neighbours by name) over the slices. What
// is checked once, not per window, is the first slice's.
struct Slice {
    int index = 1, count = 1;
};
inline Slice slice() {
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
        if (!m.hasMatch() || s.count < 1 || s.index < 1 || s.index > s.count)
            qFatal("BT_SLICE is \"%s\", not k/n with 1 <= k <= n", qPrintable(given));
        return s;
    }();
    return s;
}
inline bool firstSlice() {
    return slice().index == 1;
}
inline QStringList windowsOfSlice() {
    const QStringList all = FormRegistry::instance().names();
    const Slice s = slice();
    QStringList out;
    for (qsizetype i = s.index - 1; i < all.size(); i += s.count)
        out << all[i];
    return out;
}
// The data column of the windows of this run's slice.
inline void everyWindowOfSlice() {
    QTest::addColumn<QString>("window");
    for (const QString &name : windowsOfSlice())
        QTest::newRow(qPrintable(name)) << name;
}

// What a print sends while `print` runs, caught in a PDF file: its bytes,
// or nothing where no file was written.
inline QByteArray printedToFile(const std::function<void()> &print) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
    setPrintFile(pdf);
    print();
    setPrintFile({});
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a printed PDF, where it carries a picture; 0 otherwise.
inline int pagesWithAPicture(const QByteArray &pdf) {
    if (!pdf.startsWith("%PDF") || !pdf.contains("/Subtype /Image")) return 0;
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}

// Takes the steps a user would: "field=text" types, "list#n" chooses entry n
// (counted from 0) with the cursor keys, Down from the entry before it,
// "@name" puts the cursor on a control, a bare name clicks; the screen is
// looked at after every step.
inline void takeSteps(QWidget *w, const QStringList &steps) {
    for (const QString &step : steps) {
        if (step.contains(QLatin1Char('#'))) {
            auto *list = control<QComboBox>(w, step.section(QLatin1Char('#'), 0, 0));
            list->setCurrentIndex(step.section(QLatin1Char('#'), 1).toInt() - 1);
            QTest::keyClick(list, Qt::Key_Down);
            checkScreen(w);
        } else if (step.startsWith(QLatin1Char('@'))) {
            control(w, step.mid(1))->setFocus();
        } else if (step.contains(QLatin1Char('='))) {
            type(w, step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1));
        } else {
            click(w, step);
        }
    }
}

// A number standing alone that reads as nothing: "0", "0,00", "KM: 0", "mt. 0,0",
// "0 - 0 SPIRE"; not "0,5", "10" or "1.000".
inline bool showsZeroNumber(const QString &text) {
    static const QRegularExpression zero(
        QStringLiteral("(^|[\\s:=(])-?0+([.,]0+)?(?=$|[\\s%A-Za-z\\x{00B5}\\x{00B0}'\"]|[.,](?!\\d))"));
    return zero.match(text).hasMatch();
}

inline QString labelText(QWidget *form, const QString &name) {
    return control<QLabel>(form, name)->text();
}

// A number a label shows, read as a user copies it ("." groups thousands, ","
// starts the decimals): the index-th number of its text, from 0, or the last
// one with -1; and half a unit of its last shown digit, how far the value
// behind it may lie. A label that shows no such number fails the test and
// gives no number.
struct ShownNumber {
    double value = std::numeric_limits<double>::quiet_NaN(), halfStep = 0;
};
inline ShownNumber shownNumberOf(QWidget *form, const QString &name, int index = -1) {
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d{3})*(?:,\\d+)?"));
    const QString text = labelText(form, name);
    QStringList numbers;
    for (const QRegularExpressionMatch &m : number.globalMatch(text))
        numbers << m.captured();
    const QString digits = numbers.value(index < 0 ? numbers.size() - 1 : index);
    if (digits.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 shows \"%2\": no number there").arg(name, text)), __FILE__,
                     __LINE__);
        return {};
    }
    const int decimals =
        digits.contains(QLatin1Char(',')) ? int(digits.section(QLatin1Char(','), 1).size()) : 0;
    return {QString(digits).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
            0.5 * std::pow(10.0, -decimals)};
}

// "name=text" pairs for labels and fields, or "name:hidden" / "name:shown"
// for any control; the first that differs is described, or nothing.
inline QString labelMismatch(QWidget *form, const QStringList &expected) {
    for (const QString &pair : expected) {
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
        if (got != want) return QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(name, got, want);
    }
    return {};
}
#define CHECK_LABELS(form, expected)                                                                         \
    do {                                                                                                     \
        const QString mismatch = labelMismatch(form, expected);                                              \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                                  \
    } while (0)

// Closes a window for good: its controls are deleted, as after a user's close.
inline void closeForm(QWidget *form) {
    form->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the open window and opens it again, modeless.
inline Form *reopen(const QString &name) {
    if (Form *open = FormRegistry::instance().openInstance(name)) closeForm(open);
    Forms::open(name, Mode::Modeless);
    return FormRegistry::instance().openInstance(name);
}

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
inline void refusalRows(std::initializer_list<RefusalRow> rows) {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QStringList>("labels");
    for (const RefusalRow &r : rows) {
        const QString labels = QString::fromUtf8(r.labels);
        QTest::newRow((QByteArray(r.window) + ": " + r.steps).constData())
            << QString::fromLatin1(r.window) << QString::fromUtf8(r.steps).split(QLatin1Char(';'))
            << QString::fromUtf8(r.message) << QString::fromUtf8(r.title) << QString::fromLatin1(r.cursor)
            << (labels.isEmpty() ? QStringList() : labels.split(QLatin1Char('|')));
    }
}
inline void checkRefusal() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, cursor);
    QFETCH(QStringList, labels);
    AlertRecorder alerts;
    Form *w = reopen(window);
    takeSteps(w, steps.mid(0, steps.size() - 1));
    // Where the refusal must put the cursor, it starts elsewhere: on the
    // window itself, so a field that had it from the opening proves nothing.
    if (!cursor.isEmpty()) w->setFocus();
    QWidget *before = w->focusWidget();
    alerts.clear();
    takeSteps(w, steps.mid(steps.size() - 1));
    if (message.isEmpty()) {
        QVERIFY2(alerts.alerts.empty(), qPrintable(alerts.last().text));
    } else {
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, title);
    }
    QCOMPARE(w->focusWidget(), cursor.isEmpty() ? before : child(w, cursor));
    CHECK_LABELS(w, labels);
}
