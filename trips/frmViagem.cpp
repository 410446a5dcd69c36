/*
 * Keeps the trips of an advance and the expense lines of each trip. The empenho frame reads the
 * advance, and once it is read the "Consulta" page lists its trips. The trip highlighted there is
 * echoed in mskitem, and "Incluir Planilha" or "Alterar dados da Planilha" move to "Cadastro",
 * where the trip's fields are typed and stored through the shared gViagem() record. m_edicao, set
 * only by Habilita_botoes, decides whether "Gravar" stores a new trip or alters one. Lines are
 * added, altered, deleted and printed for the trip whose number mskitem holds, so that field must
 * hold a stored trip before any of this works.
 */
#include "trips/frmViagem.h"

#include "advances/accounting/cPrestContas.h"
#include "advances/processes/frmProcura.h"
#include "core/documents/Impressao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/platform/report/Report.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Listas.h"
#include "core/routines/Avisos.h"
#include "core/widgets/ComboRecarregavel.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Mascaras.h"
#include "trips/QuadroEmpenho.h"
#include "trips/arTransporte.h"
#include "trips/cViagem.h"
#include "trips/frmDespesas.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Title of the yes/no boxes that confirm deleting a line or a trip.
const QString Aviso = QStringLiteral("Aviso");

// The page buttons by their index, as the window numbers them.
enum Botao {
    Voltar = 0,
    AlterarPlanilha = 1,
    IncluirPlanilha = 3
};  // 2 is the picker's, in the empenho frame

// The pages.
enum Pagina {
    Consulta = 0,
    Cadastro = 1
};

}  // namespace

// Builds the window in a fixed order: the empenho frame, the two pages, then the "Sair" bar.
// Form_Load comes last because it uses the tab widget and the buttons that the page builders
// create.
frmViagem::frmViagem(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmViagem"), QStringLiteral("Cadastro de Viagens"), 12000, 11250,
                   Qt::WindowStaysOnTopHint);

    QGroupBox *empenho = quadroEmpenho();
    m_sstab = new QTabWidget(this);
    m_sstab->setObjectName(QStringLiteral("SSTab"));
    m_sstab->addTab(paginaConsulta(), QStringLiteral("Consulta"));
    m_sstab->addTab(paginaCadastro(), QStringLiteral("Cadastro"));

    auto *frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    QPushButton *command3 = Cria_Botao(frame2, QStringLiteral("Command3"), QStringLiteral("Sair"));
    auto *sair = new QHBoxLayout(frame2);
    sair->setContentsMargins(6, 4, 6, 4);
    sair->addStretch(1);
    sair->addWidget(command3);
    // "Sair" only closes the window; nothing is asked or stored first.
    connect(command3, &QPushButton::clicked, this, &QWidget::close);

    auto *janela = new QVBoxLayout(this);
    janela->addWidget(empenho);
    janela->addWidget(m_sstab, 1);
    janela->addWidget(frame2);

    Form_Load();
}

// The advance, and the trip chosen.
QGroupBox *frmViagem::quadroEmpenho()
{
    // The frame gets the picker button's name, the origin Viagem and a warning text.
    // Habilita_botoes disables it everywhere but on "Consulta".
    m_fraempenho = new QuadroEmpenho(
        {QStringLiteral("fraempenho"), QStringLiteral("Command1_2"), frmProcura::Origem::Viagem,
         QStringLiteral("Clique em Voltar antes de escolher outro empenho !!")},
        this);
    // mskitem is written only by code, as a trip number padded to four digits or blank. It is
    // read-only and unfocusable because viagemMostrada reads it as the trip for lines, printing
    // and refreshes.
    m_mskitem = Cria_Chave(m_fraempenho, QStringLiteral("mskitem"));
    m_mskitem->setReadOnly(true);
    m_mskitem->setFocusPolicy(Qt::NoFocus);
    m_fraempenho->Linha()->addWidget(Cria_Rotulo(m_fraempenho, QString(), QStringLiteral("Viagem:")));
    m_fraempenho->Linha()->addWidget(m_mskitem);
    // Each time the frame reports the advance read, the trip list is rebuilt for it.
    connect(m_fraempenho, &QuadroEmpenho::lido, this, &frmViagem::Timer1_Timer);
    return m_fraempenho;
}

