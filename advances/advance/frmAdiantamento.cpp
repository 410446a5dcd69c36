/*
 * Builds the two tab pages and the button bar, wires their signals and lets Form_Load either load
 * the stored advance (Altera) or set up a blank new one. The requisition's type and value, and the
 * term of that type, are read only when a proposal or a check first needs them, and are then kept
 * in members. Command1_Click checks the boxes in a fixed order, each refusal putting the focus on
 * the box to correct. It then copies them into m_adiantamento, which for Altera still holds the
 * row Carrega_dados read, and lets Save_ad decide.
 */
#include "advances/advance/frmAdiantamento.h"

#include "advances/advance/cAdiantamento.h"
#include "advances/processes/cRequisicao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/TypingFilter.h"
#include "core/records/GravaRegistro.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Valores.h"
#include "core/widgets/CaixaData.h"
#include "core/widgets/Janelas.h"
#include "registers/cTipos.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Only the digits and Backspace reach the payment order's box.
void soAlgarismos(QLineEdit *, int &codigo)
{
    // Zeroing the code is how this filter drops a key: '7' passes unchanged, while 'a' or '/'
    // becomes 0.
    if (codigo != TypingFilter::Backspace && (codigo < '0' || codigo > '9'))
        codigo = 0;
}

}  // namespace

