/*
 * Builds the "Importar" window and drives its two steps. Command1_Click reads the chosen text file
 * through Le_Arquivo_Despesas, checking each empenho with cAdiantamento::Existe, and lists the
 * lines only when no line of the file failed; cmdGravar_Click then hands the listed lines to
 * Substitui_Despesas. m_linhas holds what was listed and is all the store uses, so limpaLista
 * empties it together with the list and disables "Gravar Dados": the button is enabled only while
 * a loaded file is shown. Check1_Click switches the path box between the transport transfer file
 * and a file picked through Command3_Click.
 */
#include "advances/accounting/frmImportar.h"

#include "advances/accounting/EnvioDespesas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/Numeros.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Valores.h"
#include "core/widgets/CursorEspera.h"
#include "core/widgets/Janelas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The six columns of the list, in the order linhaDaLista fills them (indexes 0 to 5); the amount
// column is right-aligned and also given Texto_Valor_Mais_Largo(), so a change of order here must
// be matched there.
QList<ListView::Column> colunas()
{
    const Qt::Alignment centro = Qt::AlignCenter;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("SEQ."), 50},
            {QStringLiteral("EMP."), 75, centro},
            {QStringLiteral("DATA"), 80},
            {QStringLiteral("ORDEM"), 80},
            {QStringLiteral("DESCRIÇÃO"), 230},
            {QStringLiteral("VALOR"), 90, direita, Texto_Valor_Mais_Largo()}};
}