// Page "Consulta": the trips of the advance.
QWidget *frmViagem::paginaConsulta()
{
    auto *consulta = new QWidget(m_sstab);
    m_lstViagem = new ListView(consulta);
    m_lstViagem->setObjectName(QStringLiteral("lstViagem"));
    // The row key is the trip number that viagemEscolhida returns and listaViagens highlights
    // again.
    Prepara_Lista(m_lstViagem, cViagem::formaViagens());
    auto *command1_3 = Cria_Botao(consulta, QStringLiteral("Command1_3"), QStringLiteral("Incluir Planilha"),
                                  QStringLiteral("document-new"), QStringLiteral("Novo"));
    auto *command1_1 = Cria_Botao(consulta, QStringLiteral("Command1_1"), QStringLiteral("Alterar dados da Planilha"),
                                  QStringLiteral("accessories-text-editor"), QStringLiteral("Altera"));
    // The list's context menu offers only deletion; it pops up where the right button was
    // released.
    m_mnuopcoes = new QMenu(QStringLiteral("Opcoes"), this);
    m_mnuopcoes->setObjectName(QStringLiteral("mnuopcoes"));
    QAction *mnuexcluir = m_mnuopcoes->addAction(QStringLiteral("Excluir item"));
    mnuexcluir->setObjectName(QStringLiteral("mnuexcluir"));
    auto *botoesConsulta = new QVBoxLayout;
    botoesConsulta->addWidget(command1_3);
    botoesConsulta->addWidget(command1_1);
    botoesConsulta->addStretch(1);
    auto *pagina = new QHBoxLayout(consulta);
    pagina->addWidget(m_lstViagem, 1);
    pagina->addLayout(botoesConsulta);

    connect(command1_3, &QPushButton::clicked, this, [this] { Command1_Click(IncluirPlanilha); });
    connect(command1_1, &QPushButton::clicked, this, [this] { Command1_Click(AlterarPlanilha); });
    connect(mnuexcluir, &QAction::triggered, this, &frmViagem::mnuexcluir_Click);
    // Any selection change, by mouse or keyboard, updates mskitem through mostraEscolhida.
    connect(m_lstViagem, &ListView::itemSelectionChanged, this, &frmViagem::lstViagem_ItemClick);
    connect(m_lstViagem, &ListView::columnClicked, this, [this](int c) { Ordena_Lista(m_lstViagem, c); });
    connect(m_lstViagem, &ListView::rightButtonReleased, this,
            [this](const ListRow &, const QPoint &onde) { m_mnuopcoes->popup(onde); });
    return consulta;
}

