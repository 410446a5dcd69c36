#pragma once

#include <QMainWindow>

// The main window of the program. The splash shows it once, without an
// owner, at the end of the start-up. While it is being created it keeps
// the splash in front of it, so the splash stays visible until it closes
// itself; closing the main window closes every other window and the
// database and ends the program. It deletes itself when closed.
class frmOficce : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmOficce(QWidget *parent = nullptr);
    ~frmOficce() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The loading of the window.
    void Form_Load();
};
