/*
 * Drives the "Prestação de Contas" window. The user picks an advance through Command4_Click; the
 * choice arrives in Recebe_Adiantamento, which fills the header labels and opens that empenho in
 * the LancamentoDespesas helper, which then handles the typed line, the list, "Alterar" and the
 * text export through the EntradaDespesa boxes. Each time the helper lists lines it emits listada,
 * and lbllanca_Change turns that total into the total and difference labels. m_adiantamento holds
 * the chosen advance: "Gravar" and the spreadsheet export refuse until it is set. The spreadsheet
 * export rereads the advance and its lines, writes the sheet, then offers to close the advance
 * through Encerra.
 */
#include "advances/accounting/frmPrestContas.h"

#include "advances/accounting/ArquivoDespesas.h"
#include "advances/accounting/EntradaDespesa.h"
#include "advances/accounting/LancamentoDespesas.h"
#include "advances/accounting/cPrestContas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/documents/Planilha.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/PreencheLista.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Mascaras.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Green for the lines' total, blue for a difference of zero or more, red for a negative one.
const QColor VerdeEscuro(0x00, 0x80, 0x00);
const QColor Azul(0x00, 0x00, 0xFF);
const QColor Vermelho(0xFF, 0x00, 0x00);

// This window's setup of the shared line entry: the object names of its frame, amount and supplier
// boxes, its two labels and its own words for an empty supplier.
EntradaDespesa::Forma formaDaJanela()
{
    EntradaDespesa::Forma f;
    f.quadro = QStringLiteral("fraLancamento");
    f.valor = QStringLiteral("mskvalor");
    f.historico = QStringLiteral("Text2");
    f.rotuloOrdem = QStringLiteral("Ordem");
    f.rotuloHistorico = QStringLiteral("Histórico");
    f.regras.avisoHistorico = QStringLiteral("Informe o histórico !!");
    f.excecoesAlteraveis = true;
    return f;
}

}  // namespace

