/*
 * Builds the period listing report. consulta runs one joined query over the advances opened
 * between two dates, sorted by the chosen key. criar lays out the page header, the detail band and
 * the footer over those rows, and returns nullptr when the query fails. The colunas table drives
 * the column heads and the detail fields side by side, so each head sits exactly over its field.
 */
#include "advances/processes/arListagem.h"

#include "core/documents/Paginacao.h"
#include "core/platform/base/Formats.h"
#include "core/routines/Timbre.h"

namespace {

// Returns the text that follows ORDER BY. It starts with a space because the statement ends in
// "ORDER BY" with none. Abertura, and any value the switch does not list, falls through to the
// opening date.
QString ordenacao(arListagem::Ordem ordem)
{
    switch (ordem) {
    case arListagem::Ordem::Nome:
        return QStringLiteral(" Tomador.NOME1 COLLATE PTBR, Adiantamento.ABERTURA");
    case arListagem::Ordem::Processo:
        return QStringLiteral(" Requisicao.SEQ, Tomador.NOME1 COLLATE PTBR");
    case arListagem::Ordem::Abertura:
        break;
    }
    return QStringLiteral(" Adiantamento.ABERTURA");
}

// Columns of the listing, left to right: heading, data column, width in
// twips, format, alignment.
struct Coluna
{
    const char *titulo;
    const char *campo;
    // The object name of the column's heading label in the page header.
    const char *rotulo;
    // The object name of the column's detail field.
    const char *nome;
    // Also moves the next column's left edge: criar adds each width to x.
    int largura;
    const char *formato;
    Qt::Alignment alinhamento;
};

// The widths sum to 1000+2800+2406+1100+1100+1150+650 = 10206. The columns are laid from x 0, so
// the last one ends at 10206 whatever the printable width is.
const Coluna colunas[] = {
    {"Emp.", "EMPENHO", "Label3", "ar_Lista", 1000, "0000/00", Qt::AlignHCenter},
    {"Nome", "NOME1", "Label4", "Field2", 2800, "", Qt::AlignLeft},
    {"Elemento", "ELEMENTO", "Label5", "Field3", 2406, "", Qt::AlignLeft},
    {"Abertura", "ABERTURA", "Label6", "Field4", 1100, "dd/MM/yyyy", Qt::AlignHCenter},
    {"Retirado", "RETIRADA", "Label7", "Field5", 1100, "dd/MM/yyyy", Qt::AlignHCenter},
    {"Encerrado", "FECHAMENTO", "Label8", "Field6", 1150, "dd/MM/yyyy", Qt::AlignHCenter},
    {"Dias", "DIAS", "Label9", "Field7", 650, "", Qt::AlignHCenter},
};

}  // namespace

std::optional<ReportData> arListagem::consulta(const QDate &inicio, const QDate &fim, Ordem ordem)
{
    // DIAS is the whole number of days from RETIRADA to FECHAMENTO: a withdrawal on the 3rd and a
    // closing on the 10th give 7. It is NULL while either date is NULL, because julianday of NULL
    // is NULL. BETWEEN includes both bounds.
    const QString sql =
        QStringLiteral("SELECT Requisicao.SEQ, Tomador.NOME1, Tipos.ELEMENTO, Adiantamento.ABERTURA, "
                       "Adiantamento.EMPENHO, Adiantamento.RETIRADA, Adiantamento.FECHAR_EM, "
                       "Adiantamento.FECHAMENTO, "
                       "CAST(julianday(Adiantamento.FECHAMENTO) - julianday(Adiantamento.RETIRADA) AS INTEGER) AS DIAS "
                       "FROM Tipos INNER JOIN Requisicao ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
                       "INNER JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR "
                       "INNER JOIN Adiantamento ON Requisicao.SEQ = Adiantamento.PROCESSO "
                       "WHERE Adiantamento.ABERTURA BETWEEN ? AND ? "
                       "ORDER BY")
        + ordenacao(ordem);
    // The dates are bound as values and never spliced into the text.
    return ReportData::fromSql(sql, {Fmt::isoDate(inicio), Fmt::isoDate(fim)});
}

