#pragma once

#include "advances/processes/cTodos.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>

class ListView;
class QTimer;
class StatusBar;
class VexoImageList;
class VexoRibbon;

// The main window of the program: the command bar across the top, the
// list of processes under it and the status bar. Every command starts
// here: a click on a button of the bar comes to Ribbon_ButtonClick with
// the button's key, which opens or closes a window, opens a tool window,
// deletes the selected requisition or changes the list's filter.
//
// The splash shows it once, without an owner, at the end of the start-up;
// while it is being created it keeps the splash in front of it. One second
// after it has loaded it shows the deadline alert once. Closing it closes
// every other window and the database and ends the program. It deletes
// itself when closed.
//
// It refills its list whenever the processes change (Processos): the
// windows that store or delete requisitions, advances or expense lines
// never reach into it.
class frmOficce : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmOficce(QWidget *parent = nullptr);
    ~frmOficce() override;

    // The main window while it exists, else nullptr.
    static frmOficce *current();

    VexoRibbon *Ribbon() const { return m_ribbon; }
    ListView *ListView1() const { return m_listView1; }
    StatusBar *sbStatusBar() const { return m_sbStatusBar; }

    // The process number ("0000/00") of the row last chosen in the list;
    // empty until a row is chosen, and again once a refill of the list no
    // longer holds that row (after it was deleted, for one).
    QString Tag() const;

    // Refills the list with the current filter gFiltroLista.
    void Atualiza_grid();

    // Lists a search of the search window in place of the filter's rows.
    void Localiza(const cTodos::Busca &busca);

    // The command of a button of the bar, by its key ("0" to "25"); keys
    // without a command do nothing.
    void Ribbon_ButtonClick(const QString &Key, const QString &Caption = QString());

    // Starts another program; tells the user when it cannot be started.
    void LoadEXE(const QString &programa);

    // Closes the open window of that name, or else shows a new one made by
    // `cria`: the open/close toggle of the bar's window buttons.
    static void Alterna(const QString &nome, const std::function<QWidget *()> &cria);

    // A window of a layer above this one that the button `Key` opens and
    // closes (Alterna), by its objectName: main.cpp gives the trip log
    // ("5") before the main window is made.
    static void Registra_Janela(const QString &Key, const QString &nome, const std::function<QWidget *()> &cria);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Monta_Ribbon();
    void Monta_Comandos();
    void Timer1_Timer();
    void Filtra(int filtro);
    void Exclui_Requisicao();
    void Altera_Requisicao();
    void ListView1_ItemClick();
    void listaPreenchida(ListView *lista);

    VexoRibbon *m_ribbon = nullptr;
    VexoImageList *m_imageList = nullptr;  // the pictures of the bar's buttons
    ListView *m_listView1 = nullptr;
    StatusBar *m_sbStatusBar = nullptr;
    QTimer *m_timer1 = nullptr;
    // The process of the row last chosen (its key), while the list holds it.
    std::optional<qint64> m_processo;
    QHash<QString, std::function<void()>> m_comandos;
};
