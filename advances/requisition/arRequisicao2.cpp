/*
 * Builds the printed requisition form from one row of a print view. consulta picks Sel_Print_req
 * or Sel_Print_reqavulso and binds the key as the SEQ parameter. criar lays out the report in
 * twips: the helpers below stack captions, rules and blanks down a running y cursor, and each
 * band's height is then set from where that cursor ends. Values that are not read straight from a
 * column are set in each band's onFormat callback as the band is formatted: the amount in words,
 * the split process number, the date parts and the signers' names. imprime chains the steps:
 * query, the check for no row, the question about the process number, then the preview.
 */
#include "advances/requisition/arRequisicao2.h"

#include "advances/processes/cRequisicao.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/report/ReportContext.h"
#include "core/platform/report/ReportFormat.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Funcao.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Timbre.h"

namespace {

// The format given to the CPF fields in documentos; the dot and dash are escaped with a backslash.
const QString Cpf = QStringLiteral("000\\.000\\.000\\-00");
constexpr int Linha = 300;    // height of one line of the form, twips
constexpr int Rotulo = 3000;  // width of the captions at the left
// Values start 100 twips right of the caption column, which leaves a gap after the longest
// caption.
constexpr int Valor = Rotulo + 100;

// A caption and the field beside it, on one line of the detail.
ReportElement &linha(ReportBand &b, int &y, const QString &rotulo, const QString &campo, const QString &coluna,
                     int largura, const QString &formato = QString())
{
    // The label's name is derived from the field's, so each call adds uniquely named elements as
    // long as the field names differ. The field stretches from Valor to largura. It is returned so
    // callers can chain more settings, as the amount does with its alignment. The cursor then
    // moves down one line: y 100 becomes 400.
    b.addLabel(QStringLiteral("Label_%1").arg(campo), QRect(0, y, Rotulo, Linha), rotulo);
    ReportElement &f = b.addField(campo, QRect(Valor, y, largura - Valor, Linha), coluna, formato).bold();
    y += Linha;
    return f;
}

// "RG: ... CPF: ..." of a person, on one line.
void documentos(ReportBand &b, int &y, const QString &rg, const QString &colunaRg, const QString &cpf,
                const QString &colunaCpf)
{
    // The offsets after Valor place "RG:", the RG value, "CPF:" and the CPF value side by side on
    // the same line. The element names are built from the two field names.
    b.addLabel(QStringLiteral("Label_%1").arg(rg), QRect(0, y, Rotulo, Linha), QStringLiteral("Documento...............:"));
    b.addLabel(QStringLiteral("Label_RG_%1").arg(rg), QRect(Valor, y, 450, Linha), QStringLiteral("RG:"));
    b.addField(rg, QRect(Valor + 450, y, 2600, Linha), colunaRg).bold();
    b.addLabel(QStringLiteral("Label_CPF_%1").arg(cpf), QRect(Valor + 3200, y, 550, Linha), QStringLiteral("CPF:"));
    b.addField(cpf, QRect(Valor + 3750, y, 2400, Linha), colunaCpf, Cpf).bold();
    y += Linha;
}

// Draws a horizontal rule 60 twips below the cursor and leaves 80 below it, so each call adds 140:
// y 1900 draws at 1960 and continues at 2040.
void regua(ReportBand &b, int &y, int largura, int numero)
{
    y += 60;
    b.addLine(QStringLiteral("Line%1").arg(numero), 0, y, largura, y);
    y += 80;
}

// A blank of the place line or the process number: a rule with the field
// that may fill it lying over it.
void lacuna(ReportBand &pf, const QString &campo, int x, int y, int largura)
{
    // The rule lies 20 twips above the bottom of the field's line, so text centred in the field
    // sits on it. With the field left empty, the blank stays for handwriting.
    pf.addField(campo, QRect(x, y, largura, Linha), QString()).bold().alignment(Qt::AlignCenter);
    pf.addLine(QStringLiteral("Lacuna_%1").arg(campo), x, y + Linha - 20, x + largura, y + Linha - 20).pen(8);
}

}  // namespace

std::optional<ReportData> arRequisicao2::consulta(Fonte fonte, qint64 chave)
{
    // Both views take the key as their single SEQ parameter; only the view's name depends on the
    // source.
    const QString sql = fonte == Fonte::Requisicao ? QStringLiteral("SELECT * FROM Sel_Print_req WHERE SEQ = ?")
                                                   : QStringLiteral("SELECT * FROM Sel_Print_reqavulso WHERE SEQ = ?");
    return ReportData::fromSql(sql, {Sql::numero(chave)});
}

