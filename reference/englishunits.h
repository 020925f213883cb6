#pragma once
// English length units: the converter between seven units with its table of
// inch fractions, and the further conversions of coil and wire work beside it.
#include "common/controls.h"
#include "common/forms.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmmisureinglesi : public Form {
  public:
    explicit frmmisureinglesi(State &state);

    void txtinput_Change();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void cmdaltreconversioni_Click();

  private:
    // A value it cannot convert (negative, too large to read): no result line.
    void noResult();

    OptionArray Option1{QStringLiteral("Option1")}, Option2{QStringLiteral("Option2")};
    QLineEdit *txtinput;
    QLabel *lblinput;
};

class frmaltreconversioni : public Form {
  public:
    explicit frmaltreconversioni(State &state);

    void Option1_Click(int index);
    void txtinput_Change();

  private:
    // A value it cannot convert (negative, too large to read): both lines empty.
    void noResult();

    OptionArray Option1{QStringLiteral("Option1")};
    QLineEdit *txtinput;
    QLabel *lblinput;
};

void registerEnglishUnitWindows(FormRegistry &registry);