// Page "Cadastro": the trip's fields, created in their tab order, each under
// its caption ("*" marks the required ones); the trip's expense lines with
// their total; "Gravar", "Voltar" and "Imprimir".
QWidget *frmViagem::paginaCadastro()
{
    auto *cadastro = new QWidget(m_sstab);
    m_frame1 = new QGroupBox(cadastro);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto *campos = new QGridLayout(m_frame1);
    campos->setVerticalSpacing(2);
    const auto poe = [this, campos](QWidget *campo, const QString &rotulo, bool obrigatorio, int linhaGrade,
                                    int coluna, int largura = 1) {
        QLabel *l = Cria_Rotulo(m_frame1, QString(), obrigatorio ? rotulo + QStringLiteral(" *") : rotulo);
        l->setBuddy(campo);
        campos->addWidget(l, linhaGrade * 2, coluna, 1, largura);
        campos->addWidget(campo, linhaGrade * 2 + 1, coluna, 1, largura);
        Marca_Obrigatorio(campo, obrigatorio);
    };
    m_txtorgao1 = Cria_Linha(m_frame1, QStringLiteral("txtorgao1"), 35);
    poe(m_txtorgao1, QStringLiteral("Orgão/ Unidade:"), true, 0, 0, 2);
    m_txtdata_saida = Cria_Linha(m_frame1, QStringLiteral("txtdata_saida"), 10);
    m_txtdata_chegada = Cria_Linha(m_frame1, QStringLiteral("txtdata_chegada"), 10);
    // Both dates get date formatting, select-all on entry and Enter acting as Tab.
    for (QLineEdit *data : {m_txtdata_saida, m_txtdata_chegada}) {
        Instala_Formata_Data(data);
        Instala_Seleciona_Tudo(data);
        Instala_Enter_Tab(data);
    }
    poe(m_txtdata_saida, QStringLiteral("Data Saída:"), true, 0, 2);
    poe(m_txtdata_chegada, QStringLiteral("Data Chegada:"), true, 0, 3);
    m_cmbuf = new ComboRecarregavel(m_frame1);
    m_cmbuf->setObjectName(QStringLiteral("cmbuf"));
    m_cmbuf->digitacaoIgnorada = true;
    // The state list is reloaded each time it opens, and the state shown before is chosen again.
    // When that state is no longer listed, findText gives -1 and the box shows none.
    m_cmbuf->aoAbrir = [this] {
        const QString atual = m_cmbuf->currentText();
        cViagem::Carrega_Ufs(m_cmbuf);
        m_cmbuf->setCurrentIndex(m_cmbuf->findText(atual));
    };
    poe(m_cmbuf, QStringLiteral("UF.:"), true, 1, 0);
    m_cmbcidade = new QComboBox(m_frame1);
    m_cmbcidade->setObjectName(QStringLiteral("cmbcidade"));
    m_cmbcidade->setEditable(true);
    // Typed text is never added as an item. Cities come only from Carrega_Cidades, and a typed
    // name stays as edit text.
    m_cmbcidade->setInsertPolicy(QComboBox::NoInsert);
    m_cmbcidade->setCompleter(nullptr);  // the type-ahead below completes instead
    Instala_Busca_Automatica(
        m_cmbcidade->lineEdit(), [] { return true; },
        [](const QString &texto) { return cViagem::Completa_Cidade(texto); });
    Instala_Abre_Lista(m_cmbcidade);
    poe(m_cmbcidade, QStringLiteral("Destino/Cidade:"), true, 1, 1, 2);
    m_txtdistancia = Cria_Linha(m_frame1, QStringLiteral("txtdistancia"), 10);
    poe(m_txtdistancia, QStringLiteral("Distância em relação a Origem:"), true, 1, 3);
    m_txtveiculo = Cria_Linha(m_frame1, QStringLiteral("txtveiculo"));
    poe(m_txtveiculo, QStringLiteral("Veículo:"), true, 2, 0);
    m_txtplaca = Cria_Linha(m_frame1, QStringLiteral("txtplaca"));
    poe(m_txtplaca, QStringLiteral("Placa:"), false, 2, 1);
    m_txtsaida = Cria_Linha(m_frame1, QStringLiteral("txtsaida"), 5);
    m_txtchegada = Cria_Linha(m_frame1, QStringLiteral("txtchegada"), 5);
    for (QLineEdit *hora : {m_txtsaida, m_txtchegada})
        Instala_Filtra_Hora(hora);
    poe(m_txtsaida, QStringLiteral("Horário Saída:"), false, 2, 2);
    poe(m_txtchegada, QStringLiteral("Horario Chegada:"), false, 2, 3);
    m_txtmotorista = Cria_Linha(m_frame1, QStringLiteral("txtmotorista"), 100);
    poe(m_txtmotorista, QStringLiteral("Nome do Motorista:"), false, 3, 0, 2);
    m_txtdestino = Cria_Texto(m_frame1, QStringLiteral("txtdestino"), 255, 3);
    poe(m_txtdestino, QStringLiteral("Local/Destino:"), true, 4, 0, 2);
    m_txtmotivo = Cria_Texto(m_frame1, QStringLiteral("txtmotivo"), 400, 3);
    poe(m_txtmotivo, QStringLiteral("Motivo do Deslocamento:"), true, 4, 2, 2);
    m_txtacompanhantes = Cria_Texto(m_frame1, QStringLiteral("txtacompanhantes"), 300, 2);
    poe(m_txtacompanhantes,
        QStringLiteral("Acompanhantes (colocar cargo ou função dos mesmos) - separe-os por /:"), true, 5, 0, 4);
    m_txtobs = Cria_Texto(m_frame1, QStringLiteral("txtobs"), 400, 2);
    poe(m_txtobs, QStringLiteral("Observações:"), false, 6, 0, 4);
    // The four grid columns share the width equally, so a field spanning two columns takes half
    // the frame.
    for (int c = 0; c < 4; ++c)
        campos->setColumnStretch(c, 1);

    m_command2 = Cria_Botao(cadastro, QStringLiteral("Command2"), QStringLiteral("Gravar"), QStringLiteral("media-floppy"),
                            QStringLiteral("Gravar"));
    auto *command1_0 = Cria_Botao(cadastro, QStringLiteral("Command1_0"), QStringLiteral("Voltar"),
                                  QStringLiteral("go-home"), QStringLiteral("Altera"));
    auto *cmdImprimir = Cria_Botao(cadastro, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"),
                                   QStringLiteral("document-print"), QStringLiteral("Imprimir"));

    // The trip's expense lines.
    m_frame3 = new QGroupBox(cadastro);
    // The three line buttons share this frame so that Habilita_botoes can enable or disable them
    // together.
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_command4 = Cria_Botao(m_frame3, QStringLiteral("Command4"), QString(), QStringLiteral("list-add"),
                            QStringLiteral("Incluir"));
    auto *command5 = Cria_Botao(m_frame3, QStringLiteral("Command5"), QString(), QStringLiteral("accessories-text-editor"),
                                QStringLiteral("Alterar"));
    auto *command6 = Cria_Botao(m_frame3, QStringLiteral("Command6"), QString(), QStringLiteral("edit-delete"),
                                QStringLiteral("Excluir"));
    auto *despesas = new QVBoxLayout(m_frame3);
    despesas->addWidget(m_command4);
    despesas->addWidget(command5);
    despesas->addWidget(command6);
    despesas->addStretch(1);
    m_lstNotas = new ListView(cadastro);
    m_lstNotas->setObjectName(QStringLiteral("lstNotas"));
    // The row key is the line's sequence number, which Seq_despesa returns and Command6 deletes.
    Prepara_Lista(m_lstNotas, cViagem::formaNotas());
    QLabel *label1_14 = Negrito(Cria_Rotulo(cadastro, QStringLiteral("Label1_14"), QStringLiteral("Despesas Contraídas")));
    QLabel *lbllanca_0 = Cria_Rotulo(cadastro, QStringLiteral("lbllanca_0"), QStringLiteral("Total dos Lançamentos"));
    // The total starts as "0,00". It is later set from Lista_Transp's sum, or from an empty Money
    // when no trip is shown.
    m_lbllanca_1 = Negrito(Cria_Rotulo(cadastro, QStringLiteral("lbllanca_1"), QStringLiteral("0,00")));
    m_lbllanca_1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lbllanca_1->setMinimumWidth(110);
    m_lbllanca_1->setFrameShape(QFrame::Panel);
    m_lbllanca_1->setFrameShadow(QFrame::Sunken);
    QLabel *label_4 =
        Cria_Rotulo(cadastro, QStringLiteral("Label_4"), QStringLiteral("( * ) Campos de preenchimento obrigatórios"));

    auto *botoesCadastro = new QVBoxLayout;
    botoesCadastro->addWidget(m_command2);
    botoesCadastro->addWidget(command1_0);
    botoesCadastro->addWidget(cmdImprimir);
    botoesCadastro->addStretch(1);
    auto *notas = new QGridLayout;
    notas->addWidget(label1_14, 0, 0, 1, 2);
    notas->addWidget(m_frame3, 1, 0);
    notas->addWidget(m_lstNotas, 1, 1);
    notas->addLayout(botoesCadastro, 1, 2);
    auto *total = new QHBoxLayout;
    total->addWidget(label_4);
    total->addStretch(1);
    total->addWidget(lbllanca_0);
    total->addWidget(m_lbllanca_1);
    notas->addLayout(total, 2, 0, 1, 3);
    notas->setColumnStretch(1, 1);
    auto *pagina = new QVBoxLayout(cadastro);
    pagina->addWidget(m_frame1);
    pagina->addLayout(notas, 1);

    connect(command1_0, &QPushButton::clicked, this, [this] { Command1_Click(Voltar); });
    connect(m_command2, &QPushButton::clicked, this, &frmViagem::Command2_Click);
    connect(m_command4, &QPushButton::clicked, this, &frmViagem::Command4_Click);
    connect(command5, &QPushButton::clicked, this, &frmViagem::Command5_Click);
    connect(command6, &QPushButton::clicked, this, &frmViagem::Command6_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmViagem::imprimir);
    connect(m_lstNotas, &ListView::columnClicked, this, [this](int c) { Ordena_Lista(m_lstNotas, c); });
    // activated fires only on a user pick, not when code sets the index. Loading a trip in
    // Carrega_dados therefore neither reloads cities nor overwrites the stored distance.
    connect(m_cmbuf, &QComboBox::activated, this, &frmViagem::cmbuf_Click);
    connect(m_cmbcidade, &QComboBox::activated, this, &frmViagem::cmbcidade_Click);
    return cadastro;
}

