/*
 * Tests the frmProcura advance picker over the seeded demo rows: which advances it lists for each
 * origin it is opened with, how it searches, and what it sends through its escolhido signal. Each
 * test opens the picker through the local abre(int), which also attaches a fresh QSignalSpy, so
 * every emitted choice can be counted and read. procuraPor sets the name or type option, retypes
 * the search text and presses Command3. escolhe selects a row by its empenho key. The test then
 * presses Command1 (OK) or Command2 (cancel), or double-clicks a row.
 */
#include "advances/processes/frmProcura.h"
#include "core/platform/lists/ListView.h"
#include "support/TesteDeJanela.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// The advance picker over the demo rows. Withdrawn and open: 01012/26
// (Cláudia, Alimentação), 00978/26 (João Batista, Combustível), 00951/26
// (Luiz Fernando, Viagens), 00783/26 (Mariana, Cursos), 01033/25 (Renata,
// Miúdas); nine more are closed.
class TstFrmProcura : public QObject, TesteDeJanela<frmProcura>
{
    Q_OBJECT
    std::unique_ptr<QSignalSpy> escolhas;

    ListView *lista() { return c<ListView>("ListView1"); }

    // The spy is built after the base abre because it needs the opened window's object. Each call
    // replaces the previous spy.
    void abre(int origem)
    {
        TesteDeJanela::abre(frmProcura::Origem(origem));
        escolhas = std::make_unique<QSignalSpy>(w.data(), &frmProcura::escolhido);
    }

    void procuraPor(bool nome, const QString &texto)
    {
        (nome ? c<QRadioButton>("Option1") : c<QRadioButton>("Option2"))->setChecked(true);
        // Cleared first, so keyClicks replaces the text rather than appending to it.
        c<QLineEdit>("txtprocura")->clear();
        QTest::keyClicks(c<QLineEdit>("txtprocura"), texto);
        c<QPushButton>("Command3")->click();
    }

    void escolhe(qint64 empenho)
    {
        // The key is the raw empenho, for example 78326 for the row shown as 00783/26.
        QVERIFY(lista()->selectKey(empenho));
    }

private slots:
    // Only the seeded database is prepared here; each test opens the picker with its own origin.
    void init() { prepara({.seed = true}); }
    void cleanup()
    {
        // The spy is dropped first, while the window it watches still exists.
        escolhas.reset();
        encerra();
    }

