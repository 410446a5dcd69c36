/*
 * Fills the item area of the shared requisition window with one services text. The text is shown
 * from gServicos().Servicos and copied back into it. The sheet it prints is built by arServicos.
 */
#include "requisitions/frmServico.h"

#include "core/widgets/Janelas.h"

#include "requisitions/arServicos.h"
#include "requisitions/cServicos.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmServico::frmServico(QWidget *parent)
    : JanelaPedido(gServicos(), {QStringLiteral("frmServico"), QStringLiteral("Prestação de Serviços"), 10500, 8400, 0},
                   parent)
{
    auto *v = new QVBoxLayout(areaItens());
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(2);
    v->addWidget(Cria_Rotulo(areaItens(), QString(), QStringLiteral("Descrição dos Serviços Solicitados:")));
    m_text = Cria_Texto(areaItens(), QStringLiteral("Text"), 0, 0);
    // Stretch 1 gives the text all the height left below its label.
    v->addWidget(m_text, 1);
    defineOrdemItens({m_text});
    Form_Load();
}

void frmServico::Limpa_itens()
{
    m_text->clear();
}

void frmServico::Mostra_itens()
{
    m_text->setPlainText(gServicos().Servicos);
}

void frmServico::Copia_itens()
{
    // Trimmed, so blank lines or spaces at either end are not stored.
    gServicos().Servicos = m_text->toPlainText().trimmed();
}

std::unique_ptr<Report> frmServico::folha(qint64 item) const
{
    return arServicos::criar(item);
}
