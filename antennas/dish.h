#pragma once
// Microwave dishes: gain and beam width, focal distance, and the can feed.
#include "common/forms.h"

class QLineEdit;

class frmparaboliche : public Form {
  public:
    explicit frmparaboliche(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza, *txtdiametro;
};

class frmfuoco : public Form {
  public:
    explicit frmfuoco(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtdiametro, *txtprofondita;
};

class frmbarattolo : public Form {
  public:
    explicit frmbarattolo(State &);

    void cmdcalcola_Click();

  private:
    QLineEdit *txtfrequenza;
};

void registerDishWindows(FormRegistry &registry);
