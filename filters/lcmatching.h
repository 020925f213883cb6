#pragma once
// Lossless L networks of one capacitor and one inductor that match a
// resistive source to a different resistive load at one frequency.
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QWidget;

class frmadattatoriLC : public Form {
  public:
    explicit frmadattatoriLC(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    void showExplanation();

    QLineEdit *txtfrequenza, *txtinput, *txtoutput;
    QWidget *Image1, *Image2, *Image3, *Image4;
    QLabel *Label1;
};
