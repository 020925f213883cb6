#pragma once
// The EH antenna, standard and STAR versions: two cylinders and their
// tuning and matching networks, a theoretical design.
#include "common/controls.h"
#include "common/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What both versions share: the two cylinders marked on the drawing, and a
// print without the buttons.
class EhWindow : public Form {
  public:
    void cmdstampa_Click();

  protected:
    // The labels on and beside the cylinders (`lbll`, `lbll2`, `lbldd`,
    // `lbld`), which each version declares among its results; `spacing`
    // places the one between them, which each version sizes to its own text.
    void makeCylinderLabels(TwipRect spacing);

    QPushButton *cmdcalcola = nullptr, *cmdstampa = nullptr, *cmdesci = nullptr;
};

class frmEH : public EhWindow {
  public:
    explicit frmEH(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtlbobina;
};

class frmEHstar : public EhWindow {
  public:
    explicit frmEHstar(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdawg_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtratio, *txtsezfilo, *txtspaziatura, *txtdiametrobobina;
    QLabel *lblfantasma;
    QGroupBox *frames[5];
};
