#pragma once
// The picture exit button some of these windows have: an open door with an
// arrow pointing into it, no text.
#include "common/controls.h"

#include <QPixmap>

const QPixmap &exitDoorPicture();
QPushButton *makeDoorButton(QWidget *parent, const QString &name, Tw r, const QString &tip = {});
