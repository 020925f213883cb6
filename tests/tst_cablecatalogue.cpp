// The coaxial-cable catalogue: the table as published and the window that shows it.
#include "lines/cablecatalogue.h"
#include "lines/calc/cablecatalogue.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QComboBox>
#include <QtTest>

// Checks the cable table straight through coaxCables and findCoaxCable, then drives the frmcaviRG
// window through its combo box Combo1 and the eight value labels lbl1 to lbl8.
class TestCableCatalogue : public WindowTestCase {
    Q_OBJECT

    static QStringList shown(QWidget *w) {
        // Collects the texts of lbl1 to lbl8 in that order, so the list lines up index by index
        // with a cable's eight values and can be compared with a row of them.
        QStringList texts;
        for (int i = 1; i <= 8; ++i)
            texts << labelText(w, QStringLiteral("lbl%1").arg(i));
        return texts;
    }
    static void pick(QWidget *w, const QString &name) {
        // Selects by exact text and then emits activated by hand, because Qt emits activated only
        // on a user's choice, not on setCurrentIndex; the window reacts as if the cable were
        // clicked.
        auto *list = control<QComboBox>(w, "Combo1");
        const int index = list->findText(name, Qt::MatchExactly);
        QVERIFY2(index >= 0, qPrintable(name));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

  private slots:
    void tableHoldsEveryCableOnce() {
        // A repeated name would leave the set smaller than the table, so the two counts of 78
        // together prove every name is unique; every value must also be a non-null, non-empty
        // string.
        const auto cables = coaxCables();
        QCOMPARE(cables.size(), 78u);
        QSet<QString> names;
        for (const CoaxCable &c : cables) {
            names.insert(QString::fromLatin1(c.name));
            for (const char *v : c.values)
                QVERIFY2(v && *v, c.name);
        }
        QCOMPARE(names.size(), 78);
        // The front and back entries pin the table's order: it starts at RG 4 and ends at H 1500.
        QCOMPARE(QString(cables.front().name), QString("RG 4"));
        QCOMPARE(QString(cables.back().name), QString("H 1500"));
    }

    void rows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        // Each row gives the eight strings in their stored order and compares them verbatim, so
        // decimal commas, a trailing " ?", texts such as "16x24" and words in place of numbers
        // must all match exactly.
        const auto row = [](const char *name, QStringList v) { QTest::newRow(name) << QString(name) << v; };
        row("RG 4", {"50", "99", "5,7", "8,7", "17,3", "1,9", "480", "0,66"});
        row("RG 7", {"95", "41", "9,4", "6,7", "16,9", "1", "450", "0,66 ?"});
        row("RG 15", {"76", "66", "13,8", "5,0", "12,4", "5", "1250", "0,66"});
        row("RG 16", {"52", "97", "16", "4,0", "11,4", "6", "1650", "0,67"});
        row("RG 23", {"125", "39", "16x24", "5,7", "15,6", "3,0", "950", "0,66 ?"});
        row("RG 29", {"53", "94", "4,7", "16,0", "39,2", "1,9", "290", "0,659"});
        row("RG 34B", {"75", "70", "16", "4,6", "10,8", "6,5", "1650", "0,66"});
        row("RG 58", {"53", "91", "5,0", "15,1", "34,5", "1,9", "300", "0,66"});
        row("RG 62", {"93", "44", "6,1", "8,9", "17,4", "0,75", "440", "0,84"});
        row("RG 85", {"75", "71", "39,5", "2,8", "6,40", "10,0", "ignota", "0,66 ?"});
        row("RG 86", {"200", "25", "7,2x17", "1,9", "ignota", "ignota", "ignota", "0,66 ?"});
        row("RG 122", {"50", "100", "4,05", "23,0", "54,2", "1,9", "65", "0,66"});
        row("RG 179", {"75", "64", "2,55", "25", "60", "1,5", "ignota", "0,7"});
        row("RG 220", {"50", "100", "28,45", "2,3", "6,1", "11", "3600", "0,66"});
        row("RG 302", {"75", "ignota", "5,3", "10,8", "22,6", "ignota", "ignota", "0,69"});
        row("RG 316", {"50", "95", "2,6", "26,4", "54,8", "1,5", "ignota", "0,66"});
        row("H 155", {"50", "82", "5,8", "9,3", "16,4", "3", "210", "0,81"});
        row("H 1500", {"50", "80", "15", "2,5", "6", "4", "1200", "0,83"});
    }
    void rows() {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        // The cable must exist under its exact name before its values are read as Latin-1 text.
        const CoaxCable *c = findCoaxCable(name);
        QVERIFY(c);
        QStringList texts;
        for (const char *v : c->values)
            texts << QString::fromLatin1(v);
        QCOMPARE(texts, values);
    }

