#pragma once
// Words the coil designers share.
#include "common/calc/numbers.h"

#include <QString>

// The prompt of the first field of the designers that find either the turns
// for an inductance or the inductance of some turns.
inline QString designerInputPrompt(bool turnsSought) {
    return turnsSought ? QStringLiteral("induttanza in ") + MicroSign + QStringLiteral("H :")
                       : QStringLiteral("numero di spire :");
}

// The tooltips on their diameter and length rows.
inline const QString centreOfTurnTip = QStringLiteral("calcolato al centro spira");
inline const QString formerTip = QStringLiteral("diametro del supporto");
inline const QString wireFitTip = QStringLiteral("digitare un dato compatibile con la sezione del filo");

// The refusal of an outer radius that is not the larger one.
inline const QString outerRadiusNotLarger = QStringLiteral("IL RAGGIO ESTERNO E' SEMPRE MAGGIORE");
