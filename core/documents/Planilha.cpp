/*
 * Builds and fills the advance-accounting spreadsheet. escreveModelo writes the ten-sheet blank
 * form with libxlsxwriter, and Cria_Modelo_Planilha puts it in place through a WholeFile
 * temporary, so a partly written form never carries the final name. Exporta_Planilha first checks
 * the form, every amount and the room left in the sheets. Only then does it open the form as an
 * XlsxWorkbook, fill the header and footer cells and 46 expense lines per sheet from sheet
 * `planilha` on, and pass it to gravaCopia, which saves a new file in Temp. The cell addresses
 * used by the export must match those laid out by escreveModelo.
 */
#include "core/documents/Planilha.h"

#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/files/WholeFile.h"
#include "core/platform/files/XlsxWorkbook.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Numeros.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Timbre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QUrl>

#include <xlsxwriter.h>

#include <cerrno>

namespace {

// The form's layout.
constexpr int Folhas = 10;
// A 1-based row number, as in A1 addresses; escreveModelo subtracts 1 for libxlsxwriter's 0-based
// rows.
constexpr int PrimeiraLinha = 14;
// 59 − 14 + 1 = 46; the G60 total formula sums exactly G14:G59, so changing either constant also
// means moving that formula and the rows under it.
constexpr int LinhasPorFolha = 46;  // rows 14 to 59

// A1 addresses, 1-based; each must hit a field cell that escreveModelo lays out (D6 is row 5,
// column 3 there). A mismatch writes the value beside the form's field.
const char *const CelNome = "D6";
const char *const CelFuncao = "C7";
const char *const CelEmpenho = "B8";
const char *const CelAbertura = "D9";
const char *const CelRetirada = "D10";
const char *const CelValor = "F13";
const char *const CelEncerramento = "B66";
const char *const CelSecretario = "B67";
const char *const CelLocalData = "A71";

// The same number format the blank form gives its amount cells, so exported amounts look like the
// form's own.
const QString FormatoValor = QStringLiteral("#,##0.00");

// celula("G", 20) gives "G20".
QString celula(const char *coluna, int linha)
{
    return QLatin1String(coluna) + QString::number(linha);
}

// ------------------------------------------------------------ the blank form

bool escreveModelo(const QString &caminho, QString *erro)
{
    // encodeName gives the local 8-bit file name that the C library expects; workbook_new returns
    // null when it cannot create the workbook.
    const QByteArray nomeArquivo = QFile::encodeName(caminho);
    lxw_workbook *wb = workbook_new(nomeArquivo.constData());
    if (!wb) {
        if (erro)
            *erro = QStringLiteral("não foi possível criar o arquivo");
        return false;
    }
    // Held in local byte arrays so the char pointers stored in props stay valid while
    // workbook_set_properties runs.
    QByteArray tituloDoc = QByteArrayLiteral("Prestação de contas de adiantamento");
    QByteArray empresa = (QStringLiteral("Prefeitura Municipal de ") + Timbre::municipio()).toUtf8();
    const QByteArray cabecalho1 = Timbre::prefeitura().toUtf8();
    lxw_doc_properties props = {};
    props.title = tituloDoc.data();
    props.company = empresa.data();
    workbook_set_properties(wb, &props);

    // Each format is created in the workbook it belongs to; the pointers are only used while `wb`
    // is open.
    auto novo = [wb] { return workbook_add_format(wb); };
    lxw_format *titulo = novo();
    format_set_bold(titulo);
    format_set_font_size(titulo, 13);
    format_set_align(titulo, LXW_ALIGN_CENTER);
    lxw_format *subtitulo = novo();
    format_set_bold(subtitulo);
    format_set_font_size(subtitulo, 11);
    format_set_align(subtitulo, LXW_ALIGN_CENTER);
    lxw_format *folhaNum = novo();
    format_set_font_size(folhaNum, 8);
    format_set_align(folhaNum, LXW_ALIGN_RIGHT);
    lxw_format *rotulo = novo();
    format_set_bold(rotulo);
    lxw_format *campo = novo();
    format_set_bottom(campo, LXW_BORDER_THIN);
    format_set_align(campo, LXW_ALIGN_LEFT);
    lxw_format *campoData = novo();
    format_set_bottom(campoData, LXW_BORDER_THIN);
    format_set_align(campoData, LXW_ALIGN_LEFT);
    format_set_num_format(campoData, "dd/mm/yyyy");
    lxw_format *cabecalho = novo();
    format_set_bold(cabecalho);
    format_set_border(cabecalho, LXW_BORDER_THIN);
    format_set_align(cabecalho, LXW_ALIGN_CENTER);
    format_set_bg_color(cabecalho, 0xD9D9D9);
    lxw_format *recebidoRotulo = novo();
    format_set_bold(recebidoRotulo);
    format_set_border(recebidoRotulo, LXW_BORDER_THIN);
    lxw_format *recebido = novo();
    format_set_bold(recebido);
    format_set_border(recebido, LXW_BORDER_THIN);
    format_set_num_format(recebido, "#,##0.00");
    lxw_format *linhaData = novo();
    format_set_border(linhaData, LXW_BORDER_THIN);
    format_set_align(linhaData, LXW_ALIGN_CENTER);
    format_set_num_format(linhaData, "dd/mm/yyyy");
    lxw_format *linhaTexto = novo();
    format_set_border(linhaTexto, LXW_BORDER_THIN);
    lxw_format *linhaValor = novo();
    format_set_border(linhaValor, LXW_BORDER_THIN);
    format_set_num_format(linhaValor, "#,##0.00");
    lxw_format *totalRotulo = novo();
    format_set_bold(totalRotulo);
    format_set_border(totalRotulo, LXW_BORDER_THIN);
    format_set_align(totalRotulo, LXW_ALIGN_RIGHT);
    lxw_format *total = novo();
    format_set_bold(total);
    format_set_border(total, LXW_BORDER_THIN);
    format_set_num_format(total, "#,##0.00");
    lxw_format *localData = novo();
    format_set_align(localData, LXW_ALIGN_CENTER);
    lxw_format *assinatura = novo();
    format_set_top(assinatura, LXW_BORDER_THIN);
    format_set_align(assinatura, LXW_ALIGN_CENTER);

    // Sheets are named "Folha 1" to "Folha 10". Exporta_Planilha counts them with sheetCount, so a
    // fresh form holds at most 10 × 46 = 460 lines.
    for (int f = 1; f <= Folhas; ++f) {
        const QByteArray nomeFolha = QStringLiteral("Folha %1").arg(f).toUtf8();
        lxw_worksheet *ws = workbook_add_worksheet(wb, nomeFolha.constData());
        worksheet_set_paper(ws, 9);  // A4
        worksheet_set_portrait(ws);
        worksheet_set_margins(ws, 0.6, 0.5, 0.6, 0.6);
        worksheet_center_horizontally(ws);
        // The print area is A1:G75, scaled to fit on one page.
        worksheet_print_area(ws, 0, 0, 74, 6);
        worksheet_fit_to_pages(ws, 1, 1);
        worksheet_set_column(ws, 0, 0, 11, nullptr);
        worksheet_set_column(ws, 1, 1, 13, nullptr);
        worksheet_set_column(ws, 2, 4, 14, nullptr);
        worksheet_set_column(ws, 5, 6, 13, nullptr);

        // Rows and columns from 0 here: row 6 of the sheet is 5.
        worksheet_merge_range(ws, 0, 0, 0, 6, cabecalho1.constData(), titulo);
        worksheet_merge_range(ws, 1, 0, 1, 6, "PRESTAÇÃO DE CONTAS DE ADIANTAMENTO", subtitulo);
        const QByteArray folhaTexto = QStringLiteral("Folha %1 de %2").arg(f).arg(Folhas).toUtf8();
        worksheet_merge_range(ws, 3, 0, 3, 6, folhaTexto.constData(), folhaNum);

        worksheet_merge_range(ws, 5, 0, 5, 2, "Responsável pelo adiantamento:", rotulo);
        worksheet_merge_range(ws, 5, 3, 5, 6, "", campo);  // D6
        worksheet_merge_range(ws, 6, 0, 6, 1, "Cargo ou função:", rotulo);
        worksheet_merge_range(ws, 6, 2, 6, 6, "", campo);  // C7
        worksheet_write_string(ws, 7, 0, "Empenho:", rotulo);
        worksheet_write_blank(ws, 7, 1, campo);  // B8
        worksheet_merge_range(ws, 8, 0, 8, 2, "Data da abertura:", rotulo);
        worksheet_write_blank(ws, 8, 3, campoData);  // D9
        worksheet_merge_range(ws, 9, 0, 9, 2, "Data da retirada:", rotulo);
        worksheet_write_blank(ws, 9, 3, campoData);  // D10

        worksheet_write_string(ws, 11, 0, "DATA", cabecalho);
        worksheet_write_string(ws, 11, 1, "DOCUMENTO", cabecalho);
        worksheet_merge_range(ws, 11, 2, 11, 4, "HISTÓRICO", cabecalho);
        worksheet_write_string(ws, 11, 5, "RECEBIDO", cabecalho);
        worksheet_write_string(ws, 11, 6, "DESPESA", cabecalho);
        worksheet_write_blank(ws, 12, 0, recebidoRotulo);
        worksheet_write_blank(ws, 12, 1, recebidoRotulo);
        worksheet_merge_range(ws, 12, 2, 12, 4, "Valor do adiantamento", recebidoRotulo);
        worksheet_write_blank(ws, 12, 5, recebido);  // F13
        worksheet_write_blank(ws, 12, 6, recebidoRotulo);
        // r runs from 13 to 58, the 0-based rows of sheet rows 14 to 59.
        for (int r = PrimeiraLinha - 1; r < PrimeiraLinha - 1 + LinhasPorFolha; ++r) {
            worksheet_write_blank(ws, lxw_row_t(r), 0, linhaData);
            worksheet_write_blank(ws, lxw_row_t(r), 1, linhaTexto);
            // The history merges C:E; the export writes only to C, the first cell of the merge.
            worksheet_merge_range(ws, lxw_row_t(r), 2, lxw_row_t(r), 4, "", linhaTexto);
            worksheet_write_blank(ws, lxw_row_t(r), 5, linhaTexto);
            worksheet_write_blank(ws, lxw_row_t(r), 6, linhaValor);
        }
        worksheet_merge_range(ws, 59, 0, 59, 5, "TOTAL DAS DESPESAS DESTA FOLHA", totalRotulo);
        // The total sums the DESPESA column, where the export writes each line's amount.
        worksheet_write_formula(ws, 59, 6, "=SUM(G14:G59)", total);  // G60

        worksheet_write_string(ws, 65, 0, "Encerramento:", rotulo);
        worksheet_merge_range(ws, 65, 1, 65, 3, "", campo);  // B66
        worksheet_write_string(ws, 66, 0, "Secretário(a):", rotulo);
        worksheet_merge_range(ws, 66, 1, 66, 3, "", campo);      // B67
        worksheet_merge_range(ws, 70, 0, 70, 6, "", localData);  // A71
        worksheet_merge_range(ws, 73, 0, 73, 2, "Responsável pelo adiantamento", assinatura);
        worksheet_merge_range(ws, 73, 4, 73, 6, "Secretário(a)", assinatura);
    }
    // The file is written when the workbook closes, so write errors surface here as lxw_strerror
    // text.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR) {
        if (erro)
            *erro = QString::fromUtf8(lxw_strerror(e));
        return false;
    }
    return true;
}

