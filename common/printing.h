#pragma once
class QString;
class QWidget;
// Prints the image of the window's client area, as shown, on the default
// printer. Without a printer the user is told so; nothing fails silently.
void printWindowImage(QWidget *window);

// While a file is set, prints go to that PDF file instead of the default
// printer, so tests can look at the page; an empty name restores the printer.
void setPrintFile(const QString &pdfPath);
