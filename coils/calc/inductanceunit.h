#pragma once
// An inductance in the unit a coil window shows it in: several windows show a
// small one in nanohenries and a large one in millihenries, each choosing by
// its own threshold.

enum class InductanceUnit { Nanohenry, Microhenry, Millihenry };

struct InductanceInUnit {
    InductanceUnit unit = InductanceUnit::Microhenry;
    double value = 0; // in that unit
};