// One list row from one file line; the empenho cell shows the formatted empenho while keeping the
// raw number as its value, so code reading the row back gets the number without parsing the text.
ListItem linhaDaLista(const LinhaArquivo &l)
{
    ListItem item;
    item.setText(0, l.seq);
    item.setValue(1, Formata_Empenho(l.empenho), QVariant::fromValue<qint64>(l.empenho));
    item.setTextAlignment(1, Qt::AlignCenter);
    item.setDate(2, l.data);
    item.setText(3, l.ordem);
    item.setText(4, l.historico);
    item.setMoney(5, l.valor);
    item.setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

frmImportar::frmImportar(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // The stay-on-top hint keeps this window above the others while it is open.
    Prepara_Janela(this, QStringLiteral("frmImportar"), QStringLiteral("Importar"), 10200, 6600,
                   Qt::WindowStaysOnTopHint);

    m_check1 = new QCheckBox(QStringLiteral("Transporte"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_text1 = Cria_Linha(this, QStringLiteral("Text1"));
    // The path box cannot be typed in: only the picker or the "Transporte" tick fill it.
    m_text1->setEnabled(false);
    m_command3 = Cria_Botao(this, QStringLiteral("Command3"), QString(), QStringLiteral("document-open"));
    m_command3->setToolTip(QStringLiteral("Escolher o arquivo"));
    m_command1 = Cria_Botao(this, QStringLiteral("Command1"), QStringLiteral("Carregar"));

    m_listView1 = new ListView(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setColumns(colunas());

    QLabel *label = Cria_Rotulo(this, QStringLiteral("Label"), QStringLiteral("Total:"));
    m_lblvalor = Negrito(Cria_Rotulo(this, QStringLiteral("lblvalor"), QStringLiteral("0,00")));
    m_lblvalor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblvalor->setMinimumWidth(110);
    m_pbr = new QProgressBar(this);
    m_pbr->setObjectName(QStringLiteral("pbr"));
    m_pbr->setTextVisible(false);
    m_cmdGravar = Cria_Botao(this, QStringLiteral("cmdGravar"), QStringLiteral("Gravar Dados"));
    m_command2 = Cria_Botao(this, QStringLiteral("Command2"), QStringLiteral("Cancelar / Sair"));

    auto *arquivo = new QHBoxLayout;
    arquivo->addWidget(m_check1);
    arquivo->addWidget(m_text1, 1);
    arquivo->addWidget(m_command3);
    arquivo->addWidget(m_command1);
    auto *total = new QHBoxLayout;
    total->addWidget(m_pbr, 1);
    total->addSpacing(20);
    total->addWidget(label);
    total->addWidget(m_lblvalor);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_cmdGravar);
    botoes->addWidget(m_command2);
    auto *janela = new QVBoxLayout(this);
    janela->addLayout(arquivo);
    janela->addWidget(m_listView1, 1);
    janela->addLayout(total);
    janela->addLayout(botoes);

    connect(m_check1, &QCheckBox::clicked, this, &frmImportar::Check1_Click);
    connect(m_command3, &QPushButton::clicked, this, &frmImportar::Command3_Click);
    connect(m_command1, &QPushButton::clicked, this, &frmImportar::Command1_Click);
    connect(m_cmdGravar, &QPushButton::clicked, this, &frmImportar::cmdGravar_Click);
    // "Cancelar / Sair" only closes the window; lines loaded but not stored are dropped with it.
    connect(m_command2, &QPushButton::clicked, this, &QWidget::close);

    // Until a file is loaded there is nothing to store, so "Gravar Dados" starts disabled and the
    // progress bar empty.
    Form_Load();
}

frmImportar::~frmImportar() = default;

void frmImportar::Form_Load()
{
    m_cmdGravar->setEnabled(false);
    m_pbr->setValue(0);
}

void frmImportar::limpaLista()
{
    m_listView1->clear();
    m_linhas.clear();
    m_cmdGravar->setEnabled(false);
}

// Ticking points the path box at the transport transfer file and locks the picker, without
// clearing a list already loaded; unticking clears the list, its lines and the path.
void frmImportar::Check1_Click()
{
    if (m_check1->isChecked()) {
        m_command3->setEnabled(false);
        m_text1->setText(QDir::toNativeSeparators(Caminho_Transporte()));
    } else {
        m_command3->setEnabled(true);
        limpaLista();
        m_text1->clear();
    }
}

// The box is emptied before the picker opens and then receives whatever path the picker returns.
void frmImportar::Command3_Click()
{
    m_text1->clear();
    const QString caminho =
        Dialogs::openFile(this, QStringLiteral("Abrir"), ProgramFolder::path(), QStringLiteral("TXT Files (*.txt)"));
    m_text1->setText(QDir::toNativeSeparators(caminho));
}

// Loads the file: every line is checked before anything is listed.
void frmImportar::Command1_Click()
{
    // The box shows native separators; they are turned back before the file is checked and opened.
    const QString caminho = QDir::fromNativeSeparators(m_text1->text());
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) {
        Dialogs::message(this,
                         QStringLiteral("Não há dados!!"), Msg::OKOnly | Msg::Information, QStringLiteral("Aviso"));
        return;
    }
    // The previous list, its lines and the total are dropped before reading, so every early return
    // below leaves nothing that "Gravar Dados" could store.
    limpaLista();
    m_lblvalor->setText(Money().toString());
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        Dialogs::message(this,
                         QStringLiteral("Erro ao listar dados! ") + arquivo.errorString(), Msg::OKOnly | Msg::Critical,
                         QStringLiteral("Erro n.º ") + QString::number(int(ErrorNumber::PathFileAccess)));
        return;
    }
    // Reading and checking run under the wait cursor; one cAdiantamento record answers every
    // empenho the file names.
    LeituraArquivo lido;
    {
        CursorEspera espera;
        cAdiantamento adiantamento;
        lido = Le_Arquivo_Despesas(arquivo.readAll(), [&adiantamento](qint64 empenho) {
            return adiantamento.Existe(empenho);
        });
    }
    // lido.falhou means the check itself could not run, and the pending error is shown;
    // lido.falhas holds the wrong lines, and any one of them refuses the whole file with all of
    // them listed.
    if (lido.falhou) {
        Mostra_Erro(this, QStringLiteral("Função Command1_Click"));
        return;
    }
    if (!lido.falhas.isEmpty()) {
        Dialogs::message(this,
                         QStringLiteral("O arquivo não pode ser importado: nenhuma linha foi carregada. "
                                        "Corrija as linhas abaixo e carregue o arquivo de novo.\n\n")
                             + Texto_Falhas(lido.falhas),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        return;
    }
    // A file with no wrong line and no expense line either is told apart from a bad file.
    if (lido.linhas.isEmpty()) {
        Dialogs::message(this,
                         QStringLiteral("O arquivo não traz nenhuma linha de despesa."), Msg::OKOnly | Msg::Information,
                         QStringLiteral("Aviso"));
        return;
    }
    Money total;
    {
        CursorEspera espera;
        // Drawing is suspended while the rows are added and resumed afterwards, also when the
        // total overflows.
        m_listView1->setUpdatesEnabled(false);
        for (const LinhaArquivo &l : std::as_const(lido.linhas)) {
            m_listView1->add(linhaDaLista(l));
            total += l.valor;
        }
        m_listView1->setUpdatesEnabled(true);
    }
    // An overflowing total lists nothing: the rows just added are cleared, the overflow is raised
    // as the pending error and shown.
    if (total.isOverflow()) {
        limpaLista();
        Levanta_Estouro();
        Mostra_Erro(this, QStringLiteral("Função Command1_Click"));
        return;
    }
    // Only after every check passed do the lines become what "Gravar Dados" stores.
    m_linhas = lido.linhas;
    m_listView1->setCurrentItem(m_listView1->row(0));
    m_lblvalor->setText(total.toString());
    m_pbr->setValue(0);
    m_cmdGravar->setEnabled(true);
    // The message counts the lines and names the empenho of the first one.
    Dialogs::message(this,
                     QStringLiteral("Arquivo carregado: %1 linhas do empenho %2. Confira-as e clique em "
                                    "\"Gravar Dados\" para gravá-las.")
                         .arg(m_linhas.size())
                         .arg(Formata_Empenho(m_linhas.first().empenho)),
                     Msg::OKOnly | Msg::Information, QStringLiteral("Aviso"));
}

// Stores the listed lines as the lines of their advance, in one
// transaction that also deletes the lines the advance had.
void frmImportar::cmdGravar_Click()
{
    // Nothing listed, nothing to store.
    if (m_linhas.isEmpty())
        return;
    // The empenho of the first line gets all the lines, with the progress bar given for the store;
    // on false this window returns with the list and m_linhas kept, so the user can try again.
    if (!Substitui_Despesas(this, m_linhas.first().empenho, m_linhas, m_pbr))
        return;
    // After a successful store the list is cleared, so a second click cannot store the same lines
    // again.
    limpaLista();
    Dialogs::message(this,
                     QStringLiteral("Registro Gravado!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Gravar Registro"));
}
