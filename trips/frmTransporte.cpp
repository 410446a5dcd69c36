#include "trips/frmTransporte.h"

#include "advances/accounting/EnvioDespesas.h"
#include "core/documents/Impressao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Mascaras.h"
#include "trips/QuadroEmpenho.h"
#include "trips/arTransporte.h"
#include "trips/cTransporte.h"
#include "trips/frmItensTransp.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Aviso = QStringLiteral("Aviso");

using Botao = BarraRegistros::Botao;

// The toolbar and the arrows as the form names them.
BarraRegistros::Forma formaBarra()
{
    BarraRegistros::Forma f;
    f.indices = {3, 4, 5, 2, 1, 6};  // Incluir, Gravar, Alterar, Excluir, Cancel, Imprimir
    f.nomeSetas = QStringLiteral("Command6");
    f.nomeQuadroSetas = QStringLiteral("Frame4");
    f.tituloSetas = QStringLiteral("Navegar Planilhas");
    f.orientacao = Qt::Horizontal;
    return f;
}

// Where the list of the page "Agrupamento das Despesas" shows each field of a line.
const ColunasDespesa ColunasAgrupamento{0, cTransporte::ColunaData, cTransporte::ColunaDocumento,
                                        cTransporte::ColunaRazao, cTransporte::ColunaValor};

// An odometer reading: a whole number of km, digits only (nullopt for an
// empty box or one that holds anything else).
std::optional<qint64> leitura(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    return t.toLongLong();
}

// The same where an empty box counts as 0 (the distance shown, the check
// on leaving the arrival reading).
std::optional<qint64> leituraOuZero(const QLineEdit *caixa)
{
    return caixa->text().trimmed().isEmpty() ? std::optional<qint64>(0) : leitura(caixa->text());
}

}  // namespace

frmTransporte::frmTransporte(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmTransporte"), QStringLiteral("Planilha de Transporte"), 11400, 12300);

    m_frame1 = new QuadroEmpenho({QStringLiteral("Frame1"), QStringLiteral("Command1_0"), frmProcura::Origem::Transporte,
                                  QStringLiteral("Grave ou cancele a planilha antes de escolher outro empenho !!")},
                                 this);
    m_barra = new BarraRegistros(formaBarra(), this);
    m_barra->setObjectName(QStringLiteral("Picture1"));
    m_lblplanilha = Negrito(Cria_Rotulo(m_barra->Setas(), QStringLiteral("lblplanilha"), QStringLiteral("00")));
    m_barra->LinhaSetas()->insertWidget(2, Cria_Rotulo(m_barra->Setas(), QString(), QStringLiteral("Planilha nº")));
    m_barra->LinhaSetas()->insertWidget(3, m_lblplanilha);

    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    m_sstab1->addTab(paginaPlanilha(), QStringLiteral("Dados da Planilha"));
    m_sstab1->addTab(paginaAgrupamento(), QStringLiteral("Agrupamento das Despesas"));

    m_pbr = new QProgressBar(this);
    m_pbr->setObjectName(QStringLiteral("pbr"));
    m_pbr->setTextVisible(false);
    m_pbr->hide();
    m_txtmarca = Cria_Oculta(this, QStringLiteral("txtmarca"), QStringLiteral("0"));
    QPushButton *command5 = Cria_Botao(this, QStringLiteral("Command5"), QStringLiteral("Sair"));

    auto *topo = new QHBoxLayout;
    topo->addWidget(m_frame1, 1);
    topo->addWidget(m_barra->Setas());
    auto *fundo = new QHBoxLayout;
    fundo->addWidget(m_pbr, 1);
    fundo->addStretch(0);
    fundo->addWidget(command5);
    auto *janela = new QVBoxLayout(this);
    janela->addLayout(topo);
    janela->addWidget(m_barra);
    janela->addWidget(m_sstab1, 1);
    janela->addLayout(fundo);

    m_barra->Liga_Navegacao({m_frame1, m_frame2});
    m_barra->Liga_Edicao({m_frame3});

    connect(m_frame1, &QuadroEmpenho::lido, this, &frmTransporte::Timer1_Timer);
    connect(m_barra, &BarraRegistros::clicado, this, &frmTransporte::Command1_Click);
    connect(m_barra, &BarraRegistros::seta, this, &frmTransporte::Command6_Click);
    connect(m_sstab1, &QTabWidget::currentChanged, this, &frmTransporte::SSTab1_Click);
    connect(command5, &QPushButton::clicked, this, &QWidget::close);

    // At the opening no advance: browsing, the sheet's fields and its lines locked.
    m_frame2->setEnabled(false);
    m_frame3->setEnabled(false);
}

