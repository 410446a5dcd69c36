/*
 * Builds the refund voucher. consulta reads the advance's servant, body, type, due date and
 * payment order. barras turns the amount and due date into the bar-code text. criar draws three
 * stacked copies into one detail band, and Monta_guia chains these steps and lays the report out
 * into a ReportDocument. Each step that fails has already shown its box or left its error pending,
 * so Monta_guia only decides which box is still owed. Nothing here prints or writes to the
 * database.
 */
#include "advances/advance/arRequisicao.h"

#include "advances/advance/cAdiantamento.h"

#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Funcao.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Timbre.h"

namespace {

// The names of the value fields of each copy, in the order of the captions
// below: servant, body, type, due date, empenho, payment order, subtotal,
// interest and fine, total.
const int Campos[3][9] = {
    {56, 57, 58, 59, 60, 61, 62, 63, 53},
    {34, 35, 36, 37, 38, 39, 40, 41, 29},
    {45, 46, 47, 48, 49, 50, 51, 52, 42},
};

// Each copy is drawn at y = via * AlturaVia, so the three copies start at 0, 5080 and 10160 and
// fill a band of 15240 twips.
constexpr int AlturaVia = 5080;  // one copy, twips
constexpr int ColunaDireita = 8031;
// The caption boxes fill the space from 600 down to this rule, and the authentication line sits
// just under it.
constexpr int Regua = 4400;  // the copy's bottom rule

QString campo(int n)
{
    return QStringLiteral("Field%1").arg(n);
}

// One copy of the voucher, its top at `y`: `via` 0, 1, 2.
void poeVia(ReportBand &d, int via, int y, int largura, const QStringList &valores, const QString &barras)
{
    // Labels and lines are numbered from 1, 31 and 61 for the three copies. A copy uses at most 24
    // numbers: two titles, two rules, six left captions, six boxes with five separators, the
    // bottom rule, and one or two footer labels. So names never collide.
    int rotulo = 1 + via * 30;
    // Rectangles are given relative to the copy's top and shifted by y here, as lines and fields
    // are, so the layout below reads as if the copy were at 0.
    auto texto = [&](const QRect &r, const QString &t) -> ReportElement & {
        return d.addLabel(QStringLiteral("Label%1").arg(rotulo++), r.translated(0, y), t);
    };
    auto linha = [&](int x1, int y1, int x2, int y2) {
        d.addLine(QStringLiteral("Line%1").arg(rotulo++), x1, y + y1, x2, y + y2);
    };
    const int *nomes = Campos[via];
    // Fields take their names from this copy's row of Campos and their text from valores[i]:
    // indexes 0 to 2 go on the left, 3 to 8 in the right column.
    auto valor = [&](int i, const QRect &r) -> ReportElement & {
        ReportElement &e = d.addField(campo(nomes[i]), r.translated(0, y), QString());
        e.text = valores.at(i);
        return e;
    };

    d.addPicture(QStringLiteral("Image%1").arg(via + 1), QRect(0, y + 40, 425, 473), Timbre::brasao());
    texto(QRect(500, 10, largura - 1000, 340), QStringLiteral("GUIA DE ARRECADAÇÃO"))
        .bold()
        .size(12)
        .alignment(Qt::AlignCenter);
    texto(QRect(500, 345, largura - 1000, 240),
          QStringLiteral("PREFEITURA DO MUNICIPIO DE ") + Timbre::municipio())
        .bold()
        .size(9)
        .alignment(Qt::AlignCenter);
    linha(0, 600, largura, 600);
    linha(ColunaDireita, 600, ColunaDireita, Regua);

    // Left side: what the payment is for and who pays.
    const int esquerda = ColunaDireita - 200;
    texto(QRect(60, 660, esquerda, 220), QStringLiteral("RECOLHIMENTO REFERENTE A:")).size(7);
    texto(QRect(60, 880, esquerda, 380), QStringLiteral("DEVOLUÇÃO DE ADIANTAMENTO")).bold().size(13);
    texto(QRect(60, 1380, esquerda, 220), QStringLiteral("CONTRIBUINTE:")).size(7);
    valor(0, QRect(240, 1600, esquerda - 180, 300)).size(10);
    texto(QRect(60, 2000, esquerda, 220), QStringLiteral("ENDEREÇO:")).size(7);
    valor(1, QRect(240, 2220, esquerda - 180, 300)).size(10);
    texto(QRect(60, 2620, esquerda, 220), QStringLiteral("DESCRIÇÃO:")).size(7);
    texto(QRect(60, 3240, esquerda, 220), QStringLiteral("Quantia não utilizada em adiantamento de:")).size(7);
    valor(2, QRect(240, 3460, esquerda - 180, 300)).size(10);

    // Right column: one box for each caption, its value under it.
    const QStringList legendas = {QStringLiteral("VENCIMENTO:"), QStringLiteral("EMPENHO:"),
                                  QStringLiteral("ORDEM PAGTO:"), QStringLiteral("SUBTOTAL:"),
                                  QStringLiteral("JUROS+MULTA:"), QStringLiteral("TOTAL:")};
    // (4400 - 600) / 6 gives 633 twips per box by integer division, so the six boxes end at 4398,
    // just above the bottom rule.
    const int caixa = (Regua - 600) / 6;
    const int x = ColunaDireita + 80;
    const int w = largura - x - 60;
    for (int i = 0; i < 6; ++i) {
        const int topo = 600 + i * caixa;
        // The first box starts at the header rule already drawn, so only the five boxes below it
        // get a separator, inset 120 from both sides.
        if (i > 0)
            linha(ColunaDireita + 120, topo, largura - 120, topo);
        texto(QRect(x, topo + 40, w, 200), legendas.at(i)).size(7);
        valor(3 + i, QRect(x, topo + 260, w, 320)).bold().size(10).alignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    linha(0, Regua, largura, Regua);

    // Copies 0 and 1 centre this caption across the full width, with their copy name at the left.
    // The bank copy keeps it to the right column, because the bar code takes the left.
    const QRect autenticacao = via < 2 ? QRect(0, Regua + 40, largura, 240)
                                       : QRect(ColunaDireita, Regua + 40, largura - ColunaDireita, 240);
    texto(autenticacao, QStringLiteral("AUTENTICAÇÃO MECÂNICA")).size(7).alignment(Qt::AlignCenter);
    if (via < 2)
        texto(QRect(0, Regua + 40, 2400, 240), via == 0 ? QStringLiteral("Via Empenho") : QStringLiteral("Via Contribuinte"))
            .bold()
            .size(8);
    else
        d.addBarcode(QStringLiteral("Barcode1"), QRect(0, y + Regua + 90, 7795, 567), QString(), barras);
}

}  // namespace

// The INNER JOIN makes an advance whose requisition row is gone read as no row, the same as a
// deleted advance. The LEFT joins leave a missing servant, body or type as empty text instead of
// losing the voucher.
std::optional<arRequisicao::Guia> arRequisicao::consulta(qint64 empenho, Money valor)
{
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q,
                   QStringLiteral("SELECT Tomador.NOME1, Orgao.ORGAO, Tipos.TIPO, Adiantamento.FECHAR_EM, "
                                  "Adiantamento.OP FROM Adiantamento "
                                  "INNER JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
                                  "LEFT JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR "
                                  "LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO "
                                  "LEFT JOIN Orgao ON Orgao.IDORGAO = Executor.IDORGAO "
                                  "LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
                                  "WHERE Adiantamento.EMPENHO = ?"),
                   {QVariant::fromValue<qint64>(empenho)}))
        return std::nullopt;
    if (!q.next()) {
        Err::raise(ErrorNumber::NoCurrentRecord,
                   QStringLiteral("Não há adiantamento do empenho %1: ele pode ter sido excluído.")
                       .arg(Formata_Empenho(empenho)),
                   Err::programSource());
        return std::nullopt;
    }
    Guia g;
    g.contribuinte = q.value(0).toString();
    g.endereco = q.value(1).toString();
    g.finalidade = q.value(2).toString();
    g.vencimento = Fmt::fromIso(q.value(3).toString());
    g.empenho = empenho;
    // An empty OP column reads as 0, which criar shows as a blank box.
    g.op = q.value(4).toLongLong();
    g.valor = valor;
    return g;
}