frmViagem::~frmViagem() = default;

// Browsing, on the page "Consulta"; "Cadastro" is reached by its buttons.
void frmViagem::Form_Load()
{
    // Starts on "Consulta" with "Cadastro" disabled; the page buttons, through Habilita_botoes,
    // are the only ways in.
    m_sstab->setCurrentIndex(Consulta);
    m_sstab->setTabEnabled(Cadastro, false);
    Habilita_botoes(Consulta, Edicao());
}

void frmViagem::Habilita_botoes(int pagina, const Edicao &edicao)
{
    // m_edicao is replaced on every call. A default Edicao means browsing, so "Gravar" is disabled
    // and Salvar refuses.
    m_edicao = edicao;
    m_command2->setEnabled(edicao.Editando());
    // The advance can be changed only on "Consulta". Salvar relies on this when it takes the
    // frame's current advance as the trip's.
    m_fraempenho->setEnabled(pagina == Consulta);
    // The lines belong to a trip that is stored.
    m_frame3->setEnabled(pagina == Cadastro && !edicao.Incluindo());
    // The tab change is handed to Alterna_Tab only when the page asked for is the disabled one;
    // asking for the enabled page changes no tab.
    if (!m_sstab->isTabEnabled(pagina))
        Alterna_Tab(m_sstab);
}

