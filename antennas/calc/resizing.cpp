#include "antennas/calc/resizing.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

Resizing resizeAntenna(ResizedAntenna type, double lold, double fold, double fnew) {
    const Verdict frequencies = checkPositive({fold, fnew}, Verdict::Silent);
    if (frequencies != Verdict::Computed) return {frequencies};
    // Without a length a loaded antenna would come out 0 m long and be
    // reported as already right.
    if (type != ResizedAntenna::HalfWaveDipole && checkPositive({lold}) != Verdict::Computed)
        return {Verdict::MissingData, Resizing::Input::Length};
    double lnew = 0;
    switch (type) {
    case ResizedAntenna::HalfWaveDipole:
        lnew = 142 / fnew;
        lold = roundThroughMask(checked::finite(142 / fold), resizedLengthMask);
        break;
    case ResizedAntenna::LoadedDipole:
        if (lold > 144 / fnew) return {Verdict::TooLarge, Resizing::Input::Length};
        lnew = (fold / fnew) * lold;
        break;
    case ResizedAntenna::LoadedVertical:
        if (lold > 72 / fnew) return {Verdict::TooLarge, Resizing::Input::Length};
        lnew = (fold * lold) / fnew;
        break;
    }
    Resizing r;
    r.newLengthM = checked::finite(lnew);
    const double shown = roundThroughSize(r.newLengthM, 2);
    const float difference = checked::single((shown - lold) * 100);
    r.differenceCm = checked::single(roundThroughMask(difference, QStringLiteral("##0.#")));
    return r;
}
