#pragma once
// Constant-k LC filter cells, low-pass and high-pass, as a pi or a T section,
// and the band-pass note page that hands over to them.
#include "common/controls.h"
#include "common/forms.h"
#include "filters/calc/lcfilters.h"

#include <QAbstractButton>
#include <QPointer>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// A picture of a filter cell that reports clicks.
class CellPicture : public QAbstractButton {
  public:
    CellPicture(QWidget *parent, const QString &name, TwipRect r, bool lowPass, CellSection section);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

// The low-pass and high-pass twins: the same controls, their own texts,
// places and constants.
class ConstantKCellWindow : public Form {
  public:
    void Form_Load() override;
    void Image1_Click();
    void Image2_Click();
    void cmdcalcola_Click();
    void cmdbobine_Click();

  protected:
    explicit ConstantKCellWindow(bool lowPass);

  private:
    void layOutInputs(QWidget *chosen);
    bool bandMissed(const CellShown &shown, double ohms);

    bool m_lowPass;
    CellSection m_section = CellSection::Pi; // the picture clicked last
    CellPicture *Image1, *Image2;
    QLabel *lblistruzione, *lblpigreco, *lblT, *lblfrequenza, *lblimpedenza, *lblinduttanza, *lblcapacita;
    QLineEdit *txtfrequenza, *txtimpedenza;
    QPushButton *cmdcalcola, *cmdbobine;
};

class frmpassabasso : public ConstantKCellWindow {
  public:
    explicit frmpassabasso(State &) : ConstantKCellWindow(true) {}
};

class frmpassaalto : public ConstantKCellWindow {
  public:
    explicit frmpassaalto(State &) : ConstantKCellWindow(false) {}
};

class frmpassabanda : public Form {
  public:
    // The band-pass the note page hands over to: each cell window it opened,
    // and the cell that window designed last. Each cell window's computation
    // writes its own cell and reads the other's, to tell when the two in
    // cascade miss the band.
    struct State {
        QPointer<Form> lowPassWindow, highPassWindow;
        std::optional<CellShown> lowPass, highPass;
        double lowPassOhms = 0, highPassOhms = 0;
    };
    explicit frmpassabanda(State &state) : m_state(state) { build(); }
    void Command1_Click();
    void Command2_Click();

  private:
    void build();
    State &m_state;
};