// ------------------------------------------------------------ the export

bool falha(QWidget *janela, QProgressBar *barra, const QString &texto)
{
    // It shows the box, resets and hides the bar, and returns false so callers can write `return
    // falha(...)`.
    Dialogs::message(janela, texto, Msg::OKOnly | Msg::Critical);
    if (barra) {
        barra->setValue(barra->minimum());
        barra->hide();
    }
    return false;
}

// Writes the workbook as a new file in the program's folder Temp, named
// after the empenho and the moment; its path, or "" with the reason in `erro`.
QString gravaCopia(XlsxWorkbook &livro, const QString &empenho, QString *erro)
{
    const QString pasta = ProgramFolder::file(QStringLiteral("Temp"));
    // Made again when removed, but never the program's folder itself.
    QDir(ProgramFolder::path()).mkdir(QStringLiteral("Temp"));
    QString base = QStringLiteral("ADIANTAMENTO");
    if (!empenho.isEmpty())
        base += u'_' + QString(empenho).replace(u'/', u'-');
    base += u'_' + Clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    // It tries base.xlsx, then base_2.xlsx up to base_999.xlsx, skipping names already taken.
    for (int n = 1; n < 1000; ++n) {
        const QString nome = QDir(pasta).filePath(base + (n == 1 ? QString() : QStringLiteral("_%1").arg(n))
                                                  + QStringLiteral(".xlsx"));
        if (QFileInfo::exists(nome))
            continue;
        // Never over another file: one made meanwhile under this name is left alone.
        if (livro.saveAs(nome, WholeFile::Existing::Refuse))
            return nome;
        // EEXIST means a file appeared under this name after the check above; the next number is
        // tried.
        if (livro.writeFailure().code == EEXIST)
            continue;
        *erro = livro.writeFailure().code != 0
            ? livro.writeFailure().text
            : QStringLiteral("Não foi possível preencher a planilha %1: %2.")
                  .arg(QDir::toNativeSeparators(nome), livro.errorString());
        return QString();
    }
    *erro = QStringLiteral("Não foi possível criar a planilha na pasta %1: nomes esgotados.")
                .arg(QDir::toNativeSeparators(pasta));
    return QString();
}

}  // namespace