QString arRequisicao::barras(QWidget *janela, const Guia &guia)
{
    return Monta_barras(janela,
                        QStringLiteral("000"), QStringLiteral("9"), guia.valor.cents(), guia.vencimento,
                        QStringLiteral("12"), QStringLiteral("1"));
}

std::unique_ptr<Report> arRequisicao::criar(QWidget *janela, const Guia &guia)
{
    const QString codigo = barras(janela, guia);
    if (codigo.isEmpty())
        return nullptr;
    auto r = std::make_unique<Report>(QStringLiteral("Guia de Arrecadação"));
    r->margins = QMargins(850, 600, 850, 500);
    const int largura = r->printableWidth();
    ReportBand &d = r->detail;
    d.height = 3 * AlturaVia;
    const QString quantia = guia.valor.toString();
    // Indexes 3 to 8 fill the right column: due date, empenho, payment order (blank when 0), then
    // the refund as subtotal, 0,00 as interest and fine, and the refund again as total.
    const QStringList valores = {guia.contribuinte, guia.endereco, guia.finalidade,
                                 Fmt::date(guia.vencimento), Formata_Empenho(guia.empenho),
                                 guia.op ? QString::number(guia.op) : QString(),
                                 quantia, QStringLiteral("0,00"), quantia};
    // Copy 0's cut line spans 4820 to 5040, below its authentication line (which ends at 4680) and
    // before copy 1 starts at 5080. No cut line follows the bank copy.
    const QString recorte = QStringLiteral("Recorte aqui ") + QString(85, u'.');
    for (int via = 0; via < 3; ++via) {
        poeVia(d, via, via * AlturaVia, largura, valores, codigo);
        if (via < 2)
            d.addLabel(QStringLiteral("Recorte%1").arg(via + 1), QRect(0, (via + 1) * AlturaVia - 260, largura, 220),
                       recorte)
                .size(7)
                .alignment(Qt::AlignCenter);
    }
    return r;
}

