#pragma once
// The cable catalogue window: pick a cable from the list and see its eight
// published values.
#include "common/forms.h"

class QComboBox;

class frmcaviRG : public Form {
  public:
    explicit frmcaviRG(State &);

    void Form_Load() override;
    void Combo1_Click();

  private:
    QComboBox *Combo1;
};
