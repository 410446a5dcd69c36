/*
 * Builds the accounting page: an identification strip, the expense entry with its four command
 * buttons, the list of lines, the balance figures, and the print, export and closing buttons. The
 * entry, list, buttons, hidden key and path boxes and the progress bar are handed to a
 * LancamentoDespesas, which does all the line work. The page keeps the open account in m_conta.
 * Abre reads the advance's dates before opening its lines. Each refill returns through listada
 * into lblGasto_Change, which sets the balance and the footer buttons. Mostra_Encerrar and Reativa
 * share state only through the closing button's caption.
 */
#include "advances/accounting/PaginaPrestacao.h"

#include "advances/accounting/EntradaDespesa.h"
#include "advances/accounting/LancamentoDespesas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/PreencheLista.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Colours of the office's forms.
const QColor Preto(0x00, 0x00, 0x00);
const QColor VerdeEscuro(0x00, 0x80, 0x00);
const QColor Azul(0x00, 0x00, 0xFF);
const QColor Vermelho(0xFF, 0x00, 0x00);
const QColor AmareloClaro(0xFF, 0xFF, 0x80);
const QColor VerdeClaro(0xC0, 0xFF, 0xC0);
const QColor Branco(0xFF, 0xFF, 0xFF);
const QColor Cinza(0x80, 0x80, 0x80);

// Replaces the whole style sheet on every call, so the grey-when-disabled rule is restated each
// time. Mostra_Encerrar calls it again to recolour the closing button.
void pinta(QPushButton *b, const QColor &fundo)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; padding: 4px 10px; }"
                                    "QPushButton:disabled { color: gray; }")
                         .arg(fundo.name()));
}

QLabel *legenda(QWidget *pai, const QString &texto)
{
    // The grey background shows only because the label fills its background from the palette's
    // Window colour.
    QLabel *l = Cria_Rotulo(pai, QString(), texto);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Cinza);
    p.setColor(QPalette::WindowText, Branco);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    l->setContentsMargins(4, 2, 4, 2);
    return l;
}

