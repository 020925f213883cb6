// Precompiled headers of the calculations: QtCore and the C++ library only.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <optional>
#include <vector>
