/*
 * Tests the search window that the main window opens from ribbon key "4". The chosen field (NOME
 * or PROCESSO) and the typed text become a cTodos::Busca sent through buscaPedida, and the main
 * window replaces its list while keeping the filter set by its other ribbon keys. Each test starts
 * from a seeded database and a shown main window with Timer1 stopped, and cleanup deletes every
 * window before the environment goes. Results are read from the main list's process column and the
 * status bar's second panel.
 */
#include "advances/main/frmOficce.h"
#include "advances/processes/cTodos.h"
#include "advances/processes/frmLocalizar.h"
#include "core/platform/desktop/StatusBar.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AbreBD.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The list search over the demo rows, from the main window's list.
class TstFrmLocalizar : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QPointer<frmOficce> principal;

    // Returns the process numbers in the main list, in display order.
    QStringList numeros() const { return principal->ListView1()->columnTexts(cTodos::ColProcesso); }

    static QString chaveDoFiltro(int filtro)
    {
        // Maps a filter index to the ribbon key that sets it, and the search test checks this
        // against gFiltroLista. The index must be 0 to 4.
        return QStringList{"21", "22", "19", "20", "18"}.at(filtro);
    }

    // The search window as the main window's button opens it.
    frmLocalizar *abreLocalizar()
    {
        // Returns the first frmLocalizar among the top-level windows, and stops the run if key "4"
        // opened none.
        principal->Ribbon_ButtonClick("4");
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *l = qobject_cast<frmLocalizar *>(w))
                return l;
        qFatal("frmLocalizar not open");
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        principal = new frmOficce;
        controle<QTimer>(principal, "Timer1")->stop();
        principal->show();
    }
    void cleanup()
    {
        TestEnv::deleteWindows();
        env.reset();
    }

    void loadOffersNameFirst()
    {
        // The window is built directly rather than from the ribbon, so its own defaults show: NOME
        // chosen first and deletion on close.
        auto *f = new frmLocalizar;
        QCOMPARE(f->objectName(), QStringLiteral("frmLocalizar"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Localizar"));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(controle<QGroupBox>(f, "Frame1")->title(), QStringLiteral("Localizar"));
        auto *combo = controle<QComboBox>(f, "Combo1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("NOME"));
        QCOMPARE(combo->itemText(1), QStringLiteral("PROCESSO"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(controle<QPushButton>(f, "Command1")->text(), QStringLiteral("OK"));
        delete f;
    }

    void optionOfEachChoiceAndFilter_data()
    {
        // clang-format off
        QTest::addColumn<int>("escolha");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<int>("opcao");
        for (int filtro = 0; filtro <= 4; ++filtro) {
            // Table of frmLocalizar::Opcao: under filters 0 to 3, NOME gives 5, 7, 8 and 9, and
            // under filter 4 it gives -1. PROCESSO gives 6 under every filter, and no choice gives
            // -1.
            const int nome[] = {5, 7, 8, 9, -1};
            QTest::addRow("NOME, filter %d", filtro) << 0 << filtro << nome[filtro];
            QTest::addRow("PROCESSO, filter %d", filtro) << 1 << filtro << 6;
            QTest::addRow("nothing chosen, filter %d", filtro) << -1 << filtro << -1;
        }
        // clang-format on
    }
    void optionOfEachChoiceAndFilter()
    {
        QFETCH(int, escolha);
        QFETCH(int, filtro);
        QFETCH(int, opcao);
        QCOMPARE(frmLocalizar::Opcao(escolha, filtro), opcao);
    }

    void searchReplacesTheListAndKeepsTheFilter_data()
    {
        // clang-format off
        QTest::addColumn<int>("filtro");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperados"); // empty: the filter's own list stays
        // The trailing space in "Luiz " does not stop a match. Filter 4 with a name, or an empty
        // text, runs no search. A process number is found under any filter, and "1/25" matches
        // 0001/25.
        QTest::newRow("name, all") << 0 << 0 << "luiz" << QStringList{"0002/25", "0002/26", "0005/26", "0010/26"};
        QTest::newRow("name, not closed this year") << 1 << 0 << "Luiz " << QStringList{"0005/26", "0010/26"};
        QTest::newRow("name, open") << 2 << 0 << "renata" << QStringList{"0006/25"};
        QTest::newRow("name, closed of any year") << 3 << 0 << "luiz" << QStringList{"0002/25", "0002/26"};
        QTest::newRow("name under requisitions only: no search") << 4 << 0 << "luiz" << QStringList{};
        QTest::newRow("empty text: no search") << 0 << 0 << "" << QStringList{};
        QTest::newRow("number whatever the filter") << 3 << 1 << "0010/26" << QStringList{"0010/26"};
        QTest::newRow("number without zeros") << 4 << 1 << "1/25" << QStringList{"0001/25"};
        // clang-format on
    }
    void searchReplacesTheListAndKeepsTheFilter()
    {
        QFETCH(int, filtro);
        QFETCH(int, escolha);
        QFETCH(QString, texto);
        QFETCH(QStringList, esperados);
        // The filter is set first from its ribbon key, and the list it shows is what must stay
        // when no search runs.
        principal->Ribbon_ButtonClick(chaveDoFiltro(filtro));
        QCOMPARE(gFiltroLista(), filtro);
        const QStringList antes = numeros();

        QPointer<frmLocalizar> f = abreLocalizar();
        controle<QComboBox>(f, "Combo1")->setCurrentIndex(escolha);
        controle<QLineEdit>(f, "Text1")->setText(texto);
        QTest::mouseClick(controle<QPushButton>(f, "Command1"), Qt::LeftButton);

        // The window deletes itself after OK, which turns the guarded pointer null; QTRY waits for
        // that deferred delete.
        QTRY_VERIFY(!f);
        QCOMPARE(numeros(), esperados.isEmpty() ? antes : esperados);
        // The status bar counts whatever the list now shows, whether a search ran or not.
        QCOMPARE(principal->sbStatusBar()->panelText(1),
                 QStringLiteral("Total: %1 Registros Localizados....").arg(numeros().size()));
        QCOMPARE(gFiltroLista(), filtro);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void enterSearchesToo()
    {
        principal->Ribbon_ButtonClick("21");
        frmLocalizar *f = abreLocalizar();
        auto *texto = controle<QLineEdit>(f, "Text1");
        QTest::keyClicks(texto, "sebastiao");
        // Return in the text box runs the same search as OK.
        QTest::keyClick(texto, Qt::Key_Return);
        QCOMPARE(numeros(), (QStringList{"0004/25", "0003/26"}));
    }

    void numberThatIsNotANumberIsRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("texto");
        QTest::newRow("letters") << "abc";
        QTest::newRow("only a slash") << "/";
        QTest::newRow("too large") << "99999999999";
        // clang-format on
    }
    void numberThatIsNotANumberIsRefused()
    {
        QFETCH(QString, texto);
        // The window is opened directly, so the main list keeps its seven start-up rows, which the
        // checks below prove untouched.
        QPointer<frmLocalizar> f = new frmLocalizar;
        f->show();
        controle<QComboBox>(f, "Combo1")->setCurrentIndex(1);
        controle<QLineEdit>(f, "Text1")->setText(texto);
        QTest::mouseClick(controle<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        // The short wait lets any deferred close run, which shows the window stays open after the
        // warning.
        QTest::qWait(20);
        QVERIFY(f && f->isVisible());
        // Back on the number, all of it selected: what is typed next replaces it.
        QCOMPARE(QApplication::focusWidget(), controle<QLineEdit>(f, "Text1"));
        QCOMPARE(controle<QLineEdit>(f, "Text1")->selectedText(), texto);
        QCOMPARE(numeros().size(), 7);
        QCOMPARE(principal->sbStatusBar()->panelText(1), QStringLiteral("Total: 7 Registros Localizados...."));
    }

    // The signal carries what to search: the option, and the name (trimmed)
    // or the process number read from the text.
    void theSignalCarriesTheSearch_data()
    {
        // clang-format off
        QTest::addColumn<int>("escolha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("opcao");
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QString>("nome");
        // A name is trimmed and, under the start-up filter, sent as NomeNaoEncerradosDoAno with
        // seq 0. "0010/26" gives seq 1026, the number followed by the two-digit year, with an
        // empty name.
        QTest::newRow("name") << 0 << "  Luiz Fernando " << int(cTodos::NomeNaoEncerradosDoAno) << qint64(0)
                              << "Luiz Fernando";
        QTest::newRow("process number") << 1 << "0010/26" << int(cTodos::PorProcesso) << qint64(1026) << "";
        // clang-format on
    }
    void theSignalCarriesTheSearch()
    {
        QFETCH(int, escolha);
        QFETCH(QString, texto);
        delete principal;  // the filter stays the start-up one
        QPointer<frmLocalizar> f = new frmLocalizar;
        QList<cTodos::Busca> pedidas;
        // Every emitted search is collected so the test can check that OK emits exactly one.
        connect(f, &frmLocalizar::buscaPedida, this, [&pedidas](const cTodos::Busca &b) { pedidas << b; });
        f->show();
        controle<QComboBox>(f, "Combo1")->setCurrentIndex(escolha);
        controle<QLineEdit>(f, "Text1")->setText(texto);
        QTest::mouseClick(controle<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(pedidas.size(), 1);
        QTEST(pedidas.first().opcao, "opcao");
        QTEST(pedidas.first().seq, "seq");
        QTEST(pedidas.first().nome, "nome");
    }

    void withoutTheMainWindowTheSearchOnlyCloses()
    {
        // With no main window to receive the search, OK still closes the window and shows no
        // message.
        delete principal;
        QPointer<frmLocalizar> f = new frmLocalizar;
        f->show();
        controle<QLineEdit>(f, "Text1")->setText("luiz");
        QTest::mouseClick(controle<QPushButton>(f, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(!f);
        QVERIFY(env->dialogs.messages().isEmpty());
    }
};

QTEST_MAIN(TstFrmLocalizar)
#include "tst_frmlocalizar.moc"
