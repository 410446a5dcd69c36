/*
 * Drives the frmPrintList wizard over a small set of advances and checks its steps, its date check
 * and the PDF listing it prints. For each test, init prepares a database, fills it with fixture()
 * and opens the window, and cleanup closes it. Tests move through the three steps with the arrow
 * buttons or the tab bar. print() clicks forward twice and then Concluir, and returns the PDF
 * recorded in env->dialogs.printed. rows() picks the detail lines out of that PDF, so the checks
 * compare codes, dates and DIAS whatever the column spacing.
 */
#include "advances/processes/frmPrintList.h"
#include "core/platform/base/Clock.h"
#include "support/PdfTools.h"
#include "support/TesteDeJanela.h"

#include <QDateEdit>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Servants, a type and an authoriser, and advances opened around February 2027:
//   empenho  process  servant       opened      withdrawn   closed
//   1127     0003/27  Bruno Lima    01/02/2027  03/02/2027  13/02/2027
//   2227     0001/27  Carla Dias    10/02/2027  11/02/2027  (open)
//   3327     0002/27  Ávila Souza   28/02/2027  28/02/2027  05/03/2027
//   4427     0004/27  Bruno Lima    05/02/2027  (none)      (open)
//   5527     0005/27  Ávila Souza   31/01/2027  (outside the period)
//   6627     0006/27  Carla Dias    01/03/2027  (outside the period)
// and the requisition 0007/27 without an advance.
void fixture()
{
    // Body 1 and servants 1 to 3 are the ids that the requisitions below refer to.
    TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Secretaria de Administração')");
    TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME, ATIVO) VALUES (1, 1, 'Ordenador', 1)");
    TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, ELEMENTO, PRAZO, ATIVO) "
                  "VALUES (1, 1, 'Miúdas', '339030 - Consumo', '30 dias', 1)");
    TestEnv::exec("INSERT INTO Tomador (ID, NOME1, ATIVO) VALUES (1, 'Bruno Lima', 1), (2, 'Carla Dias', 1), "
                  "(3, 'Ávila Souza', 1)");
    // Each pair is a SEQ and a TOMADOR. An advance's PROCESSO holds that SEQ, so 327 is the
    // process shown as 0003/27 for Bruno Lima, servant 1. SEQ 727 gets no advance.
    const QList<QVariantList> reqs = {{327, 1}, {127, 2}, {227, 3}, {427, 1}, {527, 3}, {627, 2}, {727, 1}};
    for (const QVariantList &r : reqs)
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                      "VALUES (?, '2027-01-20', 1, ?, 1000000, 1)",
                      r);
    // A null QVariant stores no date, which leaves an advance open, or never withdrawn for 4427.
    // 5527 and 6627 are opened one day either side of February, so a February listing must leave
    // both out.
    const QList<QVariantList> advs = {
        {1127, 327, "2027-02-01", "2027-02-03", "2027-02-13"},
        {2227, 127, "2027-02-10", "2027-02-11", QVariant()},
        {3327, 227, "2027-02-28", "2027-02-28", "2027-03-05"},
        {4427, 427, "2027-02-05", QVariant(), QVariant()},
        {5527, 527, "2027-01-31", "2027-02-01", QVariant()},
        {6627, 627, "2027-03-01", "2027-03-02", QVariant()},
    };
    for (const QVariantList &a : advs)
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAMENTO) "
                      "VALUES (?, ?, ?, ?, ?)",
                      a);
}

// The detail rows of a printed listing, blanks squeezed.
QStringList rows(const QString &pdf)
{
    // Four or five digits, a slash, two digits and a blank: the start of a code such as "0033/27
    // ". Headings, the period line and the page footer do not begin this way.
    static const QRegularExpression row(QStringLiteral("^\\d{4,5}/\\d\\d "));
    QStringList out;
    for (const QString &l : PdfTools::lines(pdf)) {
        // simplified() collapses the column padding to single blanks, so the expected rows can be
        // written with one space between fields.
        if (row.match(l).hasMatch())
            out << l.simplified();
    }
    return out;
}

}  // namespace

class TstFrmPrintList : public QObject, TesteDeJanela<frmPrintList>
{
    Q_OBJECT

