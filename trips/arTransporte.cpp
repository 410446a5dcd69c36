/*
 * Lays out the printed sheet of a journey, either a trip or a transport sheet, from a Forma that
 * names its heading boxes, expense columns and foot boxes. criar draws a heading of ruled caption
 * boxes, then a group of expense lines with column heads repeated on continued pages and a total,
 * then a page foot with the companions, the remarks and two signatures. The boxes get their values
 * only at print time, through each band's onFormat, which joins the row's columns for each box.
 * Viagem and Transporte pair each query with its Forma and give null when the query gives no data.
 */
#include "trips/arTransporte.h"

#include "core/documents/Assinatura.h"
#include "core/platform/database/Database.h"
#include "core/platform/report/ReportContext.h"
#include "core/platform/report/ReportFormat.h"
#include "core/routines/Timbre.h"

#include <QColor>

namespace {

using Caixa = arTransporte::Caixa;

// Heights in twips.
constexpr int AlturaTitulo = 200;  // a box's caption
constexpr int AlturaLinha = 250;   // one line of a box's value
constexpr int Margem = 40;

// The fill of the title bar and of the expense column heads.
const QColor Cinza(232, 232, 232);

int altura(const Caixa &c)
{
    // A one-line box is 40 + 200 + 250 + 40 = 530 twips tall; the three-line companions box is
    // 1030.
    return Margem + AlturaTitulo + AlturaLinha * c.linhas + Margem;
}

// The value of a box in the row the band prints.
QString valor(const Caixa &c, const ReportContext &ctx)
{
    // Each column is formatted with the format at its own index, or with an empty format when
    // formatos is shorter, and then trimmed. Empty parts are dropped, so the separator never
    // doubles. A destination with an empty state prints the city alone, with no " - ".
    QStringList partes;
    for (qsizetype i = 0; i < c.colunas.size(); ++i) {
        const QString parte = ReportFormat::apply(ctx.value(c.colunas[i]), c.formatos.value(i)).trimmed();
        if (!parte.isEmpty())
            partes << parte;
    }
    const QString texto = partes.join(c.separador);
    // The suffix goes only on a non-empty value, so a missing distance prints nothing rather than
    // " KM".
    return texto.isEmpty() ? texto : texto + c.sufixo;
}

// One line of boxes at `y`, across `largura`: each a ruled box with its
// caption and its value, which grows past the box's lines with a longer
// text. Returns the line's height as drawn.
int linhaDeCaixas(ReportBand &banda, const QList<Caixa> &caixas, int y, int largura)
{
    // Boxes with largura 0 share equally what the fixed widths leave, and the tallest box sets the
    // height of the whole line so the rules line up.
    int fixa = 0;
    int livres = 0;
    int alto = 0;
    for (const Caixa &c : caixas) {
        fixa += c.largura;
        livres += c.largura == 0 ? 1 : 0;
        alto = std::max(alto, altura(c));
    }
    // For example, with a width of 10000, a free destination box and a fixed distance box of 2200,
    // the destination gets 7800. With no free box, parte is 0.
    const int parte = livres > 0 ? (largura - fixa) / livres : 0;
    int x = 0;
    for (qsizetype i = 0; i < caixas.size(); ++i) {
        const Caixa &c = caixas[i];
        // The last box takes whatever rounding left, so the line ends at the margin.
        const int w = i + 1 == caixas.size() ? largura - x : (c.largura > 0 ? c.largura : parte);
        // Each box's element names come from its nome: "Shape" plus nome for the rule, "Label"
        // plus nome for the caption, and nome itself for the field that preencheCaixas fills.
        banda.addBox(QStringLiteral("Shape") + c.nome, QRect(x, y, w, alto)).pen(8);
        // The caption and the value sit 60 twips inside each side of the box, hence the width w -
        // 120.
        banda.addLabel(QStringLiteral("Label") + c.nome, QRect(x + 60, y + Margem, w - 120, AlturaTitulo), c.titulo)
            .bold()
            .size(6.5)
            .alignment(Qt::AlignLeft | Qt::AlignTop);
        // The field starts empty and takes the height left under the caption; grow lets a longer
        // value run past the box.
        ReportElement &f = banda.addField(c.nome, QRect(x + 60, y + Margem + AlturaTitulo, w - 120, alto - Margem - AlturaTitulo),
                                          QString());
        f.size(9).grow();
        x += w;
    }
    return alto;
}

// The band's code: every box's value from the row it prints.
void preencheCaixas(ReportBand &banda, const QList<Caixa> &caixas)
{
    // The boxes are captured by copy, so the lambda does not depend on the caller's list; in criar
    // that list is a local.
    banda.onFormat = [caixas](ReportContext &ctx) {
        for (const Caixa &c : caixas)
            ctx.setText(c.nome, valor(c, ctx));
    };
}

// The remaining members of the box are left as Caixa declares them until the caller sets them.
Caixa caixa(const QString &nome, const QString &titulo, const QStringList &colunas, const QStringList &formatos = {})
{
    Caixa c;
    c.nome = nome;
    c.titulo = titulo;
    c.colunas = colunas;
    c.formatos = formatos;
    return c;
}

// The foot of every sheet: the driver, the companions (from the column
// `acompanhantes`, the box named after it) and the remarks.
QList<Caixa> rodape(const QString &acompanhantes)
{
    // The companions box is named after its column, so the same foot serves PARTICIPANTES on trips
    // and ACOMPANHANTE on sheets.
    Caixa companhia = caixa(acompanhantes, QStringLiteral("ACOMPANHANTES"), {acompanhantes});
    companhia.linhas = 3;
    Caixa obs = caixa(QStringLiteral("OBS"), QStringLiteral("OBSERVAÇÕES"), {QStringLiteral("OBS")});
    obs.linhas = 3;
    return {caixa(QStringLiteral("MOTORISTA"), QStringLiteral("NOME DO MOTORISTA"), {QStringLiteral("MOTORISTA")}),
            companhia, obs};
}

}  // namespace

