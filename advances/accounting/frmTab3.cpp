/*
 * Builds the two input pages of the statement wizard on the Assistente base, puts the picker's
 * answer into the empenho box, checks the moment before the second page is left and, on
 * "Concluir", builds the arDemonstrativo report from the empenho and the three texts and hands it
 * to the preview. The empenho box and its bold status label are fed both by Command2's picker and
 * by typing. Typing clears the label. The picker's setText does not clear it, because textEdited
 * fires only on user edits.
 */
#include "advances/accounting/frmTab3.h"

#include "advances/accounting/arDemonstrativo.h"
#include "advances/accounting/cPrestContas.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Mascaras.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

namespace {

// "HH:mm:ss", or "HH:mm" typed without the seconds.
bool horaValida(const QString &texto)
{
    // "HH:mm:ss" is tried first. "14:30" fails it and passes the second format, while "25:00"
    // fails both.
    return QTime::fromString(texto, QStringLiteral("HH:mm:ss")).isValid()
        || QTime::fromString(texto, QStringLiteral("HH:mm")).isValid();
}

}  // namespace

frmTab3::frmTab3(QWidget *parent)
    : Assistente({QStringLiteral("frmTab3"), QStringLiteral("Prestação de Contas"), 5835, 4290,
                  QStringLiteral("Label2_4"), QStringLiteral("Label2_3")},
                 parent)
{
    // Step 1: the advance.
    QFrame *passo1 = Frame(0);
    m_mskempenho = Cria_Linha(passo1, QStringLiteral("mskempenho"));
    // Each "0" requires a digit, so the box reads as five digits, a slash and two digits, with "_"
    // shown for blanks.
    m_mskempenho->setInputMask(QStringLiteral("00000/00;_"));
    m_mskempenho->setFixedWidth(90);
    auto *label1 = Cria_Rotulo(passo1, QStringLiteral("Label1"), QStringLiteral("Número do Empenho"));
    label1->setBuddy(m_mskempenho);
    auto *command2 = Cria_Botao(passo1, QStringLiteral("Command2"), QString(), QStringLiteral("system-search"));
    command2->setToolTip(QStringLiteral("Procurar o adiantamento"));
    m_lblststus = Negrito(Cria_Rotulo(passo1, QStringLiteral("lblststus"), QString()));
    m_lblststus->setWordWrap(true);
    auto *g0 = new QGridLayout(passo1);
    g0->setContentsMargins(18, 14, 18, 14);
    g0->setVerticalSpacing(10);
    g0->addWidget(label1, 0, 0, 1, 3);
    g0->addWidget(m_mskempenho, 1, 0);
    g0->addWidget(command2, 1, 1);
    g0->addWidget(m_lblststus, 2, 0, 1, 3);
    g0->setColumnStretch(2, 1);
    g0->setRowStretch(3, 1);

    // Step 2: the moment, the place and the atypicality.
    QFrame *passo2 = Frame(1);
    m_txtmomento = Cria_Linha(passo2, QStringLiteral("txtmomento"), 10);
    Instala_Filtra_Data(m_txtmomento);
    m_txtmomento->setFixedWidth(90);
    m_txthora = Cria_Linha(passo2, QStringLiteral("txthora"), 8);
    m_txthora->setFixedWidth(70);
    m_txtlocal = Cria_Linha(passo2, QStringLiteral("txtlocal"), 60);
    m_txtatipicidade = Cria_Linha(passo2, QStringLiteral("txtatipicidade"), 60);
    auto *g1 = new QGridLayout(passo2);
    g1->setContentsMargins(18, 14, 18, 14);
    g1->setVerticalSpacing(8);
    g1->addWidget(Cria_Rotulo(passo2, QStringLiteral("Label2_0"), QStringLiteral("Momento")), 0, 0);
    auto *momento = new QHBoxLayout;
    momento->addWidget(m_txtmomento);
    momento->addWidget(m_txthora);
    momento->addStretch(1);
    g1->addLayout(momento, 0, 1);
    g1->addWidget(Cria_Rotulo(passo2, QStringLiteral("Label2_1"), QStringLiteral("Local")), 1, 0);
    g1->addWidget(m_txtlocal, 1, 1);
    g1->addWidget(Cria_Rotulo(passo2, QStringLiteral("Label2_2"), QStringLiteral("Atipicidade")), 2, 0);
    g1->addWidget(m_txtatipicidade, 2, 1);
    g1->setRowStretch(3, 1);

    connect(command2, &QPushButton::clicked, this, &frmTab3::Command2_Click);
    // An empenho typed by hand is no longer the one chosen in the picker.
    connect(m_mskempenho, &QLineEdit::textEdited, m_lblststus, &QLabel::clear);

    // The moment: today and now, unless the user changes them.
    const QDateTime agora = Clock::now();
    // The time is written with seconds, so an untouched moment passes the first format in
    // horaValida.
    m_txtmomento->setText(Fmt::date(agora.date()));
    m_txthora->setText(agora.time().toString(QStringLiteral("HH:mm:ss")));
}

