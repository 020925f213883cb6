#pragma once
// Exit buttons that show a picture instead of a caption, as several antenna
// windows have.
#include "common/controls.h"

class QPushButton;
class QWidget;

// A button with an open door and an arrow, no text.
QPushButton *makeDoorButton(QWidget *parent, const QString &name, Tw r, const QString &tip = {});