frmTransporte::~frmTransporte() = default;

// Page "Dados da Planilha": the sheet's fields, created in their tab order,
// each beside its caption (the boxes of several lines under it, as wide as
// the page), so that the window fits a screen of 768 lines; the sheet's
// lines with their buttons and total.
QWidget *frmTransporte::paginaPlanilha()
{
    auto *pagina = new QWidget(m_sstab1);
    auto *frame3 = new QGroupBox(pagina);
    frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3 = frame3;
    // Three pairs of columns, a caption then its field; a field may reach
    // over the pairs on its right.
    auto *campos = new QGridLayout(frame3);
    campos->setVerticalSpacing(4);
    int linha = 0;
    const auto rotulo = [frame3](QWidget *campo, const QString &texto) {
        QLabel *l = Cria_Rotulo(frame3, QString(), texto);
        l->setBuddy(campo);
        return l;
    };
    const auto aoLado = [&](QWidget *campo, const QString &texto, int par, int ultimoPar = -1) {
        // Beside a box of one line, in line with its text; beside a taller one, at its top.
        const Qt::Alignment altura = qobject_cast<QPlainTextEdit *>(campo) ? Qt::AlignTop : Qt::AlignVCenter;
        campos->addWidget(rotulo(campo, texto), linha, par * 2, Qt::AlignLeft | altura);
        campos->addWidget(campo, linha, par * 2 + 1, 1, (std::max(par, ultimoPar) - par) * 2 + 1);
    };
    // A box of several lines under its caption, in a column of its own.
    const auto embaixo = [&](QWidget *campo, const QString &texto, QBoxLayout *coluna) {
        coluna->addWidget(rotulo(campo, texto));
        coluna->addWidget(campo);
    };
    m_txtdata = Cria_Linha(frame3, QStringLiteral("txtdata"), 10);
    Instala_Filtra_Data(m_txtdata);
    Instala_Enter_Tab(m_txtdata);
    aoLado(m_txtdata, QStringLiteral("Data:"), 0);
    m_txtcidade = Cria_Linha(frame3, QStringLiteral("txtcidade"));
    aoLado(m_txtcidade, QStringLiteral("Destino/Cidade:"), 1, 2);
    ++linha;
    m_txtdestino = Cria_Texto(frame3, QStringLiteral("txtdestino"), 255, 2);
    aoLado(m_txtdestino, QStringLiteral("Local/Destino:"), 0, 2);
    ++linha;
    m_txtveiculo = Cria_Linha(frame3, QStringLiteral("txtveiculo"));
    aoLado(m_txtveiculo, QStringLiteral("Veículo:"), 0, 1);
    m_txtplaca = Cria_Linha(frame3, QStringLiteral("txtplaca"));
    aoLado(m_txtplaca, QStringLiteral("Placa:"), 2);
    ++linha;
    m_txtmotorista = Cria_Linha(frame3, QStringLiteral("txtmotorista"), 100);
    aoLado(m_txtmotorista, QStringLiteral("Nome do Motorista:"), 0, 2);
    ++linha;
    m_txtsaida = Cria_Linha(frame3, QStringLiteral("txtsaida"));
    aoLado(m_txtsaida, QStringLiteral("Km Saída:"), 0);
    m_txtchegada = Cria_Linha(frame3, QStringLiteral("txtchegada"));
    aoLado(m_txtchegada, QStringLiteral("Km Chegada:"), 1);
    m_lblsoma = Negrito(Cria_Rotulo(frame3, QStringLiteral("lblsoma"), QString()));
    aoLado(m_lblsoma, QStringLiteral("Soma:"), 2);
    ++linha;
    for (QLineEdit *c : {m_txtdata, m_txtsaida, m_txtchegada})
        Instala_Seleciona_Tudo(c);
    // The reason as wide as the page; the companions and the remarks side by side.
    auto *motivo = new QVBoxLayout;
    auto *acompanhantes = new QVBoxLayout;
    auto *obs = new QVBoxLayout;
    for (QBoxLayout *coluna : {motivo, acompanhantes, obs})
        coluna->setSpacing(2);
    m_txtmotivo = Cria_Texto(frame3, QStringLiteral("txtmotivo"), 400, 3);
    embaixo(m_txtmotivo, QStringLiteral("Motivo do Deslocamento:"), motivo);
    m_txtacompanhantes = Cria_Texto(frame3, QStringLiteral("txtacompanhantes"), 300, 3);
    embaixo(m_txtacompanhantes, QStringLiteral("Acompanhantes (colocar cargo ou função dos mesmos):"), acompanhantes);
    m_txtobs = Cria_Texto(frame3, QStringLiteral("txtobs"), 400, 3);
    embaixo(m_txtobs, QStringLiteral("Observações:"), obs);
    campos->addLayout(motivo, linha++, 0, 1, 6);
    auto *lado = new QHBoxLayout;
    lado->setSpacing(12);
    lado->addLayout(acompanhantes, 1);
    lado->addLayout(obs, 1);
    campos->addLayout(lado, linha++, 0, 1, 6);
    for (int c = 1; c < 6; c += 2)
        campos->setColumnStretch(c, 1);

    // The sheet's lines.
    auto *frame2 = new QGroupBox(pagina);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2 = frame2;
    auto *command2 = Cria_Botao(frame2, QStringLiteral("Command2"), QString(), QStringLiteral("document-new"),
                                QStringLiteral("Incluir"));
    auto *command3 = Cria_Botao(frame2, QStringLiteral("Command3"), QString(), QStringLiteral("accessories-text-editor"),
                                QStringLiteral("Alterar"));
    auto *command4 = Cria_Botao(frame2, QStringLiteral("Command4"), QString(), QStringLiteral("edit-delete"),
                                QStringLiteral("Excluir"));
    auto *botoes = new QHBoxLayout(frame2);
    botoes->setContentsMargins(2, 2, 2, 2);
    botoes->addWidget(command2);
    botoes->addWidget(command3);
    botoes->addWidget(command4);
    m_listView1 = new ListView(pagina);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    Prepara_Lista(m_listView1, cTransporte::formaItens(QStringLiteral("DOCUMENTOS FISCAIS")));
    auto *label1_10 =
        Negrito(Cria_Rotulo(pagina, QStringLiteral("Label1_10"), QStringLiteral("Despesas Contraídas")));
    QLabel *lbllanca_0 = Cria_Rotulo(pagina, QStringLiteral("lbllanca_0"), QStringLiteral("Total dos Lançamentos"));
    m_lbllanca_1 = Negrito(Cria_Rotulo(pagina, QStringLiteral("lbllanca_1"), QStringLiteral("0,00")));
    m_lbllanca_1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lbllanca_1->setMinimumWidth(110);
    m_lbllanca_1->setFrameShape(QFrame::Panel);
    m_lbllanca_1->setFrameShadow(QFrame::Sunken);
    m_mskitem = Cria_Chave(pagina, QStringLiteral("mskitem"));
    m_mskitem->setEnabled(false);  // the sheet's key: the database's, never typed

    // The buttons of the lines above them, beside their caption.
    auto *notas = new QGridLayout;
    auto *titulo = new QHBoxLayout;
    titulo->addWidget(label1_10);
    titulo->addStretch(1);
    titulo->addWidget(frame2);
    notas->addLayout(titulo, 0, 0, 1, 2);
    notas->addWidget(m_listView1, 1, 0, 1, 2);
    auto *total = new QHBoxLayout;
    total->addWidget(Cria_Rotulo(pagina, QString(), QStringLiteral("Planilha (ID):")));
    total->addWidget(m_mskitem);
    total->addStretch(1);
    total->addWidget(lbllanca_0);
    total->addWidget(m_lbllanca_1);
    notas->addLayout(total, 2, 0, 1, 2);
    notas->setColumnStretch(1, 1);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(frame3);
    v->addLayout(notas, 1);

    connect(m_mskitem, &QLineEdit::textChanged, this, &frmTransporte::mskitem_Change);
    connect(m_txtchegada, &QLineEdit::textChanged, this, &frmTransporte::txtchegada_Change);
    connect(m_txtsaida, &QLineEdit::textChanged, this, &frmTransporte::mostraSoma);
    m_txtchegada->installEventFilter(this);
    connect(command2, &QPushButton::clicked, this, &frmTransporte::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &frmTransporte::Command3_Click);
    connect(command4, &QPushButton::clicked, this, &frmTransporte::Command4_Click);
    connect(m_listView1, &ListView::columnClicked, this, [this](int c) { Ordena_Lista(m_listView1, c); });
    return pagina;
}

