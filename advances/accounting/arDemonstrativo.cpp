/*
 * Builds the accounting statement the print wizard previews for one empenho. consulta reads the
 * advance with its requisition and authoriser into a single data row. criar checks that row's
 * value, reads the expense lines through cPrestContas::Linhas_Empenho and lays out the bands: a
 * page header with arms and title, a detail band holding the identification, the srPrestacao
 * ledger sub-report, the refund, the wizard's three texts and the signature, and a paged footer. A
 * failed read or an unreadable value gives nullptr. When there is no row, the report holds only
 * its empty data and no bands.
 */
#include "advances/accounting/arDemonstrativo.h"

#include "advances/accounting/cPrestContas.h"
#include "advances/accounting/srPrestacao.h"
#include "advances/advance/cAdiantamento.h"
#include "core/documents/Paginacao.h"
#include "core/platform/database/Database.h"
#include "core/routines/Timbre.h"

namespace {

// Height of each caption line and the step between rows: the identification rows sit at 0 and 300,
// and the ledger starts at 3 * 300 = 900.
constexpr int Linha = 300;

// A caption and its field on one line, from `x`.
void rotuloCampo(ReportBand &b, const QString &rotulo, const QString &texto, const QString &campo, int x, int y,
                 int larguraRotulo, int larguraCampo, const QString &coluna, const QString &formato = QString())
{
    // The caption takes larguraRotulo and the field starts right after it, so each caller's two
    // widths add up to the slot it gets in the row.
    b.addLabel(rotulo, QRect(x, y, larguraRotulo, Linha), texto).size(9);
    b.addField(campo, QRect(x + larguraRotulo, y, larguraCampo, Linha), coluna, formato).bold().size(9);
}

}  // namespace

std::optional<ReportData> arDemonstrativo::consulta(qint64 empenho)
{
    // Both joins are INNER, so an advance whose requisition or authoriser row is missing also
    // yields no row, the same as an empenho with no advance.
    return ReportData::fromSql(
        QStringLiteral("SELECT Requisicao.VALOR, Requisicao.SEQ, Adiantamento.EMPENHO, "
                       "Adiantamento.ABERTURA, Adiantamento.RETIRADA, Adiantamento.DATADEV, "
                       "Adiantamento.DEVOLUCAO, Executor.NOME, Executor.FUNCAO "
                       "FROM Executor INNER JOIN Requisicao ON Executor.ORDEM = Requisicao.ORGAO "
                       "INNER JOIN Adiantamento ON Requisicao.SEQ = Adiantamento.PROCESSO "
                       "WHERE Adiantamento.EMPENHO = ?"),
        {Sql::numero(empenho)});
}