    void click(const char *button) { QTest::mouseClick(c<QPushButton>(button), Qt::LeftButton); }
    void clickTab(int i)
    {
        QTabBar *bar = c<QTabWidget>("TabStrip1")->tabBar();
        // Clicking the centre of the tab's rect goes through the tab bar's own mouse handling, as
        // a user's click would.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    }
    // Enabled state of "<<  Voltar", "Avançar >>", "Concluir".
    QList<bool> buttons() const
    {
        // Voltar, Avançar, Concluir, in that order, in every comparison below.
        return {c<QPushButton>("cmdVoltar")->isEnabled(), c<QPushButton>("cmdAvancar")->isEnabled(),
                c<QPushButton>("cmdConcluir")->isEnabled()};
    }
    void period(const QDate &from, const QDate &to)
    {
        c<QDateEdit>("dtpinicial")->setDate(from);
        c<QDateEdit>("dtpfinal")->setDate(to);
    }
    // Steps through the wizard and prints; the PDF of the preview.
    QString print()
    {
        // Counting first means a print that records nothing returns an empty string, not a PDF
        // left by an earlier print.
        const qsizetype before = env->dialogs.printed.size();
        // From step 0, two forward clicks reach step 2, the only step where Concluir is enabled.
        click("cmdAvancar");
        click("cmdAvancar");
        click("cmdConcluir");
        if (env->dialogs.printed.size() != before + 1)
            return QString();
        return env->dialogs.printed.last();
    }
    // Runs the pending deferred deletions, so a window scheduled for deletion is really gone
    // before the null checks that follow.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init()
    {
        // The rows are inserted before the window is opened.
        prepara();
        fixture();
        abre();
    }
    void cleanup() { encerra(); }

    void defaultPeriodIsThisMonthToToday_data()
    {
        // clang-format off
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::newRow("mid month") << QDate(2026, 12, 12) << QDate(2026, 12, 1);
        // On the first day of a month the default period is that single day.
        QTest::newRow("first day of the year") << QDate(2027, 1, 1) << QDate(2027, 1, 1);
        // Leap day: 29/02/2028 gives the period 01/02/2028 to 29/02/2028.
        QTest::newRow("end of a leap February") << QDate(2028, 2, 29) << QDate(2028, 2, 1);
        // clang-format on
    }
    void defaultPeriodIsThisMonthToToday()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        // Set before construction, so the date defaults come from this day. For example,
        // 12/12/2026 gives 01/12/2026 to 12/12/2026.
        Clock::set(today);
        // Built here rather than taken from init, because the window opened in init was created
        // before Clock::set.
        frmPrintList fresh;
        QCOMPARE(controle<QDateEdit>(&fresh, "dtpinicial")->date(), from);
        QCOMPARE(controle<QDateEdit>(&fresh, "dtpfinal")->date(), today);
        QCOMPARE(controle<QDateEdit>(&fresh, "dtpinicial")->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Lista"));
        QVERIFY(controle<QRadioButton>(&fresh, "Option1")->isChecked());
        QCOMPARE(fresh.passo(), 0);
        // Three frames share the object name Frame1.
        QCOMPARE(fresh.findChildren<QFrame *>("Frame1").size(), 3);
    }

    // The arrows walk the three steps; a clicked tab shows its step and
    // the buttons follow it, so no step beyond the last can be reached.
    void stepsAndTheirButtons()
    {
        // At step 0 only the forward arrow is enabled.
        QCOMPARE(buttons(), QList<bool>({false, true, false}));
        click("cmdAvancar");
        QCOMPARE(w->passo(), 1);
        QCOMPARE(buttons(), QList<bool>({true, true, false}));
        click("cmdAvancar");
        QCOMPARE(w->passo(), 2);
        QCOMPARE(buttons(), QList<bool>({true, false, true}));
        click("cmdVoltar");
        QCOMPARE(w->passo(), 1);
        QCOMPARE(buttons(), QList<bool>({true, true, false}));
        click("cmdVoltar");
        QCOMPARE(w->passo(), 0);
        QCOMPARE(buttons(), QList<bool>({false, true, false}));

        // A tab jumps straight to step 2, and the buttons match the state reached with the arrows.
        clickTab(2);
        QCOMPARE(w->passo(), 2);
        QCOMPARE(buttons(), QList<bool>({true, false, true}));
        clickTab(0);
        QCOMPARE(w->passo(), 0);
        QCOMPARE(buttons(), QList<bool>({false, true, false}));
        // One forward click from tab 1 lands on step 2, so the tab click moved the step counter as
        // well as the page.
        clickTab(1);
        click("cmdAvancar");
        QCOMPARE(w->passo(), 2);
        QCOMPARE(buttons(), QList<bool>({true, false, true}));
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    void cancelCloses()
    {
        // Command1 closes the window without any message box.
        click("Command1");
        settle();
        QVERIFY(w.isNull());
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    // A period that ends before it starts is refused with a message, from
    // step 1 and from a clicked tab, and nothing is printed.
    void startAfterEndIsRefused()
    {
        period(QDate(2027, 2, 10), QDate(2027, 2, 9));
        click("cmdAvancar");
        QCOMPARE(w->passo(), 0);
        // The refused forward click leaves the step at 0 and shows exactly one warning.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"A data inicial não pode ser posterior à data final."});
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);

        // A clicked tab does not lead past the dates either.
        clickTab(2);
        // The tab click raises the second warning counted below and pulls the tab back to index 0.
        QCOMPARE(w->passo(), 0);
        QCOMPARE(c<QTabWidget>("TabStrip1")->currentIndex(), 0);
        QCOMPARE(buttons(), QList<bool>({false, true, false}));
        QCOMPARE(env->dialogs.messages().size(), 2);
        // Concluir is disabled at step 0, so this click shows nothing, prints nothing and leaves
        // the window open.
        click("cmdConcluir");
        settle();
        QVERIFY(!w.isNull());
        QCOMPARE(env->dialogs.messages().size(), 2);
        QVERIFY(env->dialogs.printed.isEmpty());

        // Equal start and end dates pass the check.
        period(QDate(2027, 2, 9), QDate(2027, 2, 9));  // one day is a period
        click("cmdAvancar");
        QCOMPARE(w->passo(), 1);
        QCOMPARE(env->dialogs.messages().size(), 2);
    }

    void threeOrders_data()
    {
        // clang-format off
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("empenhos");
        // By name: Ávila Souza (0033) sorts before Bruno Lima's two advances, and Carla Dias comes
        // last.
        QTest::newRow("Nome") << "Option1" << QStringList({"0033/27", "0011/27", "0044/27", "0022/27"});
        // Processes 127, 227, 327 and 427 belong to empenhos 2227, 3327, 1127 and 4427, shown as
        // 0022, 0033, 0011 and 0044.
        QTest::newRow("Número de Processo") << "Option2" << QStringList({"0022/27", "0033/27", "0011/27", "0044/27"});
        // Opening dates 01/02, 05/02, 10/02 and 28/02.
        QTest::newRow("Data de Abertura") << "Option3" << QStringList({"0011/27", "0044/27", "0022/27", "0033/27"});
        // clang-format on
    }
    // Only the advances opened in the period, both ends included, in the
    // order chosen; the preview opens and the wizard closes.
    void threeOrders()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, empenhos);
        // All of February. 5527, opened 31/01, and 6627, opened 01/03, fall outside.
        period(QDate(2027, 2, 1), QDate(2027, 2, 28));
        click("cmdAvancar");
        QRadioButton *o = c<QRadioButton>(qPrintable(option));
        // The point is near the button's left edge at half its height, inside the button.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->contentsMargins().left() + 6, o->height() / 2));
        QVERIFY(o->isChecked());
        // Going back to step 0 lets print()'s two forward clicks reach the last step, and the
        // chosen order is kept.
        click("cmdVoltar");
        const QString pdf = print();
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(env->dialogs.shown.last().kind, QStringLiteral("preview"));
        QCOMPARE(env->dialogs.shown.last().text, QStringLiteral("Listagem"));
        QStringList got;
        for (const QString &r : rows(pdf))
            got << r.section(u' ', 0, 0);
        QCOMPARE(got, empenhos);
        settle();
        // A successful print closes the wizard.
        QVERIFY(w.isNull());
    }

