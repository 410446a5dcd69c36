#pragma once

#include "core/records/BarraRegistros.h"
#include "requisitions/cPedido.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class Report;

// The window of a goods or a services requisition, one pattern configured
// by each: a button bar at the left (Incluir, Gravar, Alterar, Excluir,
// Cancel, Imprimir), the arrows "<<" and ">>" that step through the
// requisitions newest first, and the frame "Dados do Pedido" with the key,
// the date, the requester, the place and the justification, over the part
// that is each kind's own (the ten items of goods, the text of services),
// which the subclass lays out in areaItens() and copies in and out.
//
// Browsing (after opening, Cancel, Gravar and Excluir) the frame is locked
// and the arrows step; Incluir and Alterar open the frame with only Gravar
// and Cancel offered. A save that was refused or failed stays in its mode
// with everything as typed. The window works on its record class's one
// instance and forgets the rows it read when it closes.
class JanelaPedido : public QWidget
{
    Q_OBJECT
public:
    ~JanelaPedido() override;

protected:
    struct Forma
    {
        QString nome;    // objectName
        QString titulo;  // caption
        int larguraTwips = 0;
        int alturaTwips = 0;
        int limiteJustificativa = 0;  // characters; 0 for no limit
    };

    JanelaPedido(cPedido &registro, const Forma &forma, QWidget *parent);

    // Where the subclass lays out its own fields, under the justification.
    QWidget *areaItens() const { return m_areaItens; }
    // The subclass's fields in tab order, after the justification.
    void defineOrdemItens(const QList<QWidget *> &itens);
    // The end of the subclass's constructor: fields emptied, the newest
    // requisition shown.
    void Form_Load();

    // The subclass's own fields: emptied, shown from the record, copied
    // into the record (trimmed).
    virtual void Limpa_itens() = 0;
    virtual void Mostra_itens() = 0;
    virtual void Copia_itens() = 0;
    // The sheet of the requisition with that key (nullptr with the error in Err).
    virtual std::unique_ptr<Report> folha(qint64 item) const = 0;

    void closeEvent(QCloseEvent *event) override;

private:
    void Command1_Click(BarraRegistros::Botao botao);
    void Command4_Click(int index);

    void Limpa_campos();
    void Mostra_dados();
    void Carrega_registros();
    // Enters that state: the bar, the key box (typed only for a new
    // requisition), the focus.
    void Habilita_botoes(const Edicao &edicao);
    void Grava_planilha();
    void imprimir();

    // The key in the ID box ("0012" or "57"); nullopt when it holds no number.
    std::optional<qint64> chaveMostrada() const;
    void aviso(const QString &texto, int icone, QWidget *foco = nullptr);
    void atualizaMarca();
    QDate data() const;
    void defineData(const QDate &data);

    cPedido &m_registro;
    Edicao m_edicao;  // what the next Gravar does, and into which requisition
    BarraRegistros *m_barra = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QLineEdit *m_mskprocesso = nullptr;
    QDateEdit *m_dtpdata = nullptr;
    QLineEdit *m_txtrequisitante = nullptr;
    QLineEdit *m_txtlocal = nullptr;
    QPlainTextEdit *m_txtjustifica = nullptr;
    QLineEdit *m_txtmarca = nullptr;
    QWidget *m_areaItens = nullptr;
    QList<QWidget *> m_ordemItens;
};
