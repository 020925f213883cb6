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
struct YagiTable;

// The window both beams share; each adds its names, captions and drawing.
class YagiWindow : public Form {
  public:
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