std::unique_ptr<Report> arRequisicao2::criar(QWidget *janela, const ReportData &dados, bool mostraNumero)
{
    auto r = std::make_unique<Report>(QStringLiteral("Requisição 100%"));
    r->data = dados;
    // Full-width elements and right-hand edges are all measured from this printable width.
    const int w = r->printableWidth();

    ReportBand &ph = r->pageHeader;
    // 1700 holds the coat of arms (0–1060) and the title line from 1220 to 1620.
    ph.height = 1700;
    ph.addPicture(QStringLiteral("Image1"), QRect(0, 0, 900, 1060), Timbre::brasao());
    ph.addLabel(QStringLiteral("Label1"), QRect(1080, 300, w - 1080, 460), Timbre::prefeitura()).bold().size(15);
    ph.addLabel(QStringLiteral("Label3"), QRect(0, 1220, w, 400), QStringLiteral("REQUISIÇÃO DE ADIANTAMENTO"))
        .bold()
        .size(13)
        .alignment(Qt::AlignCenter);

    ReportBand &d = r->detail;
    int y = 100;
    linha(d, y, QStringLiteral("Data da Solicitação.....:"), QStringLiteral("Field1"), QStringLiteral("DATA"), w,
          QStringLiteral("dd/MM/yyyy"));
    linha(d, y, QStringLiteral("Orgão Executor..........:"), QStringLiteral("Field2"), QStringLiteral("ORGAO"), w);
    linha(d, y, QStringLiteral("Responsável pelo Recurso:"), QStringLiteral("Field3"), QStringLiteral("NOME1"), w);
    documentos(d, y, QStringLiteral("Field4"), QStringLiteral("RG1"), QStringLiteral("Field5"), QStringLiteral("CPF1"));
    linha(d, y, QStringLiteral("Cargo ou Função.........:"), QStringLiteral("Field6"), QStringLiteral("CARGO"), w);
    regua(d, y, w, 1);
    linha(d, y, QStringLiteral("Nome do Ordenador.......:"), QStringLiteral("Field25"), QStringLiteral("NOME"), w);
    documentos(d, y, QStringLiteral("Field26"), QStringLiteral("RG"), QStringLiteral("Field27"), QStringLiteral("CPF"));
    linha(d, y, QStringLiteral("Cargo ou Função.........:"), QStringLiteral("Field28"), QStringLiteral("FUNCAO"), w);
    regua(d, y, w, 2);
    // Passing Valor + 1500 as largura makes the amount field 1500 twips wide, right-aligned so the
    // figures end at one edge.
    linha(d, y, QStringLiteral("Valor Requisitado.......:"), QStringLiteral("Field7"), QStringLiteral("VALOR"),
          Valor + 1500, QStringLiteral("#,##0.00"))
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
    // Steps back onto the amount's line: the words field starts 150 twips after the amount field
    // ends and may grow when the words wrap.
    y -= Linha;
    d.addField(QStringLiteral("Field8"), QRect(Valor + 1650, y, w - Valor - 1650, Linha), QString()).grow();
    y += Linha;
    regua(d, y, w, 3);
    d.addLabel(QStringLiteral("Label_Field16"), QRect(0, y, Rotulo, Linha), QStringLiteral("Finalidade do Adiantamento:"));
    // A fixed prefix with no column; the type's name is printed right after it.
    d.addField(QStringLiteral("Field19"), QRect(Valor, y, 1300, Linha), QString()).bold().text =
        QStringLiteral("Despesas /");
    d.addField(QStringLiteral("Field16"), QRect(Valor + 1300, y, w - Valor - 1300, Linha), QStringLiteral("TIPO")).bold();
    y += Linha + 40;
    d.addField(QStringLiteral("Field9"), QRect(0, y, w, 2 * Linha), QStringLiteral("LEI")).grow();
    y += 2 * Linha;
    d.addField(QStringLiteral("Field31"), QRect(0, y, w, 2 * Linha), QStringLiteral("MATERIAIS")).grow();
    y += 2 * Linha;
    d.addLabel(QStringLiteral("Label_Field17"), QRect(0, y, 2000, Linha), QStringLiteral("Prazo de Aplicação:"));
    d.addField(QStringLiteral("Field17"), QRect(2000, y, 2000, Linha), QStringLiteral("PRAZO")).bold();
    y += Linha;
    regua(d, y, w, 4);
    d.addLabel(QStringLiteral("Label_Field10"), QRect(0, y, w, Linha), QStringLiteral("Justificativa:")).bold();
    y += Linha;
    // The justification box starts at 7 × 240 = 1680 twips and grows with longer text.
    d.addField(QStringLiteral("Field10"), QRect(0, y, w, 7 * 240), QStringLiteral("JUSTIFICATIVA")).grow();
    y += 7 * 240;
    regua(d, y, w, 5);
    d.addLabel(QStringLiteral("Label_Dotacao"), QRect(0, y, w, Linha),
               QStringLiteral("Este adiantamento correrá por conta da dotação orçamentária abaixo especificada:"));
    y += Linha;
    linha(d, y, QStringLiteral("* Categoria Econômica:"), QStringLiteral("Field14"), QStringLiteral("ELEMENTO"), w);
    linha(d, y, QStringLiteral("* Ficha (Dotação)....:"), QStringLiteral("Field15"), QStringLiteral("FICHA"), w);
    regua(d, y, w, 6);
    // The detail band is as tall as the cursor ended, the last rule included.
    d.height = y;
    // A long justification goes on to the next pages, line by line.
    d.keepTogether = false;
    // Each time the detail is formatted, the amount field's text is turned into words and placed
    // in brackets. janela is captured so that any box this raises has a parent.
    d.onFormat = [janela](ReportContext &c) {
        c.setText(QStringLiteral("Field8"),
                  QStringLiteral("(") + Valor_Extenso(janela, c.text(QStringLiteral("Field7"))) + QStringLiteral(")"));
    };

    // The foot: signatures, the opening authorisation and the process
    // number, at the bottom of the page. It follows the requisition once, so
    // a long justification moves it to the next page instead of running
    // into it.
    ReportBand &pf = r->reportFooter;
    pf.printAtBottom = true;
    // Each signature rule is centred in its half of the page, 400 twips in from both sides of that
    // half.
    const int meio = w / 2;
    y = 500;
    pf.addLine(QStringLiteral("Line7"), 400, y, meio - 400, y).pen(8);
    pf.addLine(QStringLiteral("Line8"), meio + 400, y, w - 400, y).pen(8);
    y += 40;
    pf.addLabel(QStringLiteral("Label20"), QRect(0, y, meio, Linha), QStringLiteral("Assinatura do Responsável"))
        .alignment(Qt::AlignCenter);
    pf.addLabel(QStringLiteral("Label21"), QRect(meio, y, w - meio, Linha), QStringLiteral("Assinatura do Ordenador"))
        .alignment(Qt::AlignCenter);
    y += Linha;
    pf.addField(QStringLiteral("Field33"), QRect(0, y, meio, Linha), QString()).bold().alignment(Qt::AlignCenter);
    pf.addField(QStringLiteral("Field34"), QRect(meio, y, w - meio, Linha), QString()).bold().alignment(Qt::AlignCenter);
    y += Linha;
    regua(pf, y, w, 9);
    pf.addLabel(QStringLiteral("Label22"), QRect(0, y, w, Linha), QStringLiteral("AUTORIZAÇÃO DE ABERTURA DO ADIANTAMENTO"))
        .bold()
        .alignment(Qt::AlignCenter);
    y += Linha;
    regua(pf, y, w, 10);
    pf.addLabel(QStringLiteral("Label23"), QRect(0, y, w, 2 * Linha),
                QStringLiteral("Autorizo a concessão do adiantamento solicitado, mediante a inexistência de atos "
                               "pendentes"))
        .wrap();
    y += 2 * Linha;
    // The place line: "Vilamorena, __ de ____ de ____", the day, month and year over their blanks.
    int x = 1500;
    // Positions along the place line: the town label ends at 1500; the day blank spans 1560–2260;
    // "de" 2260–2680; the month 2680–4680; "de" 4680–5100; the year 5100–6000.
    pf.addLabel(QStringLiteral("Label24"), QRect(0, y, x, Linha), Timbre::municipio() + QStringLiteral(","))
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
    lacuna(pf, QStringLiteral("Field22"), x + 60, y, 700);
    x += 760;
    pf.addLabel(QStringLiteral("Label25"), QRect(x, y, 420, Linha), QStringLiteral("de")).alignment(Qt::AlignCenter);
    x += 420;
    lacuna(pf, QStringLiteral("Field23"), x, y, 2000);
    x += 2000;
    pf.addLabel(QStringLiteral("Label26"), QRect(x, y, 420, Linha), QStringLiteral("de")).alignment(Qt::AlignCenter);
    x += 420;
    lacuna(pf, QStringLiteral("Field24"), x, y, 900);
    // The extra 500 twips leave room for the finance officer's signature above the rule.
    y += Linha + 500;
    pf.addLine(QStringLiteral("Line11"), meio - 2400, y, meio + 2400, y).pen(8);
    y += 40;
    pf.addField(QStringLiteral("Field29"), QRect(0, y, w, Linha), QString()).bold().alignment(Qt::AlignCenter);
    y += Linha;
    pf.addField(QStringLiteral("Field32"), QRect(0, y, w, Linha), QString()).alignment(Qt::AlignCenter);
    y += Linha;
    regua(pf, y, w, 12);
    pf.addLabel(QStringLiteral("Label27"), QRect(0, y, 2000, Linha), QStringLiteral("Nº DO PROCESSO:")).bold();
    lacuna(pf, QStringLiteral("Field20"), 2000, y, 1000);
    pf.addLabel(QStringLiteral("Label28"), QRect(3000, y, 200, Linha), QStringLiteral("/")).alignment(Qt::AlignCenter);
    lacuna(pf, QStringLiteral("Field21"), 3200, y, 500);
    // Hidden and used only as a source: SEQ formatted to six digits, so 514 becomes 000514, which
    // onFormat splits into "0005" and "14".
    pf.addField(QStringLiteral("Field18"), QRect(4000, y, 1000, Linha), QStringLiteral("SEQ"), QStringLiteral("000000"))
        .hidden();
    y += Linha;
    // The band ends 60 twips below the process-number line.
    pf.height = y + 60;

    // Read once while the report is built and captured by value, so every formatting of the foot
    // prints the same signer.
    const QString financas = ConfigIni::le(ConfigIni::Chave::FinancasNome);
    const QString cargo = ConfigIni::le(ConfigIni::Chave::FinancasCargo);
    pf.onFormat = [mostraNumero, financas, cargo](ReportContext &c) {
        const QString seq = c.text(QStringLiteral("Field18"));
        const QVariant data = c.value(QStringLiteral("DATA"));
        // Filled only when asked for and when there is a current data row; otherwise the blanks
        // print empty.
        const bool mostra = mostraNumero && c.row() >= 0;
        c.setText(QStringLiteral("Field20"), mostra ? seq.left(4) : QString());
        c.setText(QStringLiteral("Field21"), mostra ? seq.right(2) : QString());
        // The day, the month's name and the year come from the requisition's DATA, each formatted
        // into its own blank.
        c.setText(QStringLiteral("Field22"), mostra ? ReportFormat::apply(data, QStringLiteral("dd")) : QString());
        c.setText(QStringLiteral("Field23"), mostra ? ReportFormat::apply(data, QStringLiteral("MMMM")) : QString());
        c.setText(QStringLiteral("Field24"), mostra ? ReportFormat::apply(data, QStringLiteral("yyyy")) : QString());
        c.setText(QStringLiteral("Field29"), financas);
        c.setText(QStringLiteral("Field32"), cargo);
        // Names under the signature rules: NOME1 under the responsible servant, NOME under the
        // authoriser.
        c.setText(QStringLiteral("Field33"), c.value(QStringLiteral("NOME1")).toString());
        c.setText(QStringLiteral("Field34"), c.value(QStringLiteral("NOME")).toString());
    };
    return r;
}