    void namesMatchExactly() {
        // Lookup is exact: lower case, a missing space or an extra space before a suffix all find
        // nothing.
        QVERIFY(!findCoaxCable("rg 58"));
        QVERIFY(!findCoaxCable("RG58"));
        QVERIFY(!findCoaxCable("RG 34 B"));
        QVERIFY(findCoaxCable("RG 213"));
        // Look-alike cables keep their own rows.
        QCOMPARE(QString(findCoaxCable("RG 213")->values[7]), QString(findCoaxCable("RG 215")->values[7]));
    }

    // The list holds all 78 cables in table order while its edit text reads CAVI RG, and no label
    // shows anything until a cable is picked.
    void windowListsAndShows() {
        auto *w = openForm<Form>("frmcaviRG");
        QCOMPARE(w->windowTitle(),
                 QString("CARATTERISTICHE DEI CAVI COASSIALI PER RADIOFREQUENZA  -  SERIE RG/U"));
        auto *list = control<QComboBox>(w, "Combo1");
        QCOMPARE(w->focusWidget(), list);
        QCOMPARE(list->count(), 78);
        QCOMPARE(list->currentText(), QString("CAVI RG"));
        QCOMPARE(list->itemText(list->findText("RG 34") + 1), QString("RG 34B"));
        QCOMPARE(list->itemText(list->findText("RG 316") + 1), QString("H 155"));
        QCOMPARE(shown(w), QStringList(8, QString()));

        pick(w, "RG 7");
        QCOMPARE(labelText(w, "lbl8"), QString("0,66 ?"));
        // RG 142 fills all eight labels, the seventh with a word instead of a number.
        pick(w, "RG 142");
        QCOMPARE(shown(w), (QStringList{"50", "95", "4,95", "15", "28", "2", "ignota", "0,66"}));
        // RG 218 and RG 219 carry identical values, so the labels look the same after either pick.
        pick(w, "RG 218");
        const QStringList rg218 = shown(w);
        pick(w, "RG 219");
        QCOMPARE(shown(w), rg218);

        // A text that names no cable empties the list; the shown cable stays.
        list->setEditText("RG 999");
        // The click handler is called directly so it reads the typed text, which matches no cable.
        static_cast<frmcaviRG *>(w)->Combo1_Click();
        QCOMPARE(list->count(), 0);
        QCOMPARE(shown(w), rg218);

        // A fresh window refills the list to all 78 cables and starts with empty labels, so the
        // emptied list of the old window does not carry over.
        w = static_cast<Form *>(reopen("frmcaviRG"));
        QCOMPARE(control<QComboBox>(w, "Combo1")->count(), 78);
        QCOMPARE(labelText(w, "lbl1"), QString());
    }

    // Every cable's values whole in their boxes.
    void everyCableShowsWhole() {
        auto *w = openForm<Form>("frmcaviRG");
        // Each cable is picked in turn and the window is checked with its values in place.
        for (const CoaxCable &c : coaxCables()) {
            pick(w, QString::fromLatin1(c.name));
            checkScreen(w);
        }
    }

    // The row with CHIUDI under it, and the window's borders (16 pixels on
    // common desktops), fit a 1024-pixel netbook screen: no bar scrolls
    // across it and hides the button's edge.
    void fitsANetbookWidth() {
        auto *w = openForm<Form>("frmcaviRG");
        // With 16 pixels of border the window itself may be at most 1008 pixels wide.
        QVERIFY2(w->width() + 16 <= 1024, qPrintable(QString::number(w->width())));
        // No direct child may reach past the window's right edge.
        for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->geometry().right() < w->width(), qPrintable(c->objectName()));
        // The exit button's right edge lines up with that of lbl8, the last value label.
        QCOMPARE(button(w, "cmdesci")->geometry().right(), control(w, "lbl8")->geometry().right());
    }
};

TEST_MAIN(TestCableCatalogue)
#include "tst_cablecatalogue.moc"
