#include "registers/cDotacao.h"

#include "core/AppContext.h"

namespace {

DescricaoCadastro descricao()
{
    DescricaoCadastro d;
    d.tabela = QStringLiteral("Dotacao");
    d.chave = QStringLiteral("ID");
    d.selectLista = QStringLiteral("SELECT * FROM Sel_Dotacao");
    d.pesquisa = DescricaoCadastro::Pesquisa::Igual;
    d.colunaPesquisa = QStringLiteral("DOTACAO");
    d.ordemLista = QStringLiteral("ID");
    d.colunas = {
        ColunaLista::chave(QStringLiteral("ORDEM"), 60, QStringLiteral("ID")),
        ColunaLista::referencia(QStringLiteral("ADIANTAMENTO"), 150, QStringLiteral("IDTIPO"), QStringLiteral("TIPO"), 3),
        ColunaLista::referencia(QStringLiteral("Orgão"), 200, QStringLiteral("IDORGAO"), QStringLiteral("ORGAO"), 3),
        ColunaLista::numero(QStringLiteral("DOTAÇÃO"), 70, QStringLiteral("DOTACAO")),
        ColunaLista::numero(QStringLiteral("ANO"), 50, QStringLiteral("ANO")),
        ColunaLista::texto(QStringLiteral("DESCRIÇÃO"), 250, QStringLiteral("DESCRICAO")),
    };
    return d;
}

} // namespace

cDotacao::cDotacao()
    : Cadastro(descricao())
{
    LigaChave(&Ordem);
    Liga(QStringLiteral("IDTIPO"), &Tipo);
    Liga(QStringLiteral("DESCRICAO"), &Descricao);
    Liga(QStringLiteral("DOTACAO"), &Dotacao);
    Liga(QStringLiteral("ANO"), &Ano);
    Liga(QStringLiteral("IDORGAO"), &Orgao);
    LigaPesquisa(&Dotacao);
}

cDotacao &gDotacao()
{
    return AppContext::instance<cDotacao>();
}
