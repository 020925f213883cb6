#include "common/forms.h"

#include "common/calc/faults.h"
#include "common/controls.h"
#include "common/messages.h"
#include "common/textfit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {
// Whether any of the control lies within its window's visible area: the
// client area, or the whole page where the window scrolls, and inside every
// frame that holds it. One wholly outside is there for no one to see, like
// the worked example below a window shown at its smaller size.
bool liesInView(const QWidget *w, const Form *form) {
    const QWidget *surface = form->scrollArea() ? form->scrollArea()->widget() : form;
    if (!surface || !surface->isAncestorOf(w)) return true;
    QRect r = w->rect();
    for (const QWidget *c = w; c != surface; c = c->parentWidget()) {
        r.translate(c->pos());
        r &= c->parentWidget()->rect();
        if (r.isEmpty()) return false;
    }
    return true;
}
} // namespace

QRect twips(int left, int top, int width, int height) {
    const int l = px(left), t = px(top);
    return QRect(l, t, px(left + width) - l, px(top + height) - t);
}

Form::Form() {
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
}

Form::~Form() {
    FormRegistry::instance().forget(this);
}

void Form::design(const QString &caption, int clientWidthTwips, int clientHeightTwips, Border border) {
    setWindowTitle(caption);
    const QSize size(px(clientWidthTwips), px(clientHeightTwips));
    m_designClient = size;
    if (border == Border::Sizable) {
        setWindowFlags(Qt::Window);
        resize(size);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(size);
    }
}

ResultLines &Form::declareResults(std::span<const ResultRow> rows, ResultOptions options) {
    m_results = std::make_unique<ResultLines>(this, rows, options);
    return *m_results;
}

ResultLines &Form::results() {
    if (!m_results) {
        programFault(QStringLiteral("%1 writes results but declares no result table").arg(objectName()));
        m_results = std::make_unique<ResultLines>(this, std::span<const ResultRow>{}, ResultOptions{});
    }
    return *m_results;
}

void nameMissing(QWidget *inside, const QString &what) {
    auto *form = dynamic_cast<Form *>(inside->window());
    if (!form) {
        programFault(QStringLiteral("no control of that name: %1").arg(what));
        return;
    }
    form->m_missingNames << what;
}

void Form::designStartPosition(int leftTwips, int topTwips) {
    m_hasStartPosition = true;
    m_startTwips = QPoint(leftTwips, topTwips);
}

namespace {
// What a handler may have half written: label texts and what is shown or hidden.
class HalfWritten {
  public:
    explicit HalfWritten(QWidget *form) : m_form(form) {
        for (QWidget *w : form->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(w);
            m_saved.push_back({w, label ? label->text() : QString(), w->isHidden(), w->isVisibleTo(form)});
        }
    }
    void putBack() const {
        for (const Saved &s : m_saved) {
            if (!s.widget) continue;
            if (auto *label = qobject_cast<QLabel *>(s.widget.data())) label->setText(s.text);
            s.widget->setHidden(s.hidden);
        }
    }
    // A result the handler wrote or showed that its box cannot show whole (a
    // number of absurd magnitude) would be read as another number: it is a
    // fault like any other.
    void requireWholeTexts() const {
        if (!m_form->isVisible()) return;
        for (const Saved &s : m_saved) {
            auto *label = qobject_cast<QLabel *>(s.widget.data());
            if (!label || !label->isVisibleTo(m_form)) continue;
            if (label->text() == s.text && s.visible) continue;
            if (!showsWhole(label)) throw ArithmeticFault();
        }
    }

  private:
    struct Saved {
        QPointer<QWidget> widget;
        QString text;
        bool hidden;
        bool visible;
    };
    QWidget *m_form;
    std::vector<Saved> m_saved;
};
} // namespace

namespace {
// A fault, or a label the handler left unable to show its text whole, puts
// back what the handler wrote; the window then answers as `onFault` says.
void runPuttingBackOnFault(QWidget *form, const std::function<void()> &handler,
                           const std::function<void()> &onFault) {
    const HalfWritten before(form);
    try {
        handler();
        before.requireWholeTexts();
    } catch (const ArithmeticFault &) {
        before.putBack();
        onFault();
    }
}
} // namespace

