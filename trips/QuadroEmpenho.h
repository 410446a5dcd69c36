#pragma once

#include "advances/accounting/cPrestContas.h"
#include "advances/processes/frmProcura.h"

#include <QGroupBox>

#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTimer;

// The advance a log of journeys works on (the trip log, the transport
// sheets): the frame "Empenho" with the picker's button, the empenho box
// ("00000/00", mskprocesso), the advance's servant and type (Label3, "--"
// while there is none) and, hidden, its withdrawal date and deadline
// (txtdata1, txtdata2). The empenho is typed or chosen in "Procura"; a
// while after each change (Timer1, 50 ms) the advance is read, a typed
// empenho as a chosen one, and `lido` tells the window, which then lists
// what it shows of that advance. While the window disables the frame (a
// record of the advance being entered or altered) the empenho stays: a
// picker left open is refused with the window's reason.
//
//     m_quadro = new QuadroEmpenho({"fraempenho", "Command1_2", frmProcura::Origem::Viagem, recusa}, this);
//     connect(m_quadro, &QuadroEmpenho::lido, this, &frmViagem::Timer1_Timer);
//     m_quadro->Empenho();   // nullopt while the box holds no digit
//     m_quadro->Periodo();   // the dates the advance's expense lines lie between
class QuadroEmpenho : public QGroupBox
{
    Q_OBJECT
public:
    struct Forma
    {
        QString nome;         // the frame's objectName
        QString nomeProcura;  // the picker's button's
        frmProcura::Origem origem;
        // Why a choice in a picker left open is refused while the frame is
        // disabled (the window's record being entered or altered).
        QString recusa;
    };

    QuadroEmpenho(const Forma &forma, QWidget *janela);

    // The empenho typed or chosen: the box's digits; nullopt when it has none.
    std::optional<qint64> Empenho() const;
    // The advance's withdrawal date and deadline (invalid dates when they
    // are not known: an empenho without an advance).
    PeriodoAdiantamento Periodo() const;
    // Whether the empenho has its advance now (read again, as another
    // computer may have deleted it): a journey is started only under one.
    // Otherwise false after a box: "O empenho 12345/26 não está
    // cadastrado." (or the error box).
    bool Adiantamento_Cadastrado();
    // The frame's line, for what the window shows beside the empenho.
    QHBoxLayout *Linha() const { return m_linha; }

signals:
    // The advance of a changed empenho has been read into the frame.
    void lido();

private:
    void Command_Click();
    void Recebe_Adiantamento(const AdiantamentoEscolhido &adiantamento);
    void Timer1_Timer();
    void Mostra_Periodo(const PeriodoAdiantamento &periodo);

    frmProcura::Origem m_origem;
    QString m_recusa;
    QLineEdit *m_mskprocesso = nullptr;
    QLabel *m_label3 = nullptr;
    QLineEdit *m_txtdata1 = nullptr;
    QLineEdit *m_txtdata2 = nullptr;
    PeriodoAdiantamento m_periodo;
    QTimer *m_timer1 = nullptr;
    QHBoxLayout *m_linha = nullptr;
};
