#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The splash window shown after a successful login. Its three timers run
// the hand-over to the main window:
//  - Timer1 (every 100 ms) moves the bar picture 200 twips to the right
//    and arms Timer3 (arming a running timer does not restart its count);
//  - Timer3 (3000 ms after it was armed, so about 3.1 s in) shows the main
//    window once; the main window keeps the splash in front of it while it
//    loads;
//  - Timer2 (4000 ms after loading, or at the first idle moment after a
//    slow load of the main window) restores the pointer and closes the
//    splash, which deletes itself and its timers.
class Splash : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Width = 8100;           // twips
    static constexpr int Height = 4485;          // twips
    static constexpr int Timer1Interval = 100;   // ms
    static constexpr int Timer2Interval = 4000;  // ms
    static constexpr int Timer3Interval = 3000;  // ms
    static constexpr int ImageStart = -10150;    // twips inside the track
    static constexpr int ImageStep = 200;        // twips per Timer1 tick
    static constexpr int VersionMajor = 4;
    static constexpr int VersionMinor = 0;
    static constexpr int VersionRevision = 2;

    explicit Splash(QWidget *parent = nullptr);
    ~Splash() override;

    // The splash on the screen, if any.
    static Splash *current();

    // Keeps the splash above every other window, where it is and as large
    // as it is (the main window asks for it before it loads).
    void keepOnTop();

    // Position of the bar picture inside its track, in twips.
    int imagePosition() const { return m_position; }
    bool mainWindowShown() const { return m_mainShown; }

    // Creates the main window that Timer3 shows. The program registers it
    // at start (the main window lives in a layer above this one).
    static void setMainWindowFactory(std::function<QWidget *()> factory);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void placeImage();
    void timer1Tick();
    void timer2Tick();
    void timer3Tick();

    QLabel *m_lblStatus = nullptr;
    QLabel *m_lblVersion = nullptr;
    QWidget *m_picture1 = nullptr;
    QLabel *m_image1 = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_timer2 = nullptr;
    QTimer *m_timer3 = nullptr;
    QPixmap m_background;
    int m_position = 0;
    bool m_mainShown = false;
    bool m_waitCursor = false;
};
