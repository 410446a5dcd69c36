#include "advances/main/frmOficce.h"

#include "advances/accounting/frmImportar.h"
#include "advances/processes/Imagens.h"
#include "advances/processes/cRequisicao.h"
#include "advances/processes/cTodos.h"
#include "advances/processes/frmAviso.h"
#include "advances/processes/frmLocalizar.h"
#include "advances/processes/frmPrintList.h"
#include "advances/requisition/frmCadastro.h"
#include "advances/requisition/frmReqAvulso.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/desktop/StatusBar.h"
#include "core/platform/desktop/WindowPlacement.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Numeros.h"
#include "core/routines/Programa.h"
#include "core/routines/Valores.h"
#include "core/startup/Splash.h"
#include "core/toolwindows/frmConfigura.h"
#include "core/toolwindows/frmCopiaArquivo.h"
#include "core/toolwindows/frmUser.h"
#include "core/widgets/Janelas.h"
#include "registers/frmDotacao.h"
#include "registers/frmExecutor.h"
#include "registers/frmOrgao.h"
#include "registers/frmTipoDespesa.h"
#include "registers/frmTipos.h"
#include "registers/frmTomador.h"
#include "ribbon/VexoImageList.h"
#include "ribbon/VexoRibbon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>

namespace {

frmOficce *g_principal = nullptr;

// The window's background: the colour and picture of the command bar's theme.
class Fundo : public QWidget
{
public:
    explicit Fundo(QWidget *parent)
        : QWidget(parent)
    {
        setAutoFillBackground(true);
    }

    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture.isNull())
            return;
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// The buttons of the bar: key, group, the two lines of the caption and
// the picture. None shows the drop-down arrow.
struct Botao
{
    const char *key, *cat, *linha1, *linha2;
    int picture;
};

const Botao Botoes[] = {
    {"0", "1A", "Incluir", "Requisição", 1},
    {"1", "1A", "Alterar", "Requisição", 2},
    {"2", "1A", "Exluir", "Requisição", 3},
    {"6", "1A", "Requisição", "Avulso", 30},
    {"3", "1B", "Processos", "em Alerta", 13},
    {"4", "1B", "Localizar", "Requisição", 4},
    {"18", "1C", "Iniciados", "(só Requisição)", 19},
    {"19", "1C", "Abertos", "(c/Empenho)", 18},
    {"20", "1C", "Encerrados", "(Arquivo)", 20},
    {"21", "1C", "Todos os", "Processos", 21},
    {"22", "1C", "Iniciados", "e Abertos", 22},
    {"5", "2A", "Planilha de", "Transporte", 5},
    {"23", "2B", "Imprimir", "Documentos", 24},
    {"24", "2B", "Listagem", "Processos", 15},
    {"9", "3A", "Ordenador de", "Despesas", 9},
    {"10", "3A", "Responsáveis", "pelos Recursos", 28},
    {"11", "3B", "Tipos de", "Processos", 11},
    {"12", "3B", "Tipos de", "Adiantamentos", 12},
    {"13", "3B", "Fontes de", "Recursos", 10},
    {"25", "3B", "Secretarias", "Orgão", 29},
    {"14", "4A", "Backup", "de Dados", 14},
    {"15", "4A", "Configurações", "do Sistema", 23},
    {"16", "4A", "Troca de", "Senha", 16},
    {"17", "4B", "Importação", "de Dados", 17},
};

// Widths of the list's columns, in pixels.
constexpr int Larguras[cTodos::NumColunas] = {86, 76, 80, 220, 195, 90, 115, 80, 80, 80, 90, 50};

}  // namespace