QLabel *valor(QWidget *pai, const QString &nome, const QColor &cor)
{
    // Bold and right-aligned, showing "0,00" until the first listada sets a figure.
    QLabel *l = Negrito(Cria_Rotulo(pai, nome, QStringLiteral("0,00")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    Cor_Do_Texto(l, cor);
    return l;
}

// Doubles as state: Reativa compares the closing button's caption with this text.
const QString Reativar = QStringLiteral("Reativar Empenho");

}  // namespace

PaginaPrestacao::PaginaPrestacao(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PaginaPrestacao"));
    auto *frameIdentificacao = new QGroupBox(this);
    frameIdentificacao->setObjectName(QStringLiteral("Frame2"));
    m_lblIdentificacao_27 =
        Negrito(Cria_Rotulo(frameIdentificacao, QStringLiteral("lblIdentificacao_27"), QStringLiteral("--")));
    (new QHBoxLayout(frameIdentificacao))->addWidget(m_lblIdentificacao_27);

    // Uses the accounting page's form for the frame, boxes and captions.
    m_fraNotas = new EntradaDespesa(EntradaDespesa::formaPrestacao(), this);

    auto *command1_3 =
        Cria_Botao(this, QStringLiteral("Command1_3"), QStringLiteral("Incluir"), QStringLiteral("document-new"));
    auto *command1_1 = Cria_Botao(this, QStringLiteral("Command1_1"), QStringLiteral("Alterar"),
                                  QStringLiteral("accessories-text-editor"));
    auto *command1_2 =
        Cria_Botao(this, QStringLiteral("Command1_2"), QStringLiteral("Gravar"), QStringLiteral("media-floppy"));
    auto *command1_6 =
        Cria_Botao(this, QStringLiteral("Command1_6"), QStringLiteral("Cancel"), QStringLiteral("edit-delete"));
    // "Gravar" follows the supplier box in the tab order.
    setTabOrder(m_fraNotas->caixaHistorico(), command1_2);

    m_lstNotas = new ListView(this);
    m_lstNotas->setObjectName(QStringLiteral("lstNotas"));
    // The columns come from cPrestContas::formaNotas, the same form Lista_Prest fills.
    Prepara_Lista(m_lstNotas, cPrestContas::formaNotas());

    m_lblEmpenho = valor(this, QStringLiteral("lblEmpenho"), Preto);
    m_lblGasto = valor(this, QStringLiteral("lblGasto"), VerdeEscuro);
    m_lblNao_aplicado = valor(this, QStringLiteral("lblNao_aplicado"), Azul);

    m_command1_4 = Cria_Botao(this, QStringLiteral("Command1_4"), QStringLiteral("Imprimir Prestação de Contas"));
    pinta(m_command1_4, VerdeClaro);
    m_command1_5 = Cria_Botao(this, QStringLiteral("Command1_5"), QStringLiteral("Exportar / Texto"));
    pinta(m_command1_5, Branco);
    m_cmdEncerrar = Cria_Botao(this, QStringLiteral("cmdEncerrar"), QStringLiteral("Encerrar Despesas"),
                               QStringLiteral("system-lock-screen"));
    pinta(m_cmdEncerrar, AmareloClaro);
    // Stays disabled until listada reports at least one line.
    m_cmdEncerrar->setEnabled(false);

    m_pbr = new QProgressBar(this);
    m_pbr->setObjectName(QStringLiteral("pbr"));
    m_pbr->hide();
    // Both boxes are hidden. LancamentoDespesas writes the export path into Text1 and the chosen
    // key into txtseq.
    m_text1 = Cria_Oculta(this, QStringLiteral("Text1"));
    m_txtseq = Cria_Oculta(this, QStringLiteral("txtseq"), QStringLiteral("0"));

    auto *botoesNota = new QVBoxLayout;
    for (QPushButton *b : {command1_3, command1_1, command1_2, command1_6})
        botoesNota->addWidget(b);
    botoesNota->addStretch(1);
    auto *entrada = new QHBoxLayout;
    entrada->addWidget(m_fraNotas, 1);
    entrada->addLayout(botoesNota);

    auto *saldo = new QGridLayout;
    saldo->addWidget(legenda(this, QStringLiteral("Valor do empenho:")), 0, 0);
    saldo->addWidget(m_lblEmpenho, 0, 1);
    saldo->addWidget(legenda(this, QStringLiteral("Total gasto:")), 1, 0);
    saldo->addWidget(m_lblGasto, 1, 1);
    saldo->addWidget(legenda(this, QStringLiteral("Importância não aplicada:")), 2, 0);
    saldo->addWidget(m_lblNao_aplicado, 2, 1);
    auto *comandos = new QVBoxLayout;
    comandos->addWidget(m_command1_4);
    comandos->addWidget(m_command1_5);
    comandos->addWidget(m_cmdEncerrar);
    auto *rodape = new QHBoxLayout;
    rodape->addLayout(saldo);
    rodape->addStretch(1);
    rodape->addWidget(m_pbr, 1);
    rodape->addLayout(comandos);

    auto *pagina = new QVBoxLayout(this);
    pagina->addWidget(frameIdentificacao);
    pagina->addLayout(entrada);
    pagina->addWidget(m_lstNotas, 1);
    pagina->addLayout(rodape);

    LancamentoDespesas::Controles c;
    c.entrada = m_fraNotas;
    c.lista = m_lstNotas;
    c.incluir = command1_3;
    c.alterar = command1_1;
    c.gravar = command1_2;
    c.cancelar = command1_6;
    c.txtseq = m_txtseq;
    c.pbr = m_pbr;
    c.caminhoExportado = m_text1;
    // Default Regras: the entry opens only with Incluir or Alterar, and the menu keeps its default
    // names.
    m_lancamento = new LancamentoDespesas(c, LancamentoDespesas::Regras(), this);
    // Every refill of the list updates the balance and the footer buttons.
    connect(m_lancamento, &LancamentoDespesas::listada, this, &PaginaPrestacao::lblGasto_Change);
    connect(m_command1_5, &QPushButton::clicked, m_lancamento, &LancamentoDespesas::Exporta_Texto);
}

bool PaginaPrestacao::Abre(const ContaAdiantamento &conta)
{
    m_conta = conta;
    // Shows the formatted advance number, the holder and the type, joined with " - ".
    m_lblIdentificacao_27->setText(
        QStringList{Formata_Empenho(conta.empenho), conta.responsavel, conta.tipo}.join(QStringLiteral(" - ")));
    // Set before the dates are read, so the value shows even if the read fails below.
    m_lblEmpenho->setText(conta.valor.toString());
    cAdiantamento datas;
    const Resultado r = datas.Le(conta.empenho);
    // On either failure the lines are not reopened, and LancamentoDespesas keeps whatever it held.
    if (r == Resultado::Falhou) {
        Mostra_Erro(this, QStringLiteral("Função SSTab1_Click"));
        return false;
    }
    if (r == Resultado::NaoEncontrado) {
        Dialogs::message(window(),
                         cAdiantamento::Texto_Nao_Encontrado(conta.empenho),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        return false;
    }
    // A valid closing date means the advance is closed: the button then offers Reativar, in red.
    Mostra_Encerrar(datas.Fechamento.isValid());
    // The withdrawal and closing dates bound the document dates that Confere accepts.
    return m_lancamento->Abre(conta.empenho, {datas.Retirada, datas.Fechar});
}

void PaginaPrestacao::Fecha()
{
    m_conta = ContaAdiantamento();
    m_lblIdentificacao_27->setText(QStringLiteral("--"));
    // Advance 0 empties the entry and makes Gravar refuse. The figures are cleared after this
    // call, so anything listada set during it is wiped.
    m_lancamento->Abre(0, {});
    for (QLabel *figura : {m_lblEmpenho, m_lblGasto, m_lblNao_aplicado})
        figura->clear();
}

void PaginaPrestacao::Mostra_Encerrar(bool encerrado)
{
    m_cmdEncerrar->setText(encerrado ? Reativar : QStringLiteral("Encerrar Empenho"));
    pinta(m_cmdEncerrar, encerrado ? Vermelho : AmareloClaro);
}

bool PaginaPrestacao::Reativa() const
{
    // Decided by the caption that Mostra_Encerrar last set.
    return m_cmdEncerrar->text() == Reativar;
}

// The balance after every refill of the list: the amount not applied in
// blue while money is left, in red otherwise; print, export and closing
// need lines. Lines that could not be read give no figure (the list may
// hold some or none of them) and nothing to print, export or close.
void PaginaPrestacao::lblGasto_Change(const std::optional<Money> &total, int linhas)
{
    // With no total, the lines are counted as zero, so print, export and closing are disabled as
    // well.
    if (!total) {
        m_lblGasto->clear();
        m_lblNao_aplicado->clear();
        linhas = 0;
    } else {
        m_lblGasto->setText(total->toString());
        // For example, 1.000,00 minus 250,00 gives 750,00 in blue. The comparison is strict, so
        // exactly zero shows in red.
        const Money naoAplicado = m_conta.valor - *total;
        m_lblNao_aplicado->setText(naoAplicado.toString());
        Cor_Do_Texto(m_lblNao_aplicado, naoAplicado > Money() ? Azul : Vermelho);
    }
    // Print, export and closing all need at least one line.
    m_command1_4->setEnabled(linhas > 0);
    m_command1_5->setEnabled(linhas > 0);
    m_cmdEncerrar->setEnabled(linhas > 0);
}
