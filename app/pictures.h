#pragma once
// The program's pictures, drawn in code at their stated sizes and cached.
#include <QIcon>
#include <QPixmap>

// An antique crystal receiver with a pair of headphones, 568 x 386.
const QImage &receiverPicture();
// An oscilloscope screen with a sine wave on a green grid, the program's icon,
// at each size the desktop's icon theme takes, 16 x 16 to 256 x 256.
const QIcon &oscilloscopeIcon();
// A hammer, 32 x 32.
const QIcon &hammerIcon();
// A tinkerer at work beside a home-made gadget with a light bulb, 220 x 232.
const QPixmap &tinkererPicture();
