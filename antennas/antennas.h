#pragma once
#include "common/forms.h"
#include "common/housestyle.h"

// The antenna windows.
void registerAntennaWindows(FormRegistry &registry);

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

void registerGroundPlaneWindows(FormRegistry &registry);
void registerMicroVerticalWindows(FormRegistry &registry);
void registerRadiationResistanceWindows(FormRegistry &registry);
void registerHalfWaveDipoleWindows(FormRegistry &registry);
void registerTrapDipoleWindows(FormRegistry &registry);
void registerCoaxTrapDipoleWindows(FormRegistry &registry);
void registerOffCentreDipoleWindows(FormRegistry &registry);
void registerFoldedDipoleWindows(FormRegistry &registry);
void registerResizingWindows(FormRegistry &registry);
void registerHelixWindows(FormRegistry &registry);
void registerDisconeWindows(FormRegistry &registry);
void registerDishWindows(FormRegistry &registry);
// Each topic file registers its own windows.
void registerMagneticLoopWindows(FormRegistry &registry);     // magneticloop.cpp
void registerEhAntennaWindows(FormRegistry &registry);        // ehantenna.cpp
void registerYagiWindows(FormRegistry &registry);             // yagi.cpp
void registerMoxonWindows(FormRegistry &registry);            // moxon.cpp
void registerHb9cvWindows(FormRegistry &registry);            // hb9cv.cpp
void registerShortenedAntennaWindows(FormRegistry &registry); // shortenedantennas.cpp
void registerLoadingWindows(FormRegistry &registry);          // loading.cpp
void registerQuadWindows(FormRegistry &registry);             // quad.cpp
void registerLoopWindows(FormRegistry &registry);             // loops.cpp
void registerVerticalWindows(FormRegistry &registry);         // verticals.cpp
