/*
 * Declares the LC resonance window, whose inputs and results live in a State struct held by
 * reference as st and owned outside the window; an edit to either input field calls clearResults.
 */
#pragma once
// Resonant frequency, wavelength and shared reactance of an LC pair.
#include "common/forms.h"

class QLabel;
class QLineEdit;

class frmrisonanza : public Form {
  public:
    struct State {
        double induttanza = 0, capacita = 0;
        double frequenza = 0, lunghezza = 0;
        float reattanza = 0;
    };
    explicit frmrisonanza(State &state);

    void Form_Load() override;
    void txtinduttanza_Change() { clearResults(); }
    void txtcapacità_Change() { clearResults(); }
    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    void clearResults();

    State &st;
    QLineEdit *txtinduttanza, *txtcapacità;
    QLabel *lbloutputfrequenza, *lbloutputmetri, *lbloutputreattanza, *lblfantasma;
};
