#include "advances/requisition/frmCadastro.h"

#include "advances/accounting/PaginaPrestacao.h"
#include "advances/accounting/arPrestContas.h"
#include "advances/advance/Encerramento.h"
#include "advances/advance/cAdiantamento.h"
#include "advances/advance/frmAdiantamento.h"
#include "advances/processes/cRequisicao.h"
#include "advances/requisition/PaginaRequisicao.h"
#include "advances/requisition/arRequisicao2.h"
#include "core/platform/base/Clock.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/CursorEspera.h"
#include "core/widgets/Janelas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString Aviso = QStringLiteral("Aviso");
}

frmCadastro::frmCadastro(Gravacao modo, qint64 processo, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_modo(modo)
    , m_processo(modo == Gravacao::Altera ? processo : 0)
{
    Prepara_Janela(this, QStringLiteral("frmCadastro"), QStringLiteral("Cadastro de Requisição"), 11400, 10800,
                   Qt::WindowStaysOnTopHint);

    // The row of buttons above the pages.
    QList<QPushButton *> b;
    m_frame1 = PaginaRequisicao::Frame1(this,
                                        {{QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")},
                                         {QStringLiteral("cmdPrestacao"), QStringLiteral("Prestação de Contas >>")},
                                         {QStringLiteral("cmdAplicar"), QStringLiteral("Aplicar")},
                                         {QStringLiteral("cmdOk"), QStringLiteral("OK")},
                                         {QStringLiteral("Command1_0"), QStringLiteral("Sair")}},
                                        &b);
    m_cmdImprimir = b[0];
    m_cmdPrestacao = b[1];
    m_cmdAplicar = b[2];
    m_cmdOk = b[3];
    m_command1_0 = b[4];

    // Page 0: the requisition, and under it its advance.
    m_sSTab1 = new QTabWidget(this);
    m_sSTab1->setObjectName(QStringLiteral("SSTab1"));
    m_pagina0 = new QWidget(m_sSTab1);
    m_fracadastro = new PaginaRequisicao(PaginaRequisicao::Forma::Processo, m_pagina0);
    m_fracadastro->ListaTodosOrdenadores(modo == Gravacao::Altera);
    m_lstEmpenho = new ListView(m_pagina0);
    m_lstEmpenho->setObjectName(QStringLiteral("lstEmpenho"));
    Prepara_Lista(m_lstEmpenho, cAdiantamento::formaLista());
    m_lstEmpenho->setMinimumHeight(90);
    m_frabotoes_empenho = new QFrame(m_pagina0);
    m_frabotoes_empenho->setObjectName(QStringLiteral("frabotoes_empenho"));
    auto *botoesEmpenho = new QHBoxLayout(m_frabotoes_empenho);
    botoesEmpenho->setContentsMargins(0, 0, 0, 0);
    m_txtkey = Cria_Oculta(m_frabotoes_empenho, QStringLiteral("txtkey"));
    const QList<std::pair<QString, QString>> botoes = {{QStringLiteral("cmdnovo"), QStringLiteral("Incluir Empenho")},
                                                       {QStringLiteral("cmdalterar"), QStringLiteral("Aletrar Empenho")},
                                                       {QStringLiteral("cmdexcluir"), QStringLiteral("Excluir Empenho")}};
    QList<QPushButton *> botoesCriados;
    for (const auto &[nome, titulo] : botoes) {
        QPushButton *botao = Cria_Botao(m_frabotoes_empenho, nome, titulo);
        botao->setEnabled(false);
        botoesEmpenho->addWidget(botao);
        botoesCriados << botao;
    }
    m_cmdnovo = botoesCriados[0];
    m_cmdalterar = botoesCriados[1];
    m_cmdexcluir = botoesCriados[2];
    botoesEmpenho->addWidget(m_txtkey);
    botoesEmpenho->addStretch(1);
    auto *p0 = new QVBoxLayout(m_pagina0);
    p0->setContentsMargins(6, 6, 6, 6);
    p0->addWidget(m_fracadastro);
    p0->addWidget(Cria_Rotulo(m_pagina0, QString(), QStringLiteral("Adiantamento")));
    p0->addWidget(m_lstEmpenho, 1);
    p0->addWidget(m_frabotoes_empenho);
    m_sSTab1->addTab(m_pagina0, QStringLiteral("Requisição"));

    // Page 1: the accounting of the advance.
    m_pagina1 = new QWidget(m_sSTab1);
    auto *p1 = new QVBoxLayout(m_pagina1);
    p1->setContentsMargins(6, 6, 6, 6);
    m_prestacao = new PaginaPrestacao(m_pagina1);
    p1->addWidget(m_prestacao);
    m_sSTab1->addTab(m_pagina1, QStringLiteral("Prestação de Contas"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->addWidget(m_frame1);
    raiz->addWidget(m_sSTab1, 1);

    connect(m_cmdAplicar, &QPushButton::clicked, this, &frmCadastro::cmdAplicar_Click);
    connect(m_fracadastro, &PaginaRequisicao::alterada, this, &frmCadastro::fracadastro_Change);
    connect(m_cmdOk, &QPushButton::clicked, this, &frmCadastro::cmdOk_Click);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmCadastro::cmdImprimir_Click);
    connect(m_command1_0, &QPushButton::clicked, this, &frmCadastro::Command1_0_Click);
    connect(m_lstEmpenho, &ListView::itemSelectionChanged, this, &frmCadastro::lstEmpenho_ItemClick);
    connect(m_lstEmpenho, &ListView::itemDoubleClicked, this, &frmCadastro::cmdalterar_Click);
    connect(m_lstEmpenho, &ListView::columnClicked, this, [this](int coluna) { Ordena_Lista(m_lstEmpenho, coluna); });
    connect(m_cmdnovo, &QPushButton::clicked, this, &frmCadastro::cmdnovo_Click);
    connect(m_cmdalterar, &QPushButton::clicked, this, &frmCadastro::cmdalterar_Click);
    connect(m_cmdexcluir, &QPushButton::clicked, this, &frmCadastro::cmdexcluir_Click);
    connect(m_cmdPrestacao, &QPushButton::clicked, this, &frmCadastro::cmdPrestacao_Click);
    connect(m_sSTab1, &QTabWidget::currentChanged, this, &frmCadastro::SSTab1_Click);
    connect(m_prestacao->command1_4(), &QPushButton::clicked, this, &frmCadastro::Command1_4_Click);
    connect(m_prestacao->cmdEncerrar(), &QPushButton::clicked, this, &frmCadastro::cmdEncerrar_Click);

    // Its lists, the requisition and its advance are read in a row: a
    // damaged database fails each of them alike, and is told once.
    UmaAcao acao;
    Form_Load();
    // What the loading put in the fields is no change of the user's.
    m_alterada = false;
}

frmCadastro::~frmCadastro() = default;

void frmCadastro::Form_Load()
{
    // As designed: printing, the accounting and "OK" wait for a stored
    // requisition; the accounting page is reached by its button only.
    m_cmdImprimir->setEnabled(false);
    m_cmdPrestacao->setEnabled(false);
    m_cmdOk->setEnabled(false);
    m_sSTab1->setTabEnabled(1, false);
    m_fracadastro->setEnabled(true);
    m_cmdAplicar->setEnabled(true);
    if (m_modo == Gravacao::Inclui) {
        // The next number is shown, not yet taken: the counter moves only
        // once the requisition is stored.
        Novo_item(m_fracadastro->mskprocesso(), gCaminhoContador());
        m_fracadastro->dtpdata()->setDate(Clock::today());
        return;
    }
    m_fracadastro->Carrega_Listas();
    m_carregado = Carrega_dados();
    if (!m_carregado)
        return;
    m_cmdImprimir->setEnabled(true);
    Atualiza_Adiantamentos();
}

bool frmCadastro::Carrega_dados()
{
    const QString origem = QStringLiteral("Função Carrega_dados");
    std::optional<CursorEspera> espera(std::in_place);
    cRequisicao &r = gRequisicao();
    const Resultado lido = r.Envia_dados(m_processo);
    espera.reset();
    switch (lido) {
    case Resultado::Feito:
        break;
    case Resultado::NaoEncontrado:
        Dialogs::message(this,
                         cRequisicao::Texto_Nao_Encontrado(m_processo),
                         Msg::OKOnly | Msg::Exclamation, Aviso);
        return false;
    case Resultado::Falhou:
        Mostra_Erro(this, origem);
        return false;
    }
    const std::optional<QDate> abertura = cRequisicao::Abertura_Adiantamento(m_processo);
    if (!abertura) {
        Mostra_Erro(this, origem);
        return false;
    }
    m_fracadastro->Mostra(r);
    // Once its advance has been opened the requisition stays as it is.
    if (abertura->isValid())
        m_fracadastro->setEnabled(false);
    m_fracadastro->mskprocesso()->setEnabled(false);
    return true;
}

std::optional<qint64> frmCadastro::numeroNovo()
{
    const QLineEdit *caixa = m_fracadastro->mskprocesso();
    const std::optional<qint64> n = caixa->hasAcceptableInput() ? Le_Numero(caixa->text()) : std::nullopt;
    if (n && *n >= 100)
        return n;
    Dialogs::message(this,
                     QStringLiteral("Esta requisição não tem número de processo: o contador não forneceu um número. "
                                    "Confira o arquivo do contador e abra a janela novamente."),
                     Msg::OKOnly | Msg::Exclamation, Aviso);
    return std::nullopt;
}

bool frmCadastro::confereNumeroLivre()
{
    const QString origem = QStringLiteral("Função cmdAplicar_Click");
    cRequisicao &r = gRequisicao();
    const std::optional<bool> usado = r.Existe(r.Seq);
    if (!usado) {
        Mostra_Erro(this, origem);
        return false;
    }
    if (!*usado)
        return true;
    const std::optional<qint64> livre = cRequisicao::Proximo_Livre(r.Seq, gCaminhoContador());
    if (!livre) {
        Mostra_Erro(this, origem);
        return false;
    }
    if (*livre / 100 > Contador::MaxSequencia) {
        Dialogs::message(this, cRequisicao::Texto_Sem_Numero(), Msg::OKOnly | Msg::Exclamation, Aviso);
        return false;
    }
    Dialogs::message(this,
                     QStringLiteral("O processo %1 já foi gravado por outra janela ou outro computador. Esta "
                                    "requisição será gravada com o número %2.")
                         .arg(Formata_Processo(r.Seq), Formata_Processo(*livre)),
                     Msg::OKOnly | Msg::Information, Aviso);
    r.Seq = *livre;
    m_fracadastro->mskprocesso()->setText(Formata_Processo(*livre));
    return true;
}

// A change of the requisition: once it is stored, "Aplicar" stores the
// change again (its fields stay editable until its advance is opened).
void frmCadastro::fracadastro_Change()
{
    m_alterada = true;
    if (m_processo != 0 && m_fracadastro->isEnabled())
        m_cmdAplicar->setEnabled(true);
}

bool frmCadastro::descartaAlteracao(const QString &pergunta)
{
    if (!m_alterada)
        return true;
    if (Dialogs::message(this, pergunta, Msg::YesNo | Msg::Question | Msg::DefaultButton2, Aviso) == Msg::Yes)
        return true;
    if (m_cmdAplicar->isEnabled())
        m_cmdAplicar->setFocus();
    return false;
}

void frmCadastro::cmdAplicar_Click()
{
    if (!m_fracadastro->Confere())
        return;
    // A new requisition is inserted once; once stored, it is altered.
    const bool inclui = m_processo == 0;
    const std::optional<qint64> seq = inclui ? numeroNovo() : std::optional<qint64>(m_processo);
    if (!seq)
        return;
    cRequisicao &r = gRequisicao();
    m_fracadastro->Copia(r);
    if (inclui) {
        // The same servant with an open advance of the same type: the user may go on.
        const std::optional<bool> aberto = r.Verifica_registro();
        if (!aberto) {
            Mostra_Erro(this, QStringLiteral("Função cmdAplicar_Click"));
            return;
        }
        if (*aberto
            && Dialogs::message(this,
                                QStringLiteral("Há um adiantamento nesta finalidade já aberto !!!"),
                                Msg::OKCancel | Msg::Exclamation | Msg::DefaultButton2, Aviso)
                != Msg::OK)
            return;
    }
    r.Seq = *seq;
    if (inclui && !confereNumeroLivre())
        return;
    const qint64 proposto = r.Seq;
    if (!r.Save_req(this, inclui ? Gravacao::Inclui : Gravacao::Altera))
        return;
    m_processo = r.Seq;
    m_alterada = false;
    // Confirmed at the same moment as another window or computer: the
    // store took the next free number.
    if (r.Seq != proposto) {
        Dialogs::message(this,
                         QStringLiteral("O processo %1 foi gravado por outra janela ou outro computador enquanto esta "
                                        "requisição era confirmada. Esta requisição foi gravada com o número %2.")
                             .arg(Formata_Processo(proposto), Formata_Processo(r.Seq)),
                         Msg::OKOnly | Msg::Information, Aviso);
        m_fracadastro->mskprocesso()->setText(Formata_Processo(r.Seq));
    }
    // Only a stored number is committed to the counter; the requisition is
    // stored even when the counter cannot be written (the next window then
    // finds its number taken and moves on).
    if (inclui && !Grava_Contador(r.Seq, gCaminhoContador()))
        Mostra_Erro(this, QStringLiteral("Função cmdAplicar_Click"));
    m_cmdAplicar->setEnabled(false);
    m_cmdOk->setEnabled(true);
    m_cmdImprimir->setEnabled(true);
    Atualiza_Adiantamentos();
}

void frmCadastro::cmdOk_Click()
{
    if (descartaAlteracao(QStringLiteral("A requisição foi alterada depois da última gravação. Deseja fechar a "
                                         "janela sem gravar as alterações?")))
        close();
}

// The stored requisition prints, and the window closes after it.
void frmCadastro::cmdImprimir_Click()
{
    if (!descartaAlteracao(QStringLiteral("A requisição foi alterada depois da última gravação e será impressa "
                                          "como está gravada. Deseja imprimir e fechar a janela sem gravar as "
                                          "alterações?")))
        return;
    if (arRequisicao2::imprime(this, arRequisicao2::Fonte::Requisicao, m_processo))
        close();
}

void frmCadastro::Command1_0_Click()
{
    close();
}

void frmCadastro::Atualiza_Adiantamentos()
{
    if (m_processo == 0)
        return;
    const std::optional<qint64> destaque = m_lstEmpenho->selectedKey();
    cAdiantamento::Lista_Adiantamento(m_lstEmpenho, m_processo);
    if (destaque)
        m_lstEmpenho->selectKey(*destaque);
    lstEmpenho_ItemClick();
    // The advance is opened from a stored requisition reopened from the
    // main list; a requisition has one advance.
    const bool altera = m_modo == Gravacao::Altera;
    const int adiantamentos = m_lstEmpenho->count();
    m_cmdnovo->setEnabled(altera && adiantamentos == 0);
    m_cmdalterar->setEnabled(altera);
    m_cmdexcluir->setEnabled(altera);
    m_cmdPrestacao->setEnabled(altera && adiantamentos == 1);
}

// The advance chosen is the row highlighted, however the highlight got
// there; a refill keeps it while it is listed.
void frmCadastro::lstEmpenho_ItemClick()
{
    const std::optional<qint64> empenho = m_lstEmpenho->selectedKey();
    m_txtkey->setText(empenho ? Formata_Empenho(*empenho) : QString());
}

std::optional<qint64> frmCadastro::empenhoEscolhido()
{
    const std::optional<qint64> empenho = m_lstEmpenho->selectedKey();
    if (!empenho)
        Dialogs::message(this, QStringLiteral("Selecione um item da lista !!!"), Msg::OKOnly | Msg::Critical, Aviso);
    return empenho;
}

void frmCadastro::cmdnovo_Click()
{
    abreAdiantamento(Gravacao::Inclui, 0);
}

void frmCadastro::cmdalterar_Click()
{
    if (const std::optional<qint64> empenho = empenhoEscolhido())
        abreAdiantamento(Gravacao::Altera, *empenho);
}

// The advance window on this requisition; the requisition itself can no
// longer change here. One advance window at a time.
void frmCadastro::abreAdiantamento(Gravacao modo, qint64 empenho)
{
    if (m_frmAdiantamento) {
        m_frmAdiantamento->raise();
        m_frmAdiantamento->activateWindow();
        return;
    }
    UmaAcao acao;
    m_cmdAplicar->setEnabled(false);
    m_fracadastro->setEnabled(false);
    auto *janela = new frmAdiantamento(modo, m_processo, empenho);
    if (!janela->Carregado()) {
        delete janela;
        Atualiza_Adiantamentos();
        return;
    }
    connect(janela, &frmAdiantamento::gravado, this, &frmCadastro::Atualiza_Adiantamentos);
    m_frmAdiantamento = janela;
    // Above this window while open, but not deleted with it.
    Mantem_Acima(janela, this);
    janela->show();
}

void frmCadastro::cmdexcluir_Click()
{
    UmaAcao acao;
    const std::optional<qint64> empenho = empenhoEscolhido();
    if (!empenho)
        return;
    if (Dialogs::message(this,
                         QStringLiteral("Confirma exclusão do Adiantamento: ") + Formata_Empenho(*empenho)
                             + QStringLiteral(" e seus relacionamentos."),
                         Msg::YesNo | Msg::Question, Aviso)
        != Msg::Yes)
        return;
    gAdiantamento().Empenho = *empenho;
    gAdiantamento().Del_ad(this);
    Atualiza_Adiantamentos();
    m_cmdAplicar->setEnabled(false);
    m_fracadastro->setEnabled(false);
}

// From the requisition to the accounting of its advance (the list's first
// row) and back.
void frmCadastro::cmdPrestacao_Click()
{
    UmaAcao acao;
    const ListRow primeira = m_lstEmpenho->row(0);
    if (!primeira)
        return;
    m_lstEmpenho->setCurrentItem(primeira);
    m_empenhoPrestacao = primeira.key();
    Alterna_Tab(m_sSTab1);
    if (m_sSTab1->currentIndex() == 1 && !m_prestacaoAberta) {
        // An advance deleted (on another computer), or it or its lines
        // unreadable: the page offers nothing under it, and shows no
        // figure; back to the requisition, whose advance list shows what
        // there is now.
        m_prestacao->Fecha();
        Alterna_Tab(m_sSTab1);
        Atualiza_Adiantamentos();
    }
    m_cmdPrestacao->setText(m_sSTab1->currentIndex() == 1 ? QStringLiteral("<< Voltar a Requisição")
                                                          : QStringLiteral("Prestação de Contas >>"));
}

void frmCadastro::SSTab1_Click(int pagina)
{
    const bool requisicao = pagina == 0;
    m_cmdOk->setVisible(requisicao);
    m_cmdAplicar->setVisible(requisicao);
    m_cmdImprimir->setVisible(requisicao);
    if (requisicao)
        return;
    // The value of the advance is its requisition's amount; the page reads
    // the advance's dates and state and lists its lines.
    cAdiantamento adiantamento;
    const Resultado lido = adiantamento.Dados_Planilha(this, m_processo);
    if (lido == Resultado::NaoEncontrado)
        Dialogs::message(this, cAdiantamento::Texto_Nao_Encontrado(m_empenhoPrestacao), Msg::OKOnly | Msg::Exclamation,
                         Aviso);
    m_prestacaoAberta = lido == Resultado::Feito
        && m_prestacao->Abre({m_empenhoPrestacao, m_fracadastro->cmbResponsavel()->currentText(),
                              m_fracadastro->cmbTipo()->currentText(), adiantamento.Valor});
}

void frmCadastro::Command1_4_Click()
{
    Imprime_prestacao();
}

// The statement closes the window once printed.
void frmCadastro::Imprime_prestacao()
{
    if (arPrestContas::Imprime_prestacao(this, m_processo))
        close();
}

// Closing or reopening the advance of the accounting page. The caption and
// the list are brought up to date before a refund voucher is printed: the
// window closes after the voucher and nothing touches it then. A voucher
// that could not be printed undoes the closing; one whose print dialog the
// user cancelled leaves it closed, and the window stays on it, where the
// box's advice (reactivate, close again) is followed.
void frmCadastro::cmdEncerrar_Click()
{
    UmaAcao acao;
    if (m_prestacao->Reativa()) {
        if (Encerramento::Reativa(this, m_empenhoPrestacao))
            m_prestacao->Mostra_Encerrar(false);
        Atualiza_Adiantamentos();
        return;
    }
    const Encerramento::Fechamento feito = Encerramento::Encerra(this, m_empenhoPrestacao);
    if (feito.encerrado || feito.jaEncerrado)
        m_prestacao->Mostra_Encerrar(true);
    Atualiza_Adiantamentos();
    if (!feito.guia)
        return;
    switch (Imprime_guia(feito)) {
    case Encerramento::Guia::Impressa:
        close();
        return;
    case Encerramento::Guia::Cancelada:
        return;
    case Encerramento::Guia::NaoImpressa:
        break;
    }
    // The voucher could not be printed: the closing is undone, and the
    // window stays on the advance as it then is.
    if (Encerramento::Desfaz(this, feito))
        m_prestacao->Mostra_Encerrar(false);
    Atualiza_Adiantamentos();
}

Encerramento::Guia frmCadastro::Imprime_guia(const Encerramento::Fechamento &feito)
{
    return Encerramento::Imprime_guia(this, feito);
}
