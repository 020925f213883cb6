#pragma once
// What the impedance windows share: the hatched-box inductor of their schematics.
#include <QPoint>

class Schematic;

// An inductor drawn as a rectangle with five slanted hatch lines, centred on
// the horizontal wire from a to b, with leads filling the rest.
void drawBoxInductor(Schematic &drawing, QPoint a, QPoint b, int boxWidth = 855, int boxHeight = 255);
