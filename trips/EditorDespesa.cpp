/*
 * Builds the modal editor of one expense line around the shared EntradaDespesa entry, with "OK"
 * and "Cancelar" under it. The constructor lays out the entry and buttons. Form_Load reads the
 * line to alter through the subclass's le. Command1_Click checks the entry against the advance's
 * period and passes the checked line to the subclass's grava. A subclass calls Form_Load at the
 * end of its own constructor, since le is pure virtual and cannot be dispatched to the subclass
 * from this base constructor.
 */
#include "trips/EditorDespesa.h"

#include "core/records/GravaRegistro.h"
#include "core/widgets/Janelas.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The entry of an editor: its own names and captions on the common frame.
EntradaDespesa::Forma formaEntrada(const EditorDespesa::Forma &forma)
{
    // Every editor gets the same frame name and date and amount captions; only the box names, the
    // document-number and supplier captions and the empty-supplier warning come from its Forma.
    EntradaDespesa::Forma f;
    f.quadro = QStringLiteral("Frame1");
    f.valor = forma.valor;
    f.historico = forma.historico;
    f.rotuloData = QStringLiteral("Data do documento");
    f.rotuloOrdem = forma.rotuloOrdem;
    f.rotuloValor = QStringLiteral("Valor do documento");
    f.rotuloHistorico = forma.rotuloHistorico;
    f.regras.avisoHistorico = forma.avisoHistorico;
    // The date exceptions are shown but locked, and no hint labels are drawn.
    f.comExcecoes = true;
    f.excecoesAlteraveis = false;
    f.comDica = false;
    return f;
}

}  // namespace

// A new line keeps m_linha at 0 whatever linha is passed, so Linha() gives 0 for Inclui.
EditorDespesa::EditorDespesa(const Forma &forma, Gravacao modo, qint64 linha, const PeriodoAdiantamento &periodo,
                             QWidget *parent)
    : QDialog(parent)
    , m_modo(modo)
    , m_linha(modo == Gravacao::Altera ? linha : 0)
    , m_origemLeitura(forma.origemLeitura)
    , m_periodo(periodo)
{
    Prepara_Janela(this, forma.nome, forma.titulo, 8400, 3300, Qt::WindowStaysOnTopHint);

    m_entrada = new EntradaDespesa(formaEntrada(forma), this);
    QPushButton *command1 = Cria_Botao(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    QPushButton *command2 = Cria_Botao(this, QStringLiteral("Command2"), QStringLiteral("Cancelar"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(command1);
    botoes->addWidget(command2);
    auto *janela = new QVBoxLayout(this);
    janela->addWidget(m_entrada);
    janela->addStretch(1);
    janela->addLayout(botoes);

    // Tab order: the entry's boxes, then "OK".
    setTabOrder(m_entrada->caixaHistorico(), command1);
    setTabOrder(command1, command2);

    connect(command1, &QPushButton::clicked, this, &EditorDespesa::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
}

EditorDespesa::~EditorDespesa() = default;

void EditorDespesa::Form_Load()
{
    // Only an alteration has a stored line to read; a new line starts from an empty entry and
    // m_carregado keeps its default true.
    if (m_modo != Gravacao::Altera)
        return;
    LinhaDespesa lida;
    // A missing or unreadable line is told here and gives false, which Carregado() passes to the
    // opener so it does not show the window.
    m_carregado = Avisa_Leitura(this, le(m_linha, &lida), m_linha, m_origemLeitura);
    if (m_carregado)
        m_entrada->Mostra(lida);
}

void EditorDespesa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The entry takes the focus each time the dialog is shown, after the base class has shown it.
    m_entrada->Focaliza();
}

void EditorDespesa::Command1_Click()
{
    LinhaDespesa linha;
    // A failed check returns with the dialog open; this includes a document date outside
    // m_periodo.
    if (!m_entrada->Confere(m_periodo, &linha))
        return;
    // Declined or failed, the window stays with what was typed.
    if (grava(m_modo, m_linha, linha))
        accept();
}