bool arRequisicao2::imprime(QWidget *janela, Fonte fonte, qint64 chave)
{
    const QString origem = QStringLiteral("Função imprimir");
    const std::optional<ReportData> dados = consulta(fonte, chave);
    // nullopt means the statement failed, and Mostra_Erro reports the error left pending.
    if (!dados) {
        Mostra_Erro(janela, origem);
        return false;
    }
    // A missing key is told with the message of its source; nothing is laid out.
    if (dados->rowCount() == 0) {
        Dialogs::message(janela,
                         fonte == Fonte::Requisicao
                             ? cRequisicao::Texto_Nao_Encontrado(chave)
                             : QStringLiteral("A requisição avulsa de código %1 não foi encontrada.").arg(chave),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        return false;
    }
    // Asked once for the whole print, before anything is laid out.
    const bool mostraNumero = ConfigIni::mostraProtocolo()
        && Dialogs::message(janela,
                            QStringLiteral("Deseja mostrar o número do processo e a data de abertura?"),
                            Msg::YesNo | Msg::Exclamation, QStringLiteral("Aviso"))
            == Msg::Yes;
    // The report keeps its own copy of the rows, set in criar.
    std::unique_ptr<Report> relatorio = criar(janela, *dados, mostraNumero);
    QString erro;
    // Only a failed preview counts as no print. Any other outcome returns true, which the windows
    // take as the signal to close.
    if (relatorio->preview(janela, &erro) == Report::Outcome::Failed) {
        Mostra_Erro(janela, ErrorNumber::PrinterError, erro, origem);
        return false;
    }
    return true;
}