arTransporte::Forma arTransporte::formaViagem()
{
    const QString data = QStringLiteral("dd/MM/yyyy");
    Forma f;
    f.titulo = QStringLiteral("Planilha Diária dos Transportes");

    Caixa destino = caixa(QStringLiteral("Field37"), QStringLiteral("DESTINO / CIDADE"),
                          {QStringLiteral("DESTINO"), QStringLiteral("UF")});
    // The destination and the state share one box.
    destino.separador = QStringLiteral(" - ");
    Caixa distancia = caixa(QStringLiteral("DISTANCIA"), QStringLiteral("Distância:"), {QStringLiteral("DISTANCIA")});
    distancia.sufixo = QStringLiteral(" KM");
    // The distance is the fixed right end of its line; the destination beside it takes the rest.
    distancia.largura = 2200;
    Caixa local = caixa(QStringLiteral("LOCALIDADE"), QStringLiteral("LOCAL (DESTINO)"), {QStringLiteral("LOCALIDADE")});
    Caixa motivo = caixa(QStringLiteral("MOTIVO"), QStringLiteral("MOTIVO DO DESLOCAMENTO"), {QStringLiteral("MOTIVO")});
    motivo.linhas = 2;
    // Each inner list is one line of boxes, printed from top to bottom. The departure and arrival
    // boxes format only the date column and leave the time as stored.
    f.cabecalho = {
        {caixa(QStringLiteral("ORGAO"), QStringLiteral("ORGÃO / UNIDADE"), {QStringLiteral("ORGAO")})},
        {destino, distancia},
        {local},
        {caixa(QStringLiteral("VEICULO"), QStringLiteral("VEÍCULO"), {QStringLiteral("VEICULO")}),
         caixa(QStringLiteral("PLACA"), QStringLiteral("PLACA"), {QStringLiteral("PLACA")}),
         caixa(QStringLiteral("SAIDA"), QStringLiteral("DATA/HORARIO SAIDA"),
               {QStringLiteral("DATA_SAIDA"), QStringLiteral("HSAIDA")}, {data, QString()}),
         caixa(QStringLiteral("CHEGADA"), QStringLiteral("DATA/HORARIO CHEGADA"),
               {QStringLiteral("DATA_CHEGADA"), QStringLiteral("HCHEGADA")}, {data, QString()})},
        {motivo},
    };
    // These are the aliases under which consultaViagem selects PrestContas's columns.
    f.colunaData = QStringLiteral("DATA");
    f.colunaHistorico = QStringLiteral("HISTORICO");
    f.colunaOrdem = QStringLiteral("ORDEM");
    f.colunaValor = QStringLiteral("DESPESAS");
    f.rodape = rodape(QStringLiteral("PARTICIPANTES"));
    return f;
}