frmOficce::frmOficce(QWidget *parent)
    : QMainWindow(parent)
{
    // 1280 x 760 as designed; maximised on a screen smaller than that.
    Prepara_Janela_Ajustavel(this, QStringLiteral("frmOficce"), QStringLiteral("Verbalia 2014"), QSize(1280, 760));
    // Before anything loads: the splash stays above this window until it closes itself.
    if (Splash *splash = Splash::current())
        splash->keepOnTop();
    g_principal = this;
    setWindowIcon(QIcon(Imagens::botao(1)));

    auto *fundo = new Fundo(this);
    fundo->setObjectName(QStringLiteral("Fundo"));
    setCentralWidget(fundo);

    m_ribbon = new VexoRibbon(fundo);
    m_ribbon->setObjectName(QStringLiteral("Ribbon"));
    m_imageList = new VexoImageList(this);
    m_imageList->setObjectName(QStringLiteral("ImageList"));
    Imagens::carregaBotoes(m_imageList);

    m_listView1 = new ListView(fundo);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    QList<ListView::Column> colunas;
    const QStringList titulos = cTodos::titulos();
    for (int i = 0; i < cTodos::NumColunas; ++i) {
        const bool valor = i == cTodos::ColValor;
        colunas.append({titulos.at(i), Larguras[i],
                        valor ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter,
                        valor ? Texto_Valor_Maximo() : QString()});
    }
    m_listView1->setColumns(colunas);
    m_listView1->setIconSize(QSize(16, 16));
    m_listView1->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(fundo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ribbon);
    auto *lista = new QVBoxLayout;
    lista->setContentsMargins(2, 0, 2, 2);
    lista->addWidget(m_listView1);
    layout->addLayout(lista, 1);

    m_sbStatusBar = new StatusBar(this);
    m_sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    m_sbStatusBar->addPanel(StatusBar::Style::Text, QStringLiteral("Status"), true);
    m_sbStatusBar->addPanel(StatusBar::Style::Date, QString(), false, 90);
    m_sbStatusBar->addPanel(StatusBar::Style::Time, QString(), false, 60);
    setStatusBar(m_sbStatusBar);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);

    connect(m_ribbon, &VexoRibbon::ButtonClick, this,
            [this](const QString &key, const QString &caption) { Ribbon_ButtonClick(key, caption); });
    connect(m_listView1, &ListView::itemClicked, this, [this] { ListView1_ItemClick(); });
    connect(m_listView1, &ListView::itemSelectionChanged, this, [this] { ListView1_ItemClick(); });
    connect(m_listView1, &ListView::columnClicked, this, [this](int column) { Ordena_Lista(m_listView1, column); });
    connect(m_timer1, &QTimer::timeout, this, &frmOficce::Timer1_Timer);
    connect(&gTodos(), &cTodos::listaPreenchida, this, &frmOficce::listaPreenchida);
    connect(&Processos::instancia(), &Processos::alteracao, this, &frmOficce::Atualiza_grid);

    Monta_Comandos();
    Form_Load();
}

frmOficce::~frmOficce()
{
    if (g_principal == this)
        g_principal = nullptr;
}

frmOficce *frmOficce::current()
{
    return g_principal;
}

void frmOficce::Form_Load()
{
    Monta_Ribbon();
    gFiltroLista() = cTodos::NaoEncerradosDoAno;
    // The alert of the start reads the same tables: a database that could
    // not give the list has been told once, and the alert waits for its
    // button.
    if (gTodos().Lista_Movimento(m_listView1, {cTodos::NaoEncerradosDoAno}, m_sbStatusBar) >= 0)
        m_timer1->start();
}

void frmOficce::Monta_Ribbon()
{
    m_ribbon->setImageList(m_imageList);
    m_ribbon->setTheme(1);

    // The window takes the colour and the background picture of the bar's theme.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VexoRibbon::toColor(m_ribbon->BackColor(), pal));
    centralWidget()->setPalette(pal);
    static_cast<Fundo *>(centralWidget())->setPicture(m_ribbon->LoadBackground());

    m_ribbon->setButtonCenter(false);

    m_ribbon->AddTab(QStringLiteral("1"), QStringLiteral("Início"));
    m_ribbon->AddTab(QStringLiteral("2"), QStringLiteral("Documentos"));
    m_ribbon->AddTab(QStringLiteral("3"), QStringLiteral("Referências"));
    m_ribbon->AddTab(QStringLiteral("4"), QStringLiteral("Ferramentas"));

    m_ribbon->AddCat(QStringLiteral("1A"), QStringLiteral("1"), QStringLiteral("Requisição"), false);
    m_ribbon->AddCat(QStringLiteral("1B"), QStringLiteral("1"), QStringLiteral("Pesquisar"), false);
    m_ribbon->AddCat(QStringLiteral("1C"), QStringLiteral("1"), QStringLiteral("Exibir Processos"), false);
    m_ribbon->AddCat(QStringLiteral("2A"), QStringLiteral("2"), QStringLiteral("Planilhas"), false);
    m_ribbon->AddCat(QStringLiteral("2B"), QStringLiteral("2"), QStringLiteral("Extras"), false);
    m_ribbon->AddCat(QStringLiteral("3A"), QStringLiteral("3"), QStringLiteral("Essenciais"), false);
    m_ribbon->AddCat(QStringLiteral("3B"), QStringLiteral("3"), QStringLiteral("Complementares"), false);
    m_ribbon->AddCat(QStringLiteral("4A"), QStringLiteral("4"), QStringLiteral("Sistema"), false);
    m_ribbon->AddCat(QStringLiteral("4B"), QStringLiteral("4"), QStringLiteral("Importar"), false);

    for (const Botao &b : Botoes) {
        const QString caption = QString::fromUtf8(b.linha1) + QStringLiteral("\r\n") + QString::fromUtf8(b.linha2);
        m_ribbon->AddButton(QString::fromLatin1(b.key), QString::fromLatin1(b.cat), caption, b.picture, false);
    }
    m_ribbon->Refresh();
}

