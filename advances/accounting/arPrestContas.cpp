/*
 * Builds and prints the per-line accounting statement of an advance. criar loads the advance
 * through cAdiantamento::Dados_Planilha, rejects an unreadable value and reads the lines through
 * cPrestContas::Linhas_Empenho. monta then turns them into numbered rows carrying the running
 * balance. The page header's onFormat callback reads a list of balances that it shares with monta,
 * and uses it to show the balance brought into each page. Imprime_prestacao builds the report at
 * the current moment, lays it out and hands it to Imprime_Documento. Every failure ends in a
 * message box over janela.
 */
#include "advances/accounting/arPrestContas.h"

#include "advances/accounting/cPrestContas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/documents/Impressao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/report/ReportContext.h"
#include "core/routines/Funcao.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Timbre.h"
#include "core/routines/Valores.h"

#include <memory>

namespace {

// Heights of the bands, twips. With the margins below exactly 41 lines of
// the detail fit between the page header and the page footer of an A4
// sheet, so each page ends after a 41st line.
constexpr int AlturaCabecalho = 2565;
constexpr int AlturaLinha = 210;
constexpr int AlturaRodape = 3705;
constexpr int MargemTopo = 900;
constexpr int MargemBase = 950;
constexpr int AlturaA4 = 16838;
// 16838 - 900 - 950 - 2565 - 3705 = 8718, which lies between 41 * 210 = 8610 and 42 * 210 = 8820,
// so only 41 detail lines fit.
constexpr int AlturaLinhas = AlturaA4 - MargemTopo - MargemBase - AlturaCabecalho - AlturaRodape;
// Compilation stops if a margin or band height changes how many lines a page holds. The
// brought-forward balance in the header depends on pages breaking every LinhasPorPagina rows.
static_assert(AlturaLinhas >= arPrestContas::LinhasPorPagina * AlturaLinha
                  && AlturaLinhas < (arPrestContas::LinhasPorPagina + 1) * AlturaLinha,
              "a page holds exactly LinhasPorPagina lines");
// Left and right margins are 850; top and bottom are the constants used in the page sum above.
const QMargins Margens(850, MargemTopo, 850, MargemBase);

// The columns of the table, left to right: the line's number, then
// "Data", "Nº. Nota", the supplier, "Despesa R$", "Saldo R$".
constexpr int XData = 450;
constexpr int XNota = 1550;
constexpr int XFornecedor = 2750;
// The two money columns take the last 2 * 1500 of the printable width, so the supplier column
// spans from 2750 to w - 3000.
constexpr int LarguraValor = 1500;

// Money is carried in a QVariant so that the "#,##0.00" fields receive the amount itself rather
// than a preformatted text.
QVariant dinheiro(Money m)
{
    return QVariant::fromValue(m);
}

// "15 de março de 2014".
QString diaPorExtenso(const QDate &d)
{
    // The day is padded to two digits, so the 5th prints as "05 de ...".
    return QStringLiteral("%1 de %2 de %3").arg(Fmt::zeros(d.day(), 2), Fmt::monthName(d.month())).arg(d.year());
}

// The statement of the advance `cab` (as Dados_Planilha loaded it) with
// these lines, in the order given; nullptr when a balance overflowed.
std::unique_ptr<Report> monta(QWidget *janela, const cAdiantamento &cab, const QList<LinhaPlanilha> &linhas,
                              const QDateTime &momento)
{
    auto r = std::make_unique<Report>(QStringLiteral("Prestação de Contas"));
    r->margins = Margens;
    // The money columns are placed from the right edge, so the table always reaches the printable
    // width, whatever the margins leave.
    const int w = r->printableWidth();
    const int xDespesa = w - 2 * LarguraValor;
    const int xSaldo = w - LarguraValor;

    // The rows with their number and the balance after each; the balance
    // after each line, for the page that follows it.
    auto saldos = std::make_shared<QList<Money>>();
    saldos->reserve(linhas.size());
    ReportData dados({QStringLiteral("N"), QStringLiteral("DATA"), QStringLiteral("ORDEM"),
                      QStringLiteral("HISTORICO"), QStringLiteral("DESPESAS"), QStringLiteral("SALDO")});
    // The value as it prints, like the lines (Linhas_Empenho).
    const Money valor = cab.Valor.roundedToCents();
    Money saldo = valor;
    qint64 n = 0;
    // Worked example: a value of 1000.00 with lines of 300.00 and 800.00 gives rows N = 1 and 2
    // with balances 700.00 and -100.00, and saldos holds {700.00, -100.00}.
    for (const LinhaPlanilha &l : linhas) {
        saldo -= l.valor;
        saldos->append(saldo);
        dados.addRow({++n, l.data, l.documento, l.historico, dinheiro(l.valor), dinheiro(saldo)});
    }
    r->data = std::move(dados);
    // Checked on the final balance, after every line has been subtracted. The caller raises and
    // shows the overflow.
    if (saldo.isOverflow())
        return nullptr;  // a balance beyond any figure: the caller tells it
    // Only a positive balance counts as not applied: the -100.00 above prints 0.00, with no amount
    // in words.
    const Money naoAplicado = saldo > Money() ? saldo : Money();

    // Page header: arms, heading, the advance, the head of the table and
    // the row of the balance brought into the page.
    ReportBand &ph = r->pageHeader;
    ph.name = QStringLiteral("Cabecalho");
    ph.height = AlturaCabecalho;
    ph.addPicture(QStringLiteral("Image1"), QRect(0, 0, 614, 614), Timbre::brasao());
    ph.addLabel(QStringLiteral("Label1"), QRect(700, 120, w - 1400, 380), Timbre::prefeitura())
        .bold()
        .size(13)
        .alignment(Qt::AlignCenter);
    ph.addLabel(QStringLiteral("Label2"), QRect(0, 700, w, 320), QStringLiteral("PRESTAÇÃO DE CONTAS DE ADIANTAMENTO"))
        .bold()
        .size(11)
        .alignment(Qt::AlignCenter);
    // Each identification row is a 1900-wide caption followed by a 6000-wide bold field whose text
    // is set directly.
    auto linhaRotulo = [&](const QString &nome, int y, const QString &rotulo, const QString &campo, const QString &texto) {
        ph.addLabel(nome, QRect(0, y, 1900, 230), rotulo).size(8);
        ph.addField(campo, QRect(1900, y, 6000, 230), QString()).bold().size(8).text = texto;
    };
    linhaRotulo(QStringLiteral("Label3"), 1100, QStringLiteral("Responsável....:"), QStringLiteral("Field1"), cab.Tomador);
    // Field37 is hidden: it carries the rounded value in the header without printing it.
    ph.addField(QStringLiteral("Field37"), QRect(w - 1500, 1100, 1500, 230), QString(), QStringLiteral("#,##0.00"))
        .hidden()
        .text = valor.toString();
    linhaRotulo(QStringLiteral("Label4"), 1330, QStringLiteral("Cargo ou Função:"), QStringLiteral("Field42"), cab.Cargo);
    linhaRotulo(QStringLiteral("Label5"), 1560, QStringLiteral("Orgão .........:"), QStringLiteral("Field2"), cab.Orgao);
    ph.addLabel(QStringLiteral("Label6"), QRect(0, 1790, 1900, 230), QStringLiteral("Empenho n°.:")).size(8);
    ph.addField(QStringLiteral("Field3"), QRect(1900, 1790, 1300, 230), QString()).bold().size(8).text =
        Formata_Empenho(cab.Empenho);
    ph.addLabel(QStringLiteral("Label7"), QRect(3300, 1790, 1600, 230), QStringLiteral("Data de Abertura:")).size(8);
    ph.addField(QStringLiteral("Field4"), QRect(4900, 1790, 1300, 230), QString()).bold().size(8).text =
        Fmt::date(cab.Abertura);
    ph.addLabel(QStringLiteral("Label8"), QRect(6300, 1790, 1500, 230), QStringLiteral("Data de Ínicio:")).size(8);
    ph.addField(QStringLiteral("Field5"), QRect(7800, 1790, 1300, 230), QString()).bold().size(8).text =
        Fmt::date(cab.Retirada);

    const int topo = 2040;
    // The head of the table occupies 2040 to 2310, and the boxes below it run to the band's
    // bottom: 2565 - 2040 - 270 = 255. That is exactly the height of the ADIANTAMENTO row.
    const int cabeca = 270;
    const struct
    {
        const char *nome;
        int x;
        int largura;
        const char *titulo;
    } colunas[] = {
        {"Label9", XData, XNota - XData, "Data"},
        {"Label10", XNota, XFornecedor - XNota, "Nº. Nota"},
        {"Label11", XFornecedor, xDespesa - XFornecedor, "Identificação do Fornencedor (Razão Social)"},
        {"Label12", xDespesa, LarguraValor, "Despesa R$"},
        {"Label13", xSaldo, LarguraValor, "Saldo R$"},
    };
    // Each column adds two shapes, a shaded head and an open box below it, so the shapes are
    // numbered Shape1 to Shape10.
    int regua = 1;
    for (const auto &c : colunas) {
        ph.addBox(QStringLiteral("Shape%1").arg(regua++), QRect(c.x, topo, c.largura, cabeca))
            .filled(QColor(225, 225, 225));
        ph.addLabel(QString::fromLatin1(c.nome), QRect(c.x, topo, c.largura, cabeca), QString::fromUtf8(c.titulo))
            .bold()
            .size(7.5)
            .alignment(Qt::AlignCenter);
        ph.addBox(QStringLiteral("Shape%1").arg(regua++),
                  QRect(c.x, topo + cabeca, c.largura, AlturaCabecalho - topo - cabeca));
    }
    ph.addLabel(QStringLiteral("Label14"), QRect(XFornecedor, topo + cabeca, xDespesa - XFornecedor, 255),
                QStringLiteral("ADIANTAMENTO"))
        .bold()
        .size(7.5);
    // Every figure prints whole: a balance of an overspent advance with
    // many lines passes what the column holds at this type, and prints
    // smaller.
    ph.addField(QStringLiteral("Field39"), QRect(xSaldo, topo + cabeca, LarguraValor, 255), QString(),
                QStringLiteral("#,##0.00"))
        .bold()
        .size(7.5)
        .alignment(Qt::AlignRight | Qt::AlignVCenter)
        .fit();
    // The balance brought into the page: the value of the advance on the
    // first page, then the balance after the last line of the page before.
    ph.onFormat = [saldos, valor](ReportContext &ctx) {
        const int primeira = ctx.row();
        ctx.setValue(QStringLiteral("Field39"),
                     dinheiro(primeira > 0 && primeira <= saldos->size() ? saldos->at(primeira - 1) : valor));
    };

    // Detail: one expense line with the balance after it.
    ReportBand &d = r->detail;
    // Each detail line is AlturaLinha high, which is the height the page count above relies on.
    d.height = AlturaLinha;
    const double letra = 7;
    d.addField(QStringLiteral("Field38"), QRect(0, 0, XData, AlturaLinha), QStringLiteral("N"))
        .size(6.5)
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(QStringLiteral("Field31"), QRect(XData, 0, XNota - XData, AlturaLinha), QStringLiteral("DATA"),
               QStringLiteral("dd/MM/yyyy"))
        .size(letra)
        .alignment(Qt::AlignCenter);
    d.addField(QStringLiteral("Field32"), QRect(XNota, 0, XFornecedor - XNota, AlturaLinha), QStringLiteral("ORDEM"))
        .size(letra);
    d.addField(QStringLiteral("Field33"), QRect(XFornecedor, 0, xDespesa - XFornecedor, AlturaLinha),
               QStringLiteral("HISTORICO"))
        .size(letra);
    d.addField(QStringLiteral("Field34"), QRect(xDespesa, 0, LarguraValor, AlturaLinha), QStringLiteral("DESPESAS"),
               QStringLiteral("#,##0.00"))
        .size(letra)
        .alignment(Qt::AlignRight | Qt::AlignVCenter)
        .fit();
    d.addField(QStringLiteral("Field36"), QRect(xSaldo, 0, LarguraValor, AlturaLinha), QStringLiteral("SALDO"),
               QStringLiteral("#,##0.00"))
        .size(letra)
        .alignment(Qt::AlignRight | Qt::AlignVCenter)
        .fit();
    // Vertical rules at every column edge and at the right edge; Line0 closes each row from XData,
    // so the number column has no bottom rule.
    for (int x : {XData, XNota, XFornecedor, xDespesa, xSaldo, w})
        d.addLine(QStringLiteral("Line%1").arg(x), x, 0, x, AlturaLinha).pen(6);
    d.addLine(QStringLiteral("Line0"), XData, AlturaLinha, w, AlturaLinha).pen(6);

    // Page footer: the amount not applied, the moment and place, the
    // signatures and the internal control's block.
    ReportBand &pf = r->pageFooter;
    // The footer repeats on every page with the same final amount not applied, not a per-page
    // figure.
    pf.height = AlturaRodape;
    const int rotulo = 2500;
    pf.addLabel(QStringLiteral("Label20"), QRect(0, 120, rotulo, 240), QStringLiteral("Importância não Aplicada.:"))
        .size(8);
    pf.addField(QStringLiteral("Field40"), QRect(rotulo, 120, 1300, 240), QString(), QStringLiteral("#,##0.00"))
        .bold()
        .size(8)
        .fit()
        .text = naoAplicado.toString();
    // Field48 is 440 high and wraps, leaving room for the amount in words to take two lines beside
    // the figure.
    ReportElement &extenso = pf.addField(QStringLiteral("Field48"), QRect(rotulo + 1400, 120, w - rotulo - 1400, 440),
                                         QString());
    extenso.size(8).wrap();
    // When nothing is left, the words field stays empty and only 0.00 prints.
    if (naoAplicado > Money())
        extenso.text = QStringLiteral("(") + Valor_Extenso(janela, naoAplicado) + QStringLiteral(")");
    pf.addLabel(QStringLiteral("Label21"), QRect(0, 600, rotulo, 240), QStringLiteral("Data do Recolhimento.....:"))
        .size(8);
    pf.addLabel(QStringLiteral("Label22"), QRect(rotulo, 600, w - rotulo, 240),
                QStringLiteral("vide data em autenticação mecânica."))
        .size(8);
    pf.addLine(QStringLiteral("Line20"), 0, 880, w, 880).pen(8);
    pf.addLabel(QStringLiteral("Label23"), QRect(0, 940, rotulo, 240), QStringLiteral("Momento (dia e hora).....:"))
        .size(8);
    // The moment prints with hours and minutes, from the same QDateTime as the dated line below.
    pf.addField(QStringLiteral("Field43"), QRect(rotulo, 940, 3000, 240), QString()).size(8).text =
        momento.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    pf.addLabel(QStringLiteral("Label24"), QRect(0, 1180, rotulo, 240), QStringLiteral("Local....................:"))
        .size(8);
    // The place printed is the advance's organ.
    pf.addField(QStringLiteral("Field44"), QRect(rotulo, 1180, w - rotulo, 240), QString()).size(8).text = cab.Orgao;
    pf.addLine(QStringLiteral("Line21"), 0, 1460, w, 1460).pen(8);
    pf.addLabel(QStringLiteral("Label25"), QRect(0, 1520, w, 240),
                QStringLiteral("Conferido, concluímos pela exatidão a prestação de contas acima,"))
        .size(8);
    pf.addLabel(QStringLiteral("Label26"), QRect(0, 1760, 1150, 240), Timbre::municipio() + QStringLiteral(","))
        .size(8);
    pf.addField(QStringLiteral("Field45"), QRect(1150, 1760, 4000, 240), QString()).size(8).text =
        diaPorExtenso(momento.date());
    // Signature lines sit at 2520. With w = 10000, metade is 5000, so the left line runs from 300
    // to 4700 and the right one from 5300 to 9700.
    const int assina = 2520;
    const int metade = w / 2;
    for (int lado = 0; lado < 2; ++lado) {
        const int x = lado * metade + 300;
        const int largura = metade - 600;
        pf.addLine(QStringLiteral("Line%1").arg(22 + lado), x, assina, x + largura, assina).pen(8);
        // Left is the executor as expense authoriser; right is the borrower as responsible for the
        // empenho.
        pf.addField(lado == 0 ? QStringLiteral("Field46") : QStringLiteral("Field47"),
                    QRect(x, assina + 20, largura, 230), QString())
            .size(8)
            .alignment(Qt::AlignCenter)
            .text = lado == 0 ? cab.Executor : cab.Tomador;
        pf.addLabel(QStringLiteral("Label%1").arg(27 + lado), QRect(x, assina + 250, largura, 230),
                    lado == 0 ? QStringLiteral("Ordenador da Despesa") : QStringLiteral("Responsável pelo Empenho"))
            .size(8)
            .alignment(Qt::AlignCenter);
    }
    // The control block runs from 3100 to 3660, inside the 3705-high footer.
    pf.addLine(QStringLiteral("Line24"), 0, 3100, w, 3100).pen(8);
    pf.addLabel(QStringLiteral("Label29"), QRect(0, 3150, w, 230), QStringLiteral("Dados preenchidos pelo controle interno"))
        .bold()
        .size(8);
    pf.addLabel(QStringLiteral("Label30"), QRect(0, 3420, metade, 240),
                QStringLiteral("Data da Entrega: ______________________"))
        .size(8);
    pf.addLabel(QStringLiteral("Label31"), QRect(metade, 3420, w - metade, 240),
                QStringLiteral("Data da Baixa: ______________________"))
        .size(8);
    return r;
}

}  // namespace

