/*
 * Tests the deadline alert window against the seeded demo rows. Each test reads the alert's list
 * as text rows through linhas, since the alert has filled that list by the time its constructor
 * returns. soUmPrazo closes every demo advance and inserts one open advance, so a test can check
 * whether that single deadline gets listed. init builds a fresh seeded environment before each
 * test, and cleanup deletes leftover windows before dropping it.
 */
#include "advances/processes/frmAviso.h"
#include "core/platform/base/Clock.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AbreBD.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The deadline alert over the demo rows, clock at 2026-12-12 10:00: three
// open advances are due, one of them overdue since January.
class TstFrmAviso : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Joins each row's cells in column order with " | ", so a row compares as one string, for
    // example "0006/26 | name | type | 14/01/2026".
    static QStringList linhas(frmAviso *a)
    {
        QStringList out;
        auto *l = controle<ListView>(a, "lvList");
        for (int i = 0; i < l->count(); ++i) {
            QStringList cells;
            for (int c = 0; c < l->columnCount(); ++c)
                cells << l->row(i).text(c);
            out << cells.join(" | ");
        }
        return out;
    }
    // Every demo advance closed, then one open advance with the given deadline.
    static void soUmPrazo(const QVariant &prazo, const QVariant &fechamento = QVariant(QMetaType(QMetaType::QString)))
    {
        // Closes every demo advance that is still open, leaving the inserted advance as the only
        // one the alert can list.
        TestEnv::exec("UPDATE Adiantamento SET FECHAMENTO = '2026-12-01' WHERE FECHAMENTO IS NULL");
        // The advance needs requisition 1126, which the expected rows show as process 0011/26.
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                      "VALUES (1126, '2026-12-12', 4, 4, 1000000, 6)");
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO) "
                      "VALUES (99926, 1126, '2026-12-12', '2026-12-12', ?, ?)",
                      {prazo, fechamento});
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup()
    {
        TestEnv::deleteWindows();
        env.reset();
    }

    void listsTheDueAdvancesByDeadline()
    {
        auto *a = new frmAviso;
        QCOMPARE(a->windowTitle(), QStringLiteral("A L E R T A"));
        QCOMPARE(controle<QLabel>(a, "Label1")->text(), QStringLiteral("Adiantamentos com prazo em vencimento"));
        QVERIFY(!controle<QLabel>(a, "Image1")->pixmap().isNull());
        QCOMPARE(controle<QPushButton>(a, "Command1")->text(), QStringLiteral("OK"));
        auto *l = controle<ListView>(a, "lvList");
        QStringList titulos;
        for (int c = 0; c < l->columnCount(); ++c)
            titulos << l->headerItem().text(c);
        QCOMPARE(titulos, (QStringList{"PROC.", "NOME", "FINALIDADE", "FECHAR EM"}));
        // Rows are ordered by deadline, oldest first, so the advance that has been overdue since
        // January leads.
        QCOMPARE(linhas(a), (QStringList{"0006/25 | Helena Maria Figueiredo | Miúdas | 14/01/2026", "0005/26 | Patrícia Gomes Ribeiro | Viagens | 14/12/2026", "0006/26 | José Antônio Pereira | Combustível | 16/12/2026"}));
        // Only the first row's deadline column is checked for centring.
        QCOMPARE(l->row(0).textAlignment(3), int(Qt::AlignCenter));
        QVERIFY(env->dialogs.messages().isEmpty());
        delete a;
    }

    void deadlineBoundary_data()
    {
        // clang-format off
        QTest::addColumn<QTime>("hora");
        QTest::addColumn<QVariant>("prazo");
        QTest::addColumn<QVariant>("fechamento");
        QTest::addColumn<bool>("listado");
        // A null QString variant, which is bound to the query as SQL NULL.
        const QVariant aberto(QMetaType(QMetaType::QString));
        QTest::newRow("five days ahead") << QTime(10, 0) << QVariant("2026-12-17") << aberto << true;
        // Six days is the cut-off. At 00:00:01 on the 12th, midnight of the 18th is 5 days
        // 23:59:59 away, so it is listed. From exactly 00:00 it is six days away, so the next row
        // does not list it.
        QTest::newRow("six days ahead, later than midnight") << QTime(0, 0, 1) << QVariant("2026-12-18") << aberto << true;
        QTest::newRow("six days ahead, at midnight") << QTime(0, 0) << QVariant("2026-12-18") << aberto << false;
        QTest::newRow("seven days ahead") << QTime(23, 59) << QVariant("2026-12-19") << aberto << false;
        // An open advance is listed however long ago its deadline passed.
        QTest::newRow("months ago, still open") << QTime(10, 0) << QVariant("2026-03-01") << aberto << true;
        // A closing date excludes the advance even though its deadline has passed.
        QTest::newRow("closed yesterday") << QTime(10, 0) << QVariant("2026-12-10") << QVariant("2026-12-11") << false;
        // An open advance with no deadline is never listed.
        QTest::newRow("no deadline") << QTime(10, 0) << aberto << aberto << false;
        // clang-format on
    }
    void deadlineBoundary()
    {
        QFETCH(QTime, hora);
        QFETCH(QVariant, prazo);
        QFETCH(QVariant, fechamento);
        QFETCH(bool, listado);
        soUmPrazo(prazo, fechamento);
        // The clock is set after the rows are written and before the alert is built, because the
        // alert reads the time when it loads.
        Clock::set(QDateTime(QDate(2026, 12, 12), hora));
        auto *a = new frmAviso;
        QCOMPARE(linhas(a).size(), listado ? 1 : 0);
        if (listado)
            QVERIFY(linhas(a).first().startsWith("0011/26 | Roberto Alves Nogueira | Viagens | "));
        delete a;
    }

    void advanceWhoseAuthoriserAndTypeAreGoneIsStillDue()
    {
        soUmPrazo(QVariant("2026-12-13"));
        TestEnv::exec("PRAGMA foreign_keys = OFF");
        // With foreign keys switched off, the referenced rows can be deleted. The advance is still
        // listed, with empty second and third cells.
        TestEnv::exec("DELETE FROM Executor WHERE ORDEM = 4");
        TestEnv::exec("DELETE FROM Tipos WHERE SEQUENCIA = 6");
        TestEnv::exec("PRAGMA foreign_keys = ON");
        auto *a = new frmAviso;
        QCOMPARE(linhas(a), QStringList{"0011/26 |  |  | 13/12/2026"});
        delete a;
    }

    void emptyAlertClosesByItself()
    {
        soUmPrazo(QVariant("2027-06-30"));
        QElapsedTimer t;
        t.start();
        // An alert with no rows ends its own modal loop as rejected, well under two seconds,
        // without showing any message box.
        const int r = Dialogs::execModal(env->dono(), new frmAviso);
        QCOMPARE(r, int(QDialog::Rejected));
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void alertWithRowsWaitsForOk()
    {
        auto *a = new frmAviso;
        bool abertaDepois = false;
        // The timer fires 300 ms into the modal loop. The alert must still be visible then, which
        // shows that it waits for OK.
        QTimer::singleShot(300, a, [&] {
            abertaDepois = a->isVisible();
            QTest::mouseClick(controle<QPushButton>(a, "Command1"), Qt::LeftButton);
        });
        QCOMPARE(Dialogs::execModal(env->dono(), a), int(QDialog::Accepted));
        QVERIFY(abertaDepois);
    }

    void readingFailureShowsTheErrorAndStaysOpen()
    {
        // With the database closed, the alert's load fails. It reports one error that names
        // Form_Load, stays open, and restores the cursor.
        Fecha_Banco();
        auto *a = new frmAviso;
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função Form_Load"));
        a->show();
        QTest::qWait(100);
        QVERIFY(a->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        delete a;
    }
};

QTEST_MAIN(TstFrmAviso)
#include "tst_frmaviso.moc"
