#pragma once
// The picture exit button of the main window and of many calculators: an
// open door with an arrow pointing into it, and no text.
#include "common/controls.h"

#include <QPixmap>

// The door, 32 x 32.
const QPixmap &doorPicture();
QPushButton *makeDoorButton(QWidget *parent, const QString &name, TwipRect r, const QString &tip = {});
// Puts the door on an exit button beside its caption.
void giveDoorPicture(QPushButton *button);
