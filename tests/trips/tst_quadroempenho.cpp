#include "advances/processes/frmProcura.h"
#include "core/platform/desktop/WindowPlacement.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AbreBD.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/TesteDeJanela.h"
#include "trips/frmTransporte.h"
#include "trips/frmViagem.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

// The empenho frame of the logs of journeys, with the advance picker it
// opens, in each window that has it: the trip log (its frame "fraempenho",
// the picker on "Command1_2") and the transport sheets ("Frame1",
// "Command1_0"). Over the demo rows: 00951/26 (Luiz Fernando Almeida,
// Viagens) has the trips 0001 and 0002; 00978/26 (João Batista Rocha,
// Combustível; withdrawn 16/11/2026, deadline 16/12/2026) the sheets 0001
// to 0003; 00783/26 (Mariana Costa Rezende, Cursos; withdrawn 31/10/2026,
// deadline 30/12/2026) has the trip 0003 and no sheet.
class TstQuadroEmpenho : public QObject, TesteDeJanela<QWidget>
{
    Q_OBJECT

    // Opens the window of that name as the user finds it: shown, active.
    void abreJanela(const QString &janela)
    {
        delete w.data();
        if (janela == QLatin1String("frmViagem"))
            w = new frmViagem;
        else
            w = new frmTransporte;
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // Types the empenho and waits for what the window lists of it.
    void empenho(const QString &digitos)
    {
        escreve(w, "mskprocesso", digitos);
        esperaTimer1(w);
    }

    // The picker the window's button opened.
    QPointer<frmProcura> abreProcura(const QString &botao)
    {
        clica(w, botao);
        return w->findChild<frmProcura *>();
    }

    // What a control shows: a label its caption, a list the first column of
    // its rows, a box its text.
    QString mostrado(const QString &nome)
    {
        if (auto *rotulo = qobject_cast<QLabel *>(c(nome)))
            return rotulo->text();
        if (auto *lista = qobject_cast<ListView *>(c(nome)))
            return lista->columnTexts(0).join(u' ');
        return texto(w, nome);
    }

    // Each "name=text" of `pares`, as the control shows it.
    void confereMostrados(const QStringList &pares)
    {
        for (const QString &par : pares) {
            const QString nome = par.section(u'=', 0, 0);
            QVERIFY2(mostrado(nome) == par.section(u'=', 1), qPrintable(par + " / " + mostrado(nome)));
        }
    }

private slots:
    void init() { prepara({.seed = true}); }
    void cleanup() { encerra(); }

    // The advance chosen in the picker is written into the frame (empenho,
    // servant and type, withdrawal and deadline), the picker closes and
    // the window lists what it has of that advance.
    void thePickerWritesTheChosenAdvance_data()
    {
        // clang-format off
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("origem");
        QTest::addColumn<qint64>("escolhido");
        QTest::addColumn<QStringList>("mostrados");
        QTest::newRow("trip log") << "frmViagem" << "Command1_2" << int(frmProcura::Origem::Viagem) << qint64(78326)
            << QStringList{"mskprocesso=00783/26", "Label3=Mariana Costa Rezende - Cursos", "txtdata1=31/10/2026",
                           "txtdata2=30/12/2026", "lstViagem=0003"};
        QTest::newRow("transport sheets") << "frmTransporte" << "Command1_0" << int(frmProcura::Origem::Transporte)
            << qint64(97826)
            << QStringList{"mskprocesso=00978/26", "Label3=João Batista Rocha - Combustível", "txtdata1=16/11/2026",
                           "txtdata2=16/12/2026", "mskitem=0003"};
        // clang-format on
    }
    void thePickerWritesTheChosenAdvance()
    {
        QFETCH(QString, janela);
        QFETCH(QString, botao);
        QFETCH(int, origem);
        QFETCH(qint64, escolhido);
        QFETCH(QStringList, mostrados);
        abreJanela(janela);
        QPointer<frmProcura> procura = abreProcura(botao);
        QVERIFY(procura);
        QCOMPARE(int(procura->origem()), origem);
        QVERIFY(controle<ListView>(procura, "ListView1")->selectKey(escolhido));
        clica(procura, "Command1");
        QTRY_VERIFY(!procura);
        esperaTimer1(w);
        confereMostrados(mostrados);
    }

    // The picker opens beside its window, wherever the window stands, and
    // covers none of it, its list and buttons above all (the window steps
    // aside when the screen leaves too little room); it stays above the
    // window while open: the window manager keeps a dialog over the window
    // it belongs to.
    // The database damaged on the disk: an empenho typed is read by the
    // frame (its advance) and then by the window (its trips or sheets),
    // both meeting the same fault, told once.
    void aDamagedDatabaseIsToldOnceForAnEmpenhoTyped_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("trip log") << "frmViagem";
        QTest::newRow("transport sheets") << "frmTransporte";
    }
    void aDamagedDatabaseIsToldOnceForAnEmpenhoTyped()
    {
        QFETCH(QString, janela);
        abreJanela(janela);
        QVERIFY(Faults::damageDatabase(gCaminhoBanco()));
        empenho("0097826");
        const QStringList textos = env->dialogs.messageTexts();
        QVERIFY2(textos.size() == 1, qPrintable(textos.join("\n---\n")));
        QVERIFY2(textos[0].contains("está danificado"), qPrintable(textos[0]));
        QCOMPARE(mostrado("Label3"), QString("--"));
    }

