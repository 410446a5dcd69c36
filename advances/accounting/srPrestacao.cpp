/*
 * Lays out the ledger report in twips. A header band holds the grey column heads and the
 * "ADIANTAMENTO" row, the detail band prints one expense line, and a footer holds the totals. A
 * continued header repeats the heads on later pages. Column edges come from the given width: the
 * two value columns have a fixed width at the right, so only "Histórico" grows or shrinks. The
 * advance's value is not a data column. Header and footer set it through onFormat closures, while
 * DATA, ORDEM, HISTORICO and DESPESAS feed the detail fields and the footer's report-wide sum.
 */
#include "advances/accounting/srPrestacao.h"

#include "core/platform/report/ReportContext.h"

namespace {

constexpr int AlturaCabeca = 280;
constexpr int AlturaLinha = 260;
constexpr int LarguraData = 1250;
constexpr int LarguraDocumento = 1350;
constexpr int LarguraValor = 1700;
const QColor Cinza(225, 225, 225);

// The left edges of the five columns and the right edge of the last.
struct Colunas
{
    int data = 0;
    int documento = LarguraData;
    int historico = LarguraData + LarguraDocumento;
    int adiantamento;
    int despesas;
    int fim;
    // For largura 9000: data 0, documento 1250, historico 2600, adiantamento 5600, despesas 7300,
    // fim 9000, which leaves Histórico 3000 wide. Histórico has room only when largura exceeds
    // 6000.
    explicit Colunas(int largura)
        : adiantamento(largura - 2 * LarguraValor)
        , despesas(largura - LarguraValor)
        , fim(largura)
    {
    }
    // The six edges from left to right, which regua draws as vertical rules.
    QList<int> bordas() const { return {data, documento, historico, adiantamento, despesas, fim}; }
};

// The column rules of a band of height `altura`, and the rule under it.
void regua(ReportBand &b, const Colunas &c, int altura, const QString &prefixo)
{
    // The numbers continue across both loops: with "Line" the six verticals become Line1 to Line6
    // and the bottom rule becomes Line7.
    int n = 0;
    for (int x : c.bordas())
        b.addLine(QStringLiteral("%1%2").arg(prefixo).arg(++n), x, 0, x, altura).pen(6);
    b.addLine(QStringLiteral("%1%2").arg(prefixo).arg(++n), 0, altura, c.fim, altura).pen(6);
}

// The heads of the five columns, grey, at the top of the band.
void cabecas(ReportBand &b, const Colunas &c)
{
    const struct
    {
        const char *nome;
        int x;
        int largura;
        const char *titulo;
    } colunas[] = {
        {"Label7", c.data, c.documento - c.data, "Data"},
        {"Label8", c.documento, c.historico - c.documento, "Documento"},
        {"Label9", c.historico, c.adiantamento - c.historico, "Histórico"},
        {"Label10", c.adiantamento, LarguraValor, "Adiantamento R$"},
        {"Label11", c.despesas, LarguraValor, "Despesas R$"},
    };
    // Each head is a grey box and a bold label on the same rectangle, AlturaCabeca high.
    for (const auto &k : colunas) {
        b.addBox(QString::fromLatin1(k.nome) + QStringLiteral("Fundo"), QRect(k.x, 0, k.largura, AlturaCabeca))
            .filled(Cinza)
            .pen(6);
        b.addLabel(QString::fromLatin1(k.nome), QRect(k.x, 0, k.largura, AlturaCabeca), QString::fromUtf8(k.titulo))
            .bold()
            .size(8)
            .alignment(Qt::AlignCenter);
    }
}

ReportElement &valor(ReportBand &b, const QString &nome, int x, int y, int altura, const QString &coluna = QString())
{
    // Every value field is LarguraValor wide, right-aligned and formatted "#,##0.00". An empty
    // column name makes a field that is set in code, as Field4 and Field11 are.
    return b.addField(nome, QRect(x, y, LarguraValor, altura), coluna, QStringLiteral("#,##0.00"))
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

std::shared_ptr<Report> srPrestacao::criar(const QList<LinhaPlanilha> &linhas, Money valorAdiantamento, int largura)
{
    auto r = std::make_shared<Report>(QStringLiteral("srPrestacao"));
    r->data = ReportData({QStringLiteral("DATA"), QStringLiteral("ORDEM"), QStringLiteral("HISTORICO"),
                          QStringLiteral("DESPESAS")});
    for (const LinhaPlanilha &l : linhas)
        r->data.addRow({l.data, l.documento, l.historico, QVariant::fromValue(l.valor)});
    const Colunas c(largura);

    // The heads and the advance's row; both print even without lines, and
    // stay on the page of the first line. The heads again on every page the
    // lines go on to.
    ReportBand &h = r->reportHeader;
    // 540 twips: the 280 of the heads plus one 260 row for the advance.
    h.height = AlturaCabeca + AlturaLinha;
    h.keepWithNext = true;
    cabecas(h, c);
    // Later pages repeat only the heads, 280 high, without the advance's row.
    r->continuedHeader.height = AlturaCabeca;
    cabecas(r->continuedHeader, c);
    h.addLabel(QStringLiteral("Label1"), QRect(c.historico, AlturaCabeca, c.adiantamento - c.historico, AlturaLinha),
               QStringLiteral("ADIANTAMENTO"))
        .bold()
        .size(8);
    valor(h, QStringLiteral("Field4"), c.adiantamento, AlturaCabeca, AlturaLinha).bold().size(8);
    h.addBox(QStringLiteral("Shape1"), QRect(0, AlturaCabeca, c.fim, AlturaLinha)).pen(6);
    // Only the four inner rules are drawn here, because Shape1's box already draws the outer
    // edges. Names come from x, e.g. "Line1250".
    for (int x : {c.documento, c.historico, c.adiantamento, c.despesas})
        h.addLine(QStringLiteral("Line%1").arg(x), x, AlturaCabeca, x, AlturaCabeca + AlturaLinha).pen(6);

    // One expense line.
    ReportBand &d = r->detail;
    d.height = AlturaLinha;
    d.addField(QStringLiteral("Field1"), QRect(c.data, 0, c.documento - c.data, AlturaLinha), QStringLiteral("DATA"),
               QStringLiteral("dd/MM/yyyy"))
        .size(8)
        .alignment(Qt::AlignCenter);
    d.addField(QStringLiteral("Field2"), QRect(c.documento, 0, c.historico - c.documento, AlturaLinha),
               QStringLiteral("ORDEM"))
        .size(8);
    d.addField(QStringLiteral("Field3"), QRect(c.historico, 0, c.adiantamento - c.historico, AlturaLinha),
               QStringLiteral("HISTORICO"))
        .size(8);
    valor(d, QStringLiteral("Field5"), c.despesas, 0, AlturaLinha, QStringLiteral("DESPESAS")).size(8);
    // Six verticals and a bottom rule on every line, so stacked lines form the grid under the
    // header.
    regua(d, c, AlturaLinha, QStringLiteral("Line"));

    // The totals: the value beside the sum of the expenses.
    ReportBand &f = r->reportFooter;
    f.height = AlturaLinha;
    f.addBox(QStringLiteral("Shape2"), QRect(0, 0, c.fim, AlturaLinha)).filled(Cinza).pen(6);
    f.addLabel(QStringLiteral("Label6"), QRect(c.historico, 0, c.adiantamento - c.historico, AlturaLinha),
               QStringLiteral("TOTAIS"))
        .bold()
        .size(8);
    valor(f, QStringLiteral("Field11"), c.adiantamento, 0, AlturaLinha).bold().size(8);
    valor(f, QStringLiteral("Field10"), c.despesas, 0, AlturaLinha, QStringLiteral("DESPESAS"))
        .bold()
        .size(8)
        .sum(ReportElement::Scope::Report);
    for (int x : {c.adiantamento, c.despesas})
        f.addLine(QStringLiteral("Line%1").arg(x), x, 0, x, AlturaLinha).pen(6);

    // Converted once and captured by value in both closures, so header and footer print the same
    // amount.
    const QVariant v = QVariant::fromValue(valorAdiantamento);
    h.onFormat = [v](ReportContext &ctx) { ctx.setValue(QStringLiteral("Field4"), v); };
    f.onFormat = [v](ReportContext &ctx) { ctx.setValue(QStringLiteral("Field11"), v); };
    return r;
}
