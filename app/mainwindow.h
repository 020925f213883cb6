#pragma once
// The start-up window: blinking title, topic menu, the picture exit button.
#include <QMainWindow>

class QLabel;
class QPushButton;
class QTimer;

class FRMBANCOTECNICO : public QMainWindow {
  public:
    FRMBANCOTECNICO();

    void Form_Load();
    void Timer1_Timer();
    void lbltitolo_Click();
    void cdmexit_Click();

  private:
    void buildMenu();

    QLabel *lbltitolo = nullptr;
    QPushButton *cdmexit = nullptr;
    QTimer *Timer1 = nullptr;
};