    // Each row: empenho, servant, element, the three dates and DIAS, the
    // days from withdrawal to closing, empty while the advance is open.
    void rowsAndDays()
    {
        period(QDate(2027, 2, 1), QDate(2027, 2, 28));
        const QString pdf = print();
        // DIAS runs from withdrawal to closing: 03/02 to 13/02 gives 10, and 28/02 to 05/03/2027
        // gives 5 because February has 28 days. 4427, never withdrawn, shows only its opening
        // date. 2227, withdrawn but open, has no closing date and no days.
        QCOMPARE(rows(pdf), QStringList({
                                "0033/27 Ávila Souza 339030 - Consumo 28/02/2027 28/02/2027 05/03/2027 5",
                                "0011/27 Bruno Lima 339030 - Consumo 01/02/2027 03/02/2027 13/02/2027 10",
                                "0044/27 Bruno Lima 339030 - Consumo 05/02/2027",
                                "0022/27 Carla Dias 339030 - Consumo 10/02/2027 11/02/2027",
                            }));
        const QStringList lines = PdfTools::lines(pdf);
        // The first four lines are the fixed heading, with the requested period on the fourth.
        QCOMPARE(lines[0], QStringLiteral("PREFEITURA MUNICIPAL DE VILAMORENA"));
        QCOMPARE(lines[1], QStringLiteral("ESTADO DE MINAS GERAIS"));
        QCOMPARE(lines[2].simplified(), QStringLiteral("Emp. Nome Elemento Abertura Retirado Encerrado Dias"));
        QCOMPARE(lines[3].simplified(), QStringLiteral("Período de Consulta: 01/02/2027 à 28/02/2027"));
        QCOMPARE(lines.last().simplified(), QStringLiteral("Pag: 1 de 1"));
        // The page holds exactly one image.
        QCOMPARE(PdfTools::imageCount(pdf), 1);
    }

