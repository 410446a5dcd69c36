/*
 * Builds the expense authoriser register on top of JanelaCadastro from a field list; the window
 * edits the shared gExecutor instance. The body box is filled from cOrgao. The CPF must pass both
 * its mask and Valida_CPF before the record can be accepted. The name is required.
 */
#include "registers/frmExecutor.h"

#include "core/routines/Numeros.h"
#include "registers/cExecutor.h"
#include "registers/cOrgao.h"

namespace {

// Each field's position comes from em rather than from its place in the list, so the key box is
// drawn at row 0 although it is listed last.
ConfigJanela configuracao()
{
    using T = CampoJanela::Tipo;
    ConfigJanela c(QStringLiteral("frmExecutor"), QStringLiteral("Ordenador de Despesas"),
                   QStringLiteral("Pesquisar por Nome:"));
    // In tab order; the key box last.
    c.campos = {
        CampoJanela::de(T::Lista, QStringLiteral("cmbOrgao"), QStringLiteral("Orgão"), QStringLiteral("IDORGAO"))
            .requerido()
            .carregadoPor(&cOrgao::Carrega_Combo)
            .em(1, 0, 2),
        CampoJanela::de(T::Texto, QStringLiteral("txtnome"), QStringLiteral("Ordenador"), QStringLiteral("NOME"))
            .requerido()
            .limite(50)
            .em(1, 2, 2),
        CampoJanela::de(T::Texto, QStringLiteral("txtrg"), QStringLiteral("RG"), QStringLiteral("RG")).em(2, 0),
        CampoJanela::de(T::Texto, QStringLiteral("txtfuncao"), QStringLiteral("Função / Cargo"),
                        QStringLiteral("FUNCAO"))
            .limite(50)
            .em(2, 2),
        CampoJanela::de(T::Marca, QStringLiteral("chkAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"))
            .em(2, 3),
        CampoJanela::de(T::Mascara, QStringLiteral("txtcpf"), QStringLiteral("CPF"), QStringLiteral("CPF"))
            .requerido()
            .comMascara(QStringLiteral("999.999.999-99;_"))
            .avisando(QStringLiteral("O CPF deve ter os seus 11 dígitos !!"))
            .validadoPor(&Valida_CPF, QStringLiteral("CPF inválido: confira os seus dígitos !!"))
            .em(2, 1),
        CampoJanela::de(T::Chave, QStringLiteral("txtordem"), QStringLiteral("Ordem")).em(0, 0),
    };
    // A new authoriser starts at the body box; a change starts at the name.
    c.focoIncluir = QStringLiteral("cmbOrgao");
    c.focoAlterar = QStringLiteral("txtnome");
    c.estiramento = {3, 3, 4, 0};
    c.tamanho = QSize(820, 420);
    return c;
}

}  // namespace

// All behaviour comes from JanelaCadastro; this class only supplies gExecutor and the field list.
frmExecutor::frmExecutor(QWidget *parent)
    : JanelaCadastro(gExecutor(), configuracao(), parent)
{
}
