#pragma once

#include "advances/accounting/cPrestContas.h"

#include <QGroupBox>
#include <QString>

class ListView;
class QCheckBox;
class QLabel;
class QLineEdit;

// The entry of one expense line, shared by every window that types lines
// (the accounting page of the requisition window, the second accounting
// window, the trip editor): a frame with the date, document number, amount
// and supplier boxes, "Habilitar busca aut." (Check1) and, optionally,
// "Exceções na data" (Check2) and the two hint labels (lblachou_0/_1).
// Each window gives the names and captions its form gives them (Forma).
//
// Its typing aids: every box selects its whole text when it gets the focus
// and takes Enter as Tab; the date box types "dd/MM/yyyy"; the document
// number is put in proper case when it loses the focus; the supplier box
// types upper case and, while Check1 is ticked, completes the supplier from
// the stored ones (only with the caret at the end); the document number and
// the supplier refuse ";" (the separator of the text file). With a list
// (LigaDica), typing a document number finds the first line that has a
// column beginning with it, selects it and shows its supplier and amount
// in the hint labels.
//
//     auto *fraNotas = new EntradaDespesa(EntradaDespesa::formaPrestacao(), this);
//     LinhaDespesa linha;
//     if (fraNotas->Confere(periodo, &linha)) { ... gPrestContas().Define(linha); ... }
class EntradaDespesa : public QGroupBox
{
    Q_OBJECT
public:
    struct Forma
    {
        QString quadro;  // objectName of the frame
        QString titulo;  // caption of the frame ("" for none)
        QString data = QStringLiteral("txtdatanota");
        QString ordem = QStringLiteral("txtordem");
        QString valor;
        QString historico;
        QString rotuloData = QStringLiteral("Data");
        QString rotuloOrdem;
        QString rotuloValor = QStringLiteral("Valor");
        QString rotuloHistorico;
        RegrasLinha regras;               // the supplier's message
        bool comExcecoes = true;          // Check2 "Exceções na data" in the frame
        bool excecoesAlteraveis = false;  // whether the user may untick it
        bool comDica = true;              // the hint labels
    };
    // The accounting page's: fraNotas, mskValor_nota, txtrazao_social.
    static Forma formaPrestacao();

    explicit EntradaDespesa(const Forma &forma, QWidget *parent = nullptr);

    QLineEdit *caixaHistorico() const { return m_historico; }

    // The four boxes as typed.
    LinhaDigitada Digitada() const;

    // Checks the typed line against the advance's dates (cPrestContas::
    // Confere_Linha, with the date exceptions as Check2 says): false after
    // the warning box ("Aviso"), with the focus on the box it names and
    // every box as typed; true with `linha` read.
    bool Confere(const PeriodoAdiantamento &periodo, LinhaDespesa *linha);

    // A stored line into the boxes: date "dd/MM/yyyy", amount "#,##0.00".
    void Mostra(const LinhaDespesa &linha);
    // Empties the document number, supplier and amount boxes, and the date
    // box unless `mantemData`; hides the hint.
    void Limpa(bool mantemData);
    // The focus to the date box.
    void Focaliza();

    // The hint search of the document number box over `lista` (filled by
    // cPrestContas::Lista_Prest).
    void LigaDica(ListView *lista);

private:
    void txtordem_Change(const QString &texto);
    void escondeDica();

    Forma m_forma;
    QLineEdit *m_data = nullptr;
    QLineEdit *m_ordem = nullptr;
    QLineEdit *m_valor = nullptr;
    QLineEdit *m_historico = nullptr;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QLabel *m_lblachou_0 = nullptr;
    QLabel *m_lblachou_1 = nullptr;
    ListView *m_lista = nullptr;
};