// A handler that no other runs starts a computation of its own: the Q of
// the network the last one designed is not this one's, and a part written
// without a Q told again shows as such.
class HandlerRun {
  public:
    explicit HandlerRun(Form &form) : m_form(form) {
        if (m_form.m_handlersRunning++ == 0 && m_form.m_results) m_form.m_results->forgetQ();
    }
    ~HandlerRun() { --m_form.m_handlersRunning; }
    HandlerRun(const HandlerRun &) = delete;
    HandlerRun &operator=(const HandlerRun &) = delete;

  private:
    Form &m_form;
};

void Form::guarded(const std::function<void()> &handler) {
    const HandlerRun run(*this);
    // A handler may run another (a change written by code): each names its own field.
    const QPointer<QWidget> outer = m_faultCursor;
    m_faultCursor = nullptr;
    runPuttingBackOnFault(this, handler, [this] {
        alertBox(Messages::impossibleCalculation, Titles::error);
        putCursorAfterFault();
    });
    m_faultCursor = outer;
}

void Form::putCursorAfterFault() {
    QWidget *target = m_faultCursor;
    if (!target || !target->isVisibleTo(this) || !target->isEnabled()) {
        target = nullptr;
        for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            auto *field = qobject_cast<QLineEdit *>(w);
            if (field && isAncestorOf(field) && field->isVisibleTo(this) && field->isEnabled() &&
                !field->isReadOnly() && (field->focusPolicy() & Qt::TabFocus) && liesInView(field, this)) {
                target = field;
                break;
            }
        }
    }
    if (target) target->setFocus(Qt::OtherFocusReason);
}

void Form::live(const std::function<void()> &handler, const std::function<void()> &empty) {
    const HandlerRun run(*this);
    runPuttingBackOnFault(this, handler, empty);
}

int Form::leftTwips() const {
    return toTwips(frameGeometry().x());
}
int Form::topTwips() const {
    return toTwips(frameGeometry().y());
}
int Form::heightTwips() const {
    return toTwips(frameGeometry().height());
}

void Form::moveTwips(int left, int top) {
    m_placed = true;
    m_placeTwips = QPoint(left, top);
    move(px(left), px(top));
    keepInsideScreen();
}

void Form::keepInsideScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || m_maximised) return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    // Until the window is shown its frame is unknown: allow for a title bar
    // and borders, as the scrolling does.
    if (!isVisible()) frame.setSize(frame.size() + QSize(16, 40));
    QPoint to = frame.topLeft();
    to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - frame.width())));
    to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) move(pos() + (to - frame.topLeft()));
}

void Form::resizeClientTwips(int width, int height) {
    const QSize size(px(width), px(height));
    if (m_scroll) {
        m_scroll->widget()->resize(size); // the window keeps to the screen
        return;
    }
    if (minimumSize() == maximumSize())
        setFixedSize(size);
    else
        resize(size);
}

void Form::centreOnScreen(bool horizontally, bool vertically) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    const QSize frame = frameGeometry().size();
    // Single precision, as the window itself would compute it.
    const float left = (toTwips(s.width()) - toTwips(frame.width())) / 2.0f;
    const float top = (toTwips(s.height()) - toTwips(frame.height())) / 2.0f;
    moveTwips(horizontally ? static_cast<int>(left) : leftTwips(),
              vertically ? static_cast<int>(top) : topTwips());
}

void Form::openCompanion(const QString &window, QPoint moveThisTo, QPoint placeCompanionAt, Placing placing) {
    moveTwips(moveThisTo.x(), moveThisTo.y());
    if (placing == Placing::BeforeShowing) Forms::place(window, placeCompanionAt.x(), placeCompanionAt.y());
    Forms::open(window, Mode::Modeless);
    if (placing == Placing::AfterShowing) Forms::place(window, placeCompanionAt.x(), placeCompanionAt.y());
}

namespace {
bool takesTyping(const QWidget *w) {
    if (auto *edit = qobject_cast<const QLineEdit *>(w)) return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QTextEdit *>(w)) return !edit->isReadOnly();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(w)) return !edit->isReadOnly();
    if (auto *combo = qobject_cast<const QComboBox *>(w)) return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox *>(w) != nullptr;
}
} // namespace

bool pressFocusedButton(QWidget *window, QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
    if (!enter || !button || event->isAutoRepeat() || !window->isAncestorOf(button) || !button->isEnabled())
        return false;
    button->click();
    event->accept();
    return true;
}

