/*
 * Describes the government-bodies register as a ConfigJanela and hands it, with the record object
 * gOrgao() returns, to JanelaCadastro; the file adds no behaviour of its own beyond this
 * description.
 */
#include "registers/frmOrgao.h"

#include "registers/cOrgao.h"

namespace {

ConfigJanela configuracao()
{
    using T = CampoJanela::Tipo;
    ConfigJanela c(QStringLiteral("frmOrgao"), QStringLiteral("Cadastro de Secretarias"),
                   QStringLiteral("Pesquisar por Nome:"));
    c.campos = {
        CampoJanela::de(T::Chave, QStringLiteral("txtordem"), QStringLiteral("Ordem")).em(0, 0),
        CampoJanela::de(T::Texto, QStringLiteral("txtsecretaria"), QStringLiteral("Secretaria:"),
                        QStringLiteral("ORGAO"))
            .requerido()
            .limite(50)
            .em(1, 0, 4),
    };
    // The chained assignment gives the inclusion focus and the alteration focus the same field,
    // the secretaria name.
    c.focoIncluir = c.focoAlterar = QStringLiteral("txtsecretaria");
    c.estiramento = {1, 1, 1, 1};
    c.tamanho = QSize(560, 400);
    return c;
}

}  // namespace

frmOrgao::frmOrgao(QWidget *parent)
    : JanelaCadastro(gOrgao(), configuracao(), parent)
{
}