    void opensWithTheListOfItsOpener_data()
    {
        // clang-format off
        QTest::addColumn<int>("origem");
        QTest::addColumn<QStringList>("empenhos");
        // The five withdrawn, open advances of the class comment, in the order the list shows
        // them.
        const QStringList abertos{"01012/26", "00978/26", "00951/26", "00783/26", "01033/25"};
        QTest::newRow("second accounting window") << 1 << abertos;
        // Origin 2 lists nine other advances, the same count the class comment gives for closed
        // ones.
        QTest::newRow("accounting print wizard")
            << 2 << QStringList{"00098/26", "00112/25", "00819/25", "01523/24", "00187/25", "00215/26", "00305/25",
                                "00407/26", "00642/25"};
        QTest::newRow("transport sheet") << 3 << abertos;
        QTest::newRow("trip log") << 4 << abertos;
        // clang-format on
    }
    void opensWithTheListOfItsOpener()
    {
        QFETCH(int, origem);
        QFETCH(QStringList, empenhos);
        abre(origem);
        QCOMPARE(w->windowTitle(), QStringLiteral("Procura"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(c<QRadioButton>("Option1")->isChecked());
        QCOMPARE(lista()->columnTexts(0), empenhos);
        QCOMPARE(lista()->headerItem().text(7), QStringLiteral("FUNÇÃO"));
    }

    void sendsTheChosenAdvance_data()
    {
        // clang-format off
        QTest::addColumn<int>("origem");
        QTest::addColumn<qint64>("empenho");
        QTest::addColumn<bool>("enviado");
        for (int origem = 1; origem <= 4; ++origem)
            QTest::addRow("origin %d", origem) << origem << qint64(78326) << true;
        QTest::newRow("petty expenses to the second accounting window") << 1 << qint64(103325) << true;
        // 103325 is 01033/25, of type Miúdas. It is sent to origin 1 but not to origin 3, and the
        // window closes either way.
        QTest::newRow("petty expenses to the transport sheet") << 3 << qint64(103325) << false;
        // clang-format on
    }
    void sendsTheChosenAdvance()
    {
        QFETCH(int, origem);
        QFETCH(qint64, empenho);
        QFETCH(bool, enviado);
        abre(origem);
        // Any search lists the open advances, whoever opened the picker.
        procuraPor(true, QString());
        escolhe(empenho);
        c<QPushButton>("Command1")->click();
        QCOMPARE(escolhas->count(), enviado ? 1 : 0);
        QTRY_VERIFY(!w);  // closed either way
        // Only 78326 has its fields checked in detail.
        if (!enviado || empenho != 78326)
            return;
        // The first argument of the first emission.
        const auto a = escolhas->first().first().value<AdiantamentoEscolhido>();
        QCOMPARE(a.empenho, 78326);
        QCOMPARE(a.nome, QStringLiteral("Mariana Costa Rezende"));
        QCOMPARE(a.tipo, QStringLiteral("Cursos"));
        QCOMPARE(a.valor, Money::fromReais(1500));
        QCOMPARE(a.retirada, QDate(2026, 10, 31));
        QCOMPARE(a.fecharEm, QDate(2026, 12, 30));
        QCOMPARE(a.abertura, QDate(2026, 10, 28));
        QCOMPARE(a.cargo, QStringLiteral("Professora"));
        QCOMPARE(a.processo, 426);
    }

    void okWithoutARowStaysOpenAndCancelSendsNothing()
    {
        abre(1);
        // OK with no row selected neither closes the picker nor emits.
        c<QPushButton>("Command1")->click();
        QVERIFY(w && w->isVisible());
        // Even with a row selected, cancel emits nothing.
        escolhe(97826);
        c<QPushButton>("Command2")->click();
        QTRY_VERIFY(!w);
        QCOMPARE(escolhas->count(), 0);
    }

    void aDoubleClickSends()
    {
        abre(4);
        ListView *l = lista();
        const QRect r = l->visualItemRect(l->findKey(95126));
        // A double click is a press and release, then the second press.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        // A double click emits exactly one choice.
        QCOMPARE(escolhas->count(), 1);
        QCOMPARE(escolhas->first().first().value<AdiantamentoEscolhido>().empenho, 95126);
    }

    void searchesTheOpenAdvancesByNameOrType_data()
    {
        // clang-format off
        QTest::addColumn<bool>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("empenhos");
        // "joao" finds João, so the search ignores case and accents.
        QTest::newRow("name typed in lower case, without accents") << true << "joao" << QStringList{"00978/26"};
        // "ANDO" matches the middle of Fernando.
        QTest::newRow("part of a name") << true << "ANDO" << QStringList{"00951/26"};
        // The name matches, but the advance is closed, so no row appears.
        QTest::newRow("a closed advance is not listed") << true << "ana paula" << QStringList();
        // The type option: "miud" matches the start of Miúdas.
        QTest::newRow("type") << false << "miud" << QStringList{"01033/25"};
        // "%" is taken as a plain character and matches no row.
        QTest::newRow("a wildcard is taken as it stands") << true << "%" << QStringList();
        // clang-format on
    }
    void searchesTheOpenAdvancesByNameOrType()
    {
        QFETCH(bool, nome);
        QFETCH(QString, texto);
        QFETCH(QStringList, empenhos);
        abre(2);
        procuraPor(nome, texto);
        // The box shows the typed text in upper case.
        QCOMPARE(c<QLineEdit>("txtprocura")->text(), texto.toUpper());
        QCOMPARE(lista()->columnTexts(0), empenhos);
    }
};

QTEST_MAIN(TstFrmProcura)
#include "tst_frmprocura.moc"