// The command that opens the window of that name, or closes it when it is open.
template<class Janela>
std::function<void()> alternando(const QString &nome)
{
    return [nome] { frmOficce::Alterna(nome, [] { return new Janela; }); };
}

// The command of a register window of "Referências": opens it below the
// ribbon, which stays free (a cascade: each one opened while others are
// open a step aside), or closes it when it is open.
template<class Janela>
std::function<void()> referencia(const QWidget *faixa, const QString &nome)
{
    return [faixa, nome] {
        frmOficce::Alterna(nome, [faixa] {
            auto *janela = new Janela;
            const QPoint canto = faixa->mapToGlobal(QPoint(0, faixa->height()));
            Coloca_Em_Cascata(janela, QRect(canto, availableArea(faixa).bottomRight()));
            return janela;
        });
    };
}

// The command that shows the window of that name, or brings it forward when
// it is already open.
template<class Janela>
std::function<void()> trazendo(const QString &nome)
{
    return [nome] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == nome && w->isVisible()) {
                w->raise();
                w->activateWindow();
                return;
            }
        }
        (new Janela)->show();
    };
}

// The command that shows a tool window modally over the main window.
template<class Janela>
std::function<void()> modal(QWidget *dono)
{
    return [dono] { Dialogs::execModal(dono, new Janela); };
}

// The windows of the layers above this one, by the key of their button.
static QHash<QString, std::function<void()>> &janelasRegistradas()
{
    static QHash<QString, std::function<void()>> janelas;
    return janelas;
}

void frmOficce::Registra_Janela(const QString &Key, const QString &nome, const std::function<QWidget *()> &cria)
{
    janelasRegistradas().insert(Key, [nome, cria] { Alterna(nome, cria); });
}

// The one place where a button's key becomes its command. The trip log
// ("5") lives in a layer above: main.cpp registers it (Registra_Janela).
void frmOficce::Monta_Comandos()
{
    const auto texto = [](const char *t) { return QString::fromLatin1(t); };
    m_comandos = {
        {texto("0"), [] { Alterna(QStringLiteral("frmCadastro"), [] { return new frmCadastro(Gravacao::Inclui); }); }},
        {texto("1"), [this] { Altera_Requisicao(); }},
        {texto("2"), [this] { Exclui_Requisicao(); }},
        {texto("3"), modal<frmAviso>(this)},
        {texto("4"),
         [this] {
             Alterna(QStringLiteral("frmLocalizar"), [this] {
                 auto *f = new frmLocalizar;
                 connect(f, &frmLocalizar::buscaPedida, this, &frmOficce::Localiza);
                 return f;
             });
         }},
        {texto("6"), alternando<frmReqAvulso>(texto("frmReqAvulso"))},
        {texto("9"), referencia<frmExecutor>(m_ribbon, texto("frmExecutor"))},
        {texto("10"), referencia<frmTomador>(m_ribbon, texto("frmTomador"))},
        {texto("11"), referencia<frmTipos>(m_ribbon, texto("frmTipos"))},
        {texto("12"), referencia<frmTipoDespesa>(m_ribbon, texto("frmTipoDespesa"))},
        {texto("13"), referencia<frmDotacao>(m_ribbon, texto("frmDotacao"))},
        {texto("14"), modal<frmCopiaArquivo>(this)},
        {texto("15"), modal<frmConfigura>(this)},
        {texto("16"), modal<frmUser>(this)},
        {texto("17"), alternando<frmImportar>(texto("frmImportar"))},
        {texto("18"), [this] { Filtra(cTodos::SoRequisicaoDoAno); }},
        {texto("19"), [this] { Filtra(cTodos::Abertos); }},
        {texto("20"), [this] { Filtra(cTodos::EncerradosDoAno); }},
        {texto("21"), [this] { Filtra(cTodos::Todos); }},
        {texto("22"), [this] { Filtra(cTodos::NaoEncerradosDoAno); }},
        {texto("23"),
         [this] {
             Dialogs::message(this,
                              QStringLiteral("Não disponivel no momento"), Msg::OKOnly | Msg::Information,
                              QStringLiteral("Aviso"));
         }},
        {texto("24"), trazendo<frmPrintList>(texto("frmPrintList"))},
        {texto("25"), referencia<frmOrgao>(m_ribbon, texto("frmOrgao"))},
    };
    m_comandos.insert(janelasRegistradas());
}

