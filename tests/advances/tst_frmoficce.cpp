/*
 * Tests the main window frmOficce against seeded demo rows, with the test clock fixed. Before each
 * test, init builds a fresh seeded TestEnv and installs a hook that records the name of every
 * modal dialog and rejects it, so no dialog blocks a test. Each test opens the window through
 * abre, then drives it with Ribbon_ButtonClick, mouse and keyboard events, or direct record-class
 * calls. It then checks the list rows, status panels, gFiltroLista, the remembered row in Tag, the
 * visible top-level windows, the queued message boxes and whole-table snapshots. After each test,
 * cleanup deletes the windows and then drops the environment.
 */
#include "advances/main/frmOficce.h"
#include "advances/processes/Imagens.h"
#include "advances/processes/cRequisicao.h"
#include "advances/processes/cTodos.h"
#include "advances/requisition/frmCadastro.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/StatusBar.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "ribbon/VexoImageList.h"
#include "ribbon/VexoRibbon.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

using Piece = VexoRibbon::Piece;

// The main window over the demo rows, clock at 2026-12-12 10:00.
class TstFrmOficce : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Object names of the modal dialogs shown during the current test, in order of appearance;
    // filled by the onModal hook and emptied in init.
    QStringList modais;

    // The window as the splash shows it, without its one-second alert
    // (one test waits for that).
    static frmOficce *abre(bool comAlerta = false)
    {
        auto *w = new frmOficce;
        // Stopping Timer1 before show keeps the alert from firing in the middle of a test and
        // adding "frmAviso" to modais; only the alert test passes true to keep it running.
        if (!comAlerta)
            controle<QTimer>(w, "Timer1")->stop();
        w->show();
        return w;
    }
    // Process numbers of every row, in display order, so tests can check both which rows are
    // listed and how they are sorted.
    static QStringList numeros(frmOficce *w) { return w->ListView1()->columnTexts(cTodos::ColProcesso); }
    // Selects a row the way a user does, by a real mouse click at the centre of the row whose
    // process-number column matches exactly, so the window's own selection handling sets Tag.
    static void clicaLinha(frmOficce *w, const QString &numero)
    {
        ListView *l = w->ListView1();
        const QList<ListRow> achados = l->findItems(numero, Qt::MatchExactly, cTodos::ColProcesso);
        QVERIFY(!achados.isEmpty());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(achados.first()).center());
    }
    // Object names of the visible top-level windows, sorted so comparisons do not depend on
    // stacking or creation order.
    static QStringList janelas()
    {
        QStringList out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                out << w->objectName();
        out.sort();
        return out;
    }
    // Runs a single-value query and returns it as an int, as used for COUNT(*) checks.
    static int conta(const QString &sql) { return TestEnv::scalar(sql).toInt(); }
    // Every row of a table, each as one text, in key order.
    static QStringList linhas(const QString &tabela)
    {
        QStringList out;
        // ORDER BY 1 sorts by the first column, so two snapshots of an unchanged table compare
        // equal whatever order the database returns rows in.
        QSqlQuery q = TestEnv::exec(QString("SELECT * FROM %1 ORDER BY 1").arg(tabela));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < q.record().count(); ++i)
                v << q.value(i).toString();
            // Each row is flattened to one '|'-joined text, so a whole-table comparison also shows
            // which field differs when it fails.
            out << v.join(u'|');
        }
        return out;
    }

