#pragma once
#include <initializer_list>
class QString;
class QWidget;
// Prints the image of the window's client area, as shown, on the default
// printer. Without a printer the user is told so; nothing fails silently.
// The controls `hiddenOnPaper` (the window's buttons) are hidden while it
// prints and shown again, and the cursor stays where it was: hiding the
// button that has it would otherwise send it on to the next control for good.
void printWindowImage(QWidget *window, std::initializer_list<QWidget *> hiddenOnPaper = {});

// While a file is set, prints go to that PDF file instead of the default
// printer, so tests can look at the page; an empty name restores the printer.
void setPrintFile(const QString &pdfPath);