void frmOficce::Ribbon_ButtonClick(const QString &Key, const QString &)
{
    const auto it = m_comandos.constFind(Key);
    if (it != m_comandos.constEnd())
        (*it)();
}

void frmOficce::Alterna(const QString &nome, const std::function<QWidget *()> &cria)
{
    if (Fecha_Form(nome))
        return;
    QWidget *janela = cria();
    janela->show();
    janela->raise();
    janela->activateWindow();
}

void frmOficce::Atualiza_grid()
{
    gTodos().Lista_Movimento(m_listView1, {gFiltroLista()}, m_sbStatusBar);
}

void frmOficce::Localiza(const cTodos::Busca &busca)
{
    gTodos().Lista_Movimento(m_listView1, busca, m_sbStatusBar);
}

void frmOficce::Filtra(int filtro)
{
    gFiltroLista() = filtro;
    Atualiza_grid();
}

QString frmOficce::Tag() const
{
    return m_processo ? Formata_Processo(*m_processo) : QString();
}

void frmOficce::Exclui_Requisicao()
{
    const QString aviso = QStringLiteral("Aviso");
    if (!m_processo) {
        Dialogs::message(this, QStringLiteral("Você deve selecionar um item!!"), Msg::OKOnly | Msg::Exclamation, aviso);
        return;
    }
    gRequisicao().Seq = *m_processo;
    if (Dialogs::message(this,
                         QStringLiteral("Confirma exclusão do Cadastro: ") + Tag()
                             + QStringLiteral(" e seus relacionamentos."),
                         Msg::YesNo | Msg::Question, aviso)
        != Msg::Yes)
        return;
    // A deletion refills the list through its announcement; a failed one
    // refills it here.
    if (gRequisicao().Del_req(this))
        m_processo.reset();
    else
        Atualiza_grid();
}

void frmOficce::Altera_Requisicao()
{
    if (Fecha_Form(QStringLiteral("frmCadastro")))
        return;
    // The remembered row stays chosen in the list while it is listed.
    if (!m_processo)
        return;
    auto *janela = new frmCadastro(Gravacao::Altera, *m_processo);
    if (!janela->Carregado()) {
        delete janela;
        return;
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
}

// The process chosen is the row highlighted, however the highlight got
// there. A refill drops the highlight without a signal; listaPreenchida
// puts it back on the same process while it is listed.
void frmOficce::ListView1_ItemClick()
{
    m_processo = m_listView1->selectedKey();
}

void frmOficce::listaPreenchida(ListView *lista)
{
    if (lista != m_listView1 || !m_processo)
        return;
    const ListRow linha = m_listView1->findKey(*m_processo);
    if (!linha) {
        m_processo.reset();
        return;
    }
    m_listView1->setCurrentItem(linha);
    m_listView1->scrollToItem(linha);
}

bool frmOficce::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the list, also on its empty part, acts on
    // the remembered row.
    if (watched == m_listView1->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Altera_Requisicao();
    return QMainWindow::eventFilter(watched, event);
}

void frmOficce::Timer1_Timer()
{
    // Once per start; later only the "Processos em Alerta" button shows it.
    m_timer1->stop();
    Dialogs::execModal(this, new frmAviso);
}

void frmOficce::LoadEXE(const QString &programa)
{
    if (!QProcess::startDetached(programa, {}))
        Dialogs::message(this,
                         QStringLiteral("O aplicativo não foi localizado !!! Verifique sua localização ..."),
                         Msg::OKOnly | Msg::Exclamation);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmOficce::closeEvent(QCloseEvent *event)
{
    m_timer1->stop();
    // Every other window goes first, the last opened first, then the database.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QPointer<QWidget> other(*it);
        if (other && other != this && other->isVisible())
            other->close();
    }
    Fecha_Banco();
    event->accept();
    Programa::encerra(0);
}
