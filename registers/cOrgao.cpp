#include "registers/cOrgao.h"

#include "core/AppContext.h"
#include "core/Listas.h"

namespace {

DescricaoCadastro descricao()
{
    DescricaoCadastro d;
    d.tabela = QStringLiteral("Orgao");
    d.chave = QStringLiteral("IDORGAO");
    d.selectLista = QStringLiteral("SELECT Orgao.IDORGAO AS IDORGAO, Orgao.ORGAO AS ORGAO FROM Orgao");
    d.pesquisa = DescricaoCadastro::Pesquisa::Contem;
    d.colunaPesquisa = QStringLiteral("Orgao.ORGAO");
    d.ordemLista = QStringLiteral("Orgao.IDORGAO");
    d.colunas = {
        ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("IDORGAO")),
        ColunaLista::texto(QStringLiteral("SECRETARIA"), 380, QStringLiteral("ORGAO")),
    };
    return d;
}

} // namespace

cOrgao::cOrgao()
    : Cadastro(descricao())
{
    LigaChave(&ID);
    Liga(QStringLiteral("ORGAO"), &Orgao);
    LigaPesquisa(&Orgao);
}

bool cOrgao::Envia_dados(qint64 id)
{
    return CarregaAvisando(id);
}

void cOrgao::Carrega_Combo(QComboBox *combo)
{
    Carrega_Controles(combo, QStringLiteral("Orgao"), QStringLiteral("ORGAO"), QStringLiteral("IDORGAO"), Carga::Tabela);
}

cOrgao &gOrgao()
{
    return AppContext::instance<cOrgao>();
}
