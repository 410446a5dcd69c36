#include "registers/cTipoDespesa.h"

#include "core/AppContext.h"
#include "core/Listas.h"

namespace {

DescricaoCadastro descricao()
{
    DescricaoCadastro d;
    d.tabela = QStringLiteral("Finalidade");
    d.chave = QStringLiteral("ID");
    d.selectLista = QStringLiteral("SELECT Finalidade.ID AS ID, Finalidade.FINALIDADE AS FINALIDADE FROM Finalidade");
    d.pesquisa = DescricaoCadastro::Pesquisa::Contem;
    d.colunaPesquisa = QStringLiteral("Finalidade.FINALIDADE");
    d.ordemLista = QStringLiteral("Finalidade.ID");
    d.colunas = {
        ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("ID")),
        ColunaLista::texto(QStringLiteral("FINALIDADE"), 300, QStringLiteral("FINALIDADE")),
    };
    return d;
}

} // namespace

cTipoDespesa::cTipoDespesa()
    : Cadastro(descricao())
{
    LigaChave(&ID);
    Liga(QStringLiteral("FINALIDADE"), &Finalidade);
    LigaPesquisa(&Finalidade);
}

void cTipoDespesa::Carrega_Combo(QComboBox *combo)
{
    Carrega_Controles(combo, QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE"), QStringLiteral("ID"),
                      Carga::Tabela);
}

cTipoDespesa &gTipoDespesa()
{
    return AppContext::instance<cTipoDespesa>();
}