// m_empenho is read only by Carrega_dados, in Altera; a new advance keeps the default 0 and takes
// its number from the typed box.
frmAdiantamento::frmAdiantamento(Gravacao modo, qint64 processo, qint64 empenho, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_modo(modo)
    , m_processo(processo)
    , m_empenho(empenho)
{
    Prepara_Janela(this, QStringLiteral("frmAdiantamento"), QStringLiteral("Adiantamento - Empenho"), 7350, 5250,
                   Qt::WindowStaysOnTopHint);

    m_sSTab1 = new QTabWidget(this);

    m_sSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *abertura = new QWidget;
    auto *fechamento = new QWidget;
    m_sSTab1->addTab(abertura, QStringLiteral("Abertura"));
    m_sSTab1->addTab(fechamento, QStringLiteral("Fechamento"));

    // Page "Abertura".
    m_frame3 = new QGroupBox(abertura);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_mskempenho = Cria_Linha(m_frame3, QStringLiteral("mskempenho"));
    // Five digits, a slash and two digits, with '_' for blanks; '0' in a Qt mask allows a digit
    // without requiring one, so a partly typed number still reaches empenhoDigitado.
    m_mskempenho->setInputMask(QStringLiteral("00000/00;_"));
    // The filter selects the whole number whenever the box gains focus (eventFilter).
    m_mskempenho->installEventFilter(this);
    m_dtpabertura = Cria_Data(m_frame3, QStringLiteral("dtpabertura"));
    m_dtpretirada = new CaixaData(m_frame3);
    m_dtpretirada->setObjectName(QStringLiteral("dtpretirada"));
    m_dtpfechar_em = new CaixaData(m_frame3);
    m_dtpfechar_em->setObjectName(QStringLiteral("dtpfechar_em"));
    m_mskOP = Cria_Linha(m_frame3, QStringLiteral("mskOP"), 9);
    // The filter acts on typed keys; Command1_Click still checks the text itself before storing
    // it.
    TypingFilter::install(m_mskOP, &soAlgarismos);
    auto *g3 = new QGridLayout(m_frame3);
    g3->setHorizontalSpacing(10);
    g3->setVerticalSpacing(8);
    int linha = 0;
    // Each pair becomes one grid row, label in column 0 and field in column 1; linha ends at 5,
    // the empty row that takes the stretch below.
    for (const auto &[rotulo, campo] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"Empenho n°", m_mskempenho},
             {"Data abertura", m_dtpabertura},
             {"Data retirada", m_dtpretirada},
             {"Fechar em", m_dtpfechar_em},
             {"O.P.  n°", m_mskOP}}) {
        g3->addWidget(Cria_Rotulo(m_frame3, QString(), QString::fromUtf8(rotulo)), linha, 0);
        g3->addWidget(campo, linha, 1);
        ++linha;
    }
    // The empty column 2 takes the spare width, so the fixed-width fields stay against their
    // labels.
    g3->setColumnStretch(2, 1);
    g3->setRowStretch(linha, 1);
    m_mskempenho->setFixedWidth(110);
    m_mskOP->setFixedWidth(110);
    for (QWidget *w : {static_cast<QWidget *>(m_dtpabertura), static_cast<QWidget *>(m_dtpretirada),
                       static_cast<QWidget *>(m_dtpfechar_em)})
        w->setFixedWidth(150);
    auto *v0 = new QVBoxLayout(abertura);
    v0->addWidget(m_frame3);

    // Page "Fechamento".
    m_frame4 = new QGroupBox(fechamento);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    m_dtpfechamento = new CaixaData(m_frame4);
    m_dtpfechamento->setObjectName(QStringLiteral("dtpfechamento"));
    m_mskdev = Cria_Linha(m_frame4, QStringLiteral("mskdev"));
    m_mskdev->setAlignment(Qt::AlignRight);
    m_dtpdevolucao = new CaixaData(m_frame4);
    m_dtpdevolucao->setObjectName(QStringLiteral("dtpdevolucao"));
    m_check1 = new QCheckBox(m_frame4);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setText(QStringLiteral("Anular este empenho?"));
    m_monthView1 = new QCalendarWidget(m_frame4);
    m_monthView1->setObjectName(QStringLiteral("MonthView1"));
    // The shared locale gives the calendar the same month and day names as the rest of the
    // program.
    m_monthView1->setLocale(Fmt::locale());
    m_monthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_monthView1->setGridVisible(false);
    auto *g4 = new QGridLayout;
    g4->setVerticalSpacing(4);
    g4->addWidget(Cria_Rotulo(m_frame4, QString(), QStringLiteral("Data fechamento")), 0, 0);
    g4->addWidget(m_dtpfechamento, 1, 0);
    g4->addWidget(Cria_Rotulo(m_frame4, QString(), QStringLiteral("Valor devolvido")), 2, 0);
    g4->addWidget(m_mskdev, 3, 0);
    g4->addWidget(Cria_Rotulo(m_frame4, QString(), QStringLiteral("Data da devolução")), 4, 0);
    g4->addWidget(m_dtpdevolucao, 5, 0);
    g4->addWidget(m_check1, 6, 0);
    g4->setRowStretch(7, 1);
    m_dtpfechamento->setFixedWidth(150);
    m_mskdev->setFixedWidth(150);
    m_dtpdevolucao->setFixedWidth(150);
    auto *h4 = new QHBoxLayout(m_frame4);
    h4->addLayout(g4);
    h4->addSpacing(8);
    h4->addWidget(m_monthView1, 1);
    auto *v1 = new QVBoxLayout(fechamento);
    v1->addWidget(m_frame4);

    // Below the pages.
    m_frame1 = new QGroupBox(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    // A read-only box holding the process number, set again by Form_Load and Carrega_dados.
    m_txtprocesso = Cria_Oculta(m_frame1, QStringLiteral("txtprocesso"));
    m_txtprocesso->setReadOnly(true);
    m_command1 = Botao_Cadastro(m_frame1, QStringLiteral("Command1"), QStringLiteral("OK"));
    m_command2 = Botao_Cadastro(m_frame1, QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    auto *h1 = new QHBoxLayout(m_frame1);
    h1->setContentsMargins(8, 6, 8, 6);
    h1->addWidget(m_txtprocesso);
    h1->addStretch(1);
    h1->addWidget(m_command1);
    h1->addWidget(m_command2);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);
    v->addWidget(m_sSTab1, 1);
    v->addWidget(m_frame1);

    // A withdrawal date proposes the deadline, a closing date proposes the refund, and a day
    // clicked on the calendar sets both closing and refund dates.
    connect(m_command1, &QPushButton::clicked, this, &frmAdiantamento::Command1_Click);
    connect(m_command2, &QPushButton::clicked, this, &QWidget::close);
    connect(m_dtpretirada, &CaixaData::editada, this, &frmAdiantamento::dtpretirada_Change);
    connect(m_dtpfechamento, &CaixaData::editada, this, &frmAdiantamento::dtpfechamento_Click);
    connect(m_monthView1, &QCalendarWidget::clicked, this, &frmAdiantamento::MonthView1_DateClick);

    // Called last, so every box it fills already exists.
    Form_Load();
}