arTransporte::Forma arTransporte::formaTransporte()
{
    Forma f;
    f.titulo = QStringLiteral("Planilha de Transporte");

    Caixa data = caixa(QStringLiteral("DATAPLANILHA"), QStringLiteral("DATA"), {QStringLiteral("DATA")},
                       {QStringLiteral("dd/MM/yyyy")});
    data.largura = 2000;
    // On a transport sheet HSAIDA and HCHEGADA hold kilometre readings; PERCORRIDO is their
    // difference, computed in consultaTransporte.
    const auto km = [](const QString &nome, const QString &titulo, const QString &coluna) {
        Caixa c = caixa(nome, titulo, {coluna});
        c.sufixo = QStringLiteral(" km");
        c.largura = 1500;
        return c;
    };
    Caixa placa = caixa(QStringLiteral("PLACA"), QStringLiteral("PLACA"), {QStringLiteral("PLACA")});
    placa.largura = 1500;
    Caixa motivo = caixa(QStringLiteral("MOTIVO"), QStringLiteral("MOTIVO DO DESLOCAMENTO"), {QStringLiteral("MOTIVO")});
    motivo.linhas = 2;
    f.cabecalho = {
        {data, caixa(QStringLiteral("DESTINO"), QStringLiteral("DESTINO / CIDADE"), {QStringLiteral("DESTINO")})},
        {caixa(QStringLiteral("LOCALIDADE"), QStringLiteral("LOCAL (DESTINO)"), {QStringLiteral("LOCALIDADE")})},
        {caixa(QStringLiteral("VEICULO"), QStringLiteral("VEÍCULO"), {QStringLiteral("VEICULO")}),
         placa,
         km(QStringLiteral("HSAIDA"), QStringLiteral("KM SAÍDA"), QStringLiteral("HSAIDA")),
         km(QStringLiteral("HCHEGADA"), QStringLiteral("KM CHEGADA"), QStringLiteral("HCHEGADA")),
         km(QStringLiteral("PERCORRIDO"), QStringLiteral("KM PERCORRIDOS"), QStringLiteral("PERCORRIDO"))},
        {motivo},
    };
    // These are ItensTransp's columns as consultaTransporte selects them.
    f.colunaData = QStringLiteral("DATADOC");
    f.colunaHistorico = QStringLiteral("RAZAO");
    f.colunaOrdem = QStringLiteral("DOCUMENTO");
    f.colunaValor = QStringLiteral("VALOR");
    f.rodape = rodape(QStringLiteral("ACOMPANHANTE"));
    return f;
}

// Every row repeats the sheet's heading columns beside one line, ordered by document date and then
// IDENTIFICA; the heading boxes read them from the row the band prints.
std::optional<ReportData> arTransporte::consultaTransporte(qint64 item)
{
    // A left join, so that a sheet without lines still prints its heading.
    return ReportData::fromSql(
        QStringLiteral("SELECT IdentificaTransp.DATA, IdentificaTransp.DESTINO, IdentificaTransp.LOCALIDADE, "
                       "IdentificaTransp.\"VEÍCULO\" AS VEICULO, IdentificaTransp.PLACA, "
                       "IdentificaTransp.HSAIDA, IdentificaTransp.HCHEGADA, "
                       "IdentificaTransp.HCHEGADA - IdentificaTransp.HSAIDA AS PERCORRIDO, "
                       "IdentificaTransp.MOTORISTA, IdentificaTransp.ACOMPANHANTE, IdentificaTransp.OBS, "
                       "IdentificaTransp.MOTIVO, ItensTransp.DATADOC, ItensTransp.RAZAO, "
                       "ItensTransp.DOCUMENTO, ItensTransp.VALOR "
                       "FROM IdentificaTransp "
                       "LEFT JOIN ItensTransp ON ItensTransp.IDENT_TRANSP = IdentificaTransp.ITEM "
                       "WHERE IdentificaTransp.ITEM = ? "
                       "ORDER BY ItensTransp.DATADOC, ItensTransp.IDENTIFICA"),
        {Sql::numero(item)});
}