// Page "Agrupamento das Despesas": the lines of every sheet of the advance,
// their total and the two ways of sending them on.
QWidget *frmTransporte::paginaAgrupamento()
{
    auto *pagina = new QWidget(m_sstab1);
    m_label2 = Negrito(Cria_Rotulo(pagina, QStringLiteral("Label2"), QStringLiteral("--")));
    m_listView2 = new ListView(pagina);
    m_listView2->setObjectName(QStringLiteral("ListView2"));
    Prepara_Lista(m_listView2, cTransporte::formaItens(QStringLiteral("DOC. FISCAIS")));
    m_command7 = Cria_Botao(pagina, QStringLiteral("Command7"), QStringLiteral("Enviar Despesas para Arquivo"));
    m_command7->setToolTip(QStringLiteral("Envia dados para um arquivo texto"));
    m_cmdEnviar_dados = Cria_Botao(pagina, QStringLiteral("cmdEnviar_dados"),
                                   QStringLiteral("Enviar Despesas para Prestação de Contas"));
    m_cmdEnviar_dados->setToolTip(QStringLiteral("Envia dados diretamente para Prestação de Contas"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_command7);
    botoes->addWidget(m_cmdEnviar_dados);
    botoes->addStretch(1);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(m_listView2, 1);
    v->addWidget(m_label2, 0, Qt::AlignRight);
    v->addLayout(botoes);

    connect(m_command7, &QPushButton::clicked, this, &frmTransporte::Command7_Click);
    connect(m_cmdEnviar_dados, &QPushButton::clicked, this, &frmTransporte::cmdEnviar_dados_Click);
    return pagina;
}

void frmTransporte::closeEvent(QCloseEvent *event)
{
    gTransporte().Termina_class();
    QWidget::closeEvent(event);
}

bool frmTransporte::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtchegada && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of the window, not the
        // window for another one (a message box among them).
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(event)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            txtchegada_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmTransporte::aviso(const QString &texto, int icone, QWidget *foco)
{
    Avisa(this, texto, Msg::OKOnly | icone, foco);
}

std::optional<qint64> frmTransporte::planilhaMostrada() const
{
    bool ok = false;
    const qint64 item = m_mskitem->text().trimmed().toLongLong(&ok);
    if (!ok || item < 0)
        return std::nullopt;
    return item;
}

// A while after the empenho changed (its advance read): its sheets, the
// newest shown.
void frmTransporte::Timer1_Timer()
{
    Limpa_campos();
    Carrega_registros();
}

void frmTransporte::Carrega_registros()
{
    cTransporte &t = gTransporte();
    t.processo = m_frame1->Empenho().value_or(0);
    if (!t.Inicia_class()) {
        Mostra_Erro(this, QStringLiteral("Função Carrega_registros"));
        return;
    }
    if (t.Reg_tem()) {
        Mostra_dados();
        m_frame2->setEnabled(true);
    } else {
        Limpa_campos();
    }
    m_txtmarca->setText(QStringLiteral("1"));
}

void frmTransporte::Mostra_dados()
{
    const cTransporte &t = gTransporte();
    const QString chave = Fmt::zeros(t.Item, 4);
    if (m_mskitem->text() == chave)
        mskitem_Change();  // the same sheet again: its lines again
    else
        m_mskitem->setText(chave);
    m_lblplanilha->setText(Fmt::zeros(t.Planilha, 2));
    m_txtdata->setText(Fmt::date(t.Data));
    m_txtcidade->setText(t.Destino);
    m_txtdestino->setPlainText(t.Locali);
    m_txtveiculo->setText(t.Veiculo);
    m_txtplaca->setText(t.Placa);
    m_txtsaida->setText(QString::number(t.HSAIDA));
    m_txtchegada->setText(QString::number(t.HCHEGADA));
    m_txtmotorista->setText(t.Motorista);
    m_txtacompanhantes->setPlainText(t.Acompanhante);
    m_txtobs->setPlainText(t.Obs);
    m_txtmotivo->setPlainText(t.Motivo);
}

// The empenho, the sheet's number and the advance's name stay.
void frmTransporte::Limpa_campos()
{
    m_lbllanca_1->setText(Money().toString());
    m_mskitem->clear();
    m_txtdata->clear();
    m_txtcidade->clear();
    m_txtdestino->clear();
    m_txtveiculo->clear();
    m_txtplaca->clear();
    m_txtsaida->clear();
    m_txtchegada->clear();
    m_txtmotorista->clear();
    m_txtacompanhantes->clear();
    m_txtobs->clear();
    m_txtmotivo->clear();
    m_listView1->clear();
}

void frmTransporte::Habilita_botoes(const Edicao &edicao)
{
    m_edicao = edicao;
    m_barra->Habilita_botoes(edicao);
    if (edicao.Incluindo())
        m_txtdata->setFocus(Qt::OtherFocusReason);
}

// The sheet's lines follow the sheet shown.
void frmTransporte::mskitem_Change()
{
    const std::optional<qint64> item = planilhaMostrada();
    if (!item)
        return;
    m_lbllanca_1->setText(cTransporte::Lista_Transp(m_listView1, cTransporte::Itens::DaPlanilha, *item).toString());
}

// An emptied reading reads 0, in both boxes, whenever the arrival changes.
void frmTransporte::txtchegada_Change()
{
    if (m_txtchegada->text().isEmpty())
        m_txtchegada->setText(QStringLiteral("0"));
    if (m_txtsaida->text().isEmpty())
        m_txtsaida->setText(QStringLiteral("0"));
    mostraSoma();
}

// The distance driven: arrival minus departure; nothing while a reading is
// not a number.
void frmTransporte::mostraSoma()
{
    const std::optional<qint64> saida = leituraOuZero(m_txtsaida);
    const std::optional<qint64> chegada = leituraOuZero(m_txtchegada);
    m_lblsoma->setText(saida && chegada ? QString::number(*chegada - *saida) : QString());
}

void frmTransporte::txtchegada_LostFocus()
{
    if (leituraOuZero(m_txtsaida) == 0 && leituraOuZero(m_txtchegada) == 0)
        Dialogs::message(this,
                         QStringLiteral("Especificar no campo observação a distância em quilometros percorrido."),
                         Msg::OKOnly, QString());
}

void frmTransporte::Command1_Click(Botao botao)
{
    switch (botao) {
    case Botao::Incluir: {
        const std::optional<qint64> e = m_frame1->Empenho();
        if (!e || !m_frame1->Adiantamento_Cadastrado())
            return;
        const std::optional<qint64> numero = cTransporte::ProximoNumero(*e);
        if (!numero) {
            Mostra_Erro(this, QStringLiteral("Função Command1_Click"));
            return;
        }
        Limpa_campos();
        m_lblplanilha->setText(Fmt::zeros(*numero, 2));
        m_txtdata->setText(Fmt::date(Clock::today()));
        Habilita_botoes(Edicao::Inclusao());
        return;
    }
    case Botao::Alterar: {
        const std::optional<qint64> item = planilhaMostrada();
        if (m_frame1->Empenho() && item)
            Habilita_botoes(Edicao::Alteracao(*item));
        return;
    }
    case Botao::Cancel:
        Carrega_registros();
        Habilita_botoes(Edicao());
        return;
    case Botao::Gravar:
        Grava_planilha();
        return;
    case Botao::Excluir:
        Excluir();
        return;
    case Botao::Imprimir:
        imprimir();
        return;
    }
}

// "<<" one sheet newer, ">>" one older. After a save, or when the empenho
// changed, the sheets are read again first, so the step starts from the
// newest.
void frmTransporte::Command6_Click(int index)
{
    const std::optional<qint64> e = m_frame1->Empenho();
    if (!e)
        return;
    cTransporte &t = gTransporte();
    if (!t.Percorrendo() || t.processo != *e)
        Carrega_registros();
    if (index == 0)
        t.Move_proximo(this);
    else
        t.Move_anterior(this);
    if (t.Reg_tem())  // an advance without sheets has nothing to show
        Mostra_dados();
    m_txtmarca->setText(QStringLiteral("1"));
}

void frmTransporte::Grava_planilha()
{
    if (!m_edicao.Editando())
        return;
    const QString aviso_leitura =
        QStringLiteral("Campo não aceita letras, só números!!! Por favor descreva na observação\n"
                       "caso não tenha dados em números a lançar neste campo.");
    std::optional<qint64> km[2];
    QLineEdit *caixas[2] = {m_txtsaida, m_txtchegada};
    for (int i = 0; i < 2; ++i) {
        km[i] = leitura(caixas[i]->text());
        if (!km[i]) {
            caixas[i]->setText(QStringLiteral("0"));
            aviso(aviso_leitura, Msg::Exclamation, caixas[i]);
            return;
        }
    }
    if (m_txtmotivo->toPlainText().trimmed().isEmpty()) {
        aviso(QStringLiteral("Motivo do Deslocamento - Campo obrigatório!!! Por favor descreva na observação\n"
                             "caso não tenha dados em números a lançar neste campo."),
              Msg::Exclamation, m_txtmotivo);
        return;
    }
    const QString data = m_txtdata->text().trimmed();
    if (!data.isEmpty() && !Valida_Data(data)) {
        aviso(QStringLiteral("Data inválida!!"), Msg::Exclamation, m_txtdata);
        return;
    }
    const std::optional<qint64> e = m_frame1->Empenho();
    if (!e)
        return;  // the empenho cannot change while a sheet is edited

    cTransporte &t = gTransporte();
    // The number shown when the sheet was started; the store takes the next free one.
    const qint64 mostrada = m_lblplanilha->text().toLongLong();
    t.Planilha = mostrada;
    t.processo = *e;
    t.Data = Fmt::parseDate(data);
    t.Destino = m_txtcidade->text();
    t.Locali = m_txtdestino->toPlainText();
    t.Veiculo = m_txtveiculo->text();
    t.Placa = m_txtplaca->text();
    t.HSAIDA = *km[0];
    t.HCHEGADA = *km[1];
    t.Motorista = m_txtmotorista->text();
    t.Acompanhante = m_txtacompanhantes->toPlainText();
    t.Obs = m_txtobs->toPlainText();
    t.Motivo = m_txtmotivo->toPlainText();
    if (m_edicao.Alterando())
        t.Item = m_edicao.Chave();
    // Declined or failed: still in its state, everything as typed.
    if (!t.Save_IdentificaTransp(this, *m_edicao.Modo())) {
        Habilita_botoes(m_edicao);
        return;
    }
    if (m_edicao.Incluindo()) {
        m_mskitem->setText(QString::number(t.Item));
        m_lblplanilha->setText(Fmt::zeros(t.Planilha, 2));
        // Another window or computer stored the number shown meanwhile.
        if (t.Planilha != mostrada)
            Dialogs::message(this,
                             QStringLiteral("A planilha nº %1 foi gravada por outra janela ou outro computador "
                                            "enquanto esta planilha era confirmada. Esta planilha foi gravada com "
                                            "o número %2.")
                                 .arg(Fmt::zeros(mostrada, 2), Fmt::zeros(t.Planilha, 2)),
                             Msg::OKOnly | Msg::Information, Aviso);
    }
    m_txtmarca->setText(QStringLiteral("0"));
    Habilita_botoes(Edicao());
}

void frmTransporte::Excluir()
{
    const std::optional<qint64> item = planilhaMostrada();
    if (!item || *item == 0) {
        aviso(QStringLiteral("Informe um registro !!!"), Msg::Critical);
        return;
    }
    // The sheet as the question has always named it: 0000/12 for the sheet 0012.
    if (Dialogs::message(this,
                         QStringLiteral("Confirma exclusão deste item? - ") + Formata_Processo(*item),
                         Msg::YesNo | Msg::Question, Aviso)
        == Msg::Yes) {
        cTransporte &t = gTransporte();
        t.Item = *item;
        t.Del_transporte(this);  // its lines stay
    }
    // Whatever the answer, the newest sheet is shown.
    Carrega_registros();
    Habilita_botoes(Edicao());
    m_barra->Excluido();
}

void frmTransporte::imprimir()
{
    if (const std::optional<qint64> item = planilhaMostrada())
        Imprime_Folha(this, arTransporte::Transporte(*item), *item);
}

void frmTransporte::editaLinha(Gravacao modo, qint64 linha)
{
    const std::optional<qint64> item = planilhaMostrada();
    if (!item)
        return;
    auto *editor = new frmItensTransp(modo, linha, {*item, m_frame1->Periodo()}, this);
    if (editor->Carregado())
        Dialogs::execModal(this, editor);
    else
        delete editor;
    mskitem_Change();
}

void frmTransporte::Command2_Click()
{
    if (!planilhaMostrada())
        return;
    if (m_listView1->count() >= EditorDespesa::LinhasPorPlanilha) {
        aviso(QStringLiteral("Por favor inicie uma nova Planilha!!!"), Msg::Exclamation);
        return;
    }
    editaLinha(Gravacao::Inclui, 0);
}

// "Alterar" and "Excluir" act on the line highlighted in the list.
void frmTransporte::Command3_Click()
{
    if (const std::optional<qint64> linha = m_listView1->selectedKey())
        editaLinha(Gravacao::Altera, *linha);
}

void frmTransporte::Command4_Click()
{
    const std::optional<qint64> linha = m_listView1->selectedKey();
    if (!linha)
        return;
    // The line as the list shows it.
    if (Dialogs::message(this, QStringLiteral("Confirma exclusão do item? - ") + Fmt::zeros(*linha, 4),
                         Msg::YesNo | Msg::Question, Aviso)
        != Msg::Yes)
        return;
    cTransporte &t = gTransporte();
    t.Identifica = *linha;
    t.Del_ItensTransp(this);
    mskitem_Change();
}

// Entering the page "Agrupamento das Despesas": the lines of every sheet of
// the advance, by document date, then key.
void frmTransporte::SSTab1_Click(int pagina)
{
    if (pagina != 1)
        return;
    const std::optional<qint64> e = m_frame1->Empenho();
    if (!e) {
        aviso(QStringLiteral("Selecione o empenho antes de prosseguir !!"), Msg::Exclamation);
        m_sstab1->setCurrentIndex(0);
        return;
    }
    const Money total = cTransporte::Lista_Transp(m_listView2, cTransporte::Itens::DoEmpenho, *e);
    m_label2->setText(QStringLiteral("Total das Despesas: R$ ") + total.toString());
    m_command7->setEnabled(true);
    m_cmdEnviar_dados->setEnabled(true);
}

// The lines listed, in the list's order, into the transfer file Temp.txt.
void frmTransporte::Command7_Click()
{
    const std::optional<qint64> e = m_frame1->Empenho();
    if (m_listView2->count() == 0 || !e)
        return;
    if (Exporta_Despesas(this, Caminho_Transporte(), Linhas_Da_Lista(m_listView2, *e, ColunasAgrupamento), m_pbr))
        m_command7->setEnabled(false);
}

// The lines listed as the advance's expense lines, in place of those it has.
void frmTransporte::cmdEnviar_dados_Click()
{
    const std::optional<qint64> e = m_frame1->Empenho();
    if (m_listView2->count() == 0 || !e)
        return;
    if (!Substitui_Despesas(this, *e, Linhas_Da_Lista(m_listView2, *e, ColunasAgrupamento), m_pbr))
        return;  // nothing changed: the list and the buttons stay
    m_listView2->clear();
    m_command7->setEnabled(false);
    m_cmdEnviar_dados->setEnabled(false);
    Dialogs::message(this,
                     QStringLiteral("Dados exportados com sucesso!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Gravar Registro"));
}
