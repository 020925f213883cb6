// Window lifetime, showing modes, placing, the opening focus, change events
// and guarded handlers, on small windows made for the purpose.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/printing.h"
#include "common/schematic.h"
#include "testkit.h"
#include "testprogram.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A calculator in miniature: an option group first in the tab order, a
// field whose change handler counts, a button that can fail half-way.
class frmprova : public Form {
  public:
    struct State {
        int chosen = -1;
        int optionClicks = 0;
        int changes = 0;
        int loads = 0;
    };
    explicit frmprova(State &s) : st(s) {
        design("PROVA", 4000, 3000);
        Option1.add(this, 0, "uno", {120, 120, 1500, 255});
        Option1.add(this, 1, "due", {120, 420, 1500, 255});
        txtvalore = makeField(this, "txtvalore", {120, 840, 1500, 375});
        lblrisultato = makeLabel(this, "lblrisultato", "iniziale", {120, 1320, 3000, 255});
        lblnascosto = makeLabel(this, "lblnascosto", "", {120, 1620, 3000, 255});
        lblnascosto->hide();
        Frame2 = makeFrame(this, "Frame2", "RISULTATI", {1800, 120, 2000, 1200});
        Frame2->hide();
        auto *cmdcalcola = makeButton(this, "cmdcalcola", "CALCOLA", {120, 2100, 1500, 495});
        txtaltro = makeField(this, "txtaltro", {1800, 2100, 1500, 375});
        Option1.onClick(this, [this](int i) {
            st.chosen = i;
            ++st.optionClicks;
        });
        onChange(this, txtvalore, [this] {
            ++st.changes;
            // A handler that writes its own field runs the change handler again.
            if (txtvalore->text() == "azzera") txtvalore->setText("");
        });
        onClick(this, cmdcalcola, [this] {
            lblrisultato->setText("scritto a metà");
            lblnascosto->show();
            Frame2->show();
            const double v = parseLeadingNumber(txtvalore->text());
            lblrisultato->setText(formatFixed(checked::div(1, v), 2));
        });
    }
    void Form_Load() override { ++st.loads; }
    State &st;
    OptionArray Option1;
    QLineEdit *txtvalore, *txtaltro;
    QLabel *lblrisultato, *lblnascosto;
    QGroupBox *Frame2;
};

// A window whose first tab stop is a field: the opening focus chooses nothing.
class frmsemplice : public Form {
  public:
    explicit frmsemplice(State &) {
        design("SEMPLICE", 3000, 2000);
        makeField(this, "txtuno", {120, 120, 1500, 375});
        Option1.add(this, 0, "uno", {120, 600, 1500, 255});
        makeExitButton(this, "cmdesci", {120, 1000, 1215, 495}, "E S C I");
        makeExitButton(this, "cmdporta", {1500, 1000, 615, 615});
    }
    OptionArray Option1;
};

// Results from a table: a size, a line with a word chosen by a sign, a line
// hidden until written, a caption put back on clearing, and two lines of one
// label, in a frame that hides when they clear.
class frmrisultati : public Form {
  public:
    explicit frmrisultati(State &) {
        design("RISULTATI", 6000, 3000);
        txtvalore = makeField(this, "txtvalore", {120, 120, 1500, 375});
        makeField(this, "txtlibero", {1800, 120, 1500, 375});
        auto *Frame1 = makeFrame(this, "Frame1", QString(), {120, 600, 5700, 1500});
        makeLabel(Frame1, "lblresistenza", QString(), {120, 240, 5400, 255});
        makeLabel(Frame1, "lblfase", QString(), {120, 540, 5400, 255});
        makeLabel(Frame1, "lblnota", QString(), {120, 840, 5400, 255})->hide();
        makeLabel(Frame1, "lblbobina", QString(), {120, 1140, 5400, 255});
        makeLabel(this, "lblspessore", "Spessore", {120, 2200, 2400, 255});
        makeLabel(this, "lbltitolo", "fisso", {3000, 2200, 2400, 255});
        static constexpr ResultRow rows[] = {
            {"lblresistenza", "R = %1 Ohm", {figure::size(2)}},
            {"lblfase", "LA CORRENTE E' %1 DI GRADI %2", {figure::word(), figure::angle("#0.##")}},
            {"lblnota", "NOTA: %1", {figure::word()}, nullptr, Cleared::Hidden},
            {"lblspessore", "%1 mm", {figure::size(1).plain()}, nullptr, Cleared::Restored},
            {"lblfase", "NESSUNA FASE", {}, "nessuna"},
            {"lbltitolo", "cambiato", {}, nullptr, Cleared::Kept},
            {"lblbobina", "L = %1 \u00b5H", {figure::size(1).part()}},
        };
        declareResults(rows, {.frame = "Frame1"}).clearedBy({txtvalore});
    }
    QLineEdit *txtvalore;
};