private slots:
    void init()
    {
        // A seeded environment per test means every test starts from the same demo rows, whatever
        // earlier tests stored or deleted.
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        modais.clear();
        // Each modal dialog is recorded and then rejected at once, returning Rejected as its
        // result, so a modal window never waits for input.
        env->dialogs.onModal = [this](QDialog *d) {
            modais << d->objectName();
            d->reject();
            return int(QDialog::Rejected);
        };
    }
    void cleanup()
    {
        // Windows go first and the environment second, so no window outlives the database
        // environment it was opened over.
        TestEnv::deleteWindows();
        env.reset();
    }

    void loadBuildsTheRibbonAndListsTheOpenProcesses()
    {
        // Forcing the filter to 0 first proves that loading sets it to 1, rather than the test
        // seeing a value left by an earlier test.
        gFiltroLista() = 0;
        QPointer<frmOficce> w = abre();
        QCOMPARE(frmOficce::current(), w.data());
        QCOMPARE(w->windowTitle(), QStringLiteral("Verbalia 2014"));
        QCOMPARE(gFiltroLista(), 1);
        // Filter 1 shows seven rows, newest process number first, from 0010/26 down to 0004/26.
        QCOMPARE(numeros(w), (QStringList{"0010/26", "0009/26", "0008/26", "0007/26", "0006/26", "0005/26", "0004/26"}));
        QCOMPARE(w->Tag(), QString());

        StatusBar *s = w->sbStatusBar();
        QCOMPARE(s->objectName(), QStringLiteral("sbStatusBar"));
        QCOMPARE(s->panelCount(), 3);
        // Status panels are numbered from 1: the row count, then the test clock's date, then its
        // time.
        QCOMPARE(s->panelText(1), QStringLiteral("Total: 7 Registros Localizados...."));
        QCOMPARE(s->panelText(2), QStringLiteral("12/12/2026"));
        QCOMPARE(s->panelText(3), QStringLiteral("10:00"));

        ListView *l = w->ListView1();
        QStringList cabecalhos;
        for (int c = 0; c < l->columnCount(); ++c)
            cabecalhos << l->headerItem().text(c);
        QCOMPARE(cabecalhos, (QStringList{"N°.", "EMPENHO", "DATA", "SECRETARIA", "RESPONSAVEL", "VALOR", "TIPO", "ABERTURA", "RETIRADA", "FECHAR EM", "FECHAMENTO", "DIAS"}));
        QCOMPARE(l->headerItem().textAlignment(cTodos::ColValor), int(Qt::AlignRight | Qt::AlignVCenter));

        VexoRibbon *r = w->Ribbon();
        QCOMPARE(r->objectName(), QStringLiteral("Ribbon"));
        QCOMPARE(r->Theme(), 1);
        QVERIFY(!r->ButtonCenter());
        QCOMPARE(r->height(), 116);
        // The central area takes its background from the ribbon's BackColor, converted through
        // VexoRibbon::toColor against the window's palette.
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window),
                 VexoRibbon::toColor(r->BackColor(), w->palette()));
    }

    void ribbonHoldsTheTabsGroupsAndButtonsInOrder()
    {
        frmOficce *w = abre();
        VexoRibbon *r = w->Ribbon();
        QStringList tabs;
        for (const auto &t : r->tabs())
            tabs << t.key + "=" + t.caption;
        // Each tab is checked as key=caption, in ribbon order.
        QCOMPARE(tabs, (QStringList{"1=Início", "2=Documentos", "3=Referências", "4=Ferramentas"}));
        QStringList cats;
        for (const auto &c : r->cats()) {
            cats << c.key + "/" + c.tab + "=" + c.caption;
            // No group has a dialog launcher.
            QVERIFY(!c.dialog);
        }
        QCOMPARE(cats, (QStringList{"1A/1=Requisição", "1B/1=Pesquisar", "1C/1=Exibir Processos", "2A/2=Planilhas", "2B/2=Extras", "3A/3=Essenciais", "3B/3=Complementares", "4A/4=Sistema", "4B/4=Importar"}));
        struct B
        {
            const char *key, *cat, *caption;
            int picture;
        };
        // Buttons are listed in ribbon order, not key order. Captions break onto two lines with
        // "\r\n", and picture numbers do not follow keys; for example, key "10" uses picture 28.
        const QList<B> esperados = {
            {"0", "1A", "Incluir\r\nRequisição", 1},
            {"1", "1A", "Alterar\r\nRequisição", 2},
            {"2", "1A", "Exluir\r\nRequisição", 3},
            {"6", "1A", "Requisição\r\nAvulso", 30},
            {"3", "1B", "Processos\r\nem Alerta", 13},
            {"4", "1B", "Localizar\r\nRequisição", 4},
            {"18", "1C", "Iniciados\r\n(só Requisição)", 19},
            {"19", "1C", "Abertos\r\n(c/Empenho)", 18},
            {"20", "1C", "Encerrados\r\n(Arquivo)", 20},
            {"21", "1C", "Todos os\r\nProcessos", 21},
            {"22", "1C", "Iniciados\r\ne Abertos", 22},
            {"5", "2A", "Planilha de\r\nTransporte", 5},
            {"23", "2B", "Imprimir\r\nDocumentos", 24},
            {"24", "2B", "Listagem\r\nProcessos", 15},
            {"9", "3A", "Ordenador de\r\nDespesas", 9},
            {"10", "3A", "Responsáveis\r\npelos Recursos", 28},
            {"11", "3B", "Tipos de\r\nProcessos", 11},
            {"12", "3B", "Tipos de\r\nAdiantamentos", 12},
            {"13", "3B", "Fontes de\r\nRecursos", 10},
            {"25", "3B", "Secretarias\r\nOrgão", 29},
            {"14", "4A", "Backup\r\nde Dados", 14},
            {"15", "4A", "Configurações\r\ndo Sistema", 23},
            {"16", "4A", "Troca de\r\nSenha", 16},
            {"17", "4B", "Importação\r\nde Dados", 17},
        };
        QCOMPARE(r->buttons().size(), esperados.size());
        for (int i = 0; i < esperados.size(); ++i) {
            const auto &b = r->buttons().at(i);
            QCOMPARE(b.key, QString::fromUtf8(esperados[i].key));
            QCOMPARE(b.cat, QString::fromUtf8(esperados[i].cat));
            QCOMPARE(b.caption, QString::fromUtf8(esperados[i].caption));
            QVERIFY(!b.arrow);
            // Pictures are compared pixel by pixel against Imagens::botao with the expected
            // number.
            QCOMPARE(b.picture.toImage(), Imagens::botao(esperados[i].picture).toImage());
        }

        auto *imagens = controle<VexoImageList>(w, "ImageList");
        // The image list is indexed from 1 to 30 and every picture is 24 x 24.
        QCOMPARE(imagens->count(), 30);
        for (int i = 1; i <= 30; ++i)
            QCOMPARE(imagens->picture(i).size(), QSize(24, 24));
    }

    void filterKeysChangeTheFilterAndRefill_data()
    {
        // clang-format off
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<int>("linhas");
        // Columns: ribbon key, expected gFiltroLista, expected row count. For example, key "21"
        // gives filter 0 and 18 rows, the whole Requisicao table.
        QTest::newRow("18 requisitions only") << "18" << 4 << 3;
        QTest::newRow("19 open") << "19" << 2 << 5;
        QTest::newRow("20 closed") << "20" << 3 << 3;
        QTest::newRow("21 all") << "21" << 0 << 18;
        QTest::newRow("22 started and open") << "22" << 1 << 7;
        // clang-format on
    }
    void filterKeysChangeTheFilterAndRefill()
    {
        QFETCH(QString, key);
        QFETCH(int, filtro);
        QFETCH(int, linhas);
        frmOficce *w = abre();
        // Switching to "21" first moves the list away from the load filter, so the "22" row proves
        // that the key itself brings the seven rows back.
        w->Ribbon_ButtonClick("21");
        // The caption argument is passed deliberately; the outcome must depend on the key alone.
        w->Ribbon_ButtonClick(key, "caption not used");
        QCOMPARE(gFiltroLista(), filtro);
        QCOMPARE(w->ListView1()->count(), linhas);
        QCOMPARE(w->sbStatusBar()->panelText(1), QStringLiteral("Total: %1 Registros Localizados....").arg(linhas));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void clickOnARibbonButtonRunsItsCommand()
    {
        frmOficce *w = abre();
        VexoRibbon *r = w->Ribbon();
        int e = -1;
        // Finds the visible mouse-sensitive piece tagged "21". If several match, the last one
        // found is used, and the piece must not be at index 0.
        for (int i = 0; i < r->pieceCount(Piece::ButMouse); ++i)
            if (r->pieceVisible(Piece::ButMouse, i) && r->pieceTag(Piece::ButMouse, i) == "21")
                e = i;
        QVERIFY(e > 0);
        // The piece rectangle is converted with toPixels before clicking, so the click lands on
        // the drawn button and goes through the ribbon's own hit test.
        QTest::mouseClick(r, Qt::LeftButton, {}, VexoRibbon::toPixels(r->pieceRect(Piece::ButMouse, e)).center());
        // The click must have the same effect as calling Ribbon_ButtonClick("21"): filter 0 and
        // all 18 rows.
        QCOMPARE(gFiltroLista(), 0);
        QCOMPARE(w->ListView1()->count(), 18);
    }

    void toolKeysShowTheirWindowsModally_data()
    {
        // clang-format off
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("janela");
        // Keys whose windows are shown modally; the hook in init records and rejects each one.
        QTest::newRow("3 alert") << "3" << "frmAviso";
        QTest::newRow("14 backup copy") << "14" << "frmCopiaArquivo";
        QTest::newRow("15 print settings") << "15" << "frmConfigura";
        QTest::newRow("16 passwords") << "16" << "frmUser";
        // clang-format on
    }
    void toolKeysShowTheirWindowsModally()
    {
        QFETCH(QString, key);
        QFETCH(QString, janela);
        frmOficce *w = abre();
        w->Ribbon_ButtonClick(key);
        QCOMPARE(modais, QStringList{janela});
        // A modal key shows its window on every click; it has no open or closed state to flip.
        w->Ribbon_ButtonClick(key);  // a modal window is shown again, not toggled
        QCOMPARE(modais, (QStringList{janela, janela}));
        // Showing and dismissing these windows leaves the database open and the load filter of 1
        // unchanged.
        QVERIFY(Database::isOpen());
        QCOMPARE(gFiltroLista(), 1);
    }

    void windowKeysToggleTheirWindows_data()
    {
        // clang-format off
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("janela");
        // Keys that toggle a non-modal window: the first click opens it, the second closes it and
        // the third opens it again.
        QTest::newRow("0 new requisition") << "0" << "frmCadastro";
        QTest::newRow("4 search") << "4" << "frmLocalizar";
        QTest::newRow("6 stand-alone requisition") << "6" << "frmReqAvulso";
        QTest::newRow("9 authorisers") << "9" << "frmExecutor";
        QTest::newRow("10 servants") << "10" << "frmTomador";
        QTest::newRow("11 advance types") << "11" << "frmTipos";
        QTest::newRow("12 expense purposes") << "12" << "frmTipoDespesa";
        QTest::newRow("13 allocations") << "13" << "frmDotacao";
        QTest::newRow("25 bodies") << "25" << "frmOrgao";
        // clang-format on
    }
    void windowKeysToggleTheirWindows()
    {
        QFETCH(QString, key);
        QFETCH(QString, janela);
        frmOficce *w = abre();
        // First visible top-level window whose object name is the expected one, or nullptr.
        const auto aberta = [&]() -> QWidget * {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->objectName() == janela && t->isVisible())
                    return t;
            return nullptr;
        };
        w->Ribbon_ButtonClick(key);
        QPointer<QWidget> primeira = aberta();
        QVERIFY(primeira);
        QStringList duas{janela, "frmOficce"};
        duas.sort();
        QCOMPARE(janelas(), duas);
        w->Ribbon_ButtonClick(key);
        // A QPointer only becomes null when its widget is destroyed, so this waits for the window
        // to be deleted, not just hidden. QTRY allows for deletion on a later event-loop pass.
        QTRY_VERIFY(!primeira);
        QCOMPARE(janelas(), QStringList{"frmOficce"});
        w->Ribbon_ButtonClick(key);
        QVERIFY(aberta());
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The register windows of "Referências" open below the ribbon, which
    // stays free for the next click, each a step aside of those open; a
    // closed one frees its place.
    void registerWindowsOpenBelowTheRibbon()
    {
        frmOficce *w = abre();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto aberta = [](const QString &nome) -> QWidget * {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->objectName() == nome && t->isVisible())
                    return t;
            return nullptr;
        };
        // Global y of the ribbon's bottom edge; a register window whose frame starts above it
        // would cover the ribbon.
        const int faixa = w->Ribbon()->mapToGlobal(QPoint(0, w->Ribbon()->height())).y();
        QList<QPoint> cantos;
        // Three register windows are opened in turn, each checked to start below the ribbon and
        // lie inside the available screen area.
        for (const auto &[key, nome] : {std::pair{"9", "frmExecutor"}, {"11", "frmTipos"}, {"25", "frmOrgao"}}) {
            w->Ribbon_ButtonClick(key);
            const QWidget *janela = aberta(nome);
            QVERIFY(janela);
            QVERIFY2(janela->frameGeometry().top() >= faixa, nome);
            QVERIFY(w->screen()->availableGeometry().contains(janela->frameGeometry()));
            cantos << janela->frameGeometry().topLeft();
        }
        // Each window's top-left corner is to the right of and below the previous one, giving the
        // cascade.
        QVERIFY(cantos[1].x() > cantos[0].x() && cantos[1].y() > cantos[0].y());
        QVERIFY(cantos[2].x() > cantos[1].x() && cantos[2].y() > cantos[1].y());
        // "Tipos de Processos" closed: the next one takes its place.
        w->Ribbon_ButtonClick("11");
        // With frmTipos toggled shut, frmTomador must reuse the second cascade position instead of
        // taking a fourth.
        w->Ribbon_ButtonClick("10");
        QVERIFY(aberta("frmTomador"));
        QCOMPARE(aberta("frmTomador")->frameGeometry().topLeft(), cantos[1]);
    }

    void listingKeyOpensOneWizardAndBringsItForward()
    {
        frmOficce *w = abre();
        // Key "24" opens the listing wizard frmPrintList beside the main window.
        w->Ribbon_ButtonClick("24");
        QStringList duas{"frmPrintList", "frmOficce"};
        duas.sort();
        QCOMPARE(janelas(), duas);
        QPointer<QWidget> assistente;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->objectName() == "frmPrintList" && t->isVisible())
                assistente = t;
        QVERIFY(assistente);
        // A second click keeps the one wizard open.
        w->Ribbon_ButtonClick("24");
        QCOMPARE(janelas(), duas);
        QVERIFY(assistente && assistente->isVisible());
    }

    // The requisition window open over the main window, or nullptr.
    static frmCadastro *cadastro()
    {
        // Matches by type rather than object name and returns the first visible frmCadastro.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmCadastro *>(t); f && f->isVisible())
                return f;
        return nullptr;
    }

    void changeKeyAndDoubleClickOpenTheChosenRequisition()
    {
        frmOficce *w = abre();
        ListView *l = w->ListView1();
        // Nothing chosen yet: nothing happens.
        w->Ribbon_ButtonClick("1");
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, QPoint(5, l->viewport()->height() - 5));
        QCOMPARE(janelas(), QStringList{"frmOficce"});

        clicaLinha(w, "0008/26");
        w->Ribbon_ButtonClick("1");
        QPointer<frmCadastro> f = cadastro();
        QVERIFY(f);
        QCOMPARE(f->Modo(), Gravacao::Altera);
        // The sequence number is the process number times 100 plus the two-digit year: 0008/26
        // gives 8 x 100 + 26 = 826.
        QCOMPARE(f->Processo(), 826);
        // A second click closes it, as does the new-requisition key.
        w->Ribbon_ButtonClick("1");
        QTRY_VERIFY(!f);
        w->Ribbon_ButtonClick("1");
        f = cadastro();
        QVERIFY(f);
        // The new-requisition key "0" also closes a requisition window opened for change.
        w->Ribbon_ButtonClick("0");
        QTRY_VERIFY(!f);

        // A double click on a row opens that row's requisition; on the
        // list's empty part, the last chosen one.
        // (A double click's first press chooses the row, as a click does.)
        const QList<ListRow> linha = l->findItems("0005/26", Qt::MatchExactly, cTodos::ColProcesso);
        const QPoint centro = l->visualItemRect(linha.first()).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro);
        // The single click before the double click selects the row, as the double click's first
        // press would.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro);
        QTRY_VERIFY(cadastro());
        // 0005/26 gives 5 x 100 + 26 = 526.
        QCOMPARE(cadastro()->Processo(), 526);
        QCOMPARE(w->Tag(), QStringLiteral("0005/26"));
        f = cadastro();
        f->close();
        QTRY_VERIFY(!f);
        // Tag still holds 0005/26 after its window closes, so a double click on the empty area
        // reopens 526.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, QPoint(5, l->viewport()->height() - 5));
        QTRY_VERIFY(cadastro());
        QCOMPARE(cadastro()->Processo(), 526);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void aRequisitionDeletedElsewhereDoesNotOpen()
    {
        frmOficce *w = abre();
        clicaLinha(w, "0008/26");
        // Another computer deleted it; this list has not been refilled.
        TestEnv::exec("DELETE FROM Requisicao WHERE SEQ = 826");
        w->Ribbon_ButtonClick("1");
        // The change key checks that the row still exists before opening; the message names the
        // missing process number.
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O processo 0008/26 não foi encontrado: ele pode ter sido excluído."});
        QCOMPARE(janelas(), QStringList{"frmOficce"});
    }

    void aRequisitionStoredInItsWindowShowsInTheList()
    {
        // Setting the 2026 counter to "0010" makes the next stored requisition 0011/26, the number
        // checked below.
        QVERIFY(Zera_Contador("2026", "0010", gCaminhoContador()));
        frmOficce *w = abre();
        w->Ribbon_ButtonClick("0");
        QPointer<frmCadastro> f = cadastro();
        QVERIFY(f);
        // The form is filled through its named controls with values from the seed data.
        QVERIFY(escolheNaLista(f, "cmbOrgao", "Secretaria Municipal de Educação"));
        QVERIFY(escolheNaLista(f, "cmbOrdenador", "Helena Maria Figueiredo"));
        QVERIFY(escolheNaLista(f, "cmbResponsavel", "Mariana Costa Rezende"));
        QVERIFY(escolheNaLista(f, "cmbTipo", "Miúdas"));
        QVERIFY(escolheNaLista(f, "cmbficha", "251"));
        escreve(f, "mskvalor", "80");
        escreve(f, "txtjustificativa", "Cartolinas.");
        // Applying stores the requisition; the main list must refill at once, with the new number
        // first and a count of 8.
        clica(f, "cmdAplicar");
        QCOMPARE(numeros(w).first(), QStringLiteral("0011/26"));
        QCOMPARE(w->sbStatusBar()->panelText(1), QStringLiteral("Total: 8 Registros Localizados...."));
    }

    void keyWithoutCommandDoesNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("key");
        // Keys "7", "8" and "26" belong to no ribbon button; an empty key and a caption text are
        // also not commands.
        QTest::newRow("7") << "7";
        QTest::newRow("8") << "8";
        QTest::newRow("26") << "26";
        QTest::newRow("empty") << "";
        QTest::newRow("a caption") << "Todos os";
        // clang-format on
    }
    void keyWithoutCommandDoesNothing()
    {
        QFETCH(QString, key);
        frmOficce *w = abre();
        w->Ribbon_ButtonClick(key);
        QCOMPARE(gFiltroLista(), 1);
        QCOMPARE(w->ListView1()->count(), 7);
        QCOMPARE(janelas(), QStringList{"frmOficce"});
        // dialogs.shown being empty means neither a message nor a dialog appeared.
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    void printKeyIsNotAvailable()
    {
        frmOficce *w = abre();
        // Key "23" (Imprimir Documentos) only shows an information notice titled "Aviso".
        w->Ribbon_ButtonClick("23");
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Não disponivel no momento"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Information);
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
    }

    void programThatCannotStartIsReported()
    {
        frmOficce *w = abre();
        // A path under the environment that was never created, so starting the program fails and
        // shows a warning.
        w->LoadEXE(env->file("nao-existe.exe"));
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("O aplicativo não foi localizado !!! Verifique sua localização ..."));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
    }

    void deleteWithoutASelectedRowWarns()
    {
        frmOficce *w = abre();
        // Right after load Tag is empty, so delete warns instead of asking for confirmation, and
        // all 18 rows remain.
        w->Ribbon_ButtonClick("2");
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Você deve selecionar um item!!"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        QCOMPARE(conta("SELECT COUNT(*) FROM Requisicao"), 18);
    }

    void deleteAnsweredNoKeepsEverything()
    {
        frmOficce *w = abre();
        clicaLinha(w, "0006/26");
        QCOMPARE(w->Tag(), QStringLiteral("0006/26"));
        // The queued answer is taken by the next Yes/No question, here the delete confirmation.
        env->dialogs.answers << Msg::No;
        w->Ribbon_ButtonClick("2");
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("Confirma exclusão do Cadastro: 0006/26 e seus relacionamentos."));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::YesNo | Msg::Question);
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        QCOMPARE(conta("SELECT COUNT(*) FROM Requisicao WHERE SEQ = 626"), 1);
        // The two PrestContas rows linked to this process stay in place, as does its requisition.
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 97826"), 2);
        QCOMPARE(w->ListView1()->count(), 7);
        QCOMPARE(w->Tag(), QStringLiteral("0006/26"));
    }

    void deleteIsRefusedWhileAnAdvanceExists_data()
    {
        // clang-format off
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("seq");
        // Columns: filter key that lists the row, its process number and sequence number. 0003/26
        // is closed, so only filter "21" lists it.
        QTest::newRow("open advance with lines and a transport sheet") << "22" << "0006/26" << 626;
        QTest::newRow("closed, fully accounted advance") << "21" << "0003/26" << 326;
        // clang-format on
    }
    void deleteIsRefusedWhileAnAdvanceExists()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, numero);
        QFETCH(int, seq);
        // Every table a requisition touches is snapshot before the delete, so the refusal can be
        // shown to change none of them.
        const QStringList tabelas{"Requisicao", "Adiantamento", "PrestContas", "Viagem", "IdentificaTransp", "ItensTransp"};
        QMap<QString, QStringList> antes;
        for (const QString &t : tabelas)
            antes[t] = linhas(t);
        // Precondition: the advance's EMPENHO has expense lines in PrestContas, so the delete
        // meets a linked record.
        QVERIFY(conta(QString("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = "
                              "(SELECT EMPENHO FROM Adiantamento WHERE PROCESSO = %1)")
                          .arg(seq))
                > 0);

        frmOficce *w = abre();
        w->Ribbon_ButtonClick(filtro);
        const int linhasDaLista = w->ListView1()->count();
        clicaLinha(w, numero);
        env->dialogs.answers << Msg::Yes;
        w->Ribbon_ButtonClick("2");

        // No progress window and no closing message: the refusal is explained.
        QVERIFY(modais.isEmpty());
        const auto m = env->dialogs.messages();
        // Two messages: the confirmation answered Yes, then the critical error with the number and
        // the description.
        QCOMPARE(m.size(), 2);
        QCOMPARE(m.last().text.left(9), QStringLiteral("Erro n°: "));
        QVERIFY2(m.last().text.endsWith(" Descrição: O registro não pode ser excluído porque tem algum outro "
                                        "cadastro ligado a ele."),
                 qPrintable(m.last().text));
        QCOMPARE(m.last().flags, Msg::Critical);
        for (const QString &t : tabelas)
            QCOMPARE(linhas(t), antes[t]);
        QCOMPARE(w->ListView1()->count(), linhasDaLista);
        QCOMPARE(w->Tag(), numero);
    }

    void deleteOfARequisitionWithoutAdvance()
    {
        const QStringList adiantamentos = linhas("Adiantamento");
        const QStringList despesas = linhas("PrestContas");
        frmOficce *w = abre();
        clicaLinha(w, "0008/26");
        env->dialogs.answers << Msg::Yes;
        w->Ribbon_ButtonClick("2");
        // A requisition without an advance goes through: the "Status" progress window appears,
        // then the completion notice.
        QCOMPARE(modais, QStringList{"Status"});
        const auto m = env->dialogs.messages();
        QCOMPARE(m.size(), 2);
        QCOMPARE(m.last().text, QStringLiteral("Se o registro não for excluido da listagem,\nserá porque tem algum outro "
                                               "cadastro\nligado a ele. Operação concluida !!!!!!"));
        QCOMPARE(m.last().flags, Msg::Information);
        QCOMPARE(m.last().title, QStringLiteral("Aviso"));

        // Only SEQ 826 goes; 18 rows become 17, and the advance and expense tables are unchanged
        // row for row.
        QCOMPARE(conta("SELECT COUNT(*) FROM Requisicao WHERE SEQ = 826"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM Requisicao"), 17);
        QCOMPARE(linhas("Adiantamento"), adiantamentos);
        QCOMPARE(linhas("PrestContas"), despesas);
        QCOMPARE(numeros(w), (QStringList{"0010/26", "0009/26", "0007/26", "0006/26", "0005/26", "0004/26"}));
        // The deleted row was the remembered one, so Tag is cleared.
        QCOMPARE(w->Tag(), QString());
        // A second delete has nothing to act on.
        env->dialogs.clear();
        w->Ribbon_ButtonClick("2");
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Você deve selecionar um item!!"));
    }

    void failedDeleteLeavesEverythingInPlace()
    {
        frmOficce *w = abre();
        // A temporary trigger aborts every delete on Requisicao with the text 'recusado', which
        // must reach the error message's description.
        TestEnv::exec("CREATE TEMP TRIGGER recusa BEFORE DELETE ON Requisicao BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        clicaLinha(w, "0006/26");
        w->Ribbon_ButtonClick("2");
        QVERIFY(modais.isEmpty());
        const auto erro = env->dialogs.lastMessage();
        QVERIFY2(erro.text.startsWith("Erro n°: ") && erro.text.contains(" Descrição: recusado"), qPrintable(erro.text));
        QCOMPARE(erro.flags, Msg::Critical);
        // Database errors carry the program title rather than "Aviso".
        QCOMPARE(erro.title, Dialogs::programTitle());
        QCOMPARE(conta("SELECT COUNT(*) FROM Requisicao WHERE SEQ = 626"), 1);
        // Nothing is removed from the requisition, its advance or its expense lines, and the list
        // and Tag stay as they were.
        QCOMPARE(conta("SELECT COUNT(*) FROM Adiantamento WHERE PROCESSO = 626"), 1);
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 97826"), 2);
        QCOMPARE(w->ListView1()->count(), 7);
        QCOMPARE(w->Tag(), QStringLiteral("0006/26"));
    }

    void rememberedRowFollowsTheRefills()
    {
        frmOficce *w = abre();
        clicaLinha(w, "0008/26");
        QCOMPARE(w->Tag(), QStringLiteral("0008/26"));
        // Still listed: kept and shown selected.
        w->Ribbon_ButtonClick("21");
        QCOMPARE(w->Tag(), QStringLiteral("0008/26"));
        QCOMPARE(w->ListView1()->currentItem().text(cTodos::ColProcesso), QStringLiteral("0008/26"));
        // No longer listed: forgotten, so no command acts on a row the user cannot see.
        w->Ribbon_ButtonClick("20");
        QCOMPARE(w->Tag(), QString());
        w->Ribbon_ButtonClick("21");
        QCOMPARE(w->Tag(), QString());
        // Another window refilling the list counts the same.
        clicaLinha(w, "0001/25");
        // The refill is called on the shared cTodos object directly, as another window would; the
        // filter it is given is expected to leave 0001/25 out, so Tag clears.
        gTodos().Lista_Movimento(w->ListView1(), {cTodos::NaoEncerradosDoAno}, w->sbStatusBar());
        QCOMPARE(w->Tag(), QString());
    }

    void aStoreElsewhereRefillsTheList()
    {
        frmOficce *w = abre();
        // Every refill of the list emits listaPreenchida, so the spy counts refills.
        QSignalSpy preenchida(&gTodos(), &cTodos::listaPreenchida);
        // A requisition stored by another window's record class, which knows
        // nothing of this window, shows in its list at once.
        cRequisicao r;
        // 1126 is 11 x 100 + 26, so the stored row shows as 0011/26 at the top of the newest-first
        // list.
        r.Seq = 1126;
        r.Data = QDate(2026, 12, 12);
        r.Orgao = 1;
        r.Tomador = 1;
        r.Finalidade = 1;
        r.Valor = Money::fromReais(250);
        QVERIFY(r.Insere());
        QCOMPARE(numeros(w).first(), QStringLiteral("0011/26"));
        QCOMPARE(w->sbStatusBar()->panelText(1), QStringLiteral("Total: 8 Registros Localizados...."));
        r.Valor = Money::fromReais(300);
        QVERIFY(r.Atualiza());
        QCOMPARE(w->ListView1()->row(0).text(cTodos::ColValor), QStringLiteral("300,00"));
        QCOMPARE(r.Apaga(), Resultado::Feito);
        QCOMPARE(numeros(w).size(), 7);
        // Insert, update and delete each refilled the list once: 3 in total.
        QCOMPARE(preenchida.count(), 3);

        // Many stores in one batch refill the list once, at its end.
        preenchida.clear();
        {
            // While the batch object lives, stores do not refill the list; its end of scope
            // triggers a single refill, so the count stays 0 inside the block.
            Processos::Lote lote;
            for (qint64 seq : {1126, 1226}) {
                r.Seq = seq;
                QVERIFY(r.Insere());
            }
            QCOMPARE(preenchida.count(), 0);
        }
        QCOMPARE(preenchida.count(), 1);
        // The two inserts take the seven rows to 9.
        QCOMPARE(numeros(w).size(), 9);
        // A failed store changes nothing and refills nothing.
        QVERIFY(!r.Insere());
        Err::clear();
        QCOMPARE(preenchida.count(), 1);
    }

    void keyboardSelectionIsRemembered()
    {
        frmOficce *w = abre();
        clicaLinha(w, "0010/26");
        w->ListView1()->setFocus();
        // The Down key moves from 0010/26 to the next row in newest-first order, and the window
        // remembers it as it would a click.
        QTest::keyClick(w->ListView1(), Qt::Key_Down);
        QCOMPARE(w->Tag(), QStringLiteral("0009/26"));
    }

    void headerClickSortsByValue()
    {
        frmOficce *w = abre();
        w->Ribbon_ButtonClick("21");
        QHeaderView *h = w->ListView1()->header();
        // A point 10 px into the value column's header section, halfway down the header.
        const QPoint p(h->sectionViewportPosition(cTodos::ColValor) + 10, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
        // The first click sorts values largest first; the second reverses the order, with 2.000,00
        // last at row 17 of 18.
        QCOMPARE(w->ListView1()->row(0).text(cTodos::ColValor), QStringLiteral("2.000,00"));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(w->ListView1()->row(0).text(cTodos::ColValor), QStringLiteral("300,00"));
        QCOMPARE(w->ListView1()->row(17).text(cTodos::ColValor), QStringLiteral("2.000,00"));
        // Refilled, the list keeps the order and its headers still sort.
        w->Ribbon_ButtonClick("22");
        // After a refill through "22" the smallest-first order is kept, and the next header click
        // still sorts, now largest first among the seven rows.
        QCOMPARE(w->ListView1()->row(0).text(cTodos::ColValor), QStringLiteral("300,00"));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(w->ListView1()->row(0).text(cTodos::ColValor), QStringLiteral("1.500,00"));
    }

    void selectedRowSurvivesASortedRefill()
    {
        frmOficce *w = abre();
        w->Ribbon_ButtonClick("21");
        clicaLinha(w, "0004/25");
        const QStringList porAbertura = numeros(w);
        QHeaderView *h = w->ListView1()->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(cTodos::ColResponsavel) + 10, h->height() / 2));
        const QStringList ordenada = numeros(w);
        QVERIFY(ordenada != porAbertura);
        // Another window stores something: the list comes back in the same
        // order with the same row chosen.
        Processos::alterados();
        QCOMPARE(numeros(w), ordenada);
        QCOMPARE(w->Tag(), QStringLiteral("0004/25"));
        QCOMPARE(w->ListView1()->currentItem().text(cTodos::ColProcesso), QStringLiteral("0004/25"));
        QCOMPARE(w->ListView1()->selectedRow().text(cTodos::ColProcesso), QStringLiteral("0004/25"));
    }

    void refillIsNotPaintedEmpty()
    {
        frmOficce *w = abre();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Every paint of the list while it is refilled, with its number of rows.
        struct Pinturas : QObject
        {
            ListView *lista;
            QList<int> linhas;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // Records the number of rows at every paint of the viewport; returning false lets
                // the paint go ahead.
                if (e->type() == QEvent::Paint)
                    linhas << lista->count();
                return false;
            }
        } pinturas;
        pinturas.lista = w->ListView1();
        w->ListView1()->viewport()->installEventFilter(&pinturas);
        w->Ribbon_ButtonClick("21");
        QCoreApplication::processEvents();
        QVERIFY(!pinturas.linhas.isEmpty());
        // No paint may show an empty list during the refill; on failure the message gives the
        // number of paints seen.
        QVERIFY2(!pinturas.linhas.contains(0), qPrintable(QString::number(pinturas.linhas.size())));
        // The last paint shows the full table.
        QCOMPARE(pinturas.linhas.last(), TestEnv::scalar("SELECT COUNT(*) FROM Requisicao").toInt());
    }

    // On the office's screen (1366 x 768, smaller than the designed 1280 x
    // 760 with its frame) the main window opens maximised, inside the
    // screen, its status line ("Total: N Registros Localizados....") in sight.
    void mainWindowOpensInsideTheScreen()
    {
        frmOficce *w = abre();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        const QRect tela = w->screen()->availableGeometry();
        // QTRY allows for the window system applying the maximised geometry after the window is
        // exposed.
        QTRY_VERIFY(tela.contains(w->frameGeometry()));
        const QWidget *status = w->sbStatusBar();
        QVERIFY(status->isVisible());
        // The status bar's global rectangle must lie within the available screen area, not just
        // the window.
        QVERIFY(tela.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    }

    void listFollowsTheWindowSize()
    {
        frmOficce *w = abre();
        // Not maximised, as on a larger screen.
        w->showNormal();
        QTRY_VERIFY(!(w->windowState() & Qt::WindowMaximized));
        for (const QSize s : {QSize(900, 600), QSize(1400, 900)}) {
            w->resize(s);
            QTRY_COMPARE(w->size(), s);
            QCoreApplication::processEvents();
            const QRect lista = w->ListView1()->geometry();
            const QWidget *area = w->centralWidget();
            // The list starts right under the ribbon and fills the central area to within 4 px on
            // the right and bottom. The central area plus the status bar make up the window
            // height, and the ribbon spans the full width.
            QCOMPARE(lista.top(), w->Ribbon()->height());
            QVERIFY(lista.width() >= area->width() - 4 && lista.width() < area->width());
            QVERIFY(lista.bottom() >= area->height() - 4 && lista.bottom() < area->height());
            QCOMPARE(area->height() + w->sbStatusBar()->height(), s.height());
            QCOMPARE(w->Ribbon()->width(), area->width());
        }
    }

    void alertIsShownOnceASecondAfterLoading()
    {
        QElapsedTimer t;
        t.start();
        frmOficce *w = abre(true);
        auto *timer = controle<QTimer>(w, "Timer1");
        // With the alert kept, Timer1 runs at 1000 ms from load.
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // Waits up to 3 s for the alert; at least 950 ms must have passed, allowing for timer
        // slack, and the timer is stopped once it fires.
        QTRY_COMPARE_WITH_TIMEOUT(modais, QStringList{"frmAviso"}, 3000);
        QVERIFY(t.elapsed() >= 950);
        QVERIFY(!timer->isActive());
        // A further 1.3 s, more than one interval, shows the alert does not come back.
        QTest::qWait(1300);
        QCOMPARE(modais, QStringList{"frmAviso"});
    }

    // A database that cannot give the list at the start is told once: the
    // alert, which reads the same tables, waits for its button.
    void aDamagedDatabaseAtTheStartIsToldOnce()
    {
        // Damages the database file before the window loads, so filling the list fails at the
        // start.
        QVERIFY(Faults::damageDatabase(Database::path()));
        frmOficce *w = abre(true);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.contains(QStringLiteral("danificado")));
        // The failed load shows one message naming the damage and stops Timer1, so the alert never
        // runs against the same tables.
        QVERIFY(!controle<QTimer>(w, "Timer1")->isActive());
        QTest::qWait(1300);
        QCOMPARE(modais, QStringList());
        QCOMPARE(env->dialogs.messages().size(), 1);
    }

    void closingClosesEveryWindowAndTheDatabase()
    {
        QPointer<frmOficce> w = abre();
        // Key "4" opens frmLocalizar, so two windows are visible before closing.
        w->Ribbon_ButtonClick("4");
        QCOMPARE(janelas().size(), 2);
        w->close();
        // Closing the main window must delete it, close the other windows and the database, and
        // record a single end request with value 0.
        QTRY_VERIFY(!w);
        QCOMPARE(janelas(), QStringList{});
        QVERIFY(!Database::isOpen());
        QCOMPARE(env->endRequests, QList<int>{0});
        // Afterwards frmOficce::current() no longer returns the deleted window.
        QVERIFY(!frmOficce::current());
    }
};

// QTEST_MAIN provides main, creating the application and running every private slot with init and
// cleanup around each. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(TstFrmOficce)
#include "tst_frmoficce.moc"
