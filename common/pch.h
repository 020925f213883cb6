// Precompiled Qt headers: every window pulls in the same widget set.
#pragma once
#include <QtWidgets>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>