void frmTab3::Command2_Click()
{
    auto *procura = new frmProcura(frmProcura::Origem::Tab3, this);
    connect(procura, &frmProcura::escolhido, this, &frmTab3::Recebe_Adiantamento);
    procura->show();
}

void frmTab3::Recebe_Adiantamento(const AdiantamentoEscolhido &a)
{
    m_mskempenho->setText(Formata_Empenho(a.empenho));
    m_lblststus->setText(a.nome + QStringLiteral(" - ") + a.tipo);
}

std::optional<qint64> frmTab3::empenho() const
{
    // A nullopt here is what makes Concluir send the user back to step 1.
    return Le_Numero(m_mskempenho->text());  // the mask's text: its digits and the "/"
}

// The moment printed must be a date and a time.
bool frmTab3::Confere_Passo(int passo)
{
    // Steps are counted from 0, as Mostra_Passo(0) in Concluir shows, so only the second page is
    // checked and pages 0 and 2 always pass.
    if (passo != 1)
        return true;
    QLineEdit *errada = nullptr;
    QString texto;
    // The date is checked before the time, so a bad date and a bad time together warn about the
    // date only, and only one box is reported.
    if (!Valida_Data(m_txtmomento->text().trimmed())) {
        errada = m_txtmomento;
        texto = QStringLiteral("Informe a data do momento como dd/mm/aaaa !!");
    } else if (!horaValida(m_txthora->text().trimmed())) {
        errada = m_txthora;
        texto = QStringLiteral("Informe a hora do momento como hh:mm:ss !!");
    }
    if (!errada)
        return true;
    Avisa(this, texto, Msg::OKOnly | Msg::Exclamation, errada);
    // Returning false keeps the wizard on step 2.
    return false;
}

void frmTab3::Concluir()
{
    const std::optional<qint64> e = empenho();
    // Shared by the two failures that concern the advance: it warns, shows page 0 and puts the
    // focus in the empenho box.
    const auto voltaAoEmpenho = [this](const QString &texto) {
        Avisa(this, texto, Msg::OKOnly | Msg::Exclamation);
        Mostra_Passo(0);
        Envia_Foco(m_mskempenho);
    };
    if (!e) {
        voltaAoEmpenho(QStringLiteral("Informe o número do empenho ou escolha o adiantamento !!"));
        return;
    }
    // The moment becomes the date text, " - " and the time, e.g. "… - 14:30:00". Place and
    // atypicality go as typed, trimmed.
    const arDemonstrativo::Textos textos{
        m_txtmomento->text().trimmed() + QStringLiteral(" - ") + m_txthora->text().trimmed(),
        m_txtlocal->text().trimmed(), m_txtatipicidade->text().trimmed()};
    std::unique_ptr<Report> relatorio = arDemonstrativo::criar(*e, textos);
    // A null report stops here only when Avisa_Valor_Ilegivel returns true.
    if (!relatorio && cPrestContas::Avisa_Valor_Ilegivel(this, QStringLiteral("A prestação de contas não foi impressa")))
        return;
    // A report with no rows means no advance under that number, so the user is sent back to step 1
    // instead of seeing a blank preview.
    if (relatorio && relatorio->data.rowCount() == 0) {
        voltaAoEmpenho(QStringLiteral("O empenho %1 não foi encontrado.").arg(Formata_Empenho(*e)));
        return;
    }
    Visualiza(std::move(relatorio));
}
