#pragma once
// What the filter and impedance windows share: the captions a computation
// gives with its verdict, the hatched-box inductor of their schematics and
// the picture exit button without text.
#include "common/verdict.h"

#include <QPoint>
#include <QString>
#include <utility>
#include <vector>

class QPushButton;
class QWidget;
class Schematic;
struct Tw;

// What a computation gives a window: the verdict and, when computed, the
// caption of each result label by the label's name, in the order written.
struct LabelTexts {
    Verdict check = Verdict::Computed;
    std::vector<std::pair<QString, QString>> labels;

    LabelTexts() = default;
    LabelTexts(Verdict verdict) : check(verdict) {}
    void set(const QString &label, const QString &text) { labels.emplace_back(label, text); }
    // The caption written into the label (the last one, if written twice).
    QString text(const QString &label) const;
};

// Writes the captions into the window's labels of those names.
void writeLabels(QWidget *window, const LabelTexts &texts);

// An inductor drawn as a rectangle with five slanted hatch lines, centred on
// the horizontal wire from a to b, with leads filling the rest.
void drawBoxInductor(Schematic &drawing, QPoint a, QPoint b, int boxWidth = 855, int boxHeight = 255);

// An exit button that shows a picture instead of a caption.
QPushButton *makePictureExit(QWidget *parent, const QString &name, Tw r);
