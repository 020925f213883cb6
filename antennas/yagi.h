#pragma once
// Three- and five-element Yagi beams, all elements grounded at the centre and
// fed through a gamma match; recomputed at every keystroke.
#include "common/forms.h"

#include <QPoint>
#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;

// One beam: per element its length constant (cm x MHz) and, between
// neighbours, the spacing as a fraction of the wavelength.
struct YagiTable {
    std::vector<double> lengthConstants;
    std::vector<double> spacingFractions;
    // The last spacing always, and in some beams the last element, is rounded
    // through text and so shows without a thousands separator.
    bool lastElementThroughText = false;
};
const YagiTable &yagi3Table();
const YagiTable &yagi5Table();

struct YagiDesign {
    std::vector<double> elementsCm, spacingsCm;
};
// The frequency must be above 0.
YagiDesign yagiDesign(const YagiTable &table, double mhz);

// The window both beams share; each adds its names, captions and drawing.
class YagiWindow : public Form {
  public:
    struct State {
        double frequenza = 0; // 1 after an entry of 0 or less
        YagiDesign results;
        double lastElement = 0, lastSpacing = 0; // the values rounded through text
    };
    void txtfrequenza_Change();
    void cmdgamma_Click();
    // What no frequency shows, and every value the window cannot use: no results.
    void emptyResults();

  protected:
    struct Element {
        QString labelName, caption, drawingName, drawingCaption;
    };
    struct Layout {
        QString caption;
        const YagiTable *table;
        std::vector<Element> elements;
        std::vector<QString> spacingNames;
        QString note;
        QPoint moveTo;
    };
    YagiWindow(State &state, const Layout &layout);

  private:
    State &st;
    const YagiTable &table;
    QPoint moveTo;
    std::vector<QString> captions;
    QLineEdit *txtfrequenza;
    QGroupBox *Frame1;
    std::vector<QLabel *> lengths, spacings;
};

class frmyagi3 : public YagiWindow {
  public:
    explicit frmyagi3(State &state);
};

class frmyagi5 : public YagiWindow {
  public:
    explicit frmyagi5(State &state);
};