std::unique_ptr<Report> arListagem::criar(const QDate &inicio, const QDate &fim, Ordem ordem)
{
    std::optional<ReportData> dados = consulta(inicio, fim, ordem);
    // The failure is passed on as it is, with nothing shown, so the error stays pending for the
    // caller.
    if (!dados)
        return nullptr;
    auto r = std::make_unique<Report>(QStringLiteral("Listagem"));
    r->data = *dados;
    // Only the pieces that span the page use w. The columns use their own fixed widths.
    const int w = r->printableWidth();

    // Page header: arms and heading, the column heads in their box, the period.
    ReportBand &ph = r->pageHeader;
    // 2020 holds the arms (to 1060), the column box (1220 to 1550) and the period line (1640 to
    // 1960).
    ph.height = 2020;
    ph.addPicture(QStringLiteral("Image1"), QRect(0, 0, 900, 1060), Timbre::brasao());
    ph.addLabel(QStringLiteral("Label1"), QRect(1080, 220, w - 1080, 420),
                Timbre::prefeitura())
        .bold()
        .size(15);
    ph.addLabel(QStringLiteral("Label2"), QRect(1080, 640, w - 1080, 320), Timbre::estado()).size(10);
    const int top = 1220;
    const int alto = 330;
    // A grey box across the full printable width, behind the column heads.
    ph.addBox(QStringLiteral("Shape2"), QRect(0, top, w, alto)).filled(QColor(232, 232, 232));
    ReportBand &d = r->detail;
    d.height = 290;
    d.addBox(QStringLiteral("Shape1"), QRect(0, 0, w, d.height)).pen(6);
    int x = 0;
    int linha = 0;
    for (const Coluna &c : colunas) {
        const Qt::Alignment a = c.alinhamento | Qt::AlignVCenter;
        // Each column but the first gets a separator at its left edge, in both bands. The 7
        // columns give 6 lines each: Line7 to Line12 in the header and Line1 to Line6 in the
        // detail band.
        if (x > 0) {
            ph.addLine(QStringLiteral("Line%1").arg(7 + linha), x, top, x, top + alto);
            d.addLine(QStringLiteral("Line%1").arg(1 + linha), x, 0, x, d.height).pen(6);
            ++linha;
        }
        ph.addLabel(QString::fromLatin1(c.rotulo), QRect(x, top, c.largura, alto), QString::fromUtf8(c.titulo))
            .bold()
            .size(8)
            .alignment(a);
        ReportElement &f = d.addField(QString::fromLatin1(c.nome), QRect(x, 0, c.largura, d.height),
                                      QString::fromLatin1(c.campo), QString::fromLatin1(c.formato));
        f.size(8);
        // Only the left-aligned columns, Nome and Elemento, may grow.
        if (c.alinhamento == Qt::AlignLeft)
            f.grow();  // long names and elements take a second line
        f.alignment(a);
        // After the last column x is 10206.
        x += c.largura;
    }
    d.addField(QStringLiteral("Field24"), QRect(0, 0, 0, 0), QString()).hidden();

    // 90 below the column box: 1220 + 330 + 90 = 1640.
    const int periodo = top + alto + 90;
    // The label sits at 0 to 2450, the start date at 2450 to 3600, "à" at 3600 to 3900, and the
    // end date at 3900 to 5050.
    ph.addLabel(QStringLiteral("Label10"), QRect(0, periodo, 2450, 320), QStringLiteral("Período de Consulta: "))
        .bold();
    ph.addField(QStringLiteral("Field8"), QRect(2450, periodo, 1150, 320), QString());
    ph.addLabel(QStringLiteral("Label11"), QRect(3600, periodo, 300, 320), QStringLiteral("à"))
        .alignment(Qt::AlignCenter);
    ph.addField(QStringLiteral("Field9"), QRect(3900, periodo, 1150, 320), QString());
    // These fields have no data column. They are found by name and given fixed text, so they show
    // the requested period rather than any row's value.
    ph.element(QStringLiteral("Field8"))->text = Fmt::date(inicio);
    ph.element(QStringLiteral("Field9"))->text = Fmt::date(fim);

    // Page footer: a rule across the page and "Pag: x de N" at the right.
    Rodape_Paginas(r->pageFooter, w,
                   {QStringLiteral("Line13"), QStringLiteral("Label20"), QStringLiteral("Field15"),
                    QStringLiteral("Label29"), QStringLiteral("Field23")});
    return r;
}
