#pragma once

#include "advances/accounting/EntradaDespesa.h"
#include "core/records/Registro.h"

#include <QDialog>

// The small modal editor of one expense line of a journey, in the shared
// entry of the expense lines: the trip's lines (frmDespesas, stored as
// expense lines of the advance) and the transport sheet's (frmItensTransp,
// stored as lines of the sheet). It adds a line (Gravacao::Inclui) or
// alters the line `linha` (Gravacao::Altera); each editor says how a line
// is read and stored, names and captions its entry, and gets everything
// else from its opener, which refreshes its own list when the editor
// closes:
//
//     auto *d = new frmDespesas(Gravacao::Inclui, 0, {empenho, viagem, periodo}, this);
//     if (d->Carregado()) Dialogs::execModal(d); else delete d;
//     ... list the lines again ...
//
// "OK" (Command1) checks the line (date, supplier, amount, the document
// date between the advance's withdrawal and deadline, both days included)
// and stores it; the window closes once it is stored. A warning, an
// alteration the user declines and a failure keep the window open with
// what was typed. "Cancelar" (Command2) and the close box store nothing.
class EditorDespesa : public QDialog
{
    Q_OBJECT
public:
    // What each editor names and captions. The rest is the same for every
    // editor: the window's size, the entry's frame (Frame1), the captions
    // "Data do documento" and "Valor do documento", "Exceções na data"
    // ticked for good, no hint labels.
    struct Forma
    {
        QString nome;             // objectName
        QString titulo;           // caption
        QString valor;            // the amount box's objectName
        QString historico;        // the supplier box's objectName
        QString rotuloOrdem;      // the document number's caption
        QString rotuloHistorico;  // the supplier's caption
        QString avisoHistorico;   // the warning for an empty supplier
        QString origemLeitura;    // the error box's origin when the line cannot be read: the read's name
    };

    // The most lines a trip or a transport sheet holds: the opener refuses one more.
    static constexpr int LinhasPorPlanilha = 20;

    ~EditorDespesa() override;

    // False when the line to alter is no longer there (the user has been
    // told): the window is then not to be shown.
    bool Carregado() const { return m_carregado; }
    // The line being altered; 0 for a new one.
    qint64 Linha() const { return m_linha; }

protected:
    EditorDespesa(const Forma &forma, Gravacao modo, qint64 linha, const PeriodoAdiantamento &periodo,
                  QWidget *parent);

    // The end of the editor's constructor: the line to alter is read and shown.
    void Form_Load();

    // The line `linha` as stored: NaoEncontrado when it is not there,
    // Falhou with the error pending in Err. Shows nothing: the editor
    // tells it (Avisa_Leitura with Forma::origemLeitura).
    virtual Resultado le(qint64 linha, LinhaDespesa *lida) = 0;
    // Stores the checked line (a new one, or the line `linha`): true when it
    // was stored; false after "Não" or a failure, which the store has told.
    virtual bool grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida) = 0;

    Gravacao Modo() const { return m_modo; }
    EntradaDespesa *Entrada() const { return m_entrada; }

    void showEvent(QShowEvent *event) override;

private:
    void Command1_Click();

    Gravacao m_modo;
    qint64 m_linha;
    QString m_origemLeitura;
    PeriodoAdiantamento m_periodo;
    bool m_carregado = true;
    EntradaDespesa *m_entrada = nullptr;
};
