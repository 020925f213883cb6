#include "app/mainwindow.h"

#include "app/menutable.h"
#include "app/pictures.h"
#include "common/controls.h"
#include "common/doorbutton.h"
#include "common/forms.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace {

// The client area: white, with the receiver picture drawn unscaled from the corner.
class Backdrop : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Colours::white);
        // In bands of at most 16384 pixels: Qt copies a larger image on a pool
        // of threads, and starting them costs more than the copy itself.
        const QImage &picture = receiverPicture();
        const int rows = std::max(1, 16384 / picture.width());
        for (int top = 0; top < picture.height(); top += rows) {
            const QRect band(0, top, picture.width(), std::min(rows, picture.height() - top));
            p.drawImage(band.topLeft(), picture, band);
        }
    }
};

// A label that reports clicks; the title is stopped by clicking it.
class ClickLabel : public QLabel {
  public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> onClick)
        : QLabel(text, parent), m_onClick(std::move(onClick)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_onClick();
    }

  private:
    std::function<void()> m_onClick;
};

// Menu bar items with 5 pixels of padding beside the text and 2 above and
// below, and no spacing between them, so that ten entries fit the window's
// width. A style sheet saying so sent the menu bar and every menu under it
// through style sheet rules, which cost a tenth of the start-up.
class TightMenuBarStyle : public QProxyStyle {
  public:
    explicit TightMenuBarStyle(QObject *owner) : QProxyStyle(QApplication::style()->name()) {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        if (metric == PM_MenuBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override {
        if (type == CT_MenuBarItem) return contents + QSize(2 * across, 2 * down);
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element == CE_MenuBarItem) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem inner(*item);
                inner.rect = item->rect.adjusted(across, down, -across, -down);
                QProxyStyle::drawControl(element, &inner, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

  private:
    static constexpr int across = 5, down = 2;
};

void transparent(QLabel *label) {
    label->setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace

FRMBANCOTECNICO::FRMBANCOTECNICO() {
    setObjectName(QStringLiteral("FRMBANCOTECNICO"));
    setWindowTitle(QStringLiteral("BANCOTECNICO    -   QUADRENTO"));
    setWindowIcon(oscilloscopeIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto *client = new Backdrop(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(0, 0, 8505, 5910).size());
    setCentralWidget(client);

    auto *title = new ClickLabel(QStringLiteral("BANCOTECNICO"), client, [this] { lbltitolo_Click(); });
    lbltitolo = title;
    lbltitolo->setObjectName(QStringLiteral("lbltitolo"));
    lbltitolo->setGeometry(twips(360, 240, 3735, 375));
    applyLook(lbltitolo, {.family = Serif,
                          .points = 20.25,
                          .bold = true,
                          .italic = true,
                          .fore = Colours::red,
                          .tip = QStringLiteral("clicca per fermare")});
    transparent(lbltitolo);

    cdmexit = makeButton(client, QStringLiteral("cdmexit"), QString(), {7440, 5160, 855, 615},
                         {.back = QColor(192, 255, 255), .tip = QStringLiteral("CHIUDI TUTTO")});
    cdmexit->setIcon(QIcon(doorPicture()));
    cdmexit->setIconSize(QSize(32, 32));
    cdmexit->setFocusPolicy(Qt::StrongFocus);
    connect(cdmexit, &QPushButton::clicked, this, [this] { cdmexit_Click(); });

    auto *version = makeLabel(
        client, QStringLiteral("LBLVERSIONE"), QStringLiteral(" vers. 2.13"), {6120, 5400, 1095, 255},
        {.family = SansSerif, .points = 9.75, .fore = Colours::blue, .tip = QStringLiteral("maggio 2002")});
    transparent(version);
    // The black call sign first, so the blue one lies over it and the black shows as its shadow.
    const Look callSign{.family = Serif, .points = 26.25};
    Look shadow = callSign;
    shadow.fore = Colours::black;
    Look front = callSign;
    front.fore = Colours::blue;
    // The call sign is wider than its box in the fonts at hand: both copies
    // take the width they need rather than clip the last letter.
    for (QLabel *label : {makeLabel(client, QStringLiteral("lblzorvab"), QStringLiteral("ZORVA"),
                                    {4355, 5190, 1515, 500}, shadow),
                          makeLabel(client, QStringLiteral("lblzorvaa"), QStringLiteral("ZORVA"),
                                    {4320, 5160, 1515, 500}, front)}) {
        transparent(label);
        label->setWordWrap(false);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
    transparent(makeLabel(client, QStringLiteral("lblrisoluzione"), QStringLiteral("RISOLUZIONE 1280 x 1024"),
                          {1080, 5520, 2535, 255}));
    for (QLabel *label : client->findChildren<QLabel *>())
        label->setFocusPolicy(Qt::NoFocus);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Ten top-level entries must fit the window's width, "Leggimi" included.
    menuBar()->setStyle(new TightMenuBarStyle(menuBar()));
    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
    Timer1->start();
    cdmexit->setFocus();
}

// Return and keypad Enter press the door button as in every calculator.
void FRMBANCOTECNICO::keyPressEvent(QKeyEvent *event) {
    if (!pressFocusedButton(this, event)) QMainWindow::keyPressEvent(event);
}

void FRMBANCOTECNICO::Form_Load() {
    Timer1->setInterval(1000);
}

void FRMBANCOTECNICO::Timer1_Timer() {
    const QColor now = lbltitolo->palette().color(QPalette::WindowText);
    setTextColour(lbltitolo, now == Colours::red ? Colours::blue : Colours::red);
}

void FRMBANCOTECNICO::lbltitolo_Click() {
    Timer1->stop();
}

void FRMBANCOTECNICO::cdmexit_Click() {
    close();
}

void FRMBANCOTECNICO::centreOnScreen() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void FRMBANCOTECNICO::buildMenu() {
    // One routine serves every leaf: it opens the leaf's window in the leaf's mode.
    std::vector<QMenu *> open; // the submenu at each depth
    for (int i = 0; i < menuEntryCount; ++i) {
        const MenuEntry &e = menuEntries[i];
        const QString caption = QString::fromUtf8(e.caption);
        const QString name = QString::fromUtf8(e.name);
        open.resize(e.depth);
        QWidget *owner = e.depth == 0 ? static_cast<QWidget *>(menuBar()) : open.back();
        if (!e.window) {
            auto *menu = new QMenu(caption, owner);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            owner->addAction(menu->menuAction());
            open.push_back(menu);
            continue;
        }
        auto *action = new QAction(caption, owner);
        action->setObjectName(name);
        const QString window = QString::fromUtf8(e.window);
        const Mode mode = e.mode;
        connect(action, &QAction::triggered, this, [window, mode] { Forms::open(window, mode); });
        owner->addAction(action);
    }
}
