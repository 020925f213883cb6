#pragma once
// Layouts several antenna windows share beyond the house style.
#include "common/housestyle.h"

// The input column several antenna windows share: prompts from the left edge,
// blue fields 405 twips high, a row every 540 twips from the top.
inline RowLayout blueFieldColumn(int labelWidth, int fieldLeft, int fieldWidth) {
    return {.labelLeft = 240,
            .labelWidth = labelWidth,
            .fieldLeft = fieldLeft,
            .fieldWidth = fieldWidth,
            .top = 240,
            .pitch = 540,
            .fieldHeight = 405,
            .labelDrop = 90,
            .fieldLook = Looks::blueField};
}