    void thePickerOpensBesideItsWindow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("onde");
        QTest::addColumn<QStringList>("descobertos");
        const QStringList viagem{"lstViagem", "Command1_3", "Command1_1", "fraempenho", "Command3"};
        const QStringList transporte{"ListView1", "Command1_3", "Command1_5", "Frame1", "Frame3"};
        for (const auto &[onde, nome] : {std::pair{"meio", "in the middle"}, std::pair{"esquerda", "at the left edge"},
                                         std::pair{"direita", "at the right edge"}}) {
            QTest::addRow("trip log %s", nome) << "frmViagem" << "Command1_2" << onde << viagem;
            QTest::addRow("transport sheets %s", nome) << "frmTransporte" << "Command1_0" << onde << transporte;
        }
        // clang-format on
    }
    void thePickerOpensBesideItsWindow()
    {
        QFETCH(QString, janela);
        QFETCH(QString, botao);
        QFETCH(QString, onde);
        QFETCH(QStringList, descobertos);
        abreJanela(janela);
        const QRect tela = availableArea(w);
        QTRY_VERIFY(w->frameGeometry() != w->geometry());  // framed
        if (onde == "esquerda")
            w->move(tela.left(), w->frameGeometry().top());
        if (onde == "direita")
            w->move(tela.right() + 1 - w->frameGeometry().width(), w->frameGeometry().top());
        QPointer<frmProcura> procura = abreProcura(botao);
        QVERIFY(procura);
        QVERIFY(QTest::qWaitForWindowExposed(procura));
        QTRY_VERIFY(procura->frameGeometry() != procura->geometry());
        const QRect dela = procura->frameGeometry();
        QVERIFY(tela.contains(dela));
        QVERIFY(tela.contains(w->frameGeometry()));
        for (const QString &nome : descobertos) {
            QWidget *x = c(nome);
            QVERIFY2(!dela.intersects(QRect(x->mapToGlobal(QPoint()), x->size())), qPrintable(nome));
        }
        QVERIFY(!dela.intersects(w->frameGeometry()));
        QCOMPARE(procura->windowHandle()->transientParent(), w->windowHandle());
        QCOMPARE(procura->windowType(), Qt::Dialog);
        QVERIFY(!procura->isModal());
    }

    // A picker left open changes nothing while a record of the advance is
    // being entered (the frame disabled): the choice is refused with the
    // window's reason, the picker stays open and what was typed stays; once
    // the entry is given up, the choice is taken.
    void aPickerLeftOpenWaitsWhileARecordIsEntered_data()
    {
        // clang-format off
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("digitado");      // the empenho typed first
        QTest::addColumn<QStringList>("campos");    // "name=text" typed into the new record
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QStringList>("mostrados"); // "name=text" while refused
        QTest::addColumn<QString>("abas");          // the window's pages and the page shown
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("ligados");   // enabled while the record is entered
        QTest::addColumn<QStringList>("desligados");
        QTest::addColumn<QString>("desiste");       // gives up the record
        QTest::addColumn<QStringList>("depois");    // "name=text" once the choice is taken
        QTest::newRow("trip log") << "frmViagem" << "Command1_2" << "0095126"
            << QStringList{"txtorgao1=Secretaria Municipal de Saúde", "txtmotivo=Consulta especializada."}
            << "Clique em Voltar antes de escolher outro empenho !!"
            << QStringList{"mskprocesso=00951/26", "Label3=Luiz Fernando Almeida - Viagens"}
            << "SSTab" << 1 << QStringList{"Command2"} << QStringList{"fraempenho"}
            << "Command1_0"  // Voltar
            << QStringList{"mskprocesso=00783/26", "lstViagem=0003"};
        QTest::newRow("transport sheets") << "frmTransporte" << "Command1_0" << "0097826"
            << QStringList{"txtcidade=Ouro Preto", "txtmotivo=Visita técnica."}
            << "Grave ou cancele a planilha antes de escolher outro empenho !!"
            << QStringList{"mskprocesso=00978/26", "Label3=João Batista Rocha - Combustível", "lblplanilha=04"}
            << "SSTab1" << 0 << QStringList{"Command1_1", "Command1_4", "Frame3"}
            << QStringList{"Command1_2", "Command1_3", "Command1_5", "Command1_6", "Command6_0", "Command6_1",
                           "Frame1", "Frame2"}
            << "Command1_1"  // Cancel
            << QStringList{"mskprocesso=00783/26", "Label3=Mariana Costa Rezende - Cursos", "mskitem="};
        // clang-format on
    }
    void aPickerLeftOpenWaitsWhileARecordIsEntered()
    {
        QFETCH(QString, janela);
        QFETCH(QString, botao);
        QFETCH(QString, digitado);
        QFETCH(QStringList, campos);
        QFETCH(QString, recusa);
        QFETCH(QStringList, mostrados);
        QFETCH(QString, abas);
        QFETCH(int, pagina);
        QFETCH(QStringList, ligados);
        QFETCH(QStringList, desligados);
        QFETCH(QString, desiste);
        QFETCH(QStringList, depois);
        abreJanela(janela);
        empenho(digitado);
        if (QTest::currentTestFailed())
            return;
        QPointer<frmProcura> procura = abreProcura(botao);
        QVERIFY(procura);
        clica(w, "Command1_3");  // a new record: "Incluir Planilha", "Incluir"
        for (const QString &campo : campos)
            escreve(w, campo.section(u'=', 0, 0), campo.section(u'=', 1));
        QVERIFY(controle<ListView>(procura, "ListView1")->selectKey(78326));
        clica(procura, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{recusa});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QVERIFY(procura && procura->isVisible());
        confereMostrados(mostrados);
        confereMostrados(campos);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(c<QTabWidget>(abas)->currentIndex(), pagina);
        for (const QString &nome : ligados)
            QVERIFY2(c(nome)->isEnabled(), qPrintable(nome));
        for (const QString &nome : desligados)
            QVERIFY2(!c(nome)->isEnabled(), qPrintable(nome));

        clica(w, desiste);
        clica(procura, "Command1");
        QTRY_VERIFY(!procura);
        esperaTimer1(w);
        confereMostrados(depois);
    }
};

QTEST_MAIN(TstQuadroEmpenho)
#include "tst_quadroempenho.moc"
