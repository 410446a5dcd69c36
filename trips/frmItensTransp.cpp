#include "trips/frmItensTransp.h"

#include "trips/cTransporte.h"

namespace {

// The window and its entry as this editor names and captions them.
EditorDespesa::Forma formaItens()
{
    EntradaDespesa::Forma f;
    f.quadro = QStringLiteral("Frame1");
    f.valor = QStringLiteral("txtvalor");
    f.historico = QStringLiteral("txtrazao");
    f.rotuloData = QStringLiteral("Data do documento");
    f.rotuloOrdem = QStringLiteral("Documento fiscal (número da nota)");
    f.rotuloValor = QStringLiteral("Valor do documento");
    f.rotuloHistorico = QStringLiteral("Razão social do fornecedor");
    f.regras.avisoHistorico = QStringLiteral("Informe a razão social !!");
    f.comExcecoes = true;
    f.excecoesAlteraveis = false;
    f.comDica = false;
    return {QStringLiteral("frmItensTransp"), QStringLiteral("Despesas da Planilha"), 8400, 3300, f};
}

} // namespace

frmItensTransp::frmItensTransp(Gravacao modo, qint64 linha, const PlanilhaDespesa &planilha, QWidget *parent)
    : EditorDespesa(formaItens(), modo, linha, planilha.periodo, parent)
    , m_planilha(planilha)
{
    Form_Load();
}

frmItensTransp::~frmItensTransp() = default;

Resultado frmItensTransp::le(qint64 linha, LinhaDespesa *lida)
{
    cTransporte &t = gTransporte();
    const Resultado r = t.Envia_item(linha);
    if (r == Resultado::Feito)
        *lida = {t.DataDoc, t.Documento, t.Razao, t.Valor, 0};
    return r;
}

bool frmItensTransp::grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida)
{
    cTransporte &t = gTransporte();
    t.Identifica = linha;
    t.Ident_transp = m_planilha.planilha;
    t.DataDoc = conferida.Data;
    t.Razao = conferida.Historico;
    t.Documento = conferida.Ordem;
    t.Valor = conferida.Despesas;
    return t.Save_ItensTransp(modo);
}
