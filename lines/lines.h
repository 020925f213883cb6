#pragma once
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/forms.h"
#include "common/housestyle.h"

// The transmission-line, cable, matching and balun windows.
void registerLineWindows(FormRegistry &registry);

// One per topic file.
void registerCableCatalogueWindows(FormRegistry &registry);
void registerQuarterWaveWindows(FormRegistry &registry);
void registerGammaHairpinWindows(FormRegistry &registry);
void registerTubeTransformerWindows(FormRegistry &registry);
void registerBalunWindows(FormRegistry &registry);
void registerElectricalLengthWindows(FormRegistry &registry);
void registerSwrWindows(FormRegistry &registry);
void registerLineConstantWindows(FormRegistry &registry);
void registerLineImpedanceWindows(FormRegistry &registry);

// The input column of the line windows whose prompts may take two lines: a
// prompt 435 twips high centred on its blue field, a row every 480 twips.
inline RowLayout twoLinePromptColumn() {
    return {.labelLeft = 240,
            .labelWidth = 4560,
            .fieldLeft = 4920,
            .fieldWidth = 1200,
            .top = 240,
            .pitch = 480,
            .labelHeight = 435,
            .labelDrop = -30,
            .labelLook = {.bold = true, .align = Qt::AlignLeft | Qt::AlignVCenter},
            .fieldLook = Looks::blueField};
}

// A size the window writes as plain text, all its digits; below a
// ten-thousandth, where plain text would turn to an exponent, its first two
// digits by the rule for small values.
inline QString plainSize(double value) {
    return takesSmallForm(value, 4) ? formatSizePlain(value, 4) : checked::shownPositive(plainText(value));
}
