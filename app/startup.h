#pragma once
// Everything main() does between creating the application and running its
// event loop, in one place so that the start-up benchmark times exactly what
// a user launches.
#include "app/mainwindow.h"

#include <memory>

// Sets up the kit and the windows, then shows the main window centred.
std::unique_ptr<FRMBANCOTECNICO> startProgram();
