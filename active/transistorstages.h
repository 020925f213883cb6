#pragma once
// Coupling a final transistor stage to a coaxial cable: the stage of more
// than 3 W and the QRP stage.
#include "common/forms.h"

#include <QPoint>
#include <QString>

class QLabel;
class QLineEdit;
class Schematic;

// The stage windows' answer to a power or a network they cannot use.
inline const QString invalidStageValue = QStringLiteral("VALORE NON VALIDO");

class frmfinale_antenna : public Form {
  public:
    explicit frmfinale_antenna(State &);

    void cmdcalcola_Click();
    void cmdchiamabobine_Click();

  private:
    QLineEdit *txtwatt, *txtfrequenza, *txtvceo, *txtcorrente;
};

class frmminifinale_antenna : public Form {
  public:
    explicit frmminifinale_antenna(State &);

    void txtfrequenza_Change();
    void cmdchiamabobine_Click();

  private:
    // No frequency to go on: the drawing names its parts, as at opening.
    void noResult();

    QLineEdit *txtfrequenza;
};

// Opens the coil designer beside a stage window, which itself stays put.
void openCoilDesignerBeside();

// The coupling windows' coaxial socket seen from the front, its shell to
// ground below it: the network's lead leaves the centre pin on the `side`
// edge and runs level to `leadX`.
void groundedSocket(Schematic &d, QPoint centre, Qt::Edge side, int leadX);
