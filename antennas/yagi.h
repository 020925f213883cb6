#pragma once
// Three- and five-element Yagi beams, all elements grounded at the centre and
// fed through a gamma match; recomputed at every keystroke.
#include "common/forms.h"

#include <QPoint>
#include <QString>
#include <vector>

class QLineEdit;
struct YagiTable;

// The window both beams share; each adds its names, captions and drawing.
class YagiWindow : public Form {
  public:
    void txtfrequenza_Change();
    void cmdgamma_Click();
    // What no frequency shows, and every value the window cannot use: no results.
    void emptyResults();

  protected:
    // An element's result line, its text around the length, and its name on the drawing.
    struct Element {
        const char *labelName, *text, *drawingName, *drawingCaption;
    };
    struct Layout {
        QString caption;
        const YagiTable *table;
        std::vector<Element> elements;
        std::vector<const char *> spacingNames;
        QString note;
        QPoint moveTo;
    };
    YagiWindow(State &state, const Layout &layout);

  private:
    const YagiTable &table;
    QPoint moveTo;
    QLineEdit *txtfrequenza;
    // The result lines' names, in the order of the design's lengths and spacings.
    std::vector<const char *> lengths, spacings;
};

class frmyagi3 : public YagiWindow {
  public:
    explicit frmyagi3(State &state);
};

class frmyagi5 : public YagiWindow {
  public:
    explicit frmyagi5(State &state);
};
