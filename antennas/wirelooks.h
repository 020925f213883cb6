#pragma once
// Looks shared by the dipole, vertical, helix and dish windows, and the
// outer-height rule of the windows that grow to show a note.
#include "common/controls.h"
#include "common/forms.h"

#include <QLabel>

namespace wirelooks {
inline const Look prompt{.family = SansSerif, .points = 8.25, .bold = true};
inline const Look field{.family = SansSerif, .points = 9.75, .bold = true, .back = Colours::lightYellow};
inline const Look blueField{
    .family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue, .back = Colours::lightYellow};
inline const Look result{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue};
inline const Look drawn{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::blue};
inline const Look note{.family = SansSerif, .points = 8.25};
inline const Look hint{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::red};
inline const Look button{.family = SansSerif, .points = 8.25, .bold = true};

// The call sign that most windows carry in a corner.
inline QLabel *callSign(QWidget *parent, const QString &name, Tw r) {
    return makeLabel(parent, name, QStringLiteral("ZORVA"), r,
                     {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue});
}

// Caption bar and borders of a fixed window: the part of its outer height
// that the client area does not get.
inline constexpr int FrameAllowanceTwips = 480;

// Sets the window's outer height, keeping its width.
inline void setOuterHeightTwips(Form *form, int heightTwips) {
    form->resizeClientTwips(toTwips(form->width()), heightTwips - FrameAllowanceTwips);
}
} // namespace wirelooks