void frmViagem::avisa(const QString &texto, int icone, QWidget *foco)
{
    // Every notice has only an OK button; callers pass the field at fault as foco.
    Avisa(this, texto, Msg::OKOnly | icone, foco);
}

std::optional<qint64> frmViagem::empenho() const
{
    return m_fraempenho->Empenho();
}

std::optional<qint64> frmViagem::viagemEscolhida() const
{
    return m_lstViagem->selectedKey();
}

// 0 stands for no highlighted line, and Command5 and Command6 then do nothing.
qint64 frmViagem::Seq_despesa() const
{
    return m_lstNotas->selectedKey().value_or(0);
}

// "0012" gives 12. Blank or non-numeric text, or a value of 0 or less, gives nullopt, which is
// what an inclusion shows until it is saved.
std::optional<qint64> frmViagem::viagemMostrada() const
{
    bool ok = false;
    const qint64 item = m_mskitem->text().trimmed().toLongLong(&ok);
    if (!ok || item <= 0)
        return std::nullopt;
    return item;
}

void frmViagem::Command1_Click(int index)
{
    switch (index) {
    case IncluirPlanilha:
        // Inclusion needs a stored advance; without one the page stays as it is.
        if (!m_fraempenho->Adiantamento_Cadastrado())
            return;
        // The empenho, its dates and the list of trips stay.
        Limpa_Controles(m_frame1);
        // Clearing mskitem makes viagemMostrada give nullopt, so lines and printing stay off until
        // the first save writes the new number.
        m_mskitem->clear();
        m_lstNotas->clear();
        m_lbllanca_1->setText(Money().toString());
        m_txtdata_saida->setText(Fmt::date(Clock::today()));
        m_txtdata_chegada->setText(Fmt::date(Clock::today()));
        // Inclusao keeps the expense frame disabled, since lines need the trip's stored number.
        Habilita_botoes(Cadastro, Edicao::Inclusao());
        m_txtorgao1->setFocus(Qt::OtherFocusReason);
        return;
    case AlterarPlanilha: {
        const std::optional<qint64> escolhida = viagemEscolhida();
        // With no trip highlighted, the page does not change.
        if (!escolhida) {
            avisa(QStringLiteral("Informe um item !!!"), Msg::Critical);
            return;
        }
        // A failed read leaves the user on "Consulta" with m_edicao unchanged.
        if (!Carrega_dados(*escolhida))
            return;
        // The key kept in the Edicao is what Salvar writes into v.Item, so the altered trip keeps
        // its number even if the list highlight moves later.
        Habilita_botoes(Cadastro, Edicao::Alteracao(*escolhida));
        return;
    }
    case Voltar:
        // Habilita_botoes runs first because mostraEscolhida writes mskitem only on "Consulta".
        // Unsaved typing is dropped, and mskitem goes back to the highlighted trip.
        Habilita_botoes(Consulta, Edicao());
        mostraEscolhida();
        return;
    default:
        return;
    }
}