// The inner join keeps only trips present in Viagem. The PROCESSO condition leaves out lines that
// carry this trip's ID_VIAGEM under another advance.
std::optional<ReportData> arTransporte::consultaViagem(qint64 viagem)
{
    // A left join, so that a trip without lines still prints its heading;
    // the lines are those of the trip under its own advance.
    return ReportData::fromSql(
        QStringLiteral("SELECT Sel_Viagem.*, PrestContas.DATA AS DATA, PrestContas.ORDEM AS ORDEM, "
                       "PrestContas.HISTORICO AS HISTORICO, PrestContas.DESPESAS AS DESPESAS "
                       "FROM Sel_Viagem "
                       "INNER JOIN Viagem ON Viagem.ITEM = Sel_Viagem.ITEM "
                       "LEFT JOIN PrestContas ON PrestContas.ID_VIAGEM = Viagem.ITEM "
                       "AND PrestContas.PROCESSO = Viagem.PROCESSO "
                       "WHERE Sel_Viagem.ITEM = ? "
                       "ORDER BY PrestContas.DATA, PrestContas.SEQ"),
        {Sql::numero(viagem)});
}

std::unique_ptr<Report> arTransporte::criar(const Forma &forma, const ReportData &dados)
{
    auto r = std::make_unique<Report>(forma.titulo);
    r->data = dados;
    // Every width below is derived from the printable width w.
    const int w = r->printableWidth();

    // The heading, once at the top of the sheet.
    ReportBand &rh = r->reportHeader;
    // The crest goes at the top left and the city's name beside it, then the grey title bar at
    // 1200 twips.
    rh.addPicture(QStringLiteral("Image1"), QRect(0, 0, 900, 1060), Timbre::brasao());
    rh.addLabel(QStringLiteral("Label1"), QRect(1080, 300, w - 1080, 420), Timbre::prefeitura()).bold().size(15);
    rh.addBox(QStringLiteral("Shape33"), QRect(0, 1200, w, 400)).filled(Cinza).pen(8);
    rh.addLabel(QStringLiteral("Label33"), QRect(0, 1200, w, 400), QStringLiteral("PLANILHA DIÁRIA DOS TRANSPORTES"))
        .bold()
        .size(12)
        .alignment(Qt::AlignCenter);
    // The boxes start under the title bar (1200 + 400), and each line moves y down by its own
    // height. The heading ends 200 twips below the last line.
    int y = 1600;
    // Every heading box is collected here so that one onFormat fills them all.
    QList<Caixa> todas;
    for (const QList<Caixa> &linha : forma.cabecalho) {
        y += linhaDeCaixas(rh, linha, y, w);
        todas += linha;
    }
    rh.height = y + 200;
    preencheCaixas(rh, todas);

    // The lines: their heading once before them, their total once after
    // them, the heads of their columns again on every page they go on to.
    struct Coluna
    {
        const char *titulo;
        QString campo;
        int largura;
        QString formato;
        Qt::Alignment alinhamento;
    };
    const int data = 1300;
    const int ordem = 2000;
    const int valor = 1700;
    // The supplier column takes what the three fixed columns leave: if w were 10000, it would get
    // 10000 - 1300 - 2000 - 1700 = 5000.
    const Coluna colunas[] = {
        {"DATA", forma.colunaData, data, QStringLiteral("dd/MM/yyyy"), Qt::AlignHCenter},
        {"RAZÃO SOCIAL", forma.colunaHistorico, w - data - ordem - valor, QString(), Qt::AlignLeft},
        {"DOC. FISCAIS", forma.colunaOrdem, ordem, QString(), Qt::AlignLeft},
        {"VALOR", forma.colunaValor, valor, QStringLiteral("#,##0.00"), Qt::AlignRight},
    };
    ReportGroup &g = r->addGroup(QStringLiteral("Despesas"));
    ReportBand &gh = g.header;
    gh.addLabel(QStringLiteral("Label40"), QRect(0, 0, w, 360), QStringLiteral("DEMONSTRATIVO DAS DESPESAS CONTRAÍDAS"))
        .bold()
        .size(10)
        .alignment(Qt::AlignCenter);
    // The column heads sit 380 twips down in the group header, under its title, and at the top of
    // the continued header; one loop draws both.
    const int cabeca = 380;
    const int altoCabeca = 300;
    ReportBand &ch = r->continuedHeader;
    ch.height = altoCabeca;
    gh.addBox(QStringLiteral("Shape40"), QRect(0, cabeca, w, altoCabeca)).filled(Cinza).pen(8);
    ch.addBox(QStringLiteral("Shape40"), QRect(0, 0, w, altoCabeca)).filled(Cinza).pen(8);
    ReportBand &d = r->detail;
    d.height = 290;
    d.addBox(QStringLiteral("Shape41"), QRect(0, 0, w, d.height)).pen(6);
    int x = 0;
    int n = 0;
    for (const Coluna &c : colunas) {
        ++n;
        const Qt::Alignment a = c.alinhamento | Qt::AlignVCenter;
        // Each column's head goes into both bands, each at its own y.
        for (auto [banda, y] : {std::pair{&gh, cabeca}, std::pair{&ch, 0}}) {
            // The first column gets no rule, since the box's own edge is there.
            if (x > 0)
                banda->addLine(QStringLiteral("Line4%1").arg(n), x, y, x, y + altoCabeca).pen(8);
            // n numbers the columns 1 to 4, giving the elements the names Label41 to Label44 and
            // Line42 to Line44.
            banda->addLabel(QStringLiteral("Label4%1").arg(n), QRect(x, y, c.largura, altoCabeca),
                            QString::fromUtf8(c.titulo))
                .bold()
                .size(8)
                .alignment(a);
        }
        if (x > 0)
            d.addLine(QStringLiteral("Line5%1").arg(n), x, 0, x, d.height).pen(6);
        ReportElement &f = d.addField(c.campo, QRect(x, 0, c.largura, d.height), c.campo, c.formato);
        f.size(8);
        // Both left-aligned columns, the supplier and the documents, may grow; the date and the
        // amount keep one line.
        if (c.alinhamento == Qt::AlignLeft)
            f.grow();  // a long supplier takes a second line
        f.alignment(a);
        x += c.largura;
    }
    // The group header holds the title and the heads together: 380 + 300 = 680 twips.
    gh.height = cabeca + altoCabeca;
    // A journey without lines has one row without a line: nothing to print for it.
    d.onFormat = [forma](ReportContext &ctx) {
        // Both columns must be null for the row to be hidden; a stored line with either one set
        // still prints.
        if (ctx.value(forma.colunaData).isNull() && ctx.value(forma.colunaValor).isNull())
            ctx.setBandVisible(false);
    };

    ReportBand &gf = g.footer;
    gf.height = 420;
    gf.addLine(QStringLiteral("Line60"), 0, 60, w, 60).pen(12);
    gf.addLabel(QStringLiteral("Label60"), QRect(w - valor - 1400, 100, 1400, 300), QStringLiteral("TOTAL"))
        .bold()
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
    // The total starts at w - valor, the same x as the VALOR column, and sums colunaValor over the
    // group's rows.
    gf.addField(QStringLiteral("Field60"), QRect(w - valor, 100, valor, 300), forma.colunaValor,
                QStringLiteral("#,##0.00"))
        .sum()
        .bold()
        .alignment(Qt::AlignRight | Qt::AlignVCenter);

    // The foot of every page: who travelled, the remarks (whole, however
    // long), the signatures.
    ReportBand &pf = r->pageFooter;
    // The foot boxes are stacked one per line, each taking the full width; the signatures come 700
    // twips below the last box.
    int yp = 120;
    for (const Caixa &c : forma.rodape)
        yp += linhaDeCaixas(pf, {c}, yp, w);
    preencheCaixas(pf, forma.rodape);
    yp += 700;
    // The two signatures leave a 1200-twip gap between them: if w were 10000, each would be 4400
    // twips wide, at 0 and at 5600.
    const int assina = (w - 1200) / 2;
    Linha_Assinatura(pf, QStringLiteral("Label70"), QRect(0, yp, assina, 540),
                     QStringLiteral("Assinatura do Responsável"), QStringLiteral("(Servidor Responsável pelo Empenho)"));
    Linha_Assinatura(pf, QStringLiteral("Label71"), QRect(w - assina, yp, assina, 540),
                     QStringLiteral("Assinatura de quem usufruiu da viagem"),
                     QStringLiteral("(Servidor Responsável pela Viagem)"));
    // The foot's height ends at the bottom of the signatures.
    pf.height = yp + 540;
    return r;
}

namespace {

std::unique_ptr<Report> folha(const std::optional<ReportData> &dados, const arTransporte::Forma &forma)
{
    // A failed query gives no report, and the caller gets null.
    if (!dados)
        return nullptr;
    return arTransporte::criar(forma, *dados);
}

}  // namespace

std::unique_ptr<Report> arTransporte::Viagem(qint64 viagem)
{
    // The trip is looked up by its ITEM, the key consultaViagem filters Sel_Viagem on.
    return folha(consultaViagem(viagem), formaViagem());
}

std::unique_ptr<Report> arTransporte::Transporte(qint64 item)
{
    return folha(consultaTransporte(item), formaTransporte());
}