std::unique_ptr<Report> arDemonstrativo::criar(qint64 empenho, const Textos &textos)
{
    // A failed query leaves its error pending for the caller, and no report is built.
    std::optional<ReportData> dados = consulta(empenho);
    if (!dados)
        return nullptr;
    auto r = std::make_unique<Report>(QStringLiteral("Prestação de Contas"));
    r->data = std::move(*dados);
    const int w = r->printableWidth();
    // No advance: the report goes back with its empty data and no bands, so its bands never reach
    // any row.
    if (r->data.rowCount() == 0)
        return r;
    // Only the first row is used. An unreadable value stops the report before the lines are read,
    // so the ledger is never built over a value that is no amount.
    const Money valor = Money::fromStored(r->data.value(0, QStringLiteral("VALOR")));
    if (valor.isUnreadable()) {
        cAdiantamento::Levanta_Valor_Ilegivel(empenho);
        return nullptr;
    }
    // A line that is no amount, or a failed read, ends the report with nothing built;
    // Linhas_Empenho leaves the error pending.
    const std::optional<QList<LinhaPlanilha>> linhas = cPrestContas::Linhas_Empenho(empenho);
    if (!linhas)
        return nullptr;

    // Page header: arms, heading and title.
    ReportBand &ph = r->pageHeader;
    // 1560 holds the arms (0 to 1000) and the title, which runs from 1120 to 1460.
    ph.height = 1560;
    ph.addPicture(QStringLiteral("Image1"), QRect(0, 0, 900, 1000), Timbre::brasao());
    ph.addLabel(QStringLiteral("Label1"), QRect(1080, 160, w - 1080, 420), Timbre::prefeitura()).bold().size(14);
    ph.addLabel(QStringLiteral("Label2"), QRect(1080, 580, w - 1080, 320), Timbre::estado()).size(10);
    ph.addLabel(QStringLiteral("Label3"), QRect(0, 1120, w, 340), QStringLiteral("PRESTAÇÃO DE CONTAS DE ADIANTAMENTO"))
        .bold()
        .size(12)
        .alignment(Qt::AlignCenter);

    // Detail, the one row of the advance: its identification, the ledger,
    // the refund, the wizard's texts and the authoriser's signature.
    ReportBand &d = r->detail;
    // The first row has three equal slots. With w = 10000, terco is 3333 and the process field is
    // 3333 - 1350 = 1983 wide. The value field takes w - 6666 - 800 = 2534, so any rounding
    // remainder goes to the last slot.
    const int terco = w / 3;
    rotuloCampo(d, QStringLiteral("Label4"), QStringLiteral("Processo n°.:"), QStringLiteral("Field1"), 0, 0, 1350,
                terco - 1350, QStringLiteral("SEQ"), QStringLiteral("0000/00"));
    rotuloCampo(d, QStringLiteral("Label5"), QStringLiteral("Empenho n°.:"), QStringLiteral("Field2"), terco, 0, 1350,
                terco - 1350, QStringLiteral("EMPENHO"), QStringLiteral("00000/00"));
    rotuloCampo(d, QStringLiteral("Label6"), QStringLiteral("Valor:"), QStringLiteral("Field3"), 2 * terco, 0, 800,
                w - 2 * terco - 800, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
    rotuloCampo(d, QStringLiteral("Label7"), QStringLiteral("Data de Abertura:"), QStringLiteral("Field4"), 0, Linha,
                1750, terco - 1750, QStringLiteral("ABERTURA"), QStringLiteral("dd/MM/yyyy"));
    rotuloCampo(d, QStringLiteral("Label8"), QStringLiteral("Data da Retirada:"), QStringLiteral("Field5"), terco, Linha,
                1750, terco - 1750, QStringLiteral("RETIRADA"), QStringLiteral("dd/MM/yyyy"));

    // The ledger starts one empty row below the two identification rows, which end at 600.
    const int topoRazao = 3 * Linha;
    d.addSubReport(QStringLiteral("sr_Prestacao"), QRect(0, topoRazao, w, 10),
                   srPrestacao::criar(*linhas, valor, w));

    // Worked positions: the refund row is at 1150 and Line1 at 1150 + 420 = 1570. The texts run
    // from 1670 to 2570, and Line2 is at 2690.
    int y = topoRazao + 250;
    rotuloCampo(d, QStringLiteral("Label9"), QStringLiteral("Valor devolvido:"), QStringLiteral("Field6"), 0, y, 1750,
                terco - 1750, QStringLiteral("DEVOLUCAO"), QStringLiteral("#,##0.00"));
    rotuloCampo(d, QStringLiteral("Label10"), QStringLiteral("Data da Devolução:"), QStringLiteral("Field7"), terco, y,
                1900, terco - 1900, QStringLiteral("DATADEV"), QStringLiteral("dd/MM/yyyy"));
    y += Linha + 120;
    d.addLine(QStringLiteral("Line1"), 0, y, w, y).pen(8);
    y += 100;
    const int rotulo = 2500;
    // Names are Latin-1 and captions UTF-8, which is how the loop below converts them. Each value
    // comes from the wizard, not from a data column.
    const struct
    {
        const char *nome;
        const char *texto;
        const char *campo;
        QString valor;
    } textosDoAssistente[] = {
        {"Label11", "Momento (dia e hora).....:", "Field23", textos.momento},
        {"Label12", "Local....................:", "Field24", textos.local},
        {"Label13", "Atipicidade..............:", "Field25", textos.atipicidade},
    };
    for (const auto &t : textosDoAssistente) {
        d.addLabel(QString::fromLatin1(t.nome), QRect(0, y, rotulo, Linha), QString::fromUtf8(t.texto)).size(9);
        // The field is bound to no column: its text is set directly from the wizard's Textos.
        d.addField(QString::fromLatin1(t.campo), QRect(rotulo, y, w - rotulo, Linha), QString()).size(9).grow().text =
            t.valor;
        y += Linha;
    }
    y += 120;
    d.addLine(QStringLiteral("Line2"), 0, y, w, y).pen(8);

    // The authoriser signs.
    y += 900;
    // The signature block is half the width, centred: with w = 10000 it runs from 2500 to 7500.
    const int assinatura = w / 2;
    const int x = (w - assinatura) / 2;
    d.addLine(QStringLiteral("Line3"), x, y, x + assinatura, y).pen(8);
    d.addField(QStringLiteral("Field8"), QRect(x, y + 20, assinatura, 260), QStringLiteral("NOME"))
        .size(9)
        .alignment(Qt::AlignCenter);
    d.addField(QStringLiteral("Field9"), QRect(x, y + 280, assinatura, 260), QStringLiteral("FUNCAO"))
        .size(8)
        .alignment(Qt::AlignCenter);
    d.addLabel(QStringLiteral("Label14"), QRect(x, y + 540, assinatura, 260), QStringLiteral("Ordenador da Despesa"))
        .size(8)
        .alignment(Qt::AlignCenter);
    // y + 800 is exactly the bottom of the "Ordenador da Despesa" caption (y + 540 + 260), so the
    // detail band ends at the last thing it draws.
    d.height = y + 800;

    // Page footer: a rule and "Pag: x de N".
    Rodape_Paginas(r->pageFooter, w,
                   {QStringLiteral("Line4"), QStringLiteral("Label15"), QStringLiteral("Field10"),
                    QStringLiteral("Label16"), QStringLiteral("Field11")});
    // The footer is filled by Rodape_Paginas with the five element names it is handed.
    return r;
}