// A while after the empenho changed, typed or picked (the advance has
// been read): its trips.
void frmViagem::Timer1_Timer()
{
    // The highlight from before the reload is passed on so it can be set again after the list is
    // rebuilt.
    listaViagens(viagemEscolhida());
}

// The trips of the advance. A trip of another advance is never left
// highlighted (trip numbers are the database's, one series for every
// advance).
void frmViagem::listaViagens(std::optional<qint64> destaque)
{
    const std::optional<qint64> e = empenho();
    // With no advance read, the list is emptied.
    if (e)
        cViagem::Lista_Viagem(m_lstViagem, *e);
    else
        m_lstViagem->clear();
    if (destaque)
        m_lstViagem->selectKey(*destaque);
    mostraEscolhida();
}

// The highlighted trip is the chosen one, whatever moved the highlight.
void frmViagem::lstViagem_ItemClick()
{
    mostraEscolhida();
}

// While browsing, mskitem shows the trip highlighted; on "Cadastro" it
// keeps the trip on the page.
void frmViagem::mostraEscolhida()
{
    // Index 0 is "Consulta". On "Cadastro", mskitem holds the trip being edited or just saved, and
    // a list reload such as the one after "Gravar" must not replace it.
    if (m_sstab->currentIndex() != 0)
        return;
    const std::optional<qint64> v = viagemEscolhida();
    m_mskitem->setText(v ? Fmt::zeros(*v, 4) : QString());
}

bool frmViagem::Carrega_dados(qint64 escolhida)
{
    // The trip is read into the shared gViagem() record, whose fields are then copied into the
    // page.
    cViagem &v = gViagem();
    const Resultado lido = v.Envia_dados(escolhida);
    // The box names the read, as it always has: kept on purpose.
    if (!Avisa_Leitura(this, lido, escolhida, QStringLiteral("Função Envia_dados"))) {
        // A trip that was not found has been removed since the list was built, so the list is
        // rebuilt with nothing highlighted. Other failures leave the list as it is.
        if (lido == Resultado::NaoEncontrado)
            listaViagens(std::nullopt);
        return false;
    }
    // mskitem must be set before listaNotas, which reads the trip number from it.
    m_mskitem->setText(Fmt::zeros(v.Item, 4));
    m_txtorgao1->setText(v.Orgao);
    m_txtdata_saida->setText(Fmt::date(v.Data_saida));
    m_txtdata_chegada->setText(Fmt::date(v.Data_chegada));
    // States are reloaded first so the stored state can be selected. A stored state that is empty
    // adds no item.
    cViagem::Carrega_Ufs(m_cmbuf);
    if (m_cmbuf->findText(v.Uf) < 0 && !v.Uf.isEmpty())
        m_cmbuf->addItem(v.Uf);  // a state no longer offered still shows
    m_cmbuf->setCurrentIndex(m_cmbuf->findText(v.Uf));
    // Cities are loaded for the stored state. The stored city goes in as edit text, so it shows
    // even when the list lacks it.
    cViagem::Carrega_Cidades(m_cmbcidade, v.Uf);
    m_cmbcidade->setEditText(v.Destino);
    m_txtdistancia->setText(QString::number(v.Distancia));
    m_txtdestino->setPlainText(v.Locali);
    m_txtveiculo->setText(v.Veiculo);
    m_txtplaca->setText(v.Placa);
    m_txtmotivo->setPlainText(v.Motivo);
    m_txtmotorista->setText(v.Motorista);
    m_txtacompanhantes->setPlainText(v.Acompanhante);
    m_txtobs->setPlainText(v.Obs);
    m_txtsaida->setText(Fmt::time(v.HSAIDA));
    m_txtchegada->setText(Fmt::time(v.HCHEGADA));
    listaNotas();
    return true;
}

// The trip's expense lines and their total; no line is chosen afterwards.
void frmViagem::listaNotas()
{
    // Lines need both an advance and a shown trip. For an inclusion not yet saved, the list stays
    // empty and the total shows an empty Money.
    const std::optional<qint64> e = empenho();
    const std::optional<qint64> v = viagemMostrada();
    if (!e || !v) {
        m_lstNotas->clear();
        m_lbllanca_1->setText(Money().toString());
        return;
    }
    // Lista_Transp fills the list and returns the sum shown as the total.
    m_lbllanca_1->setText(cViagem::Lista_Transp(m_lstNotas, *e, *v).toString());
}

