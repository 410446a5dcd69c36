/*
 * Builds a record window's command bar and its frame of arrows, and switches what they offer as
 * the editing state changes. The constructor makes the six tool buttons from the table barra in
 * Botao's order and the two arrows in a group box parented to the window, not to the bar. Clicks
 * come out as clicado and seta. Habilita_botoes must be called after each change of Edicao, and it
 * acts only on the buttons, the arrows and the widgets given to Liga_Navegacao and Liga_Edicao.
 */
#include "core/records/BarraRegistros.h"

#include "core/widgets/Janelas.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace {

// A button's caption, tooltip and icon name.
struct BotaoBarra
{
    const char *texto;
    const char *dica;
    const char *figura;
};

// In Botao's order, which is the order they stand in.
const BotaoBarra barra[] = {
    {"Incluir", "Inclui uma planilha", "document-new"},
    {"Gravar", "Grava a planilha", "media-floppy"},
    {"Alterar", "Altera a planilha", "accessories-text-editor"},
    {"Excluir", "Cancela a inclusão ou alteração da planilha", "edit-delete"},
    {"Cancel", "Cancela a inclusão ou alteração da planilha", "view-refresh"},
    {"Imprimir", "Imprime a planilha", "document-print"},
};

}  // namespace

BarraRegistros::BarraRegistros(const Forma &forma, QWidget *janela)
    : QWidget(janela)
    , m_forma(forma)
{
    QBoxLayout *linha = nullptr;
    if (forma.orientacao == Qt::Vertical)
        linha = new QVBoxLayout(this);
    else
        linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(4);
    // Entry i of barra becomes Botao(i), so barra must keep at least as many entries as m_botoes.
    for (size_t i = 0; i < m_botoes.size(); ++i) {
        const BotaoBarra &b = barra[i];
        auto *botao = new QToolButton(this);
        // With nomeBotoes "Command1" and an index of 3 the name is "Command1_3".
        botao->setObjectName(QStringLiteral("%1_%2").arg(forma.nomeBotoes).arg(forma.indices[i]));
        botao->setText(QString::fromUtf8(b.texto));
        botao->setToolTip(QString::fromUtf8(b.dica));
        // Incluir, for instance, loads ":/icons/24x24/document-new.png" from the resources.
        botao->setIcon(QIcon(QStringLiteral(":/icons/24x24/%1.png").arg(QLatin1String(b.figura))));
        botao->setIconSize(QSize(24, 24));
        botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        botao->setMinimumSize(72, 54);
        linha->addWidget(botao);
        m_botoes[i] = botao;
        // The index captured here is the Botao the signal carries.
        connect(botao, &QToolButton::clicked, this, [this, i] { emit clicado(Botao(i)); });
    }
    linha->addStretch(1);

    // Parented to the window, not the bar, so the window decides where the frame goes.
    m_quadroSetas = new QGroupBox(forma.tituloSetas, janela);
    m_quadroSetas->setObjectName(forma.nomeQuadroSetas);
    m_linhaSetas = new QHBoxLayout(m_quadroSetas);
    const char *setas[] = {"<<", ">>"};
    const char *cores[] = {"#ff9b9b", "#9bef9b"};
    for (int i = 0; i < 2; ++i) {
        QPushButton *b = Cria_Botao(m_quadroSetas, QStringLiteral("%1_%2").arg(forma.nomeSetas).arg(i),
                                    QString::fromLatin1(setas[i]));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; font-weight: bold; padding: 3px 18px; }"
                                        "QPushButton:disabled { color: #808080; }")
                             .arg(QLatin1String(cores[i])));
        m_linhaSetas->addWidget(b);
        m_setas[size_t(i)] = b;
        // Emits 0 for "<<" and 1 for ">>".
        connect(b, &QPushButton::clicked, this, [this, i] { emit seta(i); });
    }
    m_linhaSetas->addStretch(1);

    // Starts in browsing: Gravar and Cancel off, the other buttons on.
    botao(Botao::Gravar)->setEnabled(false);
    botao(Botao::Cancel)->setEnabled(false);
}

void BarraRegistros::Habilita_botoes(const Edicao &edicao)
{
    const bool edita = edicao.Editando();
    botao(Botao::Cancel)->setEnabled(edita);
    botao(Botao::Gravar)->setEnabled(edita);
    for (Botao b : {Botao::Excluir, Botao::Incluir, Botao::Alterar, Botao::Imprimir})
        botao(b)->setEnabled(!edita);
    // The arrows follow the browsing buttons: off while a record is being entered or altered.
    for (QAbstractButton *s : m_setas)
        s->setEnabled(!edita);
    for (QWidget *w : std::as_const(m_navegacao))
        w->setEnabled(!edita);
    for (QWidget *w : std::as_const(m_camposEdicao))
        w->setEnabled(edita);
}

void BarraRegistros::Excluido()
{
    // Only switches Cancel on; it switches nothing off.
    if (m_forma.cancelAposExcluir)
        botao(Botao::Cancel)->setEnabled(true);
}

QList<QWidget *> BarraRegistros::OrdemTab() const
{
    QList<QWidget *> ordem;
    // The six buttons in Botao's order, then the two arrows; the registered widgets are left out.
    for (QAbstractButton *b : m_botoes)
        ordem << b;
    for (QAbstractButton *s : m_setas)
        ordem << s;
    return ordem;
}
