#pragma once
// What an antenna computation answers besides its numbers.
enum class Verdict {
    Computed,
    MissingData, // refused with the window's missing-data message
    OutOfRange,  // refused with the window's own range message
    Silent,      // the handler ends with no message and no result
};