frmAdiantamento::~frmAdiantamento() = default;

void frmAdiantamento::Form_Load()
{
    const QDate hoje = Clock::today();
    m_monthView1->setSelectedDate(hoje);
    m_txtprocesso->setText(QString::number(m_processo));
    // A constructor cannot report failure, so the result is kept for Carregado(), which the opener
    // checks before showing the window.
    if (m_modo == Gravacao::Altera) {
        m_carregado = Carrega_dados();
        return;
    }
    // A new advance opens today; the other dates wait for the user.
    m_dtpabertura->setDate(hoje);
    for (CaixaData *c : {m_dtpretirada, m_dtpfechar_em, m_dtpfechamento, m_dtpdevolucao})
        c->limpa();
    m_mskdev->setText(QStringLiteral("0,00"));
    // A new advance cannot be closed. Its empenho box stays enabled, and that is what makes
    // Command1_Click choose Inclui.
    m_frame4->setEnabled(false);
    m_mskempenho->setFocus();
}

bool frmAdiantamento::Carrega_dados()
{
    cAdiantamento &a = m_adiantamento;
    // Le fills m_adiantamento itself, so Save_ad later stores over exactly the row read here.
    if (!lido(a.Le(m_empenho), cAdiantamento::Texto_Nao_Encontrado(m_empenho), QStringLiteral("Função Carrega_dados")))
        return false;
    // The advance's own process replaces the one given, so the requisition read later is the one
    // the row belongs to.
    m_processo = a.processo;
    m_txtprocesso->setText(QString::number(a.processo));
    m_mskempenho->setText(Formata_Empenho(a.Empenho));
    // A QDateEdit cannot show "no date", so a missing opening shows today.
    m_dtpabertura->setDate(a.Abertura.isValid() ? a.Abertura : Clock::today());
    m_dtpretirada->defineData(a.Retirada);
    m_dtpfechar_em->defineData(a.Fechar);
    m_dtpfechamento->defineData(a.Fechamento);
    m_mskdev->setText(a.Devolucao.toString());
    m_dtpdevolucao->defineData(a.Datadev);
    // An OP of 0 shows an empty box, so OK asks for the number.
    m_mskOP->setText(a.OP ? QString::number(a.OP) : QString());
    m_check1->setChecked(a.Nulo);
    // The key of a stored advance is not changed here.
    m_mskempenho->setEnabled(false);
    // Only a stored advance may be closed, so the closing page opens here.
    m_frame4->setEnabled(true);
    return true;
}

void frmAdiantamento::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Back from one of its own boxes, the focus stays where the box sent
    // it; back from another program, where the user left it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Vem_De_Outra_Janela(this)
        && m_mskempenho->isEnabled())
        m_mskempenho->setFocus();
}

bool frmAdiantamento::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mskempenho && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_mskempenho, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

std::optional<qint64> frmAdiantamento::empenhoDigitado() const
{
    const std::optional<qint64> n = Le_Numero(m_mskempenho->text());  // the mask's digits and "/"
    // For example "00123/26" gives 12326; an all-zero number counts as none typed.
    if (!n || *n == 0)
        return std::nullopt;
    return n;
}

bool frmAdiantamento::leRequisicao()
{
    // The flag is set only on success, so a failed read is tried again, with its box, the next
    // time.
    if (m_requisicaoLida)
        return true;
    cRequisicao r;
    // The error box names "Função Form_Load" whichever handler called this.
    if (!lido(r.Le(m_processo),
              cRequisicao::Texto_Nao_Encontrado(m_processo),
              QStringLiteral("Função Form_Load")))
        return false;
    m_finalidade = r.Finalidade;
    m_valor = r.Valor;
    m_requisicaoLida = true;
    return true;
}

