#pragma once
// Program-wide set-up of the window kit: fonts the windows name and the
// application's default font. Called once by main() and by every test.
#include <QStringList>

void initKit();

// The families a font should ask for when a window names `family`: for a
// family the windows name but Linux lacks, its metric-compatible substitutes,
// best first; any other family as it is. Asking for a family the font database
// has spares it the search through the system's fallbacks that a missing
// family costs on every new face, and picks the same face.
QStringList fontFamiliesFor(const QString &family);
