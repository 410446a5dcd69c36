/*
 * Adapts the shared expense-line editor to the expense lines of one trip. The constructor puts the
 * line, the trip and the advance's dates in read-only hidden boxes, then runs Form_Load. le and
 * grava both go through the single gPrestContas() record: le reads a line into the editor, and
 * grava stores a checked line under the advance's empenho, stamped with the trip's number.
 */
#include "trips/frmDespesas.h"

#include "core/platform/base/Formats.h"
#include "core/widgets/Janelas.h"

#include <QLineEdit>

namespace {

// The window and its entry as this editor names and captions them.
const EditorDespesa::Forma FormaDespesas{
    .nome = QStringLiteral("frmDespesas"),
    .titulo = QStringLiteral("Despesas"),
    .valor = QStringLiteral("mskvalor"),
    .historico = QStringLiteral("txtHistorico"),
    .rotuloOrdem = QStringLiteral("Documentos Fiscais (identificação da nota)"),
    .rotuloHistorico = QStringLiteral("Histórico (discriminação da razão social do fornecedor)"),
    .avisoHistorico = QStringLiteral("Informe o histórico !!"),
    .origemLeitura = QStringLiteral("Função Envia_dados"),
};

}  // namespace

frmDespesas::frmDespesas(Gravacao modo, qint64 linha, const ViagemDespesa &viagem, QWidget *parent)
    : EditorDespesa(FormaDespesas, modo, linha, viagem.periodo, parent)
    , m_viagem(viagem)
{
    // What the window works on, for the record: never typed.
    Cria_Oculta(this, QStringLiteral("txtseq"), QString::number(Linha()))->setReadOnly(true);
    Cria_Oculta(this, QStringLiteral("txtplanilha"), QString::number(viagem.viagem))->setReadOnly(true);
    Cria_Oculta(this, QStringLiteral("txtretirada"), Fmt::date(viagem.periodo.Retirada))->setReadOnly(true);
    Cria_Oculta(this, QStringLiteral("txtfechamento"), Fmt::date(viagem.periodo.Fechar_em))->setReadOnly(true);
    // Form_Load runs last, once every hidden box exists.
    Form_Load();
}

frmDespesas::~frmDespesas() = default;

Resultado frmDespesas::le(qint64 linha, LinhaDespesa *lida)
{
    cPrestContas &prest = gPrestContas();
    const Resultado r = prest.Envia_dados(linha);
    // lida is written only on Feito; on NaoEncontrado or Falhou it keeps whatever it held.
    if (r == Resultado::Feito)
        *lida = prest.Linha();
    return r;
}

bool frmDespesas::grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida)
{
    LinhaDespesa l = conferida;
    // The trip's number overrides whatever ID_Viagem the checked line carried, so a line saved
    // here always belongs to this trip.
    l.ID_Viagem = m_viagem.viagem;
    cPrestContas &prest = gPrestContas();
    prest.Define(l);
    // processo and Seq are set after Define, so the window's empenho and line key are the ones the
    // shared record saves with.
    prest.processo = m_viagem.empenho;
    prest.Seq = linha;
    return prest.Save_prest(this, modo);
}
