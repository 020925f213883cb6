#pragma once
// Microwave dishes: gain and beam width, focal distance, and the can feed.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmparaboliche : public Form {
  public:
    explicit frmparaboliche(State &);

    void cmdcalcola_Click();

  private:
    void clearResults();
    QLineEdit *txtfrequenza, *txtdiametro;
    QLabel *lblguadagno, *lblgradi;
};

class frmfuoco : public Form {
  public:
    explicit frmfuoco(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtdiametro, *txtprofondita;
    QLabel *lblfuoco, *lblf;
};

class frmbarattolo : public Form {
  public:
    explicit frmbarattolo(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza;
    QLabel *lbldiametro, *lblprofondita, *lbls, *lblh;
};

void registerDishWindows(FormRegistry &registry);