frmPrestContas::frmPrestContas(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmPrestContas"), QStringLiteral("Prestação de Contas"), 11700, 8700);

    // The advance.
    QLabel *label2 = Cria_Rotulo(this, QStringLiteral("Label2"), QStringLiteral("Empenho"));
    m_mskprocesso = Cria_Linha(this, QStringLiteral("mskprocesso"));
    // Five digits, a slash, two digits; read-only and unfocusable, so the empenho changes only
    // through the search.
    m_mskprocesso->setInputMask(QStringLiteral("00000/00;_"));
    m_mskprocesso->setReadOnly(true);
    m_mskprocesso->setFocusPolicy(Qt::NoFocus);
    m_mskprocesso->setFixedWidth(90);
    label2->setBuddy(m_mskprocesso);
    auto *command4 = Cria_Botao(this, QStringLiteral("Command4"), QString(), QStringLiteral("system-search"));
    command4->setToolTip(QStringLiteral("Procurar o adiantamento"));
    const QString semDado = QStringLiteral("--");
    m_lblnome = Negrito(Cria_Rotulo(this, QStringLiteral("lblnome"), semDado));
    m_lblfuncao = Negrito(Cria_Rotulo(this, QStringLiteral("lblfuncao"), semDado));
    m_lbltipo = Negrito(Cria_Rotulo(this, QStringLiteral("lbltipo"), semDado));
    m_lblprocesso = Negrito(Cria_Rotulo(this, QStringLiteral("lblprocesso"), semDado));
    m_lblabertura = Negrito(Cria_Rotulo(this, QStringLiteral("lblabertura"), semDado));
    // Hidden boxes: the withdrawal and deadline dates of the advance, the key of the line being
    // altered and the path of the exported text, the last two handed to the helper below.
    m_txtdata = Cria_Oculta(this, QStringLiteral("txtdata"));
    m_txtdata2 = Cria_Oculta(this, QStringLiteral("txtdata2"));
    m_txtseq = Cria_Oculta(this, QStringLiteral("txtseq"));
    m_text1 = Cria_Oculta(this, QStringLiteral("Text1"));

    auto *adiantamento = new QGroupBox(this);
    auto *g = new QGridLayout(adiantamento);
    auto *empenho = new QHBoxLayout;
    empenho->addWidget(label2);
    empenho->addWidget(m_mskprocesso);
    empenho->addWidget(command4);
    g->addLayout(empenho, 0, 0, 2, 1, Qt::AlignVCenter);
    g->addWidget(Cria_Rotulo(adiantamento, QString(), QStringLiteral("Responsável:")), 0, 1);
    g->addWidget(m_lblnome, 0, 2);
    g->addWidget(Cria_Rotulo(adiantamento, QString(), QStringLiteral("Função:")), 0, 3);
    g->addWidget(m_lblfuncao, 0, 4, 1, 3);
    g->addWidget(Cria_Rotulo(adiantamento, QString(), QStringLiteral("Tipo:")), 1, 1);
    g->addWidget(m_lbltipo, 1, 2);
    g->addWidget(Cria_Rotulo(adiantamento, QString(), QStringLiteral("Processo:")), 1, 3);
    g->addWidget(m_lblprocesso, 1, 4);
    g->addWidget(Cria_Rotulo(adiantamento, QString(), QStringLiteral("Abertura:")), 1, 5);
    g->addWidget(m_lblabertura, 1, 6);
    g->setColumnMinimumWidth(0, 200);
    g->setColumnStretch(2, 3);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(6, 1);

    // The entry of a line and its commands.
    m_entrada = new EntradaDespesa(formaDaJanela(), this);
    auto *command1_0 =
        Cria_Botao(this, QStringLiteral("Command1_0"), QStringLiteral("Gravar"), QStringLiteral("media-floppy"));
    auto *command1_1 = Cria_Botao(this, QStringLiteral("Command1_1"), QStringLiteral("Alterar"),
                                  QStringLiteral("accessories-text-editor"));
    auto *command1_3 =
        Cria_Botao(this, QStringLiteral("Command1_3"), QStringLiteral("Incluir"), QStringLiteral("document-new"));
    auto *exportar = new QGroupBox(QStringLiteral("Exportar"), this);
    auto *command1_2 = Cria_Botao(exportar, QStringLiteral("Command1_2"), QStringLiteral("Excel"),
                                  QStringLiteral("x-office-spreadsheet"));
    auto *command3 =
        Cria_Botao(exportar, QStringLiteral("Command3"), QStringLiteral("Texto"), QStringLiteral("text-x-generic"));
    auto *e = new QHBoxLayout(exportar);
    e->addWidget(command1_2);
    e->addWidget(command3);
    // Tab from the supplier box goes straight to "Gravar".
    setTabOrder(m_entrada->caixaHistorico(), command1_0);

    auto *comandos = new QVBoxLayout;
    comandos->addWidget(command1_0);
    comandos->addWidget(command1_1);
    comandos->addWidget(command1_3);
    comandos->addStretch(1);
    comandos->addWidget(exportar);
    auto *entrada = new QHBoxLayout;
    entrada->addWidget(m_entrada, 1);
    entrada->addLayout(comandos);

    m_listView1 = new ListView(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    Prepara_Lista(m_listView1,
                  cPrestContas::formaLista({QStringLiteral("SEQ"), QStringLiteral("DATA"), QStringLiteral("ORDEM"),
                                            QStringLiteral("HISTÓRICO"), QStringLiteral("VALOR"), QStringLiteral("TOTAL")},
                                           {53, 80, 90, 330, 100, 100}));

    // The balance.
    m_lblvalor = Negrito(Cria_Rotulo(this, QStringLiteral("lblvalor"), QStringLiteral("0,00")));
    m_lblvalor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lbllanca = Negrito(Cria_Rotulo(this, QStringLiteral("lbllanca"), QStringLiteral("0,00")));
    m_lbllanca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Cor_Do_Texto(m_lbllanca, VerdeEscuro);
    m_lbltotal = Negrito(Cria_Rotulo(this, QStringLiteral("lbltotal"), QStringLiteral("0,00")));
    m_lbltotal->setAlignment(Qt::AlignCenter);
    for (QLabel *l : {m_lblvalor, m_lbllanca, m_lbltotal})
        l->setMinimumWidth(100);
    m_pbr = new QProgressBar(this);
    m_pbr->setObjectName(QStringLiteral("pbr"));
    // Narrow enough to fit beside the amounts without pushing them aside.
    m_pbr->setFixedWidth(60);
    auto *command2 = Botao_Cadastro(this, QStringLiteral("Command2"), QStringLiteral("OK"));
    auto *saldo = new QHBoxLayout;
    saldo->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Valor do Adiantamento:")));
    saldo->addWidget(m_lblvalor);
    saldo->addSpacing(16);
    saldo->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Total:")));
    saldo->addWidget(m_lbllanca);
    saldo->addSpacing(16);
    saldo->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Dif.:")));
    saldo->addWidget(m_lbltotal);
    saldo->addStretch(1);
    saldo->addWidget(m_pbr);
    saldo->addSpacing(16);
    saldo->addWidget(command2);

    auto *janela = new QVBoxLayout(this);
    janela->addWidget(adiantamento);
    janela->addLayout(entrada);
    janela->addWidget(m_listView1, 1);
    janela->addLayout(saldo);

    // "Incluir" and "Gravar" are the window's own: "Incluir" empties the
    // boxes and leaves an alteration; "Gravar" first wants an advance.
    LancamentoDespesas::Controles c;
    c.entrada = m_entrada;
    c.lista = m_listView1;
    c.alterar = command1_1;
    c.txtseq = m_txtseq;
    c.pbr = m_pbr;
    c.caminhoExportado = m_text1;
    LancamentoDespesas::Regras regras;
    regras.entradaSempreAberta = true;
    regras.menu = QStringLiteral("mnuopcoes");
    regras.itemExcluir = QStringLiteral("mnuexcluir");
    regras.legendaExcluir = QStringLiteral("Excluir item");
    // The helper gets the entry, the list, the "Alterar" button, the hidden key box, the progress
    // bar and the export path box; "Incluir", "Gravar" and the spreadsheet stay with this window.
    m_lancamento = new LancamentoDespesas(c, regras, this);

    connect(command4, &QPushButton::clicked, this, &frmPrestContas::Command4_Click);
    connect(command1_0, &QPushButton::clicked, this, &frmPrestContas::Command1_0_Click);
    connect(command1_2, &QPushButton::clicked, this, &frmPrestContas::Command1_2_Click);
    connect(command1_3, &QPushButton::clicked, this, &frmPrestContas::Command1_3_Click);
    // The text export needs nothing of this window and goes straight to the helper.
    connect(command3, &QPushButton::clicked, m_lancamento, &LancamentoDespesas::Exporta_Texto);
    connect(command2, &QPushButton::clicked, this, &QWidget::close);
    // Only the total is used; the second value listada carries is ignored here.
    connect(m_lancamento, &LancamentoDespesas::listada, this,
            [this](const std::optional<Money> &total, int) { lbllanca_Change(total); });

    m_entrada->Focaliza();
}

frmPrestContas::~frmPrestContas() = default;

void frmPrestContas::Command4_Click()
{
    // The search opens as a child of this window; defineRecusa gets a check that returns the
    // refusal words while a line is being typed or altered, and an empty text otherwise.
    auto *procura = new frmProcura(frmProcura::Origem::PrestContas, this);
    // A line being typed or altered stays under its advance.
    procura->defineRecusa([this] {
        return m_lancamento->EmEdicao()
            ? QStringLiteral("Grave o lançamento ou clique em Incluir antes de escolher outro empenho !!")
            : QString();
    });
    connect(procura, &frmProcura::escolhido, this, &frmPrestContas::Recebe_Adiantamento);
    procura->show();
}

void frmPrestContas::Recebe_Adiantamento(const AdiantamentoEscolhido &a)
{
    // The chosen advance is kept for "Gravar", the difference and the export; its dates also go to
    // the hidden boxes and, as the period a document date must lie in, to the helper with the
    // empenho.
    m_adiantamento = a;
    m_mskprocesso->setText(Formata_Empenho(a.empenho));
    m_lblnome->setText(a.nome);
    m_lbltipo->setText(a.tipo);
    m_lblvalor->setText(a.valor.toString());
    m_txtdata->setText(Fmt::date(a.retirada));
    m_txtdata2->setText(Fmt::date(a.fecharEm));
    m_lblabertura->setText(Fmt::date(a.abertura));
    m_lblfuncao->setText(a.cargo);
    m_lblprocesso->setText(Formata_Processo(a.processo));
    m_lancamento->Abre(a.empenho, {a.retirada, a.fecharEm});
    m_entrada->Focaliza();
}

// What is left of the advance's value after the lines: blue, or red when
// the lines spent more than it. Lines that could not be read give no figure.
void frmPrestContas::lbllanca_Change(const std::optional<Money> &total)
{
    if (!total) {
        m_lbllanca->clear();
        m_lbltotal->clear();
        return;
    }
    m_lbllanca->setText(total->toString());
    const Money valor = m_adiantamento ? m_adiantamento->valor : Money();
    const Money diferenca = valor - *total;
    m_lbltotal->setText(diferenca.toString());
    Cor_Do_Texto(m_lbltotal, diferenca >= Money() ? Azul : Vermelho);
}

void frmPrestContas::Command1_0_Click()
{
    // A line cannot be stored before an advance has been chosen.
    if (!m_adiantamento) {
        Avisa(this, QStringLiteral("Informe o empenho do responsável !!"), Msg::OKOnly | Msg::Exclamation);
        return;
    }
    m_lancamento->Gravar();
}

// A new line: the four boxes emptied, an alteration left.
void frmPrestContas::Command1_3_Click()
{
    // Cancelar empties the four boxes and leaves any alteration, so the next "Gravar" inserts a
    // new line.
    m_lancamento->Cancelar();
    m_entrada->Focaliza();
}

void frmPrestContas::Command1_2_Click()
{
    if (!m_adiantamento) {
        Avisa(this, QStringLiteral("Escolha o adiantamento antes de exportar a planilha !!"),
              Msg::OKOnly | Msg::Exclamation);
        return;
    }
    // The question offers today's date; a cancelled box returns nullopt and nothing happens.
    const std::optional<QString> resposta =
        Dialogs::input(this,
                       QStringLiteral("Data de Encerramento? Se houver devolução esta data deve ser a atual."),
                       QStringLiteral("Aviso"), Fmt::date(Clock::today()));
    if (!resposta)
        return;
    const QString digitada = resposta->trimmed();
    // The trimmed text is checked with Valida_Data before Fmt::parseDate turns it into a date, so
    // a bad date never reaches the sheet or the closing.
    if (!Valida_Data(digitada)) {
        Avisa(this, QStringLiteral("A data de encerramento \"%1\" não é uma data válida !!").arg(digitada),
              Msg::OKOnly | Msg::Exclamation);
        return;
    }
    const QDate encerramento = Fmt::parseDate(digitada);

    // The advance and its lines as they are now; the lines in the order
    // the list shows them.
    cAdiantamento &a = gAdiantamento();
    // The advance is read again by its processo; Falhou returns here at once.
    const Resultado lido = a.Dados_Planilha(this, m_adiantamento->processo);
    if (lido == Resultado::Falhou)
        return;
    // A processo that now belongs to another empenho counts as the chosen advance not being found.
    if (lido == Resultado::NaoEncontrado || a.Empenho != m_adiantamento->empenho) {
        Avisa(this, cAdiantamento::Texto_Nao_Encontrado(m_adiantamento->empenho),
              Msg::OKOnly | Msg::Exclamation);
        return;
    }
    // The closing date typed is put in the sheet's data, and the value read now replaces the one
    // held and shown, so the sheet and the closing use the current value.
    DadosPlanilha dados = a.Planilha();
    dados.encerramento = encerramento;
    m_adiantamento->valor = dados.valor;
    m_lblvalor->setText(dados.valor.toString());
    // Lines that could not be read are not exported as if they were all.
    if (!m_lancamento->Lista())
        return;
    QList<LinhaPlanilha> linhas;
    // The sheet takes the lines as the list now shows them and in its order, each reduced to date,
    // document number, supplier and amount.
    for (const LinhaArquivo &l : Linhas_Da_Lista(m_listView1, m_adiantamento->empenho))
        linhas.append({l.data, l.ordem, l.historico, l.valor});
    int planilha = 1;
    QString gravada;
    // A failed export returns before the saved-file message and before any offer to close the
    // advance.
    if (!Exporta_Planilha(this, Modelo_Planilha(), linhas, dados, planilha, m_pbr, &gravada))
        return;
    // Where the file is, also when no program of the computer opened it.
    Dialogs::message(this,
                     QStringLiteral("Dados exportados para o Excel com sucesso!\nA planilha foi gravada em %1.")
                         .arg(QDir::toNativeSeparators(gravada)),
                     Msg::OKOnly | Msg::Exclamation, QString());
    // Closing is offered only after the sheet was written; its result is not used here.
    Encerra(encerramento, dados.valor);
}

bool frmPrestContas::Encerra(const QDate &encerramento, const Money &valor)
{
    const qint64 empenho = m_adiantamento->empenho;
    cAdiantamento &a = gAdiantamento();
    // The advance is read again by empenho: a failure shows the error box, a missing advance the
    // not-found words, and either returns false with nothing closed.
    switch (a.Le(empenho)) {
    case Resultado::Falhou:
        Mostra_Erro(this, QStringLiteral("Função Encerra"));
        return false;
    case Resultado::NaoEncontrado:
        Avisa(this, cAdiantamento::Texto_Nao_Encontrado(empenho),
              Msg::OKOnly | Msg::Exclamation);
        return false;
    case Resultado::Feito:
        break;
    }
    // A closed advance keeps its closing and its refund.
    if (a.Fechamento.isValid()) {
        Dialogs::message(this,
                         QStringLiteral("O empenho %1 já foi encerrado em %2.")
                             .arg(Formata_Empenho(empenho), Fmt::date(a.Fechamento)),
                         Msg::OKOnly | Msg::Information, QStringLiteral("Aviso"));
        return false;
    }
    // Any answer but "Sim" leaves the advance open.
    if (Dialogs::message(this,
                         QStringLiteral("Deseja Encerrar o Adiantamento agora?"), Msg::YesNo | Msg::Information,
                         QStringLiteral("Aviso"))
        != Msg::Yes)
        return false;

    // Every closing column is set here, from this advance alone: the
    // closing on the typed date; with money left, the refund of what is
    // left, dated today.
    const std::optional<Money> gasto = cAdiantamento::Soma_despesas(this, empenho);
    // Without the sum of the lines nothing is closed; Soma_despesas was given this window for what
    // it shows.
    if (!gasto)
        return false;
    // The shared record is set to this empenho again before the closing is prepared and stored.
    a.Empenho = empenho;
    // A closing that Prepara_Encerramento refuses is told with words built from the advance's
    // value and the sum spent, and nothing is stored.
    if (!a.Prepara_Encerramento(encerramento, valor, *gasto, Clock::today())) {
        Avisa(this, cAdiantamento::Texto_Encerramento_Recusado(empenho, valor, *gasto), Msg::OKOnly | Msg::Exclamation);
        return false;
    }
    // A failed store of the closing returns false before the success message.
    if (!a.Encerra_adiantamento(this))
        return false;
    Dialogs::message(this,
                     QStringLiteral("Empenho Encerrado!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Finalizar Prestação de Contas"));
    return true;
}
