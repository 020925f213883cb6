#pragma once
// Coupling a final transistor stage to a coaxial cable: the stage of more
// than 3 W and the QRP stage.
#include "active/calc/transistorstages.h"
#include "common/forms.h"
#include "common/results.h"

#include <QPoint>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class Schematic;

// The stage windows' answer to a value they cannot use.
inline const QString invalidStageValue = QStringLiteral("VALORE NON VALIDO");
// The coupling windows' answer where no network couples the transistor, to
// which each adds why: the transistor's resistance is not below the one on
// the far side, which no Q mends. They show no values rather than a network
// that does not match.
inline const QString noCouplingNetwork =
    QStringLiteral("CON QUESTI DATI NESSUNA RETE DI QUESTO TIPO ADATTA IL TRANSISTOR");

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

// The result rows of a coupling network's parts on a drawing, which show
// their names again when there is nothing to show: the capacitors in
// picofarads at the regional decimals, and the coil in the window's unit at
// its decimals, each a part with three significant digits at least. With
// `raisedQ`, the line `lblq` that says the network's Q was raised above the
// window's own, and to what: hidden until then, and again where the
// window's Q holds.
std::vector<ResultRow> couplingNetworkRows(const char *coilText, int coilDecimals,
                                           const char *raisedQ = nullptr);
// The coil with `significant` digits or more: a coil of a few tens of
// nanohenries rounded to a thousandth would couple nothing, and a network
// of Q 10 wants a fourth digit to keep its match.
void writeCoil(ResultLines &r, double microhenries, int significant);

// The coil, with the window's digits or the more its network needs, the
// capacitors and, where the Q was raised, the line that says so; true. Where
// there is no network: no values, the one message with `whyNone` after it,
// the cursor to the power; false.
bool writeCouplingNetwork(ResultLines &r, QLineEdit *power, const CouplingNetwork &n,
                          const CouplingConstants &k, const QString &whyNone, int coilSignificant);

// Opens the coil designer beside a stage window, which itself stays put.
void openCoilDesignerBeside();

// The coupling windows' coaxial socket seen from the front, its shell to
// ground below it: the network's lead leaves the centre pin on the `side`
// edge and runs level to `leadX`.
void groundedSocket(Schematic &d, QPoint centre, Qt::Edge side, int leadX);
