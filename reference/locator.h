#pragma once
// The grid locator windows: from a locator to coordinates and back.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmcoordinate : public Form {
  public:
    explicit frmcoordinate(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();

  private:
    QLineEdit *txtwwl;
};

class frmwwl : public Form {
  public:
    explicit frmwwl(State &state);

    void Form_Load() override;
    void cmdcalcola_Click();

  private:
    QLineEdit *txtlongr, *txtlonpr, *txtlonse, *txtlatgr, *txtlatpr, *txtlatse;
};