void Form::keyPressEvent(QKeyEvent *event) {
    if (!pressFocusedButton(this, event)) QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next) {
    // Qt's Tab visits every control that is shown, wherever it lies: the
    // ones outside the visible area stop being tab stops while Qt moves on.
    std::vector<QPointer<QWidget>> outside;
    for (QWidget *w : findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !liesInView(w, this)) {
            outside.emplace_back(w);
            w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
        }
    const bool moved = QWidget::focusNextPrevChild(next);
    for (const QPointer<QWidget> &w : outside)
        if (w) w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
    // An option outside is a stop again only as its group's choice says,
    // which the move may have changed.
    for (const QPointer<QWidget> &w : outside)
        if (w && qobject_cast<QRadioButton *>(w.data())) settleOptionTabStops(w->parentWidget());
    return moved;
}

namespace {
// The control a focus stands for: an editable list for its text field.
QWidget *controlOf(QWidget *w) {
    for (QWidget *up = w; up; up = up->parentWidget())
        if (qobject_cast<QComboBox *>(up)) return up;
    return w;
}

// Scrolls just enough to show the whole control, its top left first where
// it does not fit; Qt's own scrolling shows a field's text cursor only, which
// leaves the start of a list or the top of a field cut.
void bringIntoView(QScrollArea *scroll, QWidget *w) {
    QWidget *page = scroll->widget();
    w = controlOf(w);
    if (!page || !page->isAncestorOf(w)) return;
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    const auto fit = [](QScrollBar *bar, int start, int length, int view) {
        int value = bar->value();
        if (start + length > value + view) value = start + length - view;
        if (start < value) value = start;
        bar->setValue(value);
    };
    fit(scroll->horizontalScrollBar(), r.x(), r.width(), scroll->viewport()->width());
    fit(scroll->verticalScrollBar(), r.y(), r.height(), scroll->viewport()->height());
}

bool isTabStop(const QWidget *w, const QWidget *within) {
    return within->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
           w->isVisibleTo(within);
}

// The frame a page with no control shows while it has the focus: nothing
// else on it could show where the keys go. It lies over the view and lets
// the mouse through.
class FocusFrame : public QWidget {
  public:
    explicit FocusFrame(QAbstractScrollArea *area) : QWidget(area->viewport()), m_area(area) {
        setObjectName(QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        area->viewport()->installEventFilter(this);
        setGeometry(area->viewport()->rect());
        raise();
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget *>(watched)->rect());
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override {
        if (!m_area->hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

  private:
    QAbstractScrollArea *m_area;
};

// The scroll area of a page larger than the screen. Tab shows the whole
// control it lands on, even when it lands where it was (a page whose only
// control is its exit button); and where the page has no other stop to move
// to, the arrow keys scroll it both ways instead of leaving the button where
// it is. Page Up and Page Down reach the area from any control that leaves
// them alone; Alt with Page Up or Page Down scrolls across from any control,
// as in a spreadsheet, so a page wider than the screen can be seen whole.
class PageScroller : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    void watchKeys() {
        for (QWidget *w : widget()->findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    // A page with no control is a stop of its own, the one place the keys
    // can scroll it from; it shows the focus with a frame.
    void takeTheFocusItself() {
        setFocusPolicy(Qt::StrongFocus);
        m_frame = new FocusFrame(this);
    }

  protected:
    bool focusNextPrevChild(bool next) override {
        const bool moved = QWidget::focusNextPrevChild(next);
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !widget()->isAncestorOf(focus)) return moved;
        bringIntoView(this, focus);
        return true;
    }
    void focusInEvent(QFocusEvent *event) override {
        QScrollArea::focusInEvent(event);
        if (m_frame) m_frame->update();
    }
    void focusOutEvent(QFocusEvent *event) override {
        QScrollArea::focusOutEvent(event);
        if (m_frame) m_frame->update();
    }
    void keyPressEvent(QKeyEvent *event) override {
        if (!scrollAcross(event)) QScrollArea::keyPressEvent(event);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return QScrollArea::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        if (scrollAcross(key)) return true;
        const auto *button = qobject_cast<QAbstractButton *>(watched);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        if (!button || button->isCheckable() || !arrow || key->modifiers() != Qt::NoModifier ||
            hasOtherStop(button))
            return QScrollArea::eventFilter(watched, event);
        QScrollArea::keyPressEvent(key);
        return true;
    }

  private:
    bool scrollAcross(QKeyEvent *key) {
        const bool page = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        if (!page || key->modifiers() != Qt::AltModifier) return false;
        horizontalScrollBar()->triggerAction(key->key() == Qt::Key_PageUp
                                                 ? QAbstractSlider::SliderPageStepSub
                                                 : QAbstractSlider::SliderPageStepAdd);
        key->accept();
        return true;
    }
    bool hasOtherStop(const QWidget *button) const {
        for (const QWidget *w : widget()->findChildren<QWidget *>())
            if (w != button && isTabStop(w, widget())) return true;
        return false;
    }
    QPointer<FocusFrame> m_frame;
};
} // namespace

void Form::scrollIfLargerThanScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || m_scroll) return;
    // The frame is known only once the window is shown: leave room for a
    // title bar and borders.
    const QSize room = screen->availableGeometry().size() - QSize(16, 40);
    const QSize client = m_designClient.isValid() ? m_designClient : size();
    if (client.width() <= room.width() && client.height() <= room.height()) return;

