#pragma once
// What the test programs share: the kit set up, every window registered,
// message boxes captured instead of shown, and a way to act inside modal
// windows while they block.
#include "app/windows.h"
#include "common/forms.h"
#include "common/kit.h"
#include "common/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QTimer>
#include <functional>

struct Alert {
    QString text, title;
    AlertIcon icon;
};

class AlertRecorder {
  public:
    AlertRecorder() {
        setAlertSink([this](const QString &text, const QString &title, AlertIcon icon) {
            alerts.push_back({text, title, icon});
        });
    }
    ~AlertRecorder() { setAlertSink({}); }
    Alert last() const { return alerts.empty() ? Alert{} : alerts.back(); }
    void clear() { alerts.clear(); }
    std::vector<Alert> alerts;
};

inline void setUpProgram() {
    static bool done = false;
    if (done) return;
    done = true;
    initKit();
    registerAllWindows();
}

// Runs `action` as soon as the event loop turns, for use before a call that
// blocks (a modal window).
inline void soon(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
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

inline void type(QWidget *form, const char *field, const QString &text) {
    form->findChild<QLineEdit *>(QString::fromUtf8(field))->setText(text);
}

inline QString labelText(QWidget *form, const char *label) {
    return form->findChild<QLabel *>(QString::fromUtf8(label))->text();
}
