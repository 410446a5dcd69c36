// Lays out a demo program folder with the demo rows of resources/seed.sql:
//   verbalia-demo <folder>
// The folder is laid out as at a first start; the rows are loaded only
// into a database that holds no requisition yet. Beside them the folder
// gets an expense-line text file for the import window to load.
#include "advances/accounting/ArquivoDespesas.h"
#include "core/platform/base/Clock.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "core/routines/ProgramFolder.h"
#include "core/startup/Inicio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "uso: verbalia-demo <pasta>\n";
        return 2;
    }
    qputenv("VERBALIA_HOME", QByteArray(argv[1]));
    Inicio::prepare();
    QString why;
    if (!Inicio::preparaPasta(&why)) {
        err << why << "\n";
        return 1;
    }
    if (Abre_Banco() != 0) {
        err << Err::description() << "\n";
        return 1;
    }
    bool ok = false;
    const int count = Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Requisicao"), {}, &ok).toInt();
    if (!ok) {
        err << Err::description() << "\n";
        return 1;
    }
    if (count == 0) {
        QFile seed(QStringLiteral(":/seed.sql"));
        if (!seed.open(QIODevice::ReadOnly)
            || !Database::runScript(Database::connection(),
                                    QStringLiteral("BEGIN;\n") + QString::fromUtf8(seed.readAll())
                                        + QStringLiteral("\nCOMMIT;"),
                                    &why)) {
            err << "seed: " << why << "\n";
            return 1;
        }
        // The counter goes on from the last demo requisition of the current year.
        const int yy = Clock::today().year() % 100;
        const qint64 last = Sql::scalar(QStringLiteral("SELECT COALESCE(MAX(SEQ / 100), 0) FROM Requisicao "
                                                       "WHERE SEQ % 100 = ?"),
                                        {yy})
                                .toLongLong();
        if (!Zera_Contador(QString::number(Clock::today().year()), QString::number(last), gCaminhoContador())) {
            err << Err::description() << "\n";
            return 1;
        }
    }
    // Expense lines of the advance 01012/26 (the CRAS's food), as another
    // office's accounting exports them: the three lines stored and two more.
    const QString exemplo = ProgramFolder::file(QStringLiteral("Despesas do empenho 01012-26.txt"));
    const auto linha = [](const char *seq, int mes, int dia, const char *ordem, const char *historico, qint64 centavos) {
        return LinhaArquivo{QString::fromUtf8(seq), 101226, QDate(2026, mes, dia), QString::fromUtf8(ordem),
                            QString::fromUtf8(historico), Money::fromCents(centavos)};
    };
    if (!QFileInfo::exists(exemplo)
        && !Grava_Arquivo_Despesas(exemplo, {linha("0034", 11, 25, "NF 4410", "SUPERMERCADO BOM PRECO", 21560), linha("0037", 12, 2, "NF 4598", "SUPERMERCADO BOM PRECO", 26890), linha("0041", 12, 4, "CF 229", "HORTIFRUTI VILAMORENA", 12380), linha("0038", 12, 9, "NF 1733", "PADARIA PÃO DOURADO", 24730), linha("0042", 12, 10, "NF 5530", "AÇOUGUE BOI GORDO", 19840)})) {
        err << Err::description() << "\n";
        return 1;
    }
    Fecha_Banco();
    QTextStream(stdout) << ProgramFolder::path() << "\n";
    return 0;
}
