#pragma once
// Windows and their lifetime: one instance per window class, kept state,
// modal and modeless showing, placing in twips.
#include "common/results.h"
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

class QEventLoop;
class QKeyEvent;
class QScrollArea;

enum class Mode { Modal, Modeless };
enum class Border { FixedDialog, Sizable };

// Every position and size is in twips, 15 to a pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;
constexpr int px(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
constexpr int toTwips(int pixels) {
    return pixels * TwipsPerPixel;
}
// A rectangle given as Left, Top, Width, Height in twips, in pixels.
QRect twips(int left, int top, int width, int height);

class Form : public QWidget {
  public:
    Form();
    ~Form() override;

    // Windows without stored variables use this; the others declare their own.
    struct State {};

    // Caption, client size and frame of the window as designed.
    void design(const QString &caption, int clientWidthTwips, int clientHeightTwips,
                Border border = Border::FixedDialog);
    // Opens at this place instead of centred on the screen.
    void designStartPosition(int leftTwips, int topTwips);
    // Opens maximised, at the system's default place, every time it opens.
    void designMaximised() { m_maximised = true; }
    bool isDesignMaximised() const { return m_maximised; }

    // The window's load step, run each time it opens, before it is shown.
    virtual void Form_Load() {}

    // Runs a handler so that an ArithmeticFault puts the labels back as they
    // were and shows one clear message instead of a broken result. A result
    // that its label cannot show whole is such a fault too.
    void guarded(const std::function<void()> &handler);
    // Where the cursor goes when the running guarded handler proves the
    // calculation impossible: the field whose value it could not use. Left
    // unset, the cursor goes to the first input field of the tab order.
    void faultCursor(QWidget *field) { m_faultCursor = field; }
    // Runs the handler of a live window, whose results follow each keystroke:
    // a value it cannot use never opens a message box while the user types.
    // A fault puts back what the handler half wrote, then `empty` shows the
    // results as the window shows them for an empty field.
    void live(const std::function<void()> &handler, const std::function<void()> &empty);

    // The window's result lines, declared once as a table after the labels
    // are made; the handlers write and clear them through results().
    ResultLines &declareResults(std::span<const ResultRow> rows, ResultOptions options = {});
    ResultLines &results();
    // The table, or nullptr for a window without results.
    const ResultLines *resultTable() const { return m_results.get(); }

    // The outer frame's place and size in twips.
    int leftTwips() const;
    int topTwips() const;
    int heightTwips() const;
    // Moves the window there, or just enough to lie inside the screen's
    // available area where that place would push it past an edge.
    void moveTwips(int leftTwips, int topTwips);
    void resizeClientTwips(int widthTwips, int heightTwips);
    void centreOnScreen(bool horizontally = true, bool vertically = true);

    // The scroll area that holds the client area when the window is larger
    // than the screen, otherwise nullptr.
    QScrollArea *scrollArea() const { return m_scroll; }

    // A companion window opened beside this one, as companion buttons do: this
    // window moves to its place, then the companion is placed before or after
    // it is shown (placing first opens it right there). Nothing passes between them.
    enum class Placing { BeforeShowing, AfterShowing };
    void openCompanion(const QString &window, QPoint moveThisTo, QPoint placeCompanionAt,
                       Placing placing = Placing::BeforeShowing);

  protected:
    void closeEvent(QCloseEvent *event) override;
    // Return and Enter press the button or clickable picture that has the
    // focus, as Space does; a text field keeps its own use of them.
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab pass over a control that lies wholly outside the
    // window's visible area (below a window shown at its smaller size).
    bool focusNextPrevChild(bool next) override;

  private:
    friend class FormRegistry;
    void scrollIfLargerThanScreen();
    void placeAtStart();
    void applyOpeningFocus();
    void keepInsideScreen();
    void putCursorAfterFault();

    bool m_maximised = false;
    bool m_hasStartPosition = false;
    QPoint m_startTwips;
    bool m_openingFocusDone = false;
    // A scrolled page opens at its top left: the opening focus scrolls into
    // view only where it is a field the user types into.
    QPointer<QWidget> m_openingFocus;
    bool m_centredAtStart = false;
    QPoint m_startPixels;
    QEventLoop *m_modalLoop = nullptr;
    QSize m_designClient;
    std::unique_ptr<ResultLines> m_results;
    friend void nameMissing(QWidget *, const QString &);
    QStringList m_missingNames;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_faultCursor;
    // Handlers running, one inside another where a change written by code
    // runs a field's own: the outermost is the computation.
    int m_handlersRunning = 0;
    friend class HandlerRun;
    // The place last asked for, put back once the real frame is known.
    bool m_placed = false;
    QPoint m_placeTwips;
};

// A control that a window asks for by a name it does not have. The window
// goes on being built with a hidden stand-in, and its first opening tells
// every such name at once as a fault of the program (programFault), then
// opens.
void nameMissing(QWidget *inside, const QString &what);

// A window's name is its class's, spelt by the compiler from the type, so
// that a registration cannot name the window otherwise.
namespace WindowName {
template <class W> constexpr std::string_view signature() {
    return __PRETTY_FUNCTION__;
}
// Where the type stands in the signature, measured on a type of known spelling.
inline constexpr std::string_view probe = signature<double>();
inline constexpr std::size_t before = probe.find("double");
inline constexpr std::size_t after = probe.size() - before - std::string_view("double").size();

constexpr std::string_view withoutAnonymousNamespace(std::string_view name) {
    for (std::string_view prefix : {"{anonymous}::", "(anonymous namespace)::"})
        if (name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
    return name;
}

template <class W> constexpr std::string_view of() {
    constexpr std::string_view spelt = signature<W>();
    return withoutAnonymousNamespace(spelt.substr(before, spelt.size() - before - after));
}

// Letters, digits and underscores (an accented letter is a byte above 127 in
// UTF-8), not starting with a digit: no namespace, template or enclosing class.
constexpr bool isPlainIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
              u >= 0x80))
            return false;
    }
    return true;
}
} // namespace WindowName

