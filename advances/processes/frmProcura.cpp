/*
 * Builds the advance picker: a name-or-type search over a list filled through the shared gTodos.
 * The selected row is turned back into an AdiantamentoEscolhido and emitted. The origin given at
 * construction picks the first listing and later decides whether a "Miúdas" row may be sent. The
 * opener's optional refusal callback is asked before anything is emitted. The list's column order
 * from cTodos::formaProcura and the fixed column numbers in daLinha must agree.
 */
#include "advances/processes/frmProcura.h"

#include "advances/processes/cTodos.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/records/PreencheLista.h"
#include "core/routines/Avisos.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/Janelas.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The advance of a row of the list, from the values it was filled with.
AdiantamentoEscolhido daLinha(const ListRow &r)
{
    // The amount, dates and process number are read from each cell's sort-role value rather than
    // its shown text. The amount is rebuilt from whole units through Money::fromUnits.
    const auto valor = [&r](int c) { return r.data(c, ListItem::SortRole); };
    AdiantamentoEscolhido a;
    // The row's key becomes empenho.
    a.empenho = r.key();
    a.nome = r.text(1);
    a.tipo = r.text(2);
    a.valor = Money::fromUnits(valor(3).toLongLong());
    a.retirada = valor(4).toDate();
    a.fecharEm = valor(5).toDate();
    a.abertura = valor(6).toDate();
    a.cargo = r.text(7);
    a.processo = valor(8).toLongLong();
    return a;
}

}  // namespace

frmProcura::frmProcura(Origem origem, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_origem(origem)
{
    Prepara_Janela(this, QStringLiteral("frmProcura"), QStringLiteral("Procura"), 13800, 6300,
                   Qt::WindowStaysOnTopHint);

    auto *frame1 = new QGroupBox(QStringLiteral("Informe o valor a procurar"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_option1 = new QRadioButton(QStringLiteral("Nome"), frame1);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setChecked(true);
    m_option2 = new QRadioButton(QStringLiteral("Tipo"), frame1);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_txtprocura = Cria_Linha(frame1, QStringLiteral("txtprocura"));
    Instala_Maiusculas(m_txtprocura);
    QPushButton *command3 = Cria_Botao(frame1, QStringLiteral("Command3"), QString(), QStringLiteral("system-search"));
    command3->setToolTip(QStringLiteral("Procurar"));
    auto *procura = new QHBoxLayout(frame1);
    procura->addWidget(m_option1);
    procura->addWidget(m_option2);
    procura->addWidget(m_txtprocura, 1);
    procura->addWidget(command3);

    m_listView1 = new ListView(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    Prepara_Lista(m_listView1, cTodos::formaProcura());

    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFrameShape(QFrame::HLine);
    frame2->setFrameShadow(QFrame::Sunken);
    QPushButton *command1 = Cria_Botao(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    QPushButton *command2 = Cria_Botao(this, QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(command1);
    botoes->addWidget(command2);

    auto *janela = new QVBoxLayout(this);
    janela->addWidget(frame1);
    janela->addWidget(m_listView1, 1);
    janela->addWidget(frame2);
    janela->addLayout(botoes);

    connect(command3, &QPushButton::clicked, this, &frmProcura::Command3_Click);
    connect(m_txtprocura, &QLineEdit::returnPressed, this, &frmProcura::Command3_Click);
    connect(command1, &QPushButton::clicked, this, &frmProcura::Envia_selecao);
    connect(m_listView1, &ListView::itemDoubleClicked, this, &frmProcura::Envia_selecao);
    // A click on a column header sorts the list by that column.
    connect(m_listView1, &ListView::columnClicked, m_listView1,
            [this](int coluna) { Ordena_Lista(m_listView1, coluna); });
    connect(command2, &QPushButton::clicked, this, &QWidget::close);

    Form_Load();
    // Without a parent the window keeps its own place and stays above others only through its
    // stay-on-top flag.
    if (parent) {
        Mantem_Acima(this, parent);
        Coloca_Ao_Lado(this, parent);
    }
}

frmProcura::~frmProcura() = default;

void frmProcura::Form_Load()
{
    // Origin Tab3 opens on the closed advances; every other origin opens on the withdrawn ones.
    gTodos().Lista_Procura(m_listView1,
                           m_origem == Origem::Tab3 ? cTodos::ProcuraEncerrados : cTodos::ProcuraRetirados);
}

// Searches the advances that are not closed, by name or by type.
void frmProcura::Command3_Click()
{
    // The text goes to gTodos as typed; the radio choice decides whether it is matched against the
    // name or the type.
    gTodos().Lista_Procura(m_listView1, m_option1->isChecked() ? cTodos::ProcuraNome : cTodos::ProcuraTipo,
                           m_txtprocura->text());
}

void frmProcura::Envia_selecao()
{
    // Both OK and a double click land here, so a double click goes through the same checks.
    const ListRow r = m_listView1->selectedRow();
    if (!r.hasKey())
        return;  // no row chosen: the picker stays open
    // With no callback set nothing is refused, and an empty reason from the callback also lets the
    // choice through.
    if (const QString motivo = m_recusa ? m_recusa() : QString(); !motivo.isEmpty()) {
        Avisa(this, motivo, Msg::OKOnly | Msg::Exclamation);
        return;  // the opener keeps what it holds; the picker stays open
    }
    const AdiantamentoEscolhido a = daLinha(r);
    // The transport sheet takes no advance of petty expenses.
    if (!(m_origem == Origem::Transporte && a.tipo == QStringLiteral("Miúdas")))
        emit escolhido(a);
    // The picker closes after a sent choice and also after a held-back "Miúdas" one, which is then
    // dropped without a message.
    close();
}
