#pragma once
// Modal message boxes with one OK button. Esc and the close box answer OK.
#include <QString>
#include <functional>

class QWidget;

enum class AlertIcon { Exclamation, Critical };

// Titles shared by many windows.
namespace Titles {
inline const QString error = QStringLiteral("MESSAGGIO DI ERRORE");
inline const QString advice = QStringLiteral("MESSAGGIO DI AVVISO");
// A few windows title their error box in lower case.
inline const QString lowerCaseError = QStringLiteral("messaggio di errore");
} // namespace Titles

// Message texts shared by many windows; named apart from the verdicts
// (Verdict::MissingData) that usually lead to them.
namespace Messages {
inline const QString missingData = QStringLiteral("MANCANO DATI");
inline const QString impossibleCalculation = QStringLiteral("CALCOLO IMPOSSIBILE CON I DATI INSERITI");
} // namespace Messages

void alertBox(const QString &text, const QString &title, AlertIcon icon = AlertIcon::Exclamation);

// A refused input: the message, then the cursor into the field where the user
// mends it (none: it stays where it was).
void refuse(QWidget *cursorTo, const QString &text, const QString &title = Titles::error,
            AlertIcon icon = AlertIcon::Exclamation);

// Tests and tools can take the boxes instead of showing them: while a sink is
// set, alertBox hands it the message and returns as if OK had been pressed.
// Gives back the sink it replaces.
using AlertSink = std::function<void(const QString &text, const QString &title, AlertIcon icon)>;
AlertSink setAlertSink(AlertSink sink);

// A fault of the program itself, not of the user's input: a name a window's
// tables lack, a result line written that its table does not declare. It
// never stops the program: by default the user is told in a message box and
// the window goes on as far as it can; the tests take it as a failure that
// names it.
using ProgramFaultSink = std::function<void(const QString &what)>;
ProgramFaultSink setProgramFaultSink(ProgramFaultSink sink);
void programFault(const QString &what);
