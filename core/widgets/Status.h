#pragma once

#include <QDialog>

class QLabel;
class QMovie;
class QProgressBar;
class QTimer;

// The deletion progress window: counts 5, 10, ... 100 every 15 ms while the
// deletion animation plays, then closes itself. The work is done before it
// opens; it only tells the user that a record was deleted.
class Status : public QDialog
{
    Q_OBJECT
public:
    explicit Status(QWidget *parent = nullptr);

    // Enables the timer, sets the caption and starts the animation; a
    // missing or broken animation file only leaves the picture empty.
    void start();

private:
    void tick();

    QLabel *m_animation1 = nullptr;
    QMovie *m_movie = nullptr;
    QProgressBar *m_bar1 = nullptr;
    QLabel *m_label1 = nullptr;
    QTimer *m_timer1 = nullptr;
};

// Shows the deletion progress window over `janela` until it closes itself
// at 100 %.
void Mostra_Exclusao(QWidget *janela);
