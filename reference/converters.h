#pragma once
// Live single-field converters: degrees and radians, temperature scales,
// millimetres and mils, frequency and wavelength, and the skin depth.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

// The three two-way converters: two options choose the direction, one field
// is read on every change, one line shows the result.
class TwoWayConverter : public Form {
  public:
    virtual void Option1_Click(int index) = 0;
    virtual void txtinput_Change() = 0;

  protected:
    // The options' frame stands at `top` twips; the rest lies below it.
    TwoWayConverter(const QString &caption, int clientHeight, const QString &first, const QString &second,
                    int top);

    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QLabel *lblinput;
};

class frmradianti : public TwoWayConverter {
  public:
    explicit frmradianti(State &state);
    void Option1_Click(int index) override;
    void txtinput_Change() override;
};

class frmtemperatura : public Form {
  public:
    explicit frmtemperatura(State &state);

    void txtcentigradi_Change();

  private:
    QLineEdit *txtcentigradi;
};

class frmmils : public TwoWayConverter {
  public:
    explicit frmmils(State &state);
    void Option1_Click(int index) override;
    void txtinput_Change() override;
};

class frmfrequenzametri : public TwoWayConverter {
  public:
    explicit frmfrequenzametri(State &state);
    void Option1_Click(int index) override;
    void txtinput_Change() override;
};

class frmpenetrazione : public Form {
  public:
    explicit frmpenetrazione(State &state);

    void txtfr_Change();

  private:
    QLineEdit *txtfr;
};