std::optional<ReportDocument> arRequisicao::Monta_guia(QWidget *janela, qint64 empenho, Money valor,
                                                       bool *semAdiantamento)
{
    // Cleared first, so the flag is false on every return except the one for a missing advance.
    if (semAdiantamento)
        *semAdiantamento = false;
    const std::optional<Guia> guia = consulta(empenho, valor);
    // The number is tested before Err::clear, which would lose it. Only a missing row gets the
    // plain box; any other read failure falls to the generic box below.
    if (!guia && Err::is(ErrorNumber::NoCurrentRecord)) {
        // Deleted on another computer after the closing read it: no
        // internal error, the plain words of an advance that has gone.
        Err::clear();
        Dialogs::message(janela, cAdiantamento::Texto_Nao_Encontrado(empenho), Msg::OKOnly | Msg::Exclamation,
                         QStringLiteral("Aviso"));
        if (semAdiantamento)
            *semAdiantamento = true;
        return std::nullopt;
    }
    if (!guia) {
        Mostra_Erro(janela, QStringLiteral("Função imprimir"));
        return std::nullopt;
    }
    std::unique_ptr<Report> r = criar(janela, *guia);
    // No box here: Monta_barras has already shown one.
    if (!r)
        return std::nullopt;
    QString erro;
    std::optional<ReportDocument> doc = r->layout(&erro);
    // A layout failure is shown as a printer error carrying the text layout returned, and the
    // empty optional is still returned.
    if (!doc)
        Mostra_Erro(janela, ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
    return doc;
}
