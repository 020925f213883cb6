#pragma once
// The outer-height rule of the windows that grow to show a note.
#include "common/forms.h"

namespace growingwindow {
// Caption bar and borders of a fixed window: the part of its outer height
// that the client area does not get.
inline constexpr int FrameAllowanceTwips = 480;

// Sets the window's outer height, keeping its width.
inline void setOuterHeightTwips(Form *form, int heightTwips) {
    form->resizeClientTwips(toTwips(form->width()), heightTwips - FrameAllowanceTwips);
}
} // namespace growingwindow