    // The controls move onto a page of the designed size that scrolls inside
    // the window. Each moves with its own part of the focus chain and lands at
    // the chain's end, so moving them in the order the chain visits them keeps
    // the tab order, set by hand or not, as on a large screen.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ScrolledPage"));
    page->setPalette(palette());
    page->setAutoFillBackground(true);
    page->resize(client);
    std::vector<QWidget *> controls;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->parentWidget() == this && !w->isWindow()) controls.push_back(w);
    for (QWidget *w : controls) {
        const bool hidden = w->isHidden();
        w->setParent(page);
        w->setHidden(hidden);
    }
    auto *scroller = new PageScroller(this);
    m_scroll = scroller;
    m_scroll->setObjectName(QStringLiteral("ScrollArea"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(page);
    scroller->watchKeys();
    // The page is no stop of its own where it holds a control: Tab goes
    // round the controls as on a large screen, never onto a page that shows
    // no focus, and the keys a control leaves alone (Page Up and Down, the
    // arrows of a lone button) scroll the page from there.
    bool anyStop = false;
    for (QWidget *w = page->nextInFocusChain(); w && w != page && !anyStop; w = w->nextInFocusChain())
        anyStop = isTabStop(w, page);
    if (anyStop)
        m_scroll->setFocusPolicy(Qt::NoFocus);
    else
        scroller->takeTheFocusItself();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    // Wherever the cursor goes, by the keyboard or by a refusal, the user
    // sees it; the window opens at its top, with the title and the top of the
    // drawing, unless the cursor starts in a field the user types into.
    QObject::connect(qApp, &QApplication::focusChanged, m_scroll, [this](QWidget *, QWidget *now) {
        if (!now || !m_scroll->widget()->isAncestorOf(now)) return;
        if (now == m_openingFocus && !takesTyping(now)) return;
        m_openingFocus = nullptr;
        bringIntoView(m_scroll, now);
    });
    // A bar in one direction takes room from the other: where there is room,
    // the window grows by the bar, so a page that only needs to scroll down
    // keeps its whole width.
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    QSize shown = client.boundedTo(room);
    if (client.height() > room.height()) shown.setWidth(std::min(client.width() + bar, room.width()));
    if (client.width() > room.width()) shown.setHeight(std::min(client.height() + bar, room.height()));
    if (minimumSize() == maximumSize())
        setFixedSize(shown);
    else
        resize(shown);
}

void Form::placeAtStart() {
    if (m_maximised) return; // the system places a maximised window
    if (m_hasStartPosition)
        moveTwips(m_startTwips.x(), m_startTwips.y());
    else {
        centreOnScreen();
        m_centredAtStart = true;
        m_startPixels = pos();
    }
}

void Form::applyOpeningFocus() {
    if (m_openingFocusDone) return;
    m_openingFocusDone = true;
    QWidget *w = nullptr;
    for (QWidget *c = nextInFocusChain(); c && c != this && !w; c = c->nextInFocusChain())
        if (c != m_scroll && !c->isWindow() && isTabStop(c, this) && liesInView(c, this)) w = c;
    if (!w && m_scroll && (m_scroll->focusPolicy() & Qt::TabFocus)) w = m_scroll;
    if (!w) return;
    m_openingFocus = w;
    if (m_scroll) {
        m_scroll->ensureVisible(0, 0, 0, 0);
        if (takesTyping(w)) bringIntoView(m_scroll, w);
    }
    w->setFocus(Qt::TabFocusReason);
    // The window is not yet active, so the field does not select its text as
    // a Tab into it does: typing would add to a preset value.
    if (auto *edit = qobject_cast<QLineEdit *>(w)) edit->selectAll();
    if (auto *list = qobject_cast<QComboBox *>(w); list && list->lineEdit()) list->lineEdit()->selectAll();
    // Qt does not choose a radio button that takes the focus; the program's
    // windows expect it to, so the first option is chosen here.
    if (auto *option = qobject_cast<QRadioButton *>(w); option && !option->isChecked())
        guarded([option] { option->setChecked(true); });
}

void Form::closeEvent(QCloseEvent *event) {
    event->accept();
    FormRegistry::instance().forget(this);
    if (m_modalLoop) m_modalLoop->quit();
}

FormRegistry &FormRegistry::instance() {
    static FormRegistry registry;
    return registry;
}

void FormRegistry::addRecord(const QString &name, Record record) {
    m_records[name] = std::move(record);
}

QStringList FormRegistry::names() const {
    QStringList out;
    for (const auto &[name, record] : m_records)
        out << name;
    return out;
}

void FormRegistry::forget(Form *form) {
    for (auto &[name, record] : m_records)
        if (record.form == form) record.form = nullptr;
}

Form *FormRegistry::openInstance(const QString &name) const {
    const auto it = m_records.find(name);
    return it == m_records.end() ? nullptr : it->second.form.data();
}

void FormRegistry::unknownName(const QString &name) const {
    if (m_unknown)
        m_unknown(name);
    else
        qWarning("no window is registered as %s", qPrintable(name));
}

Form *FormRegistry::ensureOpen(const QString &name) {
    const auto it = m_records.find(name);
    if (it == m_records.end()) {
        unknownName(name);
        return nullptr;
    }
    Record &record = it->second;
    if (!record.form) {
        Form *form = record.make();
        // The window still opens, with hidden stand-ins for what it lacks.
        if (!form->m_missingNames.isEmpty())
            programFault(QStringLiteral("%1 has no control named in its tables: %2")
                             .arg(name, form->m_missingNames.join(QStringLiteral(", "))));
        form->setObjectName(name);
        record.form = form;
        form->scrollIfLargerThanScreen();
        form->placeAtStart();
        form->guarded([form] { form->Form_Load(); });
    }
    return record.form;
}

void FormRegistry::resetState(const QString &name) {
    const auto it = m_records.find(name);
    if (it != m_records.end() && !it->second.form) it->second.reset();
}

void FormRegistry::place(const QString &name, int leftTwips, int topTwips) {
    if (Form *form = ensureOpen(name)) form->moveTwips(leftTwips, topTwips);
}

namespace {
// Brings a window to the front; the offscreen platform of the tests has no
// stacking order and only warns about it.
void bringToFront(QWidget *w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
}
} // namespace

void FormRegistry::open(const QString &name, Mode mode) {
    const bool wasVisible = openInstance(name) && openInstance(name)->isVisible();
    Form *form = ensureOpen(name);
    if (!form) return;
    if (wasVisible) {
        bringToFront(form);
        return;
    }
    if (mode == Mode::Modal) form->setWindowModality(Qt::ApplicationModal);
    if (form->m_maximised)
        form->showMaximized();
    else
        form->show();
    // The frame is known only once the window is shown: centre it again
    // unless something has placed it meanwhile.
    if (form->m_centredAtStart && form->pos() == form->m_startPixels)
        form->centreOnScreen();
    else if (form->m_placed)
        form->moveTwips(form->m_placeTwips.x(), form->m_placeTwips.y());
    form->m_centredAtStart = false;
    bringToFront(form);
    form->applyOpeningFocus();
    if (mode == Mode::Modal) {
        QPointer<Form> guard(form);
        if (!guard || !guard->isVisible()) return;
        QEventLoop loop;
        form->m_modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (guard) guard->m_modalLoop = nullptr;
    }
}
