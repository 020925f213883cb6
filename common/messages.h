#pragma once
// Modal message boxes with one OK button. Esc and the close box answer OK.
#include <QString>
#include <functional>

enum class AlertIcon { Exclamation, Critical };

// Titles shared by many windows.
namespace Titles {
inline const QString error = QStringLiteral("MESSAGGIO DI ERRORE");
inline const QString advice = QStringLiteral("MESSAGGIO DI AVVISO");
} // namespace Titles

inline const QString MissingData = QStringLiteral("MANCANO DATI");
inline const QString ImpossibleCalculation = QStringLiteral("CALCOLO IMPOSSIBILE CON I DATI INSERITI");

void alertBox(const QString &text, const QString &title, AlertIcon icon = AlertIcon::Exclamation);

// Tests and tools can take the boxes instead of showing them: while a sink is
// set, alertBox hands it the message and returns as if OK had been pressed.
using AlertSink = std::function<void(const QString &text, const QString &title, AlertIcon icon)>;
void setAlertSink(AlertSink sink);
