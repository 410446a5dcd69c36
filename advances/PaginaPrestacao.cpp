/*
 * Builds the accounting page's lower part and updates it: a framed identification line, three
 * sunken right-aligned totals with grey captions, and two buttons. Mostra fills the identification
 * and totals, and enables both buttons only when something was spent. Mostra_Encerrar sets the
 * close button's caption and colour from the advance's state. Reativa reads that caption back, so
 * the caption is the page's only record of whether the advance is closed. Before the first
 * Mostra_Encerrar the caption is "Encerrar Despesas", and Reativa returns false.
 */
#include "advances/PaginaPrestacao.h"

#include "core/Numeros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both to set the caption and to compare it in Reativa. The comparison holds only while both
// use this same string.
const QString Reativar = QStringLiteral("Reativar Empenho");

// Colours of the page, as the office's window had them.
const char *const AmareloClaro = "#ffff80";
const char *const Vermelho = "#ff0000";
const char *const VerdeClaro = "#c0ffc0";

// A total's label. It shows "0,00" until Mostra sets it, with `cor` as its bold text colour.
QLabel *valor(const QString &nome, const char *cor, QWidget *pai)
{
    auto *l = new QLabel(QStringLiteral("0,00"), pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; padding: 2px 6px; }").arg(QLatin1String(cor)));
    return l;
}

QLabel *legenda(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("QLabel { background: #808080; color: white; padding: 2px 6px; }"));
    return l;
}

// Style sheet giving a button the background colour `cor`.
QString fundo(const char *cor)
{
    return QStringLiteral("QPushButton { background: %1; padding: 4px 10px; }").arg(QLatin1String(cor));
}

} // namespace

PaginaPrestacao::PaginaPrestacao(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PaginaPrestacao"));

    auto *moldura = new QGroupBox(this);
    moldura->setObjectName(QStringLiteral("Frame2"));
    m_lblIdentificacao = new QLabel(QStringLiteral("--"), moldura);
    m_lblIdentificacao->setObjectName(QStringLiteral("lblIdentificacao"));
    m_lblIdentificacao->setProperty("Index", 27);
    QFont f = m_lblIdentificacao->font();
    f.setBold(true);
    // 15% above the default size: a 10 pt font becomes 11.5 pt.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    m_lblIdentificacao->setFont(f);
    auto *h = new QHBoxLayout(moldura);
    h->addWidget(m_lblIdentificacao);

    m_lblEmpenho = valor(QStringLiteral("lblEmpenho"), "#000000", this);
    m_lblGasto = valor(QStringLiteral("lblGasto"), "#008000", this);
    m_lblNao_aplicado = valor(QStringLiteral("lblNao_aplicado"), "#0000ff", this);
    auto *totais = new QGridLayout;
    totais->setHorizontalSpacing(6);
    totais->addWidget(legenda(QStringLiteral("Valor do empenho:"), this), 0, 0);
    totais->addWidget(m_lblEmpenho, 0, 1);
    totais->addWidget(legenda(QStringLiteral("Total gasto:"), this), 1, 0);
    totais->addWidget(m_lblGasto, 1, 1);
    totais->addWidget(legenda(QStringLiteral("Importância não aplicada:"), this), 2, 0);
    totais->addWidget(m_lblNao_aplicado, 2, 1);

    m_command1_4 = new QPushButton(QStringLiteral("Imprimir Prestação de Contas"), this);
    m_command1_4->setObjectName(QStringLiteral("Command1_4"));
    m_command1_4->setStyleSheet(fundo(VerdeClaro));
    m_cmdEncerrar = new QPushButton(QStringLiteral("Encerrar Despesas"), this);
    m_cmdEncerrar->setObjectName(QStringLiteral("cmdEncerrar"));
    m_cmdEncerrar->setStyleSheet(fundo(AmareloClaro));
    // Stays disabled until Mostra finds spending above zero.
    m_cmdEncerrar->setEnabled(false);
    for (QPushButton *b : {m_command1_4, m_cmdEncerrar}) {
        // Neither button becomes a default button that Enter would press while the user types
        // elsewhere in a dialog.
        b->setAutoDefault(false);
        b->setMinimumWidth(190);
    }
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(m_command1_4);
    botoes->addWidget(m_cmdEncerrar);
    botoes->addStretch(1);

    auto *baixo = new QHBoxLayout;
    baixo->addLayout(totais);
    baixo->addStretch(1);
    baixo->addLayout(botoes);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(moldura);
    v->addStretch(1);
    v->addLayout(baixo);
}

void PaginaPrestacao::Mostra(qint64 empenho, const QString &responsavel, const QString &tipo, Money valor,
                             Money gasto)
{
    m_lblIdentificacao->setText(QStringList{Formata_Empenho(empenho), responsavel, tipo}.join(QStringLiteral(" - ")));
    // May be negative. A value of 1.000,00 with 1.234,50 spent shows -234,50.
    const Money naoAplicado = valor - gasto;
    m_lblEmpenho->setText(valor.toString());
    m_lblGasto->setText(gasto.toString());
    m_lblNao_aplicado->setText(naoAplicado.toString());
    // Rewrites the whole style that valor() gave the label, changing only the colour. Blue is used
    // only above zero; zero and negative amounts show in red.
    m_lblNao_aplicado->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; padding: 2px 6px; }")
            .arg(naoAplicado > Money() ? QStringLiteral("#0000ff") : QLatin1String(Vermelho)));
    // With nothing spent there is nothing to print or to close.
    const bool gastou = gasto > Money();
    m_command1_4->setEnabled(gastou);
    m_cmdEncerrar->setEnabled(gastou);
}

void PaginaPrestacao::Mostra_Encerrar(bool encerrado)
{
    // The caption is "Encerrar Empenho" here, while the constructor's starting caption is
    // "Encerrar Despesas".
    m_cmdEncerrar->setText(encerrado ? Reativar : QStringLiteral("Encerrar Empenho"));
    m_cmdEncerrar->setStyleSheet(fundo(encerrado ? Vermelho : AmareloClaro));
}

bool PaginaPrestacao::Reativa() const
{
    // True only after Mostra_Encerrar(true), because only that call sets this caption.
    return m_cmdEncerrar->text() == Reativar;
}
