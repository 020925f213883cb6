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
    // The labels on and beside the cylinders; `spacing` places the one
    // between them, which each version sizes to its own text.
    void makeCylinderLabels(TwipRect spacing);
    void showCylinders(const QString &length, const QString &diameter, const QString &spacing);

    QLabel *lbll = nullptr, *lbll2 = nullptr, *lbldd = nullptr, *lbld = nullptr;
    QPushButton *cmdcalcola = nullptr, *cmdstampa = nullptr, *cmdesci = nullptr;
};

class frmEH : public EhWindow {
  public:
    explicit frmEH(State &state);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtlbobina;
    QLabel *lbldiametro, *lbllunghezza, *lbldistanza, *lblc1, *lblc2, *lblhl1, *lblhl2, *lblimpedenza1,
        *lblanticipo, *lblxc1, *lblxl1, *lbltensione1, *lblcorrente, *lblspireL1, *lblspireL2, *Label8,
        *Label10;
};

class frmEHstar : public EhWindow {
  public:
    explicit frmEHstar(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();
    void cmdawg_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro, *txtratio, *txtsezfilo, *txtspaziatura, *txtdiametrobobina;
    QLabel *lblfantasma, *Label5, *Label11;
    QGroupBox *frames[5];
    QLabel *lbllunghezza, *lbldistanza, *lblxc, *lblc, *lblctot, *lbluHtuning, *lblspiretuning,
        *lbllungbobina, *lbllungfilo, *lblresperdita, *lblphasingcoil, *lbllarghbanda, *lblefficienza;
};