std::unique_ptr<Report> arPrestContas::criar(QWidget *janela, qint64 processo, const QDateTime &momento)
{
    cAdiantamento adiantamento;
    // Dados_Planilha has three outcomes. Only "not found" gets its box here; Falhou returns
    // without opening a box in this routine.
    switch (adiantamento.Dados_Planilha(janela, processo)) {
    case Resultado::Feito:
        break;
    case Resultado::NaoEncontrado:
        Mostra_Erro(janela,
                    ErrorNumber::NoCurrentRecord,
                    QStringLiteral("O processo %1 não tem adiantamento.").arg(Formata_Processo(processo)),
                    QStringLiteral("Função imprimir"));
        return nullptr;
    case Resultado::Falhou:
        return nullptr;
    }
    // A value or a line that is no amount is never printed as any figure.
    if (adiantamento.Valor.isUnreadable())
        cAdiantamento::Levanta_Valor_Ilegivel(adiantamento.Empenho);
    const std::optional<QList<LinhaPlanilha>> linhas = adiantamento.Valor.isUnreadable()
        ? std::nullopt
        : cPrestContas::Linhas_Empenho(adiantamento.Empenho);
    if (!linhas) {
        // Avisa_Valor_Ilegivel handles only a pending TypeMismatch. Any other pending error falls
        // through to Mostra_Erro.
        if (!cPrestContas::Avisa_Valor_Ilegivel(janela, QStringLiteral("A prestação de contas não foi impressa")))
            Mostra_Erro(janela, QStringLiteral("Função imprimir"));
        return nullptr;
    }
    // monta returns nullptr only for an overflowed balance, so the overflow is raised first to
    // give Mostra_Erro an error to show.
    std::unique_ptr<Report> r = monta(janela, adiantamento, *linhas, momento);
    if (!r) {
        Levanta_Estouro();
        Mostra_Erro(janela, QStringLiteral("Função imprimir"));
    }
    return r;
}

bool arPrestContas::Imprime_prestacao(QWidget *janela, qint64 processo)
{
    // The statement is dated at the moment of printing.
    std::unique_ptr<Report> r = criar(janela, processo, Clock::now());
    if (!r)
        return false;
    QString erro;
    // Layout may fail with a text in erro, which is shown as a printer error.
    const std::optional<ReportDocument> doc = r->layout(&erro);
    if (!doc) {
        Mostra_Erro(janela, ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
        return false;
    }
    return Imprime_Documento(janela, *doc);
}
