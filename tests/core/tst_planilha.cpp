/*
 * Tests the spreadsheet export, which fills a workbook form with an advance's header cells and its
 * expense lines, 46 per sheet on rows 14 to 59, saves the result in the program folder's Temp and
 * asks the desktop to open it. Each test builds lines with expenseLines and the advance with
 * advance(), calls exporta, then reads the opened file back directly through XlsxTools (cellsOf,
 * zipEntry, and formatsOf for style number formats). When a python3 is found, it also reads the
 * file through openpyxl in a child process. init gives every test a fresh environment without a
 * database, writes the secretary's name into the config INI and fixes the clock, so footer text
 * and file names are predictable. Failure cases expect one critical box, no opened file and an
 * empty Temp.
 */
#include "core/documents/Planilha.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Money.h"
#include "core/platform/files/XlsxWorkbook.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/startup/Inicio.h"
#include "support/TestEnv.h"
#include "support/XlsxTools.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

using namespace XlsxTools;

namespace {

// ------------------------------------------------------------ reading a result

// The number format of each style of the workbook.
QStringList formatsOf(const QString &file)
{
    // Built-in formats that a style may refer to by id without a numFmt element of its own. Custom
    // numFmt entries read from styles.xml are added to these or replace them.
    QHash<int, QString> codes = {{0, "General"}, {4, "#,##0.00"}, {14, "mm-dd-yy"}};
    // One numFmtId per xf inside cellXfs, in document order, so a position in this list is the
    // style index that a cell's style number points to.
    QList<int> ids;
    QXmlStreamReader r(zipEntry(file, "xl/styles.xml"));
    // Limits collection to cellXfs, because xf elements under cellStyleXfs are not cell styles and
    // would shift every index after them.
    bool inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        // Ids are mapped to codes only after the whole file is read, so it does not matter whether
        // the numFmt elements come before or after cellXfs.
        if (r.isStartElement() && r.name() == u"numFmt")
            codes.insert(r.attributes().value("numFmtId").toInt(), r.attributes().value("formatCode").toString());
        else if (r.isStartElement() && r.name() == u"cellXfs")
            inXfs = true;
        else if (r.isEndElement() && r.name() == u"cellXfs")
            inXfs = false;
        else if (inXfs && r.isStartElement() && r.name() == u"xf")
            ids << r.attributes().value("numFmtId").toInt();
    }
    // An id with no known code comes back as its number in text, so a comparison with a format
    // code fails visibly instead of matching an empty string.
    QStringList formats;
    for (const int id : ids)
        formats << codes.value(id, QString::number(id));
    return formats;
}

// What the spreadsheet reader openpyxl makes of some cells ("1!D6" is
// cell D6 of the first sheet): value, type and number format of each.
const char *const OpenpyxlScript = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "cells": {}}
for item in sys.argv[2:]:
    n, ref = item.split("!")
    c = wb.worksheets[int(n) - 1][ref]
    v = c.value
    if hasattr(v, "isoformat"):
        v = v.isoformat()
    out["cells"][item] = {"value": v, "type": c.data_type, "format": c.number_format,
                          "bold": bool(c.font and c.font.b)}
print(json.dumps(out))
)";

// Debian's own python3 first: python3-openpyxl is installed for it, not
// for a python3 of the user's that may come first on the PATH.
QString python()
{
    // Searches only /usr/bin and /bin, not the PATH, because a directory list is passed.
    const QString system = QStandardPaths::findExecutable("python3", {"/usr/bin", "/bin"});
    // Falls back to whatever python3 the PATH gives, and returns empty when there is none at all,
    // in which case the tests QSKIP the openpyxl checks.
    return system.isEmpty() ? QStandardPaths::findExecutable("python3") : system;
}