class FormRegistry {
  public:
    static FormRegistry &instance();

    // The window's name, which is its class's.
    template <class W> static QString nameOf() {
        constexpr std::string_view name = WindowName::of<W>();
        static_assert(WindowName::isPlainIdentifier(name),
                      "a window is a class of its own at namespace scope, named as the window");
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }

    // Registers the window under its class's name.
    template <class W> void add() {
        const QString name = nameOf<W>();
        auto state = std::make_shared<typename W::State>();
        Record record;
        record.state = state;
        record.make = [state]() -> Form * { return new W(*state); };
        record.reset = [state] { *state = typename W::State{}; };
        addRecord(name, std::move(record));
    }

    bool has(const QString &name) const { return m_records.count(name) != 0; }
    QStringList names() const;

    // Opens the window if it is closed, then shows it. Modal returns when the
    // window has been closed; showing modally a window that is already open
    // modeless brings it to the front and returns at once, so it stays single.
    void open(const QString &name, Mode mode);
    // The closed window's stored state as at the start of the run, as the
    // record of what every window shows takes each input set afresh.
    void resetState(const QString &name);
    // Sets the window's place, creating it hidden if it is closed.
    void place(const QString &name, int leftTwips, int topTwips);
    // The window if it is open, otherwise nullptr.
    Form *openInstance(const QString &name) const;
    // The open window, creating it hidden (with its load step) if it is closed.
    Form *ensureOpen(const QString &name);

    // What happens when a window is asked for by a name nobody registered:
    // by default a warning and nothing opens; the tests stop there, naming it.
    void onUnknownName(std::function<void(const QString &)> handler) { m_unknown = std::move(handler); }

    // A window's stored state. One nobody registered is told as opening it
    // would be (a test that asks fails, naming it), and its reader goes on
    // with the design's values rather than ending the program.
    template <class W> typename W::State &state(const QString &name) {
        if (const auto it = m_records.find(name); it != m_records.end())
            return *std::static_pointer_cast<typename W::State>(it->second.state);
        unknownName(name);
        static typename W::State unregistered;
        unregistered = typename W::State{};
        return unregistered;
    }

  private:
    struct Record {
        std::shared_ptr<void> state;
        std::function<Form *()> make;
        std::function<void()> reset;
        QPointer<Form> form;
    };
    void addRecord(const QString &name, Record record);
    void unknownName(const QString &name) const;
    void forget(Form *form);
    friend class Form;

    std::map<QString, Record> m_records;
    std::function<void(const QString &)> m_unknown;
};

// Return and keypad Enter press the focused button or clickable picture of
// `window`, as Space does; whether the key was taken.
bool pressFocusedButton(QWidget *window, QKeyEvent *event);

// The calls that windows use to reach each other by class name.
namespace Forms {
inline void open(const QString &name, Mode mode) {
    FormRegistry::instance().open(name, mode);
}
inline void place(const QString &name, int leftTwips, int topTwips) {
    FormRegistry::instance().place(name, leftTwips, topTwips);
}
} // namespace Forms
