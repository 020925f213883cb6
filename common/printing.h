#pragma once
class QWidget;
// Prints the image of the window's client area, as shown, on the default
// printer. Without a printer the user is told so; nothing fails silently.
void printWindowImage(QWidget *window);