    void periodBoundsAreInclusive_data()
    {
        // clang-format off
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("empenhos");
        // 5527 was withdrawn on 01/02 but opened on 31/01, so it is absent. The filter is on the
        // opening date.
        QTest::newRow("first day only") << QDate(2027, 2, 1) << QDate(2027, 2, 1) << QStringList{"0011/27"};
        QTest::newRow("last day only") << QDate(2027, 2, 28) << QDate(2027, 2, 28) << QStringList{"0033/27"};
        QTest::newRow("day before") << QDate(2027, 1, 31) << QDate(2027, 1, 31) << QStringList{"0055/27"};
        // No advance was opened from 2 to 4 February; 1127, withdrawn on 03/02, is still absent.
        QTest::newRow("nothing opened") << QDate(2027, 2, 2) << QDate(2027, 2, 4) << QStringList();
        // clang-format on
    }
    void periodBoundsAreInclusive()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, empenhos);
        c<QRadioButton>("Option3")->setChecked(true);
        period(from, to);
        const QString pdf = print();
        QStringList got;
        for (const QString &r : rows(pdf))
            got << r.section(u' ', 0, 0);
        QCOMPARE(got, empenhos);
        // An empty listing still prints its headings.
        QVERIFY(PdfTools::text(pdf).contains("Período de Consulta:"));
        // With no rows the heading still prints, on a single page.
        QCOMPARE(PdfTools::pageCount(pdf), 1);
    }

    // A long listing repeats the heading on every page and numbers the
    // pages "Pag: x de N".
    void pagesAreNumbered()
    {
        // 75 advances, more than fit on one page, as the check on the page count below requires.
        for (int i = 0; i < 75; ++i) {
            // i = 0 gives 10028 and i = 74 gives 17428. Every code ends in 28, so the "/28" count
            // below skips the fixture's codes, which end in 27.
            const int seq = (100 + i) * 100 + 28;
            TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                          "VALUES (?, '2028-01-02', 1, ?, 1000000, 1)",
                          {seq, 1 + i % 3});
            // Servants cycle 1, 2, 3, openings fall between 3 and 22 January (i % 20), withdrawal
            // is 25/01 and none is closed, so all 75 lie inside January.
            TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA) VALUES (?, ?, ?, ?)",
                          {seq, seq, QDate(2028, 1, 3).addDays(i % 20).toString(Qt::ISODate), "2028-01-25"});
        }
        period(QDate(2028, 1, 1), QDate(2028, 1, 31));
        const QString pdf = print();
        const int pages = PdfTools::pageCount(pdf);
        QVERIFY(pages >= 2);
        int listed = 0;
        for (int p = 1; p <= pages; ++p) {
            const QStringList lines = PdfTools::lines(pdf, p);
            QCOMPARE(lines[0], QStringLiteral("PREFEITURA MUNICIPAL DE VILAMORENA"));
            QCOMPARE(lines[3].simplified(), QStringLiteral("Período de Consulta: 01/01/2028 à 31/01/2028"));
            // Each footer carries its own page number and the same total.
            QCOMPARE(lines.last().simplified(), QStringLiteral("Pag: %1 de %2").arg(p).arg(pages));
            for (const QString &l : lines)
                listed += l.contains(QRegularExpression("^\\d{4,5}/28 ")) ? 1 : 0;
        }
        // Each advance appears on exactly one page, none lost and none repeated.
        QCOMPARE(listed, 75);
    }

    // A failing statement shows the error box; the wizard stays on step 3.
    void failureShowsTheErrorBox()
    {
        // The listing shows ELEMENTO from Tipos, so renaming the table makes the print query fail.
        TestEnv::exec("ALTER TABLE Tipos RENAME TO TiposAntigos");
        const QString pdf = print();
        // The failed print records no PDF, so print() returns empty.
        QVERIFY(pdf.isEmpty());
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Houve um erro interno:"));
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função imprimir"));
        settle();
        // The window stays open on step 2 with Concluir still enabled, so the print can be
        // retried.
        QVERIFY(!w.isNull());
        QCOMPARE(w->passo(), 2);
        QCOMPARE(buttons(), QList<bool>({true, false, true}));
    }
};

QTEST_MAIN(TstFrmPrintList)
#include "tst_frmprintlist.moc"