bool frmViagem::Salvar()
{
    // While browsing this returns false at once, so only an Inclusao or an Alteracao reaches the
    // checks.
    if (!m_edicao.Editando())
        return false;
    // An empty date passes here and is left to the required-field check below. Text that is
    // present must be a valid date; otherwise the notice points at that box.
    const auto dataValida = [this](QLineEdit *caixa) {
        const QString t = caixa->text().trimmed();
        if (t.isEmpty() || Valida_Data(t))
            return true;
        avisa(QStringLiteral("Data inválida!!"), Msg::Exclamation, caixa);
        return false;
    };
    // Times are optional. Empty passes, and any other text must parse with Fmt::parseTime.
    const auto horaValida = [this](QLineEdit *caixa) {
        const QString t = caixa->text().trimmed();
        if (t.isEmpty() || Fmt::parseTime(t).isValid())
            return true;
        avisa(QStringLiteral("Horário inválido!!"), Msg::Exclamation, caixa);
        return false;
    };
    // Checks run in order and stop at the first fault: departure date, arrival date, departure
    // time, arrival time, distance, then required fields. Each click therefore shows at most one
    // notice.
    if (!dataValida(m_txtdata_saida) || !dataValida(m_txtdata_chegada) || !horaValida(m_txtsaida)
        || !horaValida(m_txtchegada))
        return false;
    bool numero = false;
    const qint64 distancia = m_txtdistancia->text().trimmed().toLongLong(&numero);
    // Blank or non-numeric text fails toLongLong and gets the same notice as a value below
    // DistanciaMinima.
    if (!numero || distancia < cViagem::DistanciaMinima) {
        avisa(QStringLiteral("O campo distância deve ser preenchidos!!"), Msg::Exclamation, m_txtdistancia);
        return false;
    }
    if (distancia > cViagem::DistanciaMaxima) {
        // Filled, but longer than any trip the log keeps: saying "fill it"
        // would puzzle the clerk.
        avisa(QStringLiteral("A distância deve ser de até %1 km!!").arg(Fmt::locale().toString(cViagem::DistanciaMaxima)),
              Msg::Exclamation, m_txtdistancia);
        return false;
    }
    // Verifica_Campos returns a required field of the frame left empty, and the notice is aimed at
    // it.
    if (QWidget *vazio = Verifica_Campos(m_frame1)) {
        avisa(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos!!"), Msg::Exclamation, vazio);
        return false;
    }
    const std::optional<qint64> e = empenho();
    if (!e)
        return false;  // the empenho cannot change while a trip is edited
    cViagem &v = gViagem();
    // Only an alteration sets Item here, from the key kept in m_edicao. On inclusion, the value
    // Item holds after a successful Save_viagem is what mskitem shows.
    if (m_edicao.Alterando())
        v.Item = m_edicao.Chave();
    v.processo = *e;
    v.Orgao = m_txtorgao1->text();
    v.Data_saida = Fmt::parseDate(m_txtdata_saida->text().trimmed());
    v.Data_chegada = Fmt::parseDate(m_txtdata_chegada->text().trimmed());
    v.Uf = m_cmbuf->currentText();
    v.Destino = m_cmbcidade->currentText();
    v.Distancia = distancia;
    v.Locali = m_txtdestino->toPlainText();
    v.Veiculo = m_txtveiculo->text();
    v.Placa = m_txtplaca->text();
    v.Motorista = m_txtmotorista->text();
    v.HSAIDA = Fmt::parseTime(m_txtsaida->text());
    v.HCHEGADA = Fmt::parseTime(m_txtchegada->text());
    v.Motivo = m_txtmotivo->toPlainText();
    v.Acompanhante = m_txtacompanhantes->toPlainText();
    v.Obs = m_txtobs->toPlainText();
    // A refused or failed save returns false with every field as typed and m_edicao unchanged, so
    // the user can correct the fields and press "Gravar" again.
    if (!v.Save_viagem(this, *m_edicao.Modo()))
        return false;
    // Writing the number here is what enables the lines and printing for a trip just included.
    m_mskitem->setText(Fmt::zeros(v.Item, 4));
    return true;
}

void frmViagem::Command2_Click()
{
    // Nothing changes when Salvar fails.
    if (!Salvar())
        return;
    // The list is rebuilt with the saved trip highlighted. The page is still "Cadastro", so
    // mostraEscolhida leaves mskitem alone.
    listaViagens(viagemMostrada());
    // After saving, the page stays on "Cadastro" in the browsing state: "Gravar" is off, the
    // expense lines are on and the advance stays locked.
    Habilita_botoes(Cadastro, Edicao());
    // Focus goes to adding a line, the usual next step after a save.
    m_command4->setFocus(Qt::OtherFocusReason);
}

void frmViagem::editaDespesa(Gravacao modo, qint64 linha)
{
    const std::optional<qint64> e = empenho();
    const std::optional<qint64> v = viagemMostrada();
    if (!e || !v)
        return;
    // Besides the mode and line number, the editor gets the advance, the trip and the advance's
    // period.
    auto *editor = new frmDespesas(modo, linha, {*e, *v, m_fraempenho->Periodo()}, this);
    // An editor that could not load is deleted without being shown. In both cases the lines and
    // total are reloaded afterwards.
    if (editor->Carregado())
        Dialogs::execModal(this, editor);
    else
        delete editor;
    listaNotas();
}

void frmViagem::Command4_Click()
{
    // Counts the lines the list shows. Once it holds LinhasPorPlanilha of them, no more are taken
    // for this trip and a new sheet is asked for.
    if (m_lstNotas->count() >= EditorDespesa::LinhasPorPlanilha) {
        avisa(QStringLiteral("Por favor inicie uma nova Planilha!!!"), Msg::Exclamation);
        return;
    }
    editaDespesa(Gravacao::Inclui, 0);
    m_command4->setFocus(Qt::OtherFocusReason);
}

void frmViagem::Command5_Click()
{
    // With no line highlighted (0), nothing happens and no notice is shown.
    if (const qint64 linha = Seq_despesa())
        editaDespesa(Gravacao::Altera, linha);
}

void frmViagem::Command6_Click()
{
    const qint64 linha = Seq_despesa();
    if (linha == 0)
        return;
    // The line as the list shows it.
    if (Dialogs::message(this, QStringLiteral("Confirma exclusão do item? - ") + Fmt::zeros(linha, 4),
                         Msg::YesNo | Msg::Question, Aviso)
        != Msg::Yes)
        return;
    // The line is deleted through the shared gPrestContas() record, by its sequence number alone.
    // The list and total are reloaded whether or not the deletion went through.
    cPrestContas &prest = gPrestContas();
    prest.Seq = linha;
    prest.Del_prest(this);
    listaNotas();
}

// Deletes the trip highlighted in the list; its expense lines stay.
void frmViagem::mnuexcluir_Click()
{
    // With no trip highlighted, nothing is asked or deleted.
    const std::optional<qint64> escolhida = viagemEscolhida();
    if (!escolhida) {
        avisa(QStringLiteral("Informe um item !!!"), Msg::Critical);
        return;
    }
    const QString numero = Fmt::zeros(*escolhida, 4);
    const QString pergunta =
        QStringLiteral("A Exclusão desta planilha não exclui seus itens na prestação de contas.\n"
                       "Se esta planilha tiver gastos já cadastrados exclua-os antes de efetuar qualquer operação.\n"
                       "Confirma a exclusão deste item? - ")
        + numero;
    // Only Yes deletes; the question warns that the trip's lines remain in the accounting.
    if (Dialogs::message(this, pergunta, Msg::YesNo | Msg::Exclamation, Aviso) != Msg::Yes)
        return;
    // Deletion goes through the shared gViagem() record, by trip number alone.
    cViagem &v = gViagem();
    v.Item = *escolhida;
    v.Del_viagem(this);
    listaViagens(std::nullopt);  // afterwards no trip is chosen
}

void frmViagem::cmbuf_Click()
{
    // Picking a state reloads the city list for it.
    cViagem::Carrega_Cidades(m_cmbcidade, m_cmbuf->currentText());
}

void frmViagem::cmbcidade_Click()
{
    // A picked city that has a key fills in its distance from the origin; without a key, the
    // distance is set to 0.
    const std::optional<qint64> id = Chave_Combo(m_cmbcidade);
    m_txtdistancia->setText(QString::number(id ? cViagem::Distancia_Cidade(*id) : 0));
}

void frmViagem::imprimir()
{
    // Prints only a trip that mskitem shows, so nothing prints for an inclusion not yet saved.
    if (const std::optional<qint64> v = viagemMostrada())
        Imprime_Folha(this, arTransporte::Viagem(*v), *v);
}
