#pragma once
// The small transmitting magnetic loop of one turn of tube, with its
// information page and the page on the coupling capacitor.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmloop : public Form {
  public:
    explicit frmloop(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdinfo_Click();
    void cmdcondensatore_Click();
    void cmdstampa_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QGroupBox *fraforma;
    QLineEdit *txtdiametro, *txtsezione, *txtmhz, *txtwatt;
    QLabel *lblfantasma, *lblarea, *lbldata;
    QPushButton *cmdcalcola, *cmdinfo, *cmdcondensatore, *cmdstampa, *cmdExit;
};

class frminfoloop : public Form {
  public:
    explicit frminfoloop(State &);
};

class frmhelpcondensatore : public Form {
  public:
    explicit frmhelpcondensatore(State &);
};
