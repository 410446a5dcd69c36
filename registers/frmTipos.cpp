/*
 * Configures the advance-types register for JanelaCadastro together with the record object
 * gTipos() returns. It has a key box, two combos filled by the cTipoDespesa and cOrgao loaders, a
 * fixed list of expense elements, two multi-line texts, a fixed deadline list and an active mark.
 * Every field but the key and the mark is required. Unlike frmOrgao, it renames the frame's
 * buttons, gives Cancel its own caption and names a Clonar button.
 */
#include "registers/frmTipos.h"

#include "registers/cOrgao.h"
#include "registers/cTipoDespesa.h"
#include "registers/cTipos.h"

namespace {

// Built anew for each window, so every frmOrgao gets its own description.
ConfigJanela configuracao()
{
    using T = CampoJanela::Tipo;
    ConfigJanela c(QStringLiteral("frmTipos"), QStringLiteral("Tipos de Processos"),
                   QStringLiteral("Pesquisar por Orgão:"));
    // This is the same required-fields message frmTomador sets, shown when a required field is
    // left empty.
    c.avisoObrigatorio = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos !!");
    // Button names are set one by one here, while frmOrgao and frmTipoDespesa leave them unset;
    // Clonar appears only in this register.
    c.nomeIncluir = QStringLiteral("Command1_0");
    c.nomeAlterar = QStringLiteral("Command1_1");
    c.nomeCancelar = QStringLiteral("Command1_2");
    c.textoCancelar = QStringLiteral("Cancelar");
    c.nomeClonar = QStringLiteral("Command1_3");
    c.nomeGravar = QStringLiteral("Command3");
    c.nomeSair = QStringLiteral("Command2");
    // The Tipo and Orgão lists are filled by the loaders passed as member-function pointers, while
    // Elemento and Prazo offer fixed strings. Those two keep their text as chosen, untrimmed, so
    // the stored value matches the item exactly.
    c.campos = {
        CampoJanela::de(T::Chave, QStringLiteral("txtId"), QStringLiteral("Item")).em(0, 0),
        CampoJanela::de(T::ListaTexto, QStringLiteral("txttipo"), QStringLiteral("Tipo de Despesa"),
                        QStringLiteral("TIPO"))
            .requerido()
            .carregadoPor(&cTipoDespesa::Carrega_Combo)
            .em(1, 0, 2),
        CampoJanela::de(T::Lista, QStringLiteral("cmbOrgao"), QStringLiteral("Orgão"), QStringLiteral("IDORGAO"))
            .requerido()
            .carregadoPor(&cOrgao::Carrega_Combo)
            .em(0, 1, 2),
        CampoJanela::de(T::ListaTexto, QStringLiteral("cmbElemento"), QStringLiteral("Elemento"),
                        QStringLiteral("ELEMENTO"))
            .requerido()
            .semAparar()
            .comItens({QStringLiteral("339039 - Outros Serviços de Terceiros (Jurídica)"),
                       QStringLiteral("339036 - Outros Serviços de Terceiros (Fisica)"),
                       QStringLiteral("339030 - Outros Materiais de Consumo"),
                       QStringLiteral("339032 - Outros Materiais de Distribuição Gratuita"),
                       QStringLiteral("339033 - Passagens e Locomoções")})
            .em(1, 2, 3),
        CampoJanela::de(T::Multilinha, QStringLiteral("txtInciso"), QStringLiteral("Baseado na Lei"),
                        QStringLiteral("LEI"))
            .requerido()
            .em(2, 0, 2),
        CampoJanela::de(T::Multilinha, QStringLiteral("txtMateriais"), QStringLiteral("Tipos de Materiais"),
                        QStringLiteral("MATERIAIS"))
            .requerido()
            .em(2, 2, 3),
        CampoJanela::de(T::ListaTexto, QStringLiteral("cmbPrazo"), QStringLiteral("Prazo"), QStringLiteral("PRAZO"))
            .requerido()
            .semAparar()
            .comItens({QStringLiteral("05 dias"), QStringLiteral("30 dias"), QStringLiteral("60 dias")})
            .em(0, 3),
        CampoJanela::de(T::Marca, QStringLiteral("chkAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"))
            .em(0, 4),
    };
    // Focus goes to the body combo both when entering and when changing a row, rather than to the
    // first field in the list.
    c.focoIncluir = c.focoAlterar = QStringLiteral("cmbOrgao");
    c.estiramento = {2, 3, 2, 2, 0};
    c.tamanho = QSize(860, 520);
    return c;
}

}  // namespace

// All the behaviour comes from JanelaCadastro; this constructor only supplies the record object
// and the description.
frmTipos::frmTipos(QWidget *parent)
    : JanelaCadastro(gTipos(), configuracao(), parent)
{
}
