#include "trips/frmDespesas.h"

#include "core/platform/Formats.h"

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
};

// A box the user does not see: what the window works on, for the record.
void oculta(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *c = new QLineEdit(texto, pai);
    c->setObjectName(nome);
    c->setReadOnly(true);
    c->hide();
}

} // namespace

frmDespesas::frmDespesas(Gravacao modo, qint64 linha, const ViagemDespesa &viagem, QWidget *parent)
    : EditorDespesa(FormaDespesas, modo, linha, viagem.periodo, parent)
    , m_viagem(viagem)
{
    oculta(this, QStringLiteral("txtseq"), QString::number(Linha()));
    oculta(this, QStringLiteral("txtplanilha"), QString::number(viagem.viagem));
    oculta(this, QStringLiteral("txtretirada"), Fmt::date(viagem.periodo.Retirada));
    oculta(this, QStringLiteral("txtfechamento"), Fmt::date(viagem.periodo.Fechar_em));
    Form_Load();
}

frmDespesas::~frmDespesas() = default;

Resultado frmDespesas::le(qint64 linha, LinhaDespesa *lida)
{
    cPrestContas &prest = gPrestContas();
    const Resultado r = prest.Envia_dados(this, linha);
    if (r == Resultado::Feito)
        *lida = prest.Linha();
    return r;
}

bool frmDespesas::grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida)
{
    LinhaDespesa l = conferida;
    l.ID_Viagem = m_viagem.viagem;
    cPrestContas &prest = gPrestContas();
    prest.Define(l);
    prest.processo = m_viagem.empenho;
    prest.Seq = linha;
    return prest.Save_prest(this, modo);
}
