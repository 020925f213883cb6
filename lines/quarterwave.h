#pragma once
// Quarter-wave coaxial sections: the matching transformer between an antenna
// and its feed cable, the three worked examples with two equal sections, and
// the two 1:1 coaxial baluns.
#include "common/controls.h"
#include "common/forms.h"

class QLineEdit;

// --- Matching section ---

class frmadattatori : public Form {
  public:
    explicit frmadattatori(State &);

    void Option1_Click(int index);
    void cmdcalcola_Click();
    void txtf_Change();
    void txtimpantenna_Change();
    void cmdchiamacavi_Click();
    void cmdchiamaesempi_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtf, *txtimpantenna;
};

// --- Worked examples: two equal sections in parallel, in series, crossed ---

class frmesempiadattatori : public Form {
  public:
    explicit frmesempiadattatori(State &);

    void Option1_Click(int index);
    void txtfrequenza_Change();
    void cmdchiamacavi_Click();

  private:
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
};

// --- Coaxial baluns, 1:1 ---

class CoaxBalun : public Form {
  public:
    explicit CoaxBalun(bool threeQuarter);

    void Option1_Click(int index);
    void txtfrequenza_Change();
    void cmdchiamacavi_Click();

  private:
    bool threeQuarter; // the second section three quarters long, with its own length
    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtfrequenza;
};

class frmbaluncoax1quarto : public CoaxBalun {
  public:
    explicit frmbaluncoax1quarto(State &) : CoaxBalun(false) {}
};
class frmbaluncoax3quarti : public CoaxBalun {
  public:
    explicit frmbaluncoax3quarti(State &) : CoaxBalun(true) {}
};