// A window whose tables name controls it never made.
class frmrotta : public Form {
  public:
    explicit frmrotta(State &) {
        design("ROTTA", 3000, 2000);
        static constexpr InputRow rows[] = {{"txtuno", "lbluno", "UNO"}};
        const InputRows made = makeInputRows(this, rows, {120, 1000, 1200, 900, 120, 480});
        made.field("txtmancante");
        made.prompt("lblsbagliato");
        static constexpr ResultRow lines[] = {{"lblassente", "%1", {figure::size(2)}}};
        declareResults(lines, {.frame = "Frame9"});
    }
};

Form *instance(const char *name) {
    return FormRegistry::instance().openInstance(name);
}

void flushDeletes() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT

  private slots:
    // A result table writes each figure by its kind, gives back the value
    // shown and clears each line as its row says.
    void resultTableWritesAndClears() {
        Form *w = openForm<Form>("frmrisultati");
        ResultLines &r = w->results();
        QCOMPARE(r.write("lblresistenza", 0.0795), 0.08);
        r.write("lblfase", {"IN ANTICIPO", -0.0127});
        r.write("lblnota", "ATTENZIONE");
        QCOMPARE(r.write("lblspessore", 0.5039), 0.5);
        r.write("lbltitolo");
        QVERIFY(control(w, "Frame1")->isVisibleTo(w));
        CHECK_LABELS(
            w, QStringList({"lblresistenza=R = 0,080 Ohm",
                            "lblfase=LA CORRENTE E' IN ANTICIPO DI GRADI -0,013", "lblnota=NOTA: ATTENZIONE",
                            "lblnota:shown", "lblspessore=0,50 mm", "lbltitolo=cambiato"}));
        QCOMPARE(r.shown("lblfase", 1), -0.013);
        r.write("nessuna");
        CHECK_LABELS(w, QStringList({"lblfase=NESSUNA FASE"}));

        field(w, "txtlibero")->setText("1"); // not a field that clears
        QVERIFY(control(w, "Frame1")->isVisibleTo(w));
        field(w, "txtvalore")->setText("1");
        QVERIFY(!control(w, "Frame1")->isVisibleTo(w));
        CHECK_LABELS(w, QStringList({"lblresistenza=", "lblfase=", "lblnota:hidden", "lblspessore=Spessore",
                                     "lbltitolo=cambiato"}));
        r.clear({{"lblspessore", " Spessore"}});
        CHECK_LABELS(w, QStringList({"lblspessore= Spessore"}));
    }

    // A figure that cannot be shown is a fault: every line the handler wrote
    // goes back, and the user is told.
    void resultTableFaultPutsBackEveryLine() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmrisultati");
        ResultLines &r = w->results();
        r.write("lblresistenza", 50.0);
        w->guarded([&] {
            r.write("lblresistenza", 10.0);
            r.write("lblfase", {"IN RITARDO", 3.0});
            r.write("lblspessore", 0.0); // a thickness of none
        });
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, Messages::impossibleCalculation);
        CHECK_LABELS(w, QStringList({"lblresistenza=R = 50,00 Ohm", "lblfase=", "lblspessore=Spessore"}));
    }

    // The Q told for a network's parts holds for the computation that told
    // it, a handler run inside it included, and no further: a part written
    // by the next computation without a Q shows as one with none.
    void aDesignedQLastsOneComputation() {
        Form *w = openForm<Form>("frmrisultati");
        ResultLines &r = w->results();
        const auto toldQ = [&] {
            for (const ResultLines::Line &l : r.lines())
                if (l.key == QLatin1String("lblbobina")) return l.q;
            return -1.0;
        };
        w->guarded([&] {
            r.designedAtQ(50);
            w->guarded([] {}); // a change written by code runs a field's handler
            r.write("lblbobina", 10.137);
        });
        CHECK_LABELS(w, QStringList({"lblbobina=L = 10,14 \u00b5H"}));
        QCOMPARE(toldQ(), 50.0);
        w->guarded([&] { r.write("lblbobina", 10.137); });
        CHECK_LABELS(w, QStringList({"lblbobina=L = 10,1 \u00b5H"}));
        QCOMPARE(toldQ(), 0.0);
    }

    // A window whose tables name controls it lacks, or a window nobody
    // registered, fails the test that opens it, every missing name told, the
    // window named; the program goes on to its end: run in a child, whose
    // one test fails.
    void wrongNamesFailTheTestNamingThemAll_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("names missing from the tables")
            << "frmrotta"
            << QStringList{"frmrotta", "input field txtmancante", "input prompt lblsbagliato",
                           "result line lblassente", "result frame Frame9"};
        QTest::newRow("a window left out of its registration")
            << "frmdimenticata" << QStringList{"frmdimenticata is not registered"};
    }
    void wrongNamesFailTheTestNamingThemAll() {
        QFETCH(QString, window);
        QFETCH(QStringList, told);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BT_OPEN_WINDOW", window);
        child.setProcessEnvironment(env);
        child.start(thisTestProgram(), {"openTheWindowNamed"});
        QVERIFY(child.waitForFinished(60000));
        const QString said = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 1,
                 qPrintable(said.left(2000)));
        QVERIFY2(said.contains("PASS   : TestForms::cleanupTestCase()"), qPrintable(said.left(2000)));
        for (const QString &name : told)
            QVERIFY2(said.contains(name), qPrintable(name + " in: " + said.left(2000)));
    }
    // The child's half of the test above.
    void openTheWindowNamed() {
        const QString window = qEnvironmentVariable("BT_OPEN_WINDOW");
        if (window.isEmpty()) QSKIP("run by wrongNamesFailTheTestNamingThemAll");
        Forms::open(window, Mode::Modeless);
    }

    // In the user's program such a fault never crashes it: a message box
    // tells it and the window opens without what it lacks; a result key the
    // table lacks writes nothing, whatever branch it stands in.
    void programFaultsAreToldNotFatal() {
        AlertRecorder alerts;
        QStringList faults;
        const ProgramFaultSink tests = setProgramFaultSink({});
        Forms::open("frmrotta", Mode::Modeless);
        QVERIFY(instance("frmrotta"));
        Form *w = openForm<Form>("frmrisultati");
        w->results().write("lblresistenza", 5.0);
        setProgramFaultSink([&](const QString &what) { faults << what; });
        QCOMPARE(w->results().write("lblresistnza", 7.0), 0.0);
        QCOMPARE(w->results().shown("lblresistnza"), 0.0);
        setProgramFaultSink(tests);
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QVERIFY2(alerts.last().text.contains("frmrotta has no control named in its tables: input field "
                                             "txtmancante"),
                 qPrintable(alerts.last().text));
        QCOMPARE(alerts.last().title, Titles::error);
        QCOMPARE(faults, QStringList({"frmrisultati has no result line lblresistnza in its table",
                                      "frmrisultati has no result line lblresistnza in its table"}));
        CHECK_LABELS(w, QStringList({"lblresistenza=R = 5,00 Ohm"}));
    }

    // Input rows from a table: each prompt at its row with its caption, each
    // field beside it, the tips where the row has them, named as written.
    void inputRowsFromATable() {
        QWidget page;
        const InputRow rows[] = {{"txtcapacità", "lblcapacità", "capacità in pF", "un suggerimento"},
                                 {"txtf", "lblf", "FREQUENZA", nullptr, "la frequenza"}};
        const auto [fields, prompts, parent] = makeInputRows(&page, rows,
                                                             {.labelLeft = 240,
                                                              .labelWidth = 1500,
                                                              .fieldLeft = 1800,
                                                              .fieldWidth = 900,
                                                              .top = 300,
                                                              .pitch = 480});
        QCOMPARE(fields.size(), size_t(2));
        QCOMPARE(prompts.size(), size_t(2));
        QCOMPARE(parent, &page);
        QCOMPARE(fields[0]->objectName(), QString("txtcapacità"));
        QCOMPARE(prompts[0]->objectName(), QString("lblcapacità"));
        QCOMPARE(prompts[0]->text(), QString("capacità in pF"));
        QCOMPARE(fields[1]->geometry(), twips(1800, 780, 900, 375));
        QCOMPARE(prompts[1]->geometry(), twips(240, 840, 1500, 255));
        QCOMPARE(fields[0]->toolTip(), QString("un suggerimento"));
        QCOMPARE(prompts[0]->toolTip(), QString());
        QCOMPARE(fields[1]->toolTip(), QString());
        QCOMPARE(prompts[1]->toolTip(), QString("la frequenza"));
    }

    // A window takes its members by name: a row moved in the table still
    // fills the same member.
    void inputRowsByName() {
        QWidget page;
        const InputRow rows[] = {{"txtb", "lblb", "B"}, {"txta", "lbla", "A"}};
        const InputRows made = makeInputRows(
            &page, rows,
            {.labelLeft = 0, .labelWidth = 600, .fieldLeft = 700, .fieldWidth = 600, .top = 0, .pitch = 480});
        QCOMPARE(made.field("txta"), made.fields[1]);
        QCOMPARE(made.prompt("lblb"), made.prompts[0]);
    }

    // A drawing covers its window however early it is made, and follows
    // the page when the window scrolls.
    void drawingFollowsItsWindow() {
        Form f;
        auto *drawing = new Schematic(&f);
        f.design(QStringLiteral("prova"), 11400, 6000); // 760 x 400 pixels
        f.show();
        QCOMPARE(drawing->geometry(), f.rect());
        QCOMPARE(drawing->width(), 760);
        QWidget page;
        drawing->setParent(&page);
        page.resize(900, 500);
        page.show();
        QCOMPARE(drawing->geometry(), page.rect());
    }

    void initTestCase() {
        setUpProgram();
        FormRegistry::instance().add<frmprova>();
        FormRegistry::instance().add<frmsemplice>();
        FormRegistry::instance().add<frmrisultati>();
        FormRegistry::instance().add<frmrotta>();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void cleanup() {
        closeAllForms();
        FormRegistry::instance().state<frmprova>("frmprova") = {};
    }

    // A number typed with the decimal comma means what it says, in every kind
    // of field: one read on CALCOLA, one whose results follow each keystroke,
    // and one of a companion opened from another window; typed key by key or
    // pasted. It reads as with the point, never as its whole part.
    void aCommaReadsAsThePoint_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener"); // window.button that opens it as a companion
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("compute");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain: dish focus") << "frmfuoco"
                                           << ""
                                           << "txtdiametro=100"
                                           << "txtprofondita"
                                           << "7,5"
                                           << "cmdcalcola"
                                           << "lblfuoco"
                                           << "IL PUNTO FOCALE E' A CIRCA 83,3 cm.";
        QTest::newRow("live: wavelength") << "frmfrequenzametri"
                                          << ""
                                          << ""
                                          << "txtinput"
                                          << "7,05"
                                          << ""
                                          << "lblout"
                                          << " CORRISPONDENTE A METRI : 42,553";
        QTest::newRow("companion: wire gauge") << "frmawg"
                                               << "frmbobine.cmdchiamaawg"
                                               << ""
                                               << "txtawg"
                                               << "12,5"
                                               << ""
                                               << "lbld"
                                               << "";
    }
    void aCommaReadsAsThePoint() {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QFETCH(QString, preset);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, compute);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        const auto resultOf = [&](const QString &text, bool paste) {
            closeAllForms();
            if (opener.isEmpty()) {
                Forms::open(window, Mode::Modeless);
            } else {
                Forms::open(opener.section('.', 0, 0), Mode::Modeless);
                FormRegistry::instance()
                    .openInstance(opener.section('.', 0, 0))
                    ->findChild<QAbstractButton *>(opener.section('.', 1))
                    ->click();
            }
            Form *w = FormRegistry::instance().openInstance(window);
            if (!w || !w->isVisible()) return QStringLiteral("%1 did not open").arg(window);
            if (!preset.isEmpty()) type(w, preset.section('=', 0, 0), preset.section('=', 1));
            if (paste) {
                QLineEdit *e = field(w, input);
                e->setFocus();
                e->selectAll();
                QGuiApplication::clipboard()->setText(text);
                e->paste();
            } else {
                typeKeys(w, input, text);
            }
            if (!compute.isEmpty()) click(w, compute);
            return labelText(w, result);
        };
        const QString withComma = resultOf(typed, false);
        QVERIFY(alerts.alerts.empty());
        QVERIFY2(!withComma.isEmpty(), qPrintable(withComma));
        if (!shown.isEmpty()) QCOMPARE(withComma, shown);
        QCOMPARE(resultOf(typed, true), withComma);
        QCOMPARE(resultOf(QString(typed).replace(',', '.'), false), withComma);
        QVERIFY(resultOf(typed.section(',', 0, 0), false) != withComma);
    }

    void singleInstanceKeepsStateAndRebuildsControls() {
        auto &st = FormRegistry::instance().state<frmprova>("frmprova");
        Forms::open("frmprova", Mode::Modeless);
        Form *first = instance("frmprova");
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->objectName(), QString("frmprova"));
        QCOMPARE(st.loads, 1);
        first->findChild<QRadioButton *>("Option1_1")->click();
        type(first, "txtvalore", "42");

        // Opening it again while open brings the same window forward unchanged.
        Forms::open("frmprova", Mode::Modeless);
        QCOMPARE(instance("frmprova"), first);
        QCOMPARE(st.loads, 1);
        QCOMPARE(first->findChild<QLineEdit *>("txtvalore")->text(), QString("42"));
        QVERIFY(first->findChild<QRadioButton *>("Option1_1")->isChecked());

        first->close();
        QVERIFY(!instance("frmprova"));
        flushDeletes();
        QCOMPARE(st.chosen, 1); // stored values survive the close

        Forms::open("frmprova", Mode::Modeless);
        Form *second = instance("frmprova");
        QCOMPARE(st.loads, 2);
        QCOMPARE(second->findChild<QLineEdit *>("txtvalore")->text(), QString());
        QCOMPARE(labelText(second, "lblrisultato"), QString("iniziale"));
        // The opening focus chose the first option again.
        QVERIFY(second->findChild<QRadioButton *>("Option1_0")->isChecked());
        QCOMPARE(st.chosen, 0);
    }

    void openingFocusChoosesFirstOptionOnce() {
        auto &st = FormRegistry::instance().state<frmprova>("frmprova");
        Forms::open("frmprova", Mode::Modeless);
        Form *w = instance("frmprova");
        QCOMPARE(st.optionClicks, 1);
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("Option1_0"));
        // Clicking the chosen option again changes nothing.
        w->findChild<QRadioButton *>("Option1_0")->click();
        QCOMPARE(st.optionClicks, 1);
        w->findChild<QRadioButton *>("Option1_1")->click();
        QCOMPARE(st.optionClicks, 2);
        QCOMPARE(st.chosen, 1);
    }

    void openingFocusOnAFieldChoosesNothing() {
        Forms::open("frmsemplice", Mode::Modeless);
        Form *w = instance("frmsemplice");
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("txtuno"));
        QVERIFY(!w->findChild<QRadioButton *>("Option1_0")->isChecked());
    }

    void keyboardFocusChoosesAnOption() {
        Forms::open("frmsemplice", Mode::Modeless);
        Form *w = instance("frmsemplice");
        QApplication::setActiveWindow(w);
        auto *option = w->findChild<QRadioButton *>("Option1_0");
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(option, &tab);
        QVERIFY(option->isChecked());
    }

    void changeHandlerRunsOnRealChangesOnly() {
        auto &st = FormRegistry::instance().state<frmprova>("frmprova");
        Forms::open("frmprova", Mode::Modeless);
        Form *w = instance("frmprova");
        auto *field = w->findChild<QLineEdit *>("txtvalore");
        field->setText(""); // already empty: nothing runs
        QCOMPARE(st.changes, 0);
        QApplication::setActiveWindow(w);
        field->setFocus();
        QTest::keyClicks(field, "12");
        QCOMPARE(st.changes, 2);
        field->setText("12"); // same text: nothing runs
        QCOMPARE(st.changes, 2);
        field->setText("azzera"); // runs, and its own rewrite runs again
        QCOMPARE(st.changes, 4);
        QCOMPARE(field->text(), QString());
    }

    void faultPutsLabelsBackAndSaysSo() {
        AlertRecorder alerts;
        Forms::open("frmprova", Mode::Modeless);
        Form *w = instance("frmprova");
        type(w, "txtvalore", "4");
        w->findChild<QPushButton *>("cmdcalcola")->click();
        QCOMPARE(labelText(w, "lblrisultato"), QString("0,25"));
        QVERIFY(alerts.alerts.empty());
        w->findChild<QLabel *>("lblnascosto")->hide();
        w->findChild<QGroupBox *>("Frame2")->hide();

        type(w, "txtvalore", "0");
        w->findChild<QPushButton *>("cmdcalcola")->click();
        QCOMPARE(labelText(w, "lblrisultato"), QString("0,25"));
        QVERIFY(w->findChild<QLabel *>("lblnascosto")->isHidden());
        QVERIFY(w->findChild<QGroupBox *>("Frame2")->isHidden());
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
    }

    // After an impossible calculation the cursor goes where the user mends it:
    // the field the window names, otherwise the first input field, never left
    // on the button that was pressed.
    void faultPutsTheCursorInAField() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmprova");
        QApplication::setActiveWindow(w);
        auto *cmdcalcola = w->findChild<QPushButton *>("cmdcalcola");
        type(w, "txtvalore", "0");
        cmdcalcola->setFocus();
        cmdcalcola->click();
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(QApplication::focusWidget(), field(w, "txtvalore"));

        cmdcalcola->setFocus();
        w->guarded([w] {
            w->faultCursor(field(w, "txtaltro"));
            throw ArithmeticFault();
        });
        QCOMPARE(QApplication::focusWidget(), field(w, "txtaltro"));
        // The named field holds for that handler only.
        cmdcalcola->setFocus();
        w->guarded([] { throw ArithmeticFault(); });
        QCOMPARE(QApplication::focusWidget(), field(w, "txtvalore"));
    }

    void refusalSaysSoAndPutsTheCursorBack() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmprova");
        QApplication::setActiveWindow(w);
        w->findChild<QPushButton *>("cmdcalcola")->setFocus();
        refuse(field(w, "txtvalore"), "MANCANO DATI");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(QApplication::focusWidget(), field(w, "txtvalore"));
    }

    // A live handler's fault empties the results as the window chooses and
    // opens no message box; what it half wrote is put back first.
    void liveFaultEmptiesQuietly() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmprova");
        auto *result = w->findChild<QLabel *>("lblrisultato");
        auto *hidden = w->findChild<QLabel *>("lblnascosto");
        int emptied = 0;
        const auto handler = [&] {
            hidden->show();
            result->setText(
                formatFixed(checked::div(1, parseLeadingNumber(field(w, "txtvalore")->text())), 2));
        };
        const auto empty = [&] {
            ++emptied;
            result->setText(QString());
        };
        field(w, "txtvalore")->setText("4");
        w->live(handler, empty);
        QCOMPARE(result->text(), QString("0,25"));
        hidden->hide();
        for (const char *unusable : {"0", "1e400"}) {
            field(w, "txtvalore")->setText(unusable);
            w->live(handler, empty);
            QCOMPARE(result->text(), QString());
            QVERIFY(hidden->isHidden());
        }
        QCOMPARE(emptied, 2);
        QVERIFY(alerts.alerts.empty());
    }

    void modalBlocksUntilClosedAndCallerContinues() {
        bool sawModal = false;
        soon([&] {
            Form *w = instance("frmprova");
            QVERIFY(w && w->isVisible());
            sawModal = w->isModal() && QApplication::activeModalWidget() == w;
            w->close();
        });
        Forms::open("frmprova", Mode::Modal); // returns only after the close
        QVERIFY(sawModal);
        QVERIFY(!instance("frmprova"));
    }

    void modalOfAWindowOpenModelessBringsItForward() {
        Forms::open("frmprova", Mode::Modeless);
        Form *w = instance("frmprova");
        type(w, "txtvalore", "7");
        Forms::open("frmprova", Mode::Modal); // returns at once
        QCOMPARE(instance("frmprova"), w);
        QVERIFY(!w->isModal());
        QCOMPARE(w->findChild<QLineEdit *>("txtvalore")->text(), QString("7"));
    }

    void modalInsideModalUnwindsInOrder() {
        QStringList order;
        soon([&] {
            soon([&] {
                order << "inner shown";
                instance("frmsemplice")->close();
            });
            Forms::open("frmsemplice", Mode::Modal);
            order << "inner closed";
            instance("frmprova")->close();
        });
        Forms::open("frmprova", Mode::Modal);
        order << "outer closed";
        QCOMPARE(order, QStringList({"inner shown", "inner closed", "outer closed"}));
    }

    void placingBeforeShowingCreatesHidden() {
        auto &st = FormRegistry::instance().state<frmprova>("frmprova");
        Forms::place("frmprova", 4100, 3000);
        Form *w = instance("frmprova");
        QVERIFY(w && !w->isVisible());
        QCOMPARE(st.loads, 1);
        QCOMPARE(st.optionClicks, 0); // the opening focus waits for the showing
        Forms::open("frmprova", Mode::Modeless);
        QCOMPARE(instance("frmprova"), w);
        QCOMPARE(w->leftTwips(), 4095); // 4100 twips is 273 pixels and a third
        QCOMPARE(w->topTwips(), 3000);
        QCOMPARE(st.optionClicks, 1);
    }

    // A place that would push the window past an edge of the screen moves
    // it just enough to lie inside, before and after showing.
    void placingPastAnEdgeKeepsItOnTheScreen() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        Forms::place("frmprova", toTwips(area.right()), toTwips(area.bottom()));
        Forms::open("frmprova", Mode::Modeless);
        Form *w = instance("frmprova");
        QCOMPARE(w->frameGeometry().bottomRight(), area.bottomRight());
        Forms::place("frmprova", -3000, 150);
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(area.left(), 10));
    }

    void placingAfterShowingMovesIt() {
        Forms::open("frmprova", Mode::Modeless);
        Form *w = instance("frmprova");
        type(w, "txtvalore", "5");
        Forms::place("frmprova", 180, 180);
        QCOMPARE(instance("frmprova"), w);
        QCOMPARE(w->pos(), QPoint(12, 12));
        QCOMPARE(w->findChild<QLineEdit *>("txtvalore")->text(), QString("5"));
    }

    void companionPlacedBeforeOrAfterShowing() {
        // Placed first, the companion is seen only at its place; placed after,
        // it shows at its start position and then jumps there.
        Forms::open("frmsemplice", Mode::Modeless);
        Form *caller = instance("frmsemplice");
        ShowSpy spy("frmprova");
        caller->openCompanion("frmprova", {180, 180}, {3000, 1500});
        QCOMPARE(caller->pos(), QPoint(12, 12));
        QCOMPARE(spy.shownAt.at(0), QPoint(200, 100));
        instance("frmprova")->close();
        flushDeletes();
        caller->openCompanion("frmprova", {360, 360}, {3000, 1500}, Form::Placing::AfterShowing);
        QCOMPARE(caller->pos(), QPoint(24, 24));
        QVERIFY(spy.shownAt.at(1) != QPoint(200, 100));
        QCOMPARE(instance("frmprova")->pos(), QPoint(200, 100));
    }

    void exitButtonsCloseTheirWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("door");
        QTest::newRow("caption") << "cmdesci"
                                 << "E S C I" << false;
        QTest::newRow("door picture") << "cmdporta"
                                      << "" << true;
    }
    void exitButtonsCloseTheirWindow() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(bool, door);
        Forms::open("frmsemplice", Mode::Modeless);
        Form *w = instance("frmsemplice");
        auto *exit = control<QPushButton>(w, button);
        QCOMPARE(exit->text(), caption);
        QCOMPARE(!exit->icon().isNull(), door);
        exit->click();
        QVERIFY(!w->isVisible());
    }

    void opensCentredOnTheScreen() {
        Forms::open("frmsemplice", Mode::Modeless);
        Form *w = instance("frmsemplice");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    void twipConversion() {
        QCOMPARE(px(15), 1);
        QCOMPARE(px(8505), 567);
        QCOMPARE(twips(360, 240, 3735, 375), QRect(24, 16, 249, 25));
        QCOMPARE(px(-15), -1);
    }

    void namedFamiliesGetTheirMetricCompatibleFaces() {
        // The windows are laid out for these faces; any other would move text.
        QWidget host;
        QLabel *sans =
            makeLabel(&host, "lblsans", "Volt", {0, 0, 1500, 255}, {.family = SansSerif, .points = 9.75});
        QLabel *serif = makeLabel(&host, "lblserif", "ZORVA", {0, 300, 1500, 500},
                                  {.family = Serif, .points = 20.25, .bold = true, .italic = true});
        QCOMPARE(QFontInfo(sans->font()).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(serif->font()).family(), QString("Liberation Serif"));
        QVERIFY(QFontInfo(serif->font()).bold() && QFontInfo(serif->font()).italic());
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("Liberation Sans"));
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
        // Code that names a family itself reaches the same face.
        QCOMPARE(QFontInfo(QFont(SansSerif)).family(), QString("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(Serif)).family(), QString("Liberation Serif"));
    }

    void alertBoxAnswersOkToEscape() {
        int result = -1;
        soon([&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("MESSAGGIO DI ERRORE"));
            QCOMPARE(box->text(), QString("MANCANO DATI"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QTest::keyClick(box, Qt::Key_Escape);
            result = 1;
        });
        setAlertSink({}); // the real box
        alertBox("MANCANO DATI", Titles::error);
        failOnUnexpectedAlerts();
        QCOMPARE(result, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void criticalAlertClosedFromTitleBar() {
        soon([] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->close();
        });
        setAlertSink({}); // the real box
        alertBox("il WWL deve essere di 6 caratteri", "DATI MANCANTI", AlertIcon::Critical);
        failOnUnexpectedAlerts();
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Sent to the default printer, past the file every test prints to, a
    // print meets the test process's own print system, which knows no
    // printer (tests/testprogram.h): on every machine, one with a printer
    // too, this is a print where none is installed.
    void printingWithoutAPrinterSaysSo() {
        AlertRecorder alerts;
        Forms::open("frmsemplice", Mode::Modeless);
        {
            const PrintSystemAskedOnPurpose asked;
            const PrintingTo printer({});
            printWindowImage(instance("frmsemplice"));
        }
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI AVVISO"));
        QVERIFY(alerts.last().text.contains("STAMPANTE"));
    }

    void printingToAFileMakesOnePageWithTheImage() {
        AlertRecorder alerts;
        Forms::open("frmsemplice", Mode::Modeless);
        const QByteArray pdf = printedToFile([] { printWindowImage(instance("frmsemplice")); });
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(pagesWithAPicture(pdf), 1);
    }

    void programEndsWithItsLastWindow() {
        // The real event loop: it must end when the calculator, the last
        // window, closes, and not before.
        QApplication::setQuitOnLastWindowClosed(true);
        QWidget mainWindow;
        bool closedCalculator = false, timedOut = false;
        soon([&] {
            mainWindow.show();
            Forms::open("frmsemplice", Mode::Modeless);
            mainWindow.close();
            soon([&] {
                closedCalculator = true;
                instance("frmsemplice")->close();
            });
        });
        QTimer::singleShot(5000, qApp, [&] {
            timedOut = true;
            QApplication::quit();
        });
        QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(closedCalculator);
        QVERIFY(!timedOut);
    }
};

TEST_MAIN(TestForms)
#include "tst_forms.moc"
