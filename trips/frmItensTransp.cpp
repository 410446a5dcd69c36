/*
 * Adapts the shared expense-line editor to the lines of one transport sheet. le reads a line
 * through the shared gTransporte() record and maps its fields into a LinhaDespesa. grava copies a
 * checked line back onto that record, tied to the sheet, and saves it with Save_ItensTransp.
 */
#include "trips/frmItensTransp.h"

#include "trips/cTransporte.h"

namespace {

// The window and its entry as this editor names and captions them.
const EditorDespesa::Forma FormaItens{
    .nome = QStringLiteral("frmItensTransp"),
    .titulo = QStringLiteral("Despesas da Planilha"),
    .valor = QStringLiteral("txtvalor"),
    .historico = QStringLiteral("txtrazao"),
    .rotuloOrdem = QStringLiteral("Documento fiscal (número da nota)"),
    .rotuloHistorico = QStringLiteral("Razão social do fornecedor"),
    .avisoHistorico = QStringLiteral("Informe a razão social !!"),
    .origemLeitura = QStringLiteral("Função Envia_item"),
};

}  // namespace

frmItensTransp::frmItensTransp(Gravacao modo, qint64 linha, const PlanilhaDespesa &planilha, QWidget *parent)
    : EditorDespesa(FormaItens, modo, linha, planilha.periodo, parent)
    , m_planilha(planilha)
{
    Form_Load();
}

frmItensTransp::~frmItensTransp() = default;

Resultado frmItensTransp::le(qint64 linha, LinhaDespesa *lida)
{
    cTransporte &t = gTransporte();
    const Resultado r = t.Envia_item(linha);
    // The record's date, document, supplier and value fill the fields that grava later reads back
    // as Data, Ordem, Historico and Despesas.
    if (r == Resultado::Feito)
        *lida = {t.DataDoc, t.Documento, t.Razao, t.Valor, 0};
    return r;
}

bool frmItensTransp::grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida)
{
    cTransporte &t = gTransporte();
    t.Identifica = linha;
    // Identifica keys the line itself, and Ident_transp ties it to the sheet's ITEM held by the
    // window.
    t.Ident_transp = m_planilha.planilha;
    t.DataDoc = conferida.Data;
    t.Razao = conferida.Historico;
    t.Documento = conferida.Ordem;
    t.Valor = conferida.Despesas;
    return t.Save_ItensTransp(this, modo);
}
