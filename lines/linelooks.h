#pragma once
// Layouts several line windows share beyond the house style.
#include "common/housestyle.h"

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
