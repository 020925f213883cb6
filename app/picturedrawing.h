#pragma once
// The drawing of the pictures too large to paint at every start-up. The build
// runs it once (app/bake/) and compiles the pixels into the program, where
// pictures.cpp reads them; a test checks the two agree.
#include <QImage>

inline constexpr QSize receiverSize(568, 386);

// The crystal receiver with its headphones, opaque.
QImage drawReceiver();

// The pixels of drawReceiver(), compiled in at build time.
extern const unsigned char bakedReceiver[];
