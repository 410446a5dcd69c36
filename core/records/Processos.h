#pragma once

#include <QObject>

// Tells that the processes changed: a requisition, an advance or expense
// lines of an advance were stored or deleted. The record classes announce
// it after each store or delete that succeeded; the main window listens and
// refills its process list. A window that changes a process therefore
// never reaches into the main window, and the main window needs no word
// from it.
//
//     Processos::alterados();                      // a record class, after a store
//     connect(&Processos::instancia(), &Processos::alteracao, this, &frmOficce::Atualiza_grid);
//
// A window that stores many rows in one go (an import) holds a
// Processos::Lote for the while: the announcements of the batch become one,
// when the last Lote ends.
class Processos : public QObject
{
    Q_OBJECT
public:
    // The program's one announcer; AbreBD::reset() (tests) drops it and its
    // listeners with it.
    static Processos &instancia();

    // Announces a change: at once, or when the outermost Lote ends.
    static void alterados();

    class Lote
    {
        Q_DISABLE_COPY(Lote)

    public:
        Lote();
        ~Lote();
    };

signals:
    void alteracao();

private:
    int m_lotes = 0;
    bool m_pendente = false;
};