QString Modelo_Planilha()
{
    return ProgramFolder::file(QStringLiteral("ADIANTAMENTO.xlsx"));
}

bool Cria_Modelo_Planilha(const QString &caminho, QString *erro)
{
    // Any existing file counts as the form and is never checked or replaced.
    if (QFileInfo::exists(caminho))
        return true;
    // Written beside it first (WholeFile), so that a half-written form never takes its name.
    WholeFile::Options opcoes;
    opcoes.existing = WholeFile::Existing::Refuse;
    WholeFile::Temporary parcial(caminho, opcoes);
    QString porque;
    // The calls short-circuit: no write unless the temporary opened, and no commit unless the
    // write succeeded.
    if (parcial.isOpen() && escreveModelo(parcial.path(), &porque) && parcial.commit())
        return true;
    if (erro)
        *erro = porque.isEmpty() ? parcial.failure().text
                                 : QStringLiteral("Não foi possível gravar %1: %2")
                                       .arg(QDir::toNativeSeparators(caminho), porque);
    return false;
}

bool Exporta_Planilha(QWidget *janela, const QString &modelo, const QList<LinhaPlanilha> &linhas,
                      const DadosPlanilha &dados, int &planilha, QProgressBar *barra, QString *gravada)
{
    // Every check runs before the form is opened, so a refusal leaves no file behind and only
    // resets the bar.
    if (!QFileInfo(modelo).isFile())
        return falha(janela,
                     barra, QStringLiteral("O modelo da planilha não foi encontrado:\n%1").arg(QDir::toNativeSeparators(modelo)));
    // An amount that is no figure (one another tool left unreadable) is
    // never written as a number: nothing is exported.
    if (!dados.valor.isAmount())
        return falha(janela, barra,
                     QStringLiteral("A planilha não foi exportada: o valor do adiantamento não é uma quantia (%1).")
                         .arg(dados.valor.toString()));
    // All lines are checked first, so an unreadable amount in the last line still stops the export
    // before anything is saved.
    for (const LinhaPlanilha &l : linhas) {
        if (!l.valor.isAmount())
            return falha(janela, barra,
                         QStringLiteral("A planilha não foi exportada: o valor da despesa %1 de %2 não é uma "
                                        "quantia (%3). Corrija-o na Prestação de Contas.")
                             .arg(l.documento.trimmed(), Fmt::date(l.data), l.valor.toString()));
    }
    XlsxWorkbook livro;
    if (!livro.open(modelo))
        return falha(janela,
                     barra, QStringLiteral("O modelo da planilha %1 não pôde ser lido: %2.").arg(QDir::toNativeSeparators(modelo), livro.errorString()));
    // Rounds up: 47 lines → (47 + 45) / 46 = 2 sheets; 0 lines still uses 1 sheet, so the header
    // is filled.
    const int folhasUsadas = std::max(1, int((linhas.size() + LinhasPorFolha - 1) / LinhasPorFolha));
    // `planilha` is 1-based. With 10 sheets and `planilha` 3, 8 sheets (368 lines) remain;
    // `planilha` below 1 or past the last sheet gives 0, so the export is refused.
    const int folhasDisponiveis = planilha >= 1 ? std::max(0, livro.sheetCount() - planilha + 1) : 0;
    if (folhasUsadas > folhasDisponiveis)
        return falha(janela,
                     barra, QStringLiteral("A prestação de contas tem %1 lançamentos, mas o modelo da planilha "
                                           "comporta no máximo %2 (%3 folhas de %4 linhas). Nada foi exportado.")
                                .arg(linhas.size())
                                .arg(folhasDisponiveis * LinhasPorFolha)
                                .arg(folhasDisponiveis)
                                .arg(LinhasPorFolha));

    if (barra) {
        // A range of at least 0..1 keeps a zero-line export from giving the bar an equal minimum
        // and maximum, which QProgressBar shows as a busy indicator.
        barra->setRange(0, std::max(1, int(linhas.size())));
        barra->setValue(0);
        if (barra->isHidden())
            barra->show();
    }

    // Without an empenho, the cell stays empty and gravaCopia leaves it out of the file name.
    const QString empenhoTexto = dados.empenho ? Formata_Empenho(*dados.empenho) : QString();

    const QDate fecha = dados.encerramento;
    const QString secretario = ConfigIni::le(ConfigIni::Chave::Secretaria);
    QString encerradoEm;
    QString localData;
    // An invalid closing date leaves both the closing cell and the place-and-date line empty.
    if (fecha.isValid()) {
        // The time is taken from the clock at export, not from the closing record.
        encerradoEm = Fmt::date(fecha) + QStringLiteral(" - ") + Fmt::time(Clock::now().time());
        localData = Timbre::municipio() + QStringLiteral(", ") + fecha.toString(QStringLiteral("dd"))
            + QStringLiteral(" de ") + Fmt::monthName(fecha.month()) + QStringLiteral(" de ")
            + fecha.toString(QStringLiteral("yyyy"));
    }

    for (int f = 0; f < folhasUsadas; ++f) {
        // A 1-based sheet index, as XlsxWorkbook takes it.
        const int folha = planilha + f;
        livro.setText(folha, QLatin1String(CelNome), dados.nome);
        livro.setText(folha, QLatin1String(CelFuncao), dados.funcao);
        livro.setText(folha, QLatin1String(CelEmpenho), empenhoTexto);
        livro.setDate(folha, QLatin1String(CelAbertura), dados.abertura);
        livro.setDate(folha, QLatin1String(CelRetirada), dados.retirada);
        livro.setAmount(folha, QLatin1String(CelValor), dados.valor, FormatoValor);
        livro.setText(folha, QLatin1String(CelEncerramento), encerradoEm);
        livro.setText(folha, QLatin1String(CelSecretario), secretario);
        livro.setText(folha, QLatin1String(CelLocalData), localData);
        const qsizetype primeira = qsizetype(f) * LinhasPorFolha;
        const qsizetype ate = std::min(linhas.size(), primeira + LinhasPorFolha);
        for (qsizetype i = primeira; i < ate; ++i) {
            const LinhaPlanilha &l = linhas.at(i);
            const int row = PrimeiraLinha + int(i - primeira);
            livro.setDate(folha, celula("A", row), l.data);
            livro.setText(folha, celula("B", row), l.documento);
            livro.setText(folha, celula("C", row), l.historico);
            // Amounts go to column G (DESPESA); column F only holds the advance value in F13.
            livro.setAmount(folha, celula("G", row), l.valor, FormatoValor, true);
            if (barra)
                barra->setValue(barra->value() + 1);
        }
    }
    QString porque;
    // The copy is saved only after every cell is set; the form file that was opened is not
    // written.
    const QString copia = gravaCopia(livro, empenhoTexto, &porque);
    if (copia.isEmpty())
        return falha(janela, barra, porque);
    // Advanced only after a successful save, so a failed export leaves the next sheet number
    // unchanged.
    planilha += folhasUsadas;
    if (gravada)
        *gravada = copia;

    // The file is already saved, so failing to open it is only a warning and the function still
    // returns true.
    if (!Dialogs::openExternally(QUrl::fromLocalFile(copia)))
        Dialogs::message(janela,
                         QStringLiteral("A planilha foi gravada em %1, mas não foi possível abri-la com o "
                                        "programa de planilhas do computador.")
                             .arg(QDir::toNativeSeparators(copia)),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
    if (barra) {
        barra->setValue(barra->minimum());
        barra->hide();
    }
    return true;
}