std::optional<QString> frmAdiantamento::prazoDoTipo()
{
    if (m_prazoLido)
        return m_prazo;
    // Set before reading, so a failed read or a term without days is told once. Later calls return
    // the kept result without a box.
    m_prazoLido = true;
    if (!leRequisicao())
        return std::nullopt;
    // A type of our own, so that the register window's record is not touched.
    cTipos tipo;
    // The box names the read, as it always has: kept on purpose.
    if (!Avisa_Leitura(this, tipo.Envia_dados(m_finalidade), m_finalidade, QStringLiteral("Função Envia_dados")))
        return std::nullopt;
    // The term is kept even when it does not start with the days; the warning below only asks for
    // the date by hand.
    m_prazo = tipo.Prazo;
    if (!cTipos::Dias_Prazo(tipo.Prazo))
        avisa(QStringLiteral("O prazo da finalidade \"%1\" não começa pelo número de dias (\"%2\"): informe a data "
                             "de encerramento.")
                  .arg(tipo.Tipo, tipo.Prazo),
              m_dtpfechar_em);
    return m_prazo;
}

// The deadline follows the withdrawal date by the type's term
// (cTipos::Fechar_Em); without a withdrawal date, or without a usable
// term, there is none.
void frmAdiantamento::dtpretirada_Change()
{
    const QDate retirada = m_dtpretirada->data();
    // Clearing the withdrawal clears the deadline derived from it.
    if (!retirada.isValid()) {
        m_dtpfechar_em->limpa();
        return;
    }
    const std::optional<QString> prazo = prazoDoTipo();
    m_dtpfechar_em->defineData(prazo ? cTipos::Fechar_Em(*prazo, retirada) : QDate());
}

// The refund proposed for a closing: the requisition's value less the
// advance's expenses, by the closing's own rule; a spending above the value
// leaves the box as it is, and lines that sum below zero (which would
// refund more than was advanced) are told.
void frmAdiantamento::dtpfechamento_Click()
{
    // Without a closing date there is no refund to propose.
    if (m_dtpfechamento->vazia())
        return;
    const std::optional<qint64> empenho = empenhoDigitado();
    // Without a typed empenho there are no lines to sum; no box is shown.
    if (!empenho || !leRequisicao())
        return;
    const std::optional<Money> gasto = cAdiantamento::Soma_despesas(this, *empenho);
    if (!gasto)
        return;
    const std::optional<Money> devolucao = cAdiantamento::Devolucao_Devida(m_valor, *gasto);
    if (!devolucao) {
        QString texto = cAdiantamento::Recusa_Devolucao(*empenho, m_valor, *gasto);
        // Recusa_Devolucao is a phrase meant to sit inside a sentence, so its first letter is
        // raised: "as despesas…" becomes "As despesas…".
        texto[0] = texto[0].toUpper();
        avisa(texto + QStringLiteral(". ") + cAdiantamento::Correcao_Devolucao(m_valor) + u'.', nullptr);
        return;
    }
    // Devolucao_Devida gives 0,00 when everything was spent, and this check keeps the box as typed
    // in that case. With a value of 700,00, lines of 650,00 propose 50,00, while lines of 800,00
    // leave the box untouched.
    if (*gasto <= m_valor)
        m_mskdev->setText(devolucao->toString());
}

void frmAdiantamento::MonthView1_DateClick(const QDate &dia)
{
    // Both dates take the clicked day, then the refund is proposed as for a typed closing date.
    m_dtpfechamento->defineData(dia);
    m_dtpdevolucao->defineData(dia);
    dtpfechamento_Click();
}

bool frmAdiantamento::lido(Resultado resultado, const QString &naoEncontrado, const QString &origem)
{
    // Only Feito counts as read; NaoEncontrado and Falhou each show their own box and give false.
    if (resultado == Resultado::NaoEncontrado)
        avisa(naoEncontrado, nullptr);
    else if (resultado == Resultado::Falhou)
        Mostra_Erro(this, origem);
    return resultado == Resultado::Feito;
}

