#include "trips/frmDespesas.h"

#include "core/platform/Formats.h"

#include <QLineEdit>

namespace {

// The window and its entry as this editor names and captions them.
EditorDespesa::Forma formaDespesas()
{
    EntradaDespesa::Forma f;
    f.quadro = QStringLiteral("Frame1");
    f.valor = QStringLiteral("mskvalor");
    f.historico = QStringLiteral("txtHistorico");
    f.rotuloData = QStringLiteral("Data do documento");
    f.rotuloOrdem = QStringLiteral("Documentos Fiscais (identificação da nota)");
    f.rotuloValor = QStringLiteral("Valor do documento");
    f.rotuloHistorico = QStringLiteral("Histórico (discriminação da razão social do fornecedor)");
    f.regras.avisoHistorico = QStringLiteral("Informe o histórico !!");
    f.comExcecoes = true;
    f.excecoesAlteraveis = false;
    f.comDica = false;
    return {QStringLiteral("frmDespesas"), QStringLiteral("Despesas"), 8400, 3300, f};
}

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
    : EditorDespesa(formaDespesas(), modo, linha, viagem.periodo, parent)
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
    const Resultado r = prest.Envia_dados(linha);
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
    return prest.Save_prest(modo);
}
