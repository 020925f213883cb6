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
        lold = checked::finite(142 / fold);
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
    // Both lengths as computed: two lengths rounded to centimetres first
    // would call a dipole a few millimetres off already right, or tell to cut
    // one that is right.
    r.differenceCm = roundThroughReading(checked::finite((lnew - lold) * 100), 1);
    return r;
}
