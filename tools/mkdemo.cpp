// Lays out a demo program folder with the demo rows of resources/seed.sql:
//   verbalia-demo <folder>
// The folder is laid out as at a first start; the rows are loaded only
// into a database that holds no requisition yet. Beside them the folder
// gets an expense-line text file for the import window to load.
#include "advances/ArquivoDespesas.h"
#include "core/AbreBD.h"
#include "core/Contador.h"
#include "core/Inicio.h"
#include "core/ProgramFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/Database.h"
#include "core/platform/Err.h"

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
    // Expense lines of the advance 01012/26 (the CRAS's food, which has
    // one line stored), as another office's accounting exports them.
    const QString exemplo = ProgramFolder::file(QStringLiteral("Despesas do empenho 01012-26.txt"));
    if (!QFileInfo::exists(exemplo)
        && !Grava_Arquivo_Despesas(
            exemplo, {{QStringLiteral("0034"), 101226, QDate(2026, 11, 25), QStringLiteral("NF 4410"),
                       QStringLiteral("SUPERMERCADO BOM PRECO"), Money::fromCents(21560)},
                      {QStringLiteral("0041"), 101226, QDate(2026, 12, 3), QStringLiteral("NF 1187"),
                       QStringLiteral("PADARIA PÃO DE OURO"), Money::fromCents(8650)},
                      {QStringLiteral("0042"), 101226, QDate(2026, 12, 4), QStringLiteral("CF 229"),
                       QStringLiteral("HORTIFRUTI VILAMORENA"), Money::fromCents(12380)},
                      {QStringLiteral("0043"), 101226, QDate(2026, 12, 10), QStringLiteral("NF 5530"),
                       QStringLiteral("AÇOUGUE BOI GORDO"), Money::fromCents(19840)}})) {
        err << Err::description() << "\n";
        return 1;
    }
    Fecha_Banco();
    QTextStream(stdout) << ProgramFolder::path() << "\n";
    return 0;
}
