#include "registers/frmTipoDespesa.h"

#include "registers/cTipoDespesa.h"

namespace {

ConfigJanela configuracao()
{
    using T = CampoJanela::Tipo;
    ConfigJanela c(QStringLiteral("frmTipoDespesa"), QStringLiteral("Tipos de Adiantamentos"),
                   QStringLiteral("Pesquisar por Finalidade:"));
    // The purpose is required (a name of blanks only is none) and saved as
    // typed, leading blanks included.
    c.campos = {
        CampoJanela::de(T::Chave, QStringLiteral("txtordem"), QStringLiteral("Ordem")).em(0, 0),
        CampoJanela::de(T::Texto, QStringLiteral("txtFinalidade"), QStringLiteral("Finalidade"),
                        QStringLiteral("FINALIDADE"))
            .requerido()
            .limite(20)
            .semAparar()
            .em(1, 0, 2),
    };
    c.focoIncluir = c.focoAlterar = QStringLiteral("txtFinalidade");
    c.estiramento = {1, 2};
    c.tamanho = QSize(520, 400);
    return c;
}

}  // namespace

frmTipoDespesa::frmTipoDespesa(QWidget *parent)
    : JanelaCadastro(gTipoDespesa(), configuracao(), parent)
{
}
