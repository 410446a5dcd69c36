/*
 * Implements the window shared by goods and services requisitions. The constructor builds the
 * button bar, the data frame and OK, and the subclass finishes its own constructor by calling
 * Form_Load. Bar clicks reach Command1_Click, which switches between browsing, inclusion and
 * alteration through Habilita_botoes and m_edicao. Grava_planilha checks the frame, copies it and
 * the subclass's items into the cPedido record, and saves. The arrows reach Command4_Click, which
 * steps the record and redraws; atualizaMarca keeps the hidden mark in step with the record's
 * browsing state.
 */
#include "requisitions/JanelaPedido.h"

#include "core/documents/Impressao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/report/Report.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// The bar and the arrows as the form names them.
BarraRegistros::Forma formaBarra()
{
    BarraRegistros::Forma f;
    f.indices = {3, 2, 4, 1, 0, 5};  // Incluir, Gravar, Alterar, Excluir, Cancel, Imprimir
    f.nomeSetas = QStringLiteral("Command4");
    f.tituloSetas = QStringLiteral("Navegador de Registros");
    f.cancelAposExcluir = true;
    return f;
}

// The date picker's lowest date stands for "no date" (a row stored without one).
const QDate SemData(1900, 1, 1);

}  // namespace

JanelaPedido::JanelaPedido(cPedido &registro, const Forma &forma, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_registro(registro)
{
    Prepara_Janela(this, forma.nome, forma.titulo, forma.larguraTwips, forma.alturaTwips);

    // The button bar at the left, the arrows above the data.
    m_barra = new BarraRegistros(formaBarra(), this);
    connect(m_barra, &BarraRegistros::clicado, this, &JanelaPedido::Command1_Click);
    connect(m_barra, &BarraRegistros::seta, this, &JanelaPedido::Command4_Click);

    // The data of the requisition.
    m_frame3 = new QGroupBox(QStringLiteral("Dados do Pedido"), this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    auto *g = new QGridLayout(m_frame3);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    m_mskprocesso = Negrito(Cria_Linha(m_frame3, QStringLiteral("mskprocesso")));
    m_mskprocesso->setReadOnly(true);  // the key is the database's: never typed
    m_mskprocesso->setMaximumWidth(110);
    m_dtpdata = Cria_Data(m_frame3, QStringLiteral("dtpdata"));
    // With its minimum set to SemData, the picker shows the special text (a blank) whenever it
    // holds that date. That is how a requisition stored without a date appears empty.
    m_dtpdata->setMinimumDate(SemData);
    m_dtpdata->setSpecialValueText(QStringLiteral(" "));
    m_dtpdata->setDate(Clock::today());
    m_txtrequisitante = Cria_Linha(m_frame3, QStringLiteral("txtrequisitante"));
    m_txtlocal = Cria_Linha(m_frame3, QStringLiteral("txtlocal"), 35);
    m_txtjustifica = Cria_Texto(m_frame3, QStringLiteral("txtjustifica"), forma.limiteJustificativa, 0);
    m_txtjustifica->setFixedHeight(52);
    // Parented to the window rather than the frame, it sits outside the grid; only atualizaMarca
    // changes its text after this.
    m_txtmarca = Cria_Oculta(this, QStringLiteral("txtmarca"), QStringLiteral("0"));

    auto *linhaId = new QHBoxLayout;
    linhaId->addWidget(Cria_Rotulo(m_frame3, QString(), QStringLiteral("ID")));
    linhaId->addWidget(m_mskprocesso);
    linhaId->addSpacing(16);
    linhaId->addWidget(Cria_Rotulo(m_frame3, QString(), QStringLiteral("Data")));
    linhaId->addWidget(m_dtpdata);
    linhaId->addStretch(1);
    g->addLayout(linhaId, 0, 0, 1, 2);
    g->addWidget(Cria_Rotulo(m_frame3, QString(), QStringLiteral("Requisitante")), 1, 0);
    g->addWidget(m_txtrequisitante, 2, 0);
    g->addWidget(Cria_Rotulo(m_frame3, QString(), QStringLiteral("Utilizado em (Local / Identificação)")), 1, 1);
    g->addWidget(m_txtlocal, 2, 1);
    g->addWidget(Cria_Rotulo(m_frame3, QString(), QStringLiteral("Justificativa")), 3, 0, 1, 2);
    g->addWidget(m_txtjustifica, 4, 0, 1, 2);
    m_areaItens = new QWidget(m_frame3);
    g->addWidget(m_areaItens, 5, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);

    // OK at the bottom.
    auto *fundo = new QHBoxLayout;
    fundo->addStretch(1);
    QPushButton *ok = Botao_Cadastro(this, QStringLiteral("Command3"), QStringLiteral("OK"));
    fundo->addWidget(ok);
    // Closing through OK goes through closeEvent, so the record drops its rows exactly as with the
    // title bar's close.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto *direita = new QVBoxLayout;
    direita->addWidget(m_barra->Setas());
    direita->addWidget(m_frame3, 1);
    direita->addLayout(fundo);
    auto *raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->addWidget(m_barra);
    raiz->addLayout(direita, 1);

    // The controls' states at opening: browsing.
    m_barra->Liga_Edicao({m_frame3});
    // Locked at opening, as while browsing, until Incluir or Alterar is pressed.
    m_frame3->setEnabled(false);
}

JanelaPedido::~JanelaPedido() = default;

// Chains setTabOrder pairwise: requester, place, justification, the subclass's fields, the bar's
// own order, then the date and the read-only key box last. A list of n widgets makes n-1 calls.
void JanelaPedido::defineOrdemItens(const QList<QWidget *> &itens)
{
    QList<QWidget *> ordem = {m_txtrequisitante, m_txtlocal, m_txtjustifica};
    ordem += itens;
    ordem += m_barra->OrdemTab();
    ordem << m_dtpdata << m_mskprocesso;
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// Must be called at the end of the subclass's constructor, not here in the base one. Limpa_campos
// and Mostra_dados call the pure virtual item methods, which do not dispatch to the subclass while
// the base is still being constructed.
void JanelaPedido::Form_Load()
{
    Limpa_campos();
    Carrega_registros();
}

void JanelaPedido::closeEvent(QCloseEvent *event)
{
    // Termina_class runs before the base handler, so the rows read are dropped on every close.
    m_registro.Termina_class();
    QWidget::closeEvent(event);
}

void JanelaPedido::aviso(const QString &texto, int icone, QWidget *foco)
{
    Avisa(this, texto, Msg::OKOnly | icone, foco);
}

std::optional<qint64> JanelaPedido::chaveMostrada() const
{
    // Leading zeros parse fine, so "0012" gives 12. An empty box or one with letters gives
    // nullopt, and so does a negative number.
    const QString texto = m_mskprocesso->text().trimmed();
    bool ok = false;
    const qint64 chave = texto.toLongLong(&ok);
    if (!ok || chave < 0)
        return std::nullopt;
    return chave;
}

void JanelaPedido::atualizaMarca()
{
    // "1" while the rows read are those the arrows step through, "0" after
    // a save (the next step reads them again, from the newest).
    m_txtmarca->setText(m_registro.Percorrendo() ? QStringLiteral("1") : QStringLiteral("0"));
}

QDate JanelaPedido::data() const
{
    // SemData maps back to an invalid QDate, so a requisition saved with the picker blank is
    // stored with no date.
    return m_dtpdata->date() == SemData ? QDate() : m_dtpdata->date();
}

void JanelaPedido::defineData(const QDate &data)
{
    // An invalid date is shown as SemData, which the picker displays as a blank.
    m_dtpdata->setDate(data.isValid() ? data : SemData);
}

void JanelaPedido::Limpa_campos()
{
    // The date is not cleared here; Incluir sets today's date itself after calling this.
    m_mskprocesso->clear();
    m_txtrequisitante->clear();
    m_txtlocal->clear();
    m_txtjustifica->clear();
    Limpa_itens();
}

void JanelaPedido::Mostra_dados()
{
    // The key is shown padded to four digits, so 12 appears as "0012", and chaveMostrada reads it
    // back as 12.
    m_mskprocesso->setText(Fmt::zeros(m_registro.Ordem, 4));
    defineData(m_registro.Data);
    m_txtrequisitante->setText(m_registro.Requisitante);
    m_txtlocal->setText(m_registro.Localidade);
    m_txtjustifica->setPlainText(m_registro.Justifica);
    Mostra_itens();
}

void JanelaPedido::Carrega_registros()
{
    if (!m_registro.Inicia_class()) {
        // When Inicia_class fails, the error is shown and the fields and the mark are left as they
        // were.
        Mostra_Erro(this, QStringLiteral("Função Carrega_registros"));
        return;
    }
    if (m_registro.Reg_tem())
        Mostra_dados();
    else
        Limpa_campos();
    atualizaMarca();
}

void JanelaPedido::Habilita_botoes(const Edicao &edicao)
{
    m_edicao = edicao;
    m_barra->Habilita_botoes(edicao);
    // The key box's state changes only on entering an edit: enabled for inclusion, disabled for
    // alteration. Returning to browsing leaves it as it was.
    if (edicao.Editando())
        m_mskprocesso->setEnabled(edicao.Incluindo());
    if (edicao.Incluindo())
        m_txtrequisitante->setFocus();
}

void JanelaPedido::Command1_Click(BarraRegistros::Botao botao)
{
    using Botao = BarraRegistros::Botao;
    switch (botao) {
    case Botao::Incluir:
        // The frame is emptied before entering inclusion so the previous requisition's key and
        // texts do not stay on screen.
        Limpa_campos();
        m_dtpdata->setDate(Clock::today());
        Habilita_botoes(Edicao::Inclusao());
        break;
    case Botao::Alterar:
        // Without a number in the key box, for example with an empty table, Alterar does nothing.
        if (const std::optional<qint64> chave = chaveMostrada())
            Habilita_botoes(Edicao::Alteracao(*chave));
        break;
    case Botao::Cancel:
        // Cancel reads the records again, dropping whatever was typed, before returning to
        // browsing.
        Carrega_registros();
        Habilita_botoes(Edicao());
        break;
    case Botao::Gravar:
        Grava_planilha();
        break;
    case Botao::Excluir: {
        const std::optional<qint64> chave = chaveMostrada();
        // A key of 0 counts as no requisition, just like an empty box.
        if (!chave || *chave == 0) {
            aviso(QStringLiteral("Informe um item !!!"), Msg::Critical);
            return;
        }
        // The requisition as the question has always named it, whatever the
        // box shows: 0000/12 for the requisition 12.
        if (Dialogs::message(this, QStringLiteral("Confirma exclusão deste item? - ") + Formata_Processo(*chave),
                             Msg::YesNo | Msg::Question, Aviso)
            == Msg::Yes) {
            // Exclui is called with Ordem set to the shown key, not to whatever row the record
            // last held.
            m_registro.Ordem = *chave;
            m_registro.Exclui(this);
        }
        // Whatever the answer, the newest requisition is shown.
        Carrega_registros();
        Habilita_botoes(Edicao());
        m_barra->Excluido();
        break;
    }
    case Botao::Imprimir:
        imprimir();
        break;
    }
}

// "<<" one requisition newer, ">>" one older. After a save the record
// reads the requisitions again first, so the step starts from the newest.
void JanelaPedido::Command4_Click(int index)
{
    // The arrows are ignored while no key is shown: with an empty table, or during inclusion after
    // Limpa_campos emptied the box. Index 0 moves to the next requisition and any other index to
    // the previous one.
    if (!chaveMostrada())
        return;
    if (index == 0)
        m_registro.Move_proximo(this);
    else
        m_registro.Move_anterior(this);
    Mostra_dados();
    atualizaMarca();
}

void JanelaPedido::Grava_planilha()
{
    // Gravar while browsing does nothing.
    if (!m_edicao.Editando())
        return;
    // A name or place of blanks only is no name or place.
    if (m_txtrequisitante->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe o nome do requisitante !!"), Msg::Exclamation, m_txtrequisitante);
        return;
    }
    if (m_txtlocal->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe aonde foi usado !!"), Msg::Exclamation, m_txtlocal);
        return;
    }
    // The record's fields are written only after both checks pass; an empty justification is
    // accepted.
    m_registro.Data = data();
    m_registro.Requisitante = m_txtrequisitante->text().trimmed();
    m_registro.Localidade = m_txtlocal->text().trimmed();
    m_registro.Justifica = m_txtjustifica->toPlainText().trimmed();
    Copia_itens();

    // For an alteration, the key comes from m_edicao, fixed when Alterar was pressed, rather than
    // from the box.
    if (m_edicao.Alterando())
        m_registro.Ordem = m_edicao.Chave();
    // Refused or failed: still in its state, everything as typed, the date too.
    if (!m_registro.Grava(this, *m_edicao.Modo())) {
        Habilita_botoes(m_edicao);
        return;
    }
    if (m_edicao.Incluindo())
        m_mskprocesso->setText(QString::number(m_registro.Ordem));
    // The mark is updated before leaving the edit, so it reflects the record's state right after
    // the save.
    atualizaMarca();
    Habilita_botoes(Edicao());
}

void JanelaPedido::imprimir()
{
    const std::optional<qint64> chave = chaveMostrada();
    if (!chave || *chave == 0) {
        // No requisition shown (an empty table): nothing to print.
        aviso(QStringLiteral("Informe um item !!!"), Msg::Critical);
        return;
    }
    // The sheet is built for the key shown, not for the record's current row.
    Imprime_Folha(this, folha(*chave), *chave);
}
