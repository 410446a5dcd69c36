#pragma once

#include "core/platform/base/Money.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QWidget>

#include <functional>

class ListView;
class QLineEdit;
class QRadioButton;

// The advance chosen in the picker, as the windows that open it take it.
struct AdiantamentoEscolhido
{
    qint64 empenho = 0;   // shown "00000/00"
    QString nome;         // the responsible servant (Tomador.NOME1)
    QString tipo;         // the advance type (Tipos.TIPO)
    Money valor;          // the requisition's amount: the value of the advance
    QDate retirada;       // withdrawal date
    QDate fecharEm;       // accounting deadline
    QDate abertura;       // opening date
    QString cargo;        // the servant's post (Tomador.CARGO)
    qint64 processo = 0;  // the requisition's process number, shown "0000/00"
};
Q_DECLARE_METATYPE(AdiantamentoEscolhido)

// "Procura": the picker from which another window chooses an advance. It
// lists the advances withdrawn and not closed (the closed ones when opened
// by the accounting print wizard), narrows them by the servant's name or
// the type, and on "OK" or a double click on a row tells the chosen
// advance by `escolhido`, which the opener connects when it creates it,
// and closes:
//
//     auto *procura = new frmProcura(frmProcura::Origem::PrestContas);
//     connect(procura, &frmProcura::escolhido, this, &frmPrestContas::Recebe_Adiantamento);
//     procura->show();
//
// "OK" without a chosen row does nothing. Opened by the transport sheet,
// an advance of the type "Miúdas" is not sent. The picker may be left
// open: while the opener cannot take another advance (a record being
// entered or altered there) its `defineRecusa` says why, the picker tells
// it in an "Aviso" box and stays open with nothing sent. Kept above the
// other windows, and above the window that opened it (its parent) beside
// which it opens; it deletes itself when closed.
class frmProcura : public QWidget
{
    Q_OBJECT
public:
    // The window that opens the picker, numbered as it always was.
    enum class Origem {
        PrestContas = 1,  // the second accounting window
        Tab3 = 2,         // the accounting print wizard: the closed advances first
        Transporte = 3,   // the transport sheet: no advance of the type "Miúdas"
        Viagem = 4,       // the trip log
    };

    explicit frmProcura(Origem origem, QWidget *parent = nullptr);
    ~frmProcura() override;

    Origem origem() const { return m_origem; }

    // Asked before a choice is sent: why the opener cannot take one now,
    // or "" while it can.
    void defineRecusa(std::function<QString()> motivo) { m_recusa = std::move(motivo); }

signals:
    void escolhido(const AdiantamentoEscolhido &adiantamento);

private:
    void Form_Load();
    void Command3_Click();
    void Envia_selecao();

    Origem m_origem;
    std::function<QString()> m_recusa;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QLineEdit *m_txtprocura = nullptr;
    ListView *m_listView1 = nullptr;
};
