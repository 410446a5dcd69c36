/*
 * Configures the register of responsible servants for JanelaCadastro with the record object
 * gTomador() returns: name, RG, masked CPF, function, active mark and an ID key box. It also
 * renames the frame and the delete button's caption. The CPF is checked twice, with one message
 * for an incompletely filled mask and another when Valida_CPF rejects the digits.
 */
#include "registers/frmTomador.h"

#include "core/routines/Numeros.h"
#include "registers/cTomador.h"

namespace {

ConfigJanela configuracao()
{
    using T = CampoJanela::Tipo;
    ConfigJanela c(QStringLiteral("frmTomador"), QStringLiteral("Responsáveis pelo Recursos"),
                   QStringLiteral("Pesquisar por Nome:"));
    // This is the same required-fields message frmTipos uses; only the name and the CPF are marked
    // required.
    c.avisoObrigatorio = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos !!");
    // The frame's name and the delete caption are the only defaults this register overrides
    // besides the message.
    c.nomeFrame = QStringLiteral("Frame3");
    c.textoExcluir = QStringLiteral("Excluir Item");
    // In tab order; the key box last.
    c.campos = {
        CampoJanela::de(T::Texto, QStringLiteral("txtnome"), QStringLiteral("Nome"), QStringLiteral("NOME1"))
            .requerido()
            .em(0, 1, 3),
        CampoJanela::de(T::Texto, QStringLiteral("txtrg"), QStringLiteral("RG"), QStringLiteral("RG1")).em(1, 0),
        CampoJanela::de(T::Mascara, QStringLiteral("txtcpf"), QStringLiteral("CPF"), QStringLiteral("CPF1"))
            .requerido()
            .comMascara(QStringLiteral("999.999.999-99;_"))
            .avisando(QStringLiteral("O CPF deve ter os seus 11 dígitos !!"))
            .validadoPor(&Valida_CPF, QStringLiteral("CPF inválido: confira os seus dígitos !!"))
            .em(1, 1),
        CampoJanela::de(T::Texto, QStringLiteral("txtcargo"), QStringLiteral("Função / Cargo"),
                        QStringLiteral("CARGO"))
            .em(1, 2),
        CampoJanela::de(T::Marca, QStringLiteral("chkAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"))
            .em(1, 3),
        CampoJanela::de(T::Chave, QStringLiteral("txtordem"), QStringLiteral("ID")).em(0, 0),
    };
    // Focus opens on the name both when including and when altering, which is the first field in
    // tab order.
    c.focoIncluir = c.focoAlterar = QStringLiteral("txtnome");
    c.estiramento = {3, 3, 4, 0};
    c.tamanho = QSize(780, 420);
    return c;
}

}  // namespace

// All the behaviour comes from JanelaCadastro; this constructor only supplies the record object
// and the description.
frmTomador::frmTomador(QWidget *parent)
    : JanelaCadastro(gTomador(), configuracao(), parent)
{
}