void frmAdiantamento::avisa(const QString &texto, QWidget *foco)
{
    Avisa(this, texto, Msg::OKOnly | Msg::Exclamation, foco);
}

void frmAdiantamento::Command1_Click()
{
    const std::optional<qint64> empenho = empenhoDigitado();
    if (!empenho) {
        avisa(QStringLiteral("Informe o número do Empenho !!"), m_mskempenho);
        return;
    }
    // An empty refund box is filled with 0,00 and the click ends there: OK must be pressed again
    // to store.
    if (m_mskdev->text().trimmed().isEmpty()) {
        m_mskdev->setText(QStringLiteral("0,00"));
        return;
    }
    // Without a closing there is no refund.
    if (m_dtpfechamento->vazia()) {
        m_mskdev->setText(QStringLiteral("0,00"));
        m_dtpdevolucao->limpa();
    }
    const std::optional<Money> devolucao = Le_Valor(m_mskdev->text()).valor;
    // Text that is no amount and negative amounts get the same box, with the highest accepted
    // value.
    if (!devolucao || devolucao->isNegative()) {
        avisa(QStringLiteral("Informe o valor devolvido em reais, até %1, como 1.234,56 !!").arg(Texto_Valor_Maximo()),
              m_mskdev);
        return;
    }
    // What comes back cannot pass what was advanced: the record's rule,
    // told here with the focus on the refund.
    if (!devolucao->isZero() && !leRequisicao())
        return;
    if (const QString acima = cAdiantamento::Recusa_Valor_Devolvido(*empenho, *devolucao, m_valor); !acima.isEmpty()) {
        avisa(acima, m_mskdev);
        return;
    }
    // The deadline is asked for before the withdrawal date, although it is usually proposed from
    // it.
    if (m_dtpfechar_em->vazia()) {
        avisa(QStringLiteral("Informe uma data para encerramento ?\n"
                             "Obs.: Campo automático. Para despesas com Cursos ou Viagens longas \n"
                             "distâncias contar 5 (cinco) dias do último dia de retorno do agente"),
              nullptr);
        return;
    }
    if (m_dtpretirada->vazia()) {
        avisa(QStringLiteral("Informe uma data para a retirada ?"), nullptr);
        return;
    }
    if (const QString prazo = cAdiantamento::Recusa_Prazo(m_dtpretirada->data(), m_dtpfechar_em->data());
        !prazo.isEmpty()) {
        avisa(prazo, m_dtpfechar_em);
        return;
    }
    if (m_mskOP->text().trimmed().isEmpty()) {
        avisa(QStringLiteral("Informe o número da OP !!"), m_mskOP);
        return;
    }
    const std::optional<qint64> op = Le_Numero(m_mskOP->text());
    // Le_Numero also reads the "/" of the empenho mask, so text containing one is refused here
    // rather than read as digits.
    if (!op || m_mskOP->text().contains(u'/')) {
        avisa(QStringLiteral("Informe o número da OP só com algarismos !!"), m_mskOP);
        return;
    }

    // For Altera these overwrite the fields of the row Carrega_dados read. Only this window's
    // boxes change; anything Le loaded beyond them stays as read.
    cAdiantamento &a = m_adiantamento;
    a.Empenho = *empenho;
    a.processo = m_processo;
    a.Abertura = m_dtpabertura->date();
    a.Retirada = m_dtpretirada->data();
    a.Fechar = m_dtpfechar_em->data();
    a.Fechamento = m_dtpfechamento->data();
    a.Devolucao = *devolucao;
    a.Datadev = m_dtpdevolucao->data();
    a.OP = *op;
    a.Nulo = m_check1->isChecked();
    // The record refuses what the closing refuses (lines that sum below
    // zero or are no amount) in the words every route uses. A new advance
    // while its number can still be typed.
    if (!a.Save_ad(this, m_mskempenho->isEnabled() ? Gravacao::Inclui : Gravacao::Altera))
        return;
    // Emitted before close(), since the window deletes itself when closed.
    emit gravado(*empenho);
    close();
}
