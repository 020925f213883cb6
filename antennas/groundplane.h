#pragma once
// Ground plane with its radiator grounded at the base and fed through a
// gamma match, and the capacitance to ground of a vertical conductor.
#include "common/controls.h"
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmgpgamma : public Form {
  public:
    explicit frmgpgamma(State &);

    void txtf_Change();

  private:
    // What the window shows for an empty or unusable frequency; the note stays.
    void emptyResults();
    QLineEdit *txtf;
    QLabel *lbletichetta; // read back: a note once shown stays
};

class frmcapantvert : public Form {
  public:
    explicit frmcapantvert(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();

  private:
    bool raised = false; // the chosen position
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtlunghezza, *txtdiametro, *txtdistanza;
    QLabel *lbldistanza;
};

void registerGroundPlaneWindows(FormRegistry &registry);
