#pragma once
// The picture of the exit buttons that carry one: an open door with an arrow
// leaving through it, drawn in code so no picture file is needed.
#include <QIcon>

class QPushButton;

const QIcon &exitPicture();
// Puts the picture on the button, beside its caption or alone.
void giveExitPicture(QPushButton *button);
