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
    // Once shown, when its frame is known.
    void centreOnScreen();

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void buildMenu();

    QLabel *lbltitolo = nullptr;
    QPushButton *cdmexit = nullptr;
    QTimer *Timer1 = nullptr;
};
