#pragma once
// Lossless L networks of one capacitor and one inductor that match a
// resistive source to a different resistive load at one frequency.
#include "common/forms.h"

class QLabel;
class QLineEdit;
class QWidget;

class frmadattatoriLC : public Form {
  public:
    struct State {
        double frequenza = 0, zin = 0, zout = 0;
        double c1 = 0, l1 = 0, c2 = 0;
        float l2 = 0;
    };
    explicit frmadattatoriLC(State &state);

    void cmdcalcola_Click();
    void txtfrequenza_Change() { showExplanation(); }
    void txtinput_Change() { showExplanation(); }
    void txtoutput_Change() { showExplanation(); }
    void cmdchiamabobine_Click();

  private:
    void showExplanation();
    void setImpedanceCaptions(const QString &in, const QString &out);

    State &st;
    QLineEdit *txtfrequenza, *txtinput, *txtoutput;
    QWidget *Image1, *Image2, *Image3, *Image4, *Frame1;
    QLabel *lblzin, *lblzout, *lblzin1, *lblzout1, *Label1;
    QLabel *lbldescrizione, *lblc1, *lbll1, *lblc2, *lbll2;
};
