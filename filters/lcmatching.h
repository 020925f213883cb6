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
    void setImpedanceCaptions(const QString &in, const QString &out);

    QLineEdit *txtfrequenza, *txtinput, *txtoutput;
    QWidget *Image1, *Image2, *Image3, *Image4, *Frame1;
    QLabel *lblzin, *lblzout, *lblzin1, *lblzout1, *Label1;
    QLabel *lbldescrizione, *lblc1, *lbll1, *lblc2, *lbll2;
};