// Runs the script with the file and each cell reference as arguments. If the process does not
// finish within 60 seconds or exits nonzero, its stderr is printed and an empty object is
// returned, so the comparisons that follow fail instead of hanging.
QJsonObject openpyxl(const QString &file, const QStringList &cells)
{
    QProcess p;
    p.start(python(), QStringList{"-c", OpenpyxlScript, file} + cells);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning().noquote() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// ------------------------------------------------------------ the caller's list

QDate lineDate(int i)
{
    return QDate(2014, 3, 1).addDays(i % 28);
}

Money lineAmount(int i)
{
    return Money::fromCents(1000 + i);
}

// The expense lines of an accounting: date, document, description, amount.
QList<LinhaPlanilha> expenseLines(int n)
{
    QList<LinhaPlanilha> lines;
    for (int i = 0; i < n; ++i)
        lines.append({lineDate(i), QStringLiteral("NF %1").arg(1000 + i), QStringLiteral("DESPESA %1").arg(i + 1),
                      lineAmount(i)});
    return lines;
}

// A dialog provider whose desktop opens nothing.
class NoDesktop : public ScriptedDialogs
{
public:
    // Hands the URL to the base class first, so whatever it records still happens, then returns
    // false as though no program could open the file.
    bool openExternally(const QUrl &url) override
    {
        ScriptedDialogs::openExternally(url);
        return false;
    }
};

// The advance the spreadsheet tells of.
DadosPlanilha advance()
{
    // Gives the name, the role, empenho 1214 (written as "00012/14"), an opening date of 1 March
    // (D9), a withdrawal date of 3 March (D10), a value of 1234.50 (F13) and a closing date of 5
    // March 2014 (B66 and A71).
    return {QStringLiteral("JOSÉ DA SILVA"), QStringLiteral("Motorista"), 1214, QDate(2014, 3, 1),
            QDate(2014, 3, 3), Money::fromCents(123450), QDate(2014, 3, 5)};
}

}  // namespace

// Every test gets its own TestEnv from init, which cleanup drops, so files in the program folder
// and dialog records never carry over between tests.
class TstPlanilha : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Defaults to the program's own form and the standard advance. planilha goes in as the first
    // sheet to fill; on success it comes out one past the last sheet filled, and on failure the
    // tests expect it unchanged.
    bool exporta(const QList<LinhaPlanilha> &lines, int &planilha, const DadosPlanilha &a = advance(),
                 QProgressBar *bar = nullptr, const QString &modelo = Modelo_Planilha())
    {
        return Exporta_Planilha(env->dono(), modelo, lines, a, planilha, bar);
    }

    // Files the scripted desktop was asked to open, in order; each successful export adds one.
    QStringList opened() const { return env->dialogs.opened(); }

    // Counts only plain files, so an export that fails without leaving a file shows as an empty
    // list.
    QStringList tempFiles() const
    {
        return QDir(ProgramFolder::file("Temp")).entryList(QDir::Files);
    }

