/*
 * Sends every alert and program fault to a replaceable sink kept in a function-local static. With
 * no sink set, a fault is logged and shown as a critical box, and an alert becomes an
 * application-modal box over the active window. refuse moves the focus only after that box is
 * closed.
 */
#include "common/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <utility>

namespace {
AlertSink &sink() {
    static AlertSink s;
    return s;
}
ProgramFaultSink &faultSink() {
    static ProgramFaultSink s;
    return s;
}
} // namespace

ProgramFaultSink setProgramFaultSink(ProgramFaultSink s) {
    // std::exchange hands back the sink it replaces, so a caller can put it back.
    return std::exchange(faultSink(), std::move(s));
}

void programFault(const QString &what) {
    if (faultSink()) {
        faultSink()(what);
        return;
    }
    qCritical("%s", qPrintable(what));
    alertBox(QStringLiteral("ERRORE INTERNO DEL PROGRAMMA: %1").arg(what), Titles::error,
             AlertIcon::Critical);
}

AlertSink setAlertSink(AlertSink s) {
    return std::exchange(sink(), std::move(s));
}

void alertBox(const QString &text, const QString &title, AlertIcon icon) {
    if (sink()) {
        sink()(text, title, icon);
        return;
    }
    QMessageBox box(icon == AlertIcon::Critical ? QMessageBox::Critical : QMessageBox::Warning, title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("alertBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void refuse(QWidget *cursorTo, const QString &text, const QString &title, AlertIcon icon) {
    alertBox(text, title, icon);
    if (cursorTo) cursorTo->setFocus();
}
