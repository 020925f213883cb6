// Precompiled Qt headers: the few that every window and test pulls in.
// (The whole QtWidgets umbrella made a precompiled header too large to pay off.)
#pragma once
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>