private slots:
    void init()
    {
        // No database is opened, since the export reads none. The INI name appears in B67, and the
        // fixed clock gives the 14:07 beside the closing date in B66 and the date and time in the
        // file name.
        env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false});
        QVERIFY(Grava_INI("Secretaria", "nome", "Maria da Conceição", ProgramFolder::configIni()));
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(14, 7)));
    }
    void cleanup() { env.reset(); }

    void linesSpreadOverTheSheets_data()
    {
        // clang-format off
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("sheetsFilled");
        // No line still fills the header of one sheet, 46 lines fill exactly one, 47 spill one
        // line onto a second sheet, and 460 fill all ten.
        QTest::newRow("no line") << 0 << 1;
        QTest::newRow("5 lines") << 5 << 1;
        QTest::newRow("46 lines") << 46 << 1;
        QTest::newRow("47 lines") << 47 << 2;
        QTest::newRow("460 lines") << 460 << 10;
        // clang-format on
    }

    void linesSpreadOverTheSheets()
    {
        QFETCH(int, lines);
        QFETCH(int, sheetsFilled);
        const auto list = expenseLines(lines);
        int planilha = 1;
        QVERIFY(exporta(list, planilha));
        // With 47 lines, two sheets are filled, so planilha goes from 1 to 3.
        QCOMPARE(planilha, 1 + sheetsFilled);
        // When the desktop opens the file, a successful export shows no box at all.
        QVERIFY(env->dialogs.messages().isEmpty());
        QCOMPARE(opened().size(), 1);
        const QString file = opened().first();
        QVERIFY(file.startsWith(ProgramFolder::file("Temp") + "/"));
        const QStringList formats = formatsOf(file);

        // All ten sheets of the form are checked: filled ones carry the header and their lines,
        // and the rest keep every checked cell blank.
        for (int sheet = 1; sheet <= 10; ++sheet) {
            const auto cells = cellsOf(file, sheet);
            const bool filled = sheet <= sheetsFilled;
            QCOMPARE(cells.value("D6").value, filled ? QString("JOSÉ DA SILVA") : QString());
            QCOMPARE(cells.value("F13").value, filled ? QString("1234.5") : QString());
            QCOMPARE(cells.value("B66").value, filled ? QString("05/03/2014 - 14:07") : QString());
            const int first = (sheet - 1) * 46;
            for (int row = 14; row <= 59; ++row) {
                const int i = first + row - 14;
                const Cell a = cells.value(QStringLiteral("A%1").arg(row));
                const Cell g = cells.value(QStringLiteral("G%1").arg(row));
                if (i < lines) {
                    // A line's date is stored as the value serial() gives, not as text.
                    QCOMPARE(a.value, serial(lineDate(i)));
                    QCOMPARE(cells.value(QStringLiteral("B%1").arg(row)).value, QStringLiteral("NF %1").arg(1000 + i));
                    QCOMPARE(cells.value(QStringLiteral("C%1").arg(row)).value,
                             QStringLiteral("DESPESA %1").arg(i + 1));
                    QCOMPARE(g.value.toDouble(), double(1000 + i) / 100);
                    QCOMPARE(formats.value(g.style), QString("#,##0.00"));
                } else {
                    QVERIFY2(a.value.isEmpty() && g.value.isEmpty(), qPrintable(QStringLiteral("row %1").arg(row)));
                }
            }
            // The sheet's total is calculated again when the file opens.
            QCOMPARE(cells.value("G60").formula, QString("SUM(G14:G59)"));
            // Only filled sheets must lack a cached total; a blank sheet may keep whatever the
            // form held.
            QVERIFY(!cells.value("G60").hasCachedValue || !filled);
        }

        if (python().isEmpty())
            QSKIP("python3 is not installed: the file was not opened by a spreadsheet reader");
        // Finds the last line to probe through openpyxl. With 47 lines, last is 46, on sheet 1 +
        // 46/46 = 2, row 14 + 0 = 14. With no lines it falls back to sheet 1, row 14, and the line
        // checks below are skipped.
        const int last = std::max(lines - 1, 0);
        const QString lastSheet = QString::number(1 + last / 46);
        const QString lastRow = QString::number(14 + last % 46);
        const QJsonObject read = openpyxl(file, {"1!D6", "1!F13", lastSheet + "!A" + lastRow, lastSheet + "!G" + lastRow});
        // openpyxl sees all ten sheets of the form however many were filled.
        QCOMPARE(read.value("sheets").toArray().size(), 10);
        const QJsonObject c = read.value("cells").toObject();
        QCOMPARE(c.value("1!D6").toObject().value("value").toString(), QString("JOSÉ DA SILVA"));
        QCOMPARE(c.value("1!F13").toObject().value("value").toDouble(), 1234.5);
        if (lines > 0) {
            // openpyxl reads a date cell as a datetime, which the script prints in isoformat at
            // midnight.
            QCOMPARE(c.value(lastSheet + "!A" + lastRow).toObject().value("value").toString(),
                     lineDate(last).startOfDay().toString("yyyy-MM-ddTHH:mm:ss"));
            QCOMPARE(c.value(lastSheet + "!G" + lastRow).toObject().value("value").toDouble(),
                     double(1000 + last) / 100);
        }
    }

    void headerAndFooterCells()
    {
        const auto list = expenseLines(1);
        int planilha = 1;
        DadosPlanilha a = advance();
        // An apostrophe, an ampersand and angle brackets check that XML's special characters come
        // back unchanged.
        a.nome = QStringLiteral("ANA D'ÁVILA & FILHOS <ME>");
        QVERIFY(exporta(list, planilha, a));
        const QString file = opened().value(0);
        const auto cells = cellsOf(file, 1);
        const QStringList formats = formatsOf(file);
        QCOMPARE(cells.value("D6").value, a.nome);
        // Written as an inline string; openpyxl still reports it as type "s" below.
        QCOMPARE(cells.value("D6").type, QString("inlineStr"));
        QCOMPARE(cells.value("C7").value, QString("Motorista"));
        QCOMPARE(cells.value("B8").value, QString("00012/14"));
        QCOMPARE(cells.value("D9").value, serial(QDate(2014, 3, 1)));
        QCOMPARE(cells.value("D10").value, serial(QDate(2014, 3, 3)));
        // The date cells carry a day/month/year format, so a reader shows the serial as a date.
        QCOMPARE(formats.value(cells.value("D9").style), QString("dd/mm/yyyy"));
        QCOMPARE(cells.value("F13").value, QString("1234.5"));
        QCOMPARE(formats.value(cells.value("F13").style), QString("#,##0.00"));
        QCOMPARE(cells.value("B66").value, QString("05/03/2014 - 14:07"));
        QCOMPARE(cells.value("B67").value, QString("Maria da Conceição"));
        // The place line spells out the closing date with the month's name.
        QCOMPARE(cells.value("A71").value, QString("Vilamorena, 05 de março de 2014"));

        if (python().isEmpty())
            QSKIP("python3 is not installed: the file was not opened by a spreadsheet reader");
        const QJsonObject c = openpyxl(file, {"1!D6", "1!B8", "1!D9", "1!F13", "1!A14", "1!G14", "1!A71"})
                                  .value("cells")
                                  .toObject();
        auto get = [&c](const char *ref) { return c.value(QLatin1String(ref)).toObject(); };
        QCOMPARE(get("1!D6").value("value").toString(), a.nome);
        // openpyxl reports inline strings and shared strings alike as "s".
        QCOMPARE(get("1!D6").value("type").toString(), QString("s"));
        QCOMPARE(get("1!B8").value("value").toString(), QString("00012/14"));
        QCOMPARE(get("1!D9").value("type").toString(), QString("d"));
        QCOMPARE(get("1!D9").value("value").toString(), QString("2014-03-01T00:00:00"));
        QCOMPARE(get("1!F13").value("type").toString(), QString("n"));
        QCOMPARE(get("1!F13").value("format").toString(), QString("#,##0.00"));
        QCOMPARE(get("1!A14").value("type").toString(), QString("d"));
        QCOMPARE(get("1!G14").value("format").toString(), QString("#,##0.00"));
        QCOMPARE(get("1!G14").value("value").toDouble(), 10.0);
        QCOMPARE(get("1!A71").value("value").toString(), QString("Vilamorena, 05 de março de 2014"));
    }

    void empenhoIsWrittenWithItsMask_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("empenho");  // -1: none
        QTest::addColumn<QString>("written");
        // The mask pads what comes before the last two digits to five and puts those two after a
        // slash: 1214 gives "00012/14" and 9999926 gives "99999/26". -1 stands for no empenho,
        // which leaves B8 empty.
        QTest::newRow("short number") << qint64(1214) << "00012/14";
        QTest::newRow("five digits") << qint64(9999926) << "99999/26";
        QTest::newRow("none") << qint64(-1) << "";
        // clang-format on
    }

    void empenhoIsWrittenWithItsMask()
    {
        QFETCH(qint64, empenho);
        const auto list = expenseLines(1);
        int planilha = 1;
        DadosPlanilha a = advance();
        // A negative row value becomes no empenho. QTEST then compares B8 with the row's "written"
        // column.
        a.empenho = empenho < 0 ? std::nullopt : std::optional<qint64>(empenho);
        QVERIFY(exporta(list, planilha, a));
        QTEST(cellsOf(opened().value(0), 1).value("B8").value, "written");
    }

    // The export writes into a copy. The form's bytes are the same after two exports, and each
    // export leaves its own, differently named file in Temp.
    void theFormItselfIsNeverWritten()
    {
        QFile form(Modelo_Planilha());
        QVERIFY(form.open(QIODevice::ReadOnly));
        const QByteArray before = form.readAll();
        form.close();
        const auto list = expenseLines(5);
        int planilha = 1;
        QVERIFY(exporta(list, planilha));
        // Reset because the first export moved planilha to 2.
        planilha = 1;
        QVERIFY(exporta(list, planilha));
        QVERIFY(form.open(QIODevice::ReadOnly));
        QCOMPARE(form.readAll(), before);
        const QStringList files = opened();
        QCOMPARE(files.size(), 2);
        QVERIFY(files.at(0) != files.at(1));
        QCOMPARE(tempFiles().size(), 2);
        // The name carries the masked empenho, with the slash turned into a dash, and the fixed
        // clock's date and time.
        QVERIFY(QFileInfo(files.at(0)).fileName().startsWith("ADIANTAMENTO_00012-14_20261212_1407"));
    }

    void missingOrBrokenForm_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("message");
        // Empty content means the form is removed and not replaced. %1 is filled with the form's
        // path before the box text is compared.
        QTest::newRow("missing") << QByteArray() << "O modelo da planilha não foi encontrado:\n%1";
        QTest::newRow("not a workbook") << QByteArray("not a zip file") << "O modelo da planilha %1 não pôde ser lido: ";
        // clang-format on
    }

    void missingOrBrokenForm()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // The environment always provides the form, so removing it must succeed before it is
        // replaced or left missing.
        QVERIFY(QFile::remove(Modelo_Planilha()));
        if (!content.isEmpty()) {
            QFile f(Modelo_Planilha());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const auto list = expenseLines(5);
        QProgressBar bar;
        int planilha = 1;
        // A bar is passed so the test can check it is left hidden after a failure.
        QVERIFY(!exporta(list, planilha, advance(), &bar));
        // A failed export leaves the starting sheet where it was.
        QCOMPARE(planilha, 1);
        QCOMPARE(env->dialogs.messages().size(), 1);
        const auto box = env->dialogs.lastMessage();
        QVERIFY2(box.text.startsWith(message.arg(Modelo_Planilha())), qPrintable(box.text));
        QCOMPARE(box.flags, Msg::Critical);
        QCOMPARE(box.title, Dialogs::programTitle());
        QVERIFY(opened().isEmpty());
        QVERIFY(tempFiles().isEmpty());
        QVERIFY(bar.isHidden());
    }

    void moreLinesThanTheFormHolds_data()
    {
        // clang-format off
        QTest::addColumn<int>("sheets");  // 0: the program's own form of ten
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("capacity");  // 0: accepted
        // capacity is the number of lines the form holds from the first sheet on, and 0 means the
        // export is accepted. From sheet 10 of ten that leaves 46; from sheet 9 it leaves 92,
        // enough for 47. An office form of 3 sheets holds 138.
        QTest::newRow("461 lines") << 0 << 1 << 461 << 460;
        QTest::newRow("47 lines from the last sheet") << 0 << 10 << 47 << 46;
        QTest::newRow("47 lines from the ninth sheet") << 0 << 9 << 47 << 0;
        QTest::newRow("office form of 3 sheets, 139 lines") << 3 << 1 << 139 << 138;
        QTest::newRow("office form of 3 sheets, 138 lines") << 3 << 1 << 138 << 0;
        QTest::newRow("office form of 3 sheets, 5 lines") << 3 << 1 << 5 << 0;
        // clang-format on
    }

    void moreLinesThanTheFormHolds()
    {
        QFETCH(int, sheets);
        QFETCH(int, first);
        QFETCH(int, lines);
        QFETCH(int, capacity);
        QString form = Modelo_Planilha();
        if (sheets > 0) {
            form = env->file("Escritorio.xlsx");
            // An office form of blank sheets made with libxlsxwriter, so its capacity depends only
            // on how many sheets it has.
            lxw_workbook *wb = workbook_new(QFile::encodeName(form).constData());
            for (int i = 0; i < sheets; ++i)
                workbook_add_worksheet(wb, nullptr);  // sheets without a single cell
            QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        }
        const auto list = expenseLines(lines);
        int planilha = first;
        const bool ok = exporta(list, planilha, advance(), nullptr, form);
        QCOMPARE(ok, capacity == 0);
        if (ok) {
            QCOMPARE(opened().size(), 1);
            // The last sheet written is first + (lines - 1) / 46. From the ninth sheet with 47
            // lines, that is 9 + 1 = 10.
            const int last = first + (lines - 1) / 46;
            QCOMPARE(cellsOf(opened().first(), last).value("D6").value, QString("JOSÉ DA SILVA"));
            QCOMPARE(cellsOf(opened().first(), last).value("A14").value, serial(lineDate((last - first) * 46)));
            return;
        }
        QCOMPARE(planilha, first);
        // The box gives the number of sheets as capacity / 46: 138 gives 3.
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("A prestação de contas tem %1 lançamentos, mas o modelo da planilha comporta no máximo "
                                "%2 (%3 folhas de 46 linhas). Nada foi exportado.")
                     .arg(lines)
                     .arg(capacity)
                     .arg(capacity / 46));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QVERIFY(opened().isEmpty());
        QVERIFY(tempFiles().isEmpty());
    }

    // An amount that is no figure (one another tool left unreadable, or an
    // overflow) is never written as a number: nothing is exported, and the
    // box names it.
    void anAmountThatIsNoFigureIsNotExported_data()
    {
        // clang-format off
        QTest::addColumn<int>("linha");       // the line whose amount is no figure; -1: the advance's value
        // Selects which kind of Money is no figure, and so the word the box uses: "ilegível" for
        // unreadable, "Estouro" for an overflow.
        QTest::addColumn<bool>("ilegivel");   // unreadable, else an overflow
        QTest::addColumn<QString>("texto");
        QTest::newRow("a line unreadable") << 2 << true
            << "A planilha não foi exportada: o valor da despesa NF 1002 de 03/03/2014 não é uma quantia (ilegível). "
               "Corrija-o na Prestação de Contas.";
        QTest::newRow("a line overflowed") << 0 << false
            << "A planilha não foi exportada: o valor da despesa NF 1000 de 01/03/2014 não é uma quantia (Estouro). "
               "Corrija-o na Prestação de Contas.";
        QTest::newRow("the value unreadable") << -1 << true
            << "A planilha não foi exportada: o valor do adiantamento não é uma quantia (ilegível).";
        // clang-format on
    }
    void anAmountThatIsNoFigureIsNotExported()
    {
        QFETCH(int, linha);
        QFETCH(bool, ilegivel);
        QFETCH(QString, texto);
        // Only one amount is made no figure per row; the others stay valid, so the box has a
        // single culprit to name.
        const Money semFigura = ilegivel ? Money::unreadable() : Money::overflow();
        QList<LinhaPlanilha> lines = expenseLines(3);
        DadosPlanilha a = advance();
        if (linha >= 0)
            lines[linha].valor = semFigura;
        else
            a.valor = semFigura;
        int planilha = 1;
        QVERIFY(!exporta(lines, planilha, a));
        QCOMPARE(planilha, 1);
        // Exactly one box is shown, and its text is exactly this.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{texto});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QVERIFY(opened().isEmpty());
        QVERIFY(tempFiles().isEmpty());
    }

    // A date the advance does not have leaves its cells blank; the rest is written.
    void missingDatesLeaveTheirCellsBlank_data()
    {
        // clang-format off
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("blank");
        QTest::newRow("opening date") << "abertura" << QStringList{"D9"};
        QTest::newRow("withdrawal date") << "retirada" << QStringList{"D10"};
        // The closing date feeds both B66 and A71, so both go blank together.
        QTest::newRow("closing date") << "encerramento" << QStringList{"B66", "A71"};
        // clang-format on
    }

    void missingDatesLeaveTheirCellsBlank()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, blank);
        DadosPlanilha a = advance();
        if (field == "abertura")
            a.abertura = QDate();
        else if (field == "retirada")
            a.retirada = QDate();
        else
            a.encerramento = QDate();
        int planilha = 1;
        QVERIFY(exporta(expenseLines(2), planilha, a));
        QVERIFY(env->dialogs.messages().isEmpty());
        const auto cells = cellsOf(opened().value(0), 1);
        // Each of the four date cells is blank exactly when the row lists it.
        for (const char *ref : {"D9", "D10", "B66", "A71"})
            QCOMPARE(cells.value(ref).value.isEmpty(), blank.contains(ref));
        // The lines are still written: A15 holds the second line's date, lineDate(1), which is
        // 02/03/2014.
        QCOMPARE(cells.value("A15").value, serial(lineDate(1)));
        QCOMPARE(cells.value("F13").value, QString("1234.5"));
    }

    void officeFormKeepsItsOwnCells()
    {
        // An office's own form: its labels, a formula, its own date format,
        // a bold amount cell without a number format, and cells the form
        // does not have at all.
        const QString form = env->file("Escritorio.xlsx");
        // libxlsxwriter counts rows and columns from zero, so (8, 3) is D9 and (12, 5) is F13, as
        // the trailing notes give.
        lxw_workbook *wb = workbook_new(QFile::encodeName(form).constData());
        lxw_format *shortDate = workbook_add_format(wb);
        format_set_num_format(shortDate, "d/m/yy");
        lxw_format *bold = workbook_add_format(wb);
        format_set_bold(bold);
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Prestação");
        worksheet_write_string(ws, 0, 0, "MEU FORMULÁRIO", nullptr);  // A1
        worksheet_write_formula_num(ws, 0, 7, "=1+1", nullptr, 2);    // H1
        worksheet_write_blank(ws, 8, 3, shortDate);                   // D9
        worksheet_write_blank(ws, 12, 5, bold);                       // F13
        worksheet_write_string(ws, 13, 4, "nota", nullptr);           // E14, between C14 and G14
        worksheet_set_row(ws, 5, 30, nullptr);                        // row 6: a height and no cell
        worksheet_write_string(workbook_add_worksheet(wb, "Outra"), 0, 0, "intocada", nullptr);
        QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
        // Captured before the export so the second sheet can be compared byte for byte and E14 as
        // it was read, since both must come through unchanged.
        const QByteArray otherSheet = zipEntry(form, "xl/worksheets/sheet2.xml");
        const Cell note = cellsOf(form, 1).value("E14");

        const auto list = expenseLines(2);
        int planilha = 1;
        QVERIFY(exporta(list, planilha, advance(), nullptr, form));
        // Two lines fit on one sheet, so planilha goes from 1 to 2.
        QCOMPARE(planilha, 2);
        const QString file = opened().value(0);
        const auto cells = cellsOf(file, 1);
        const QStringList formats = formatsOf(file);
        QCOMPARE(cells.value("A1").type, QString("s"));
        QCOMPARE(cells.value("H1").formula, QString("1+1"));
        // The form's cached result for H1 is dropped, so a reader calculates the formula again.
        QVERIFY(!cells.value("H1").hasCachedValue);
        // D9 keeps the office's own d/m/yy. F13, which had only bold, gets #,##0.00, and A14,
        // which the form did not have, gets dd/mm/yyyy.
        QCOMPARE(formats.value(cells.value("D9").style), QString("d/m/yy"));
        QCOMPARE(formats.value(cells.value("F13").style), QString("#,##0.00"));
        QCOMPARE(formats.value(cells.value("A14").style), QString("dd/mm/yyyy"));
        QCOMPARE(formats.value(cells.value("G14").style), QString("#,##0.00"));
        QCOMPARE(cells.value("C14").value, QString("DESPESA 1"));
        QCOMPARE(cells.value("E14").type, note.type);
        QCOMPARE(cells.value("E14").value, note.value);
        QCOMPARE(zipEntry(file, "xl/worksheets/sheet2.xml"), otherSheet);
        QCOMPARE(cells.value("D6").value, QString("JOSÉ DA SILVA"));
        // Row 6 keeps its height of 30 and gains D6 as its first cell, so the header goes into the
        // existing row element.
        QVERIFY(QRegularExpression(R"(<row r="6"[^>]* ht="30"[^>]*><c r="D6")")
                    .match(QString::fromUtf8(zipEntry(file, "xl/worksheets/sheet1.xml")))
                    .hasMatch());

        if (python().isEmpty())
            QSKIP("python3 is not installed: the file was not opened by a spreadsheet reader");
        const QJsonObject read = openpyxl(file, {"1!A1", "1!H1", "1!D9", "1!F13", "1!A14", "1!E14", "2!A1"});
        const QJsonObject c = read.value("cells").toObject();
        auto get = [&c](const char *ref) { return c.value(QLatin1String(ref)).toObject(); };
        QCOMPARE(get("1!A1").value("value").toString(), QString("MEU FORMULÁRIO"));
        // openpyxl gives a formula cell's value as the formula text with its leading "=".
        QCOMPARE(get("1!H1").value("value").toString(), QString("=1+1"));
        QCOMPARE(get("1!D9").value("format").toString(), QString("d/m/yy"));
        QCOMPARE(get("1!D9").value("type").toString(), QString("d"));
        // The amount cell keeps the form's bold alongside the number format it gained.
        QVERIFY(get("1!F13").value("bold").toBool());
        QCOMPARE(get("1!F13").value("value").toDouble(), 1234.5);
        QCOMPARE(get("1!A14").value("type").toString(), QString("d"));
        QCOMPARE(get("1!E14").value("value").toString(), QString("nota"));
        QCOMPARE(get("2!A1").value("value").toString(), QString("intocada"));
    }

    void progressBarCountsTheLinesAndHides()
    {
        const auto list = expenseLines(47);
        QProgressBar bar;
        // The bar starts hidden. The slot records every value and whether the bar was showing when
        // it changed.
        bar.hide();
        QList<int> values;
        bool shownWhileWorking = false;
        connect(&bar, &QProgressBar::valueChanged, this, [&](int v) {
            values << v;
            shownWhileWorking = shownWhileWorking || bar.isVisible() || !bar.isHidden();
        });
        int planilha = 1;
        QVERIFY(exporta(list, planilha, advance(), &bar));
        QVERIFY(shownWhileWorking);
        // The maximum is the number of lines, 47 here, even though they span two sheets.
        QCOMPARE(bar.maximum(), 47);
        // The value before the last is the full 47; the final change puts the bar back to 0 before
        // it is hidden.
        QCOMPARE(values.value(values.size() - 2), 47);
        QCOMPARE(bar.value(), 0);
        QVERIFY(bar.isHidden());
    }

    void withoutASpreadsheetProgramTheFileIsNamed()
    {
        // The local provider is installed only for the export, and env's is restored before any
        // check can return early, so a failed check never leaves a destroyed provider in place.
        NoDesktop dialogs;
        Dialogs::setProvider(&dialogs);
        const auto list = expenseLines(3);
        int planilha = 1;
        const bool ok = exporta(list, planilha);
        Dialogs::setProvider(&env->dialogs);
        QVERIFY(ok);
        QCOMPARE(dialogs.messages().size(), 1);
        const auto box = dialogs.lastMessage();
        // The only file in Temp is this export's, and the box must name its full path.
        const QString file = QDir(ProgramFolder::file("Temp")).filePath(tempFiles().value(0));
        QVERIFY2(box.text.contains(file), qPrintable(box.text));
        QCOMPARE(box.title, QString("Aviso"));
        QCOMPARE(box.flags, Msg::Exclamation);
    }

    void firstStartLaysOutTheForm()
    {
        // The environment's form is the one laid out at first start: ten sheets, the first named
        // "Folha 1".
        XlsxWorkbook book;
        QVERIFY2(book.open(Modelo_Planilha()), qPrintable(book.errorString()));
        QCOMPARE(book.sheetCount(), 10);
        QCOMPARE(book.sheetNames().first(), QString("Folha 1"));

        // An office's own form stays; a missing one comes back.
        {
            QFile f(Modelo_Planilha());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("office's own");
        }
        // Preparing the folder keeps an existing form even when it is not a workbook at all.
        QVERIFY(Inicio::preparaPasta());
        QFile f(Modelo_Planilha());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("office's own"));
        f.close();
        QVERIFY(QFile::remove(Modelo_Planilha()));
        // With the form removed, preparing the folder again writes a fresh ten-sheet form.
        QVERIFY(Inicio::preparaPasta());
        QVERIFY(book.open(Modelo_Planilha()));
        QCOMPARE(book.sheetCount(), 10);
    }
};

// QTEST_MAIN provides main and the application object that the progress bar and dialogs need.
QTEST_MAIN(TstPlanilha)
#include "tst_planilha.moc"
