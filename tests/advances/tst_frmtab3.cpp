#include "advances/accounting/frmTab3.h"
#include "advances/processes/frmProcura.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/lists/ListView.h"
#include "support/Controles.h"
#include "support/PdfTools.h"
#include "support/TesteDeJanela.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The accounting print wizard over the demo rows. 00098/26 is closed:
// process 0001/26 of 500,00 authorised by Carlos Eduardo Martins
// (Secretário Municipal de Administração), opened 22/01/2026, withdrawn
// 27/01/2026, refund of 123,60 on 24/02/2026; its lines 0016 (28/01/2026,
// NF 5120, 120,50), 0017 (10/02/2026, NF 1402, 210,00) and 0018
// (19/02/2026, NF 3788, 45,90). 00819/25 is closed without lines: 600,00,
// all of it refunded.
class TstFrmTab3 : public QObject, TesteDeJanela<frmTab3>
{
    Q_OBJECT

    void clicaAba(int i)
    {
        QTabBar *barra = c<QTabWidget>("TabStrip1")->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    }

    // The step shown and the enabled state of "<<  Voltar", "Avançar >>", "Concluir".
    QString estado()
    {
        QString s = QString::number(c<QTabWidget>("TabStrip1")->currentIndex());
        for (const char *b : {"cmdVoltar", "cmdAvancar", "cmdConcluir"})
            s += c<QPushButton>(b)->isEnabled() ? u'1' : u'0';
        return s;
    }

    void escolhe(qint64 empenho)
    {
        clica(w, "Command2");
        auto *procura = w->findChild<frmProcura *>();
        QVERIFY(procura);
        QCOMPARE(procura->origem(), frmProcura::Origem::Tab3);
        QVERIFY(controle<ListView>(procura, "ListView1")->selectKey(empenho));
        clica(procura, "Command1");
        QTRY_VERIFY(!w->findChild<frmProcura *>());
    }

    // Steps to the end and clicks "Concluir"; the PDF of the preview, or
    // "" when nothing was shown.
    QString conclui()
    {
        clica(w, "cmdAvancar");
        clica(w, "cmdAvancar");
        const qsizetype antes = env->dialogs.printed.size();
        clica(w, "cmdConcluir");
        return env->dialogs.printed.size() == antes + 1 ? env->dialogs.printed.last() : QString();
    }

    // The moment's date is typed key by key, through its filter.
    void digitaData(const QString &digitos)
    {
        c<QLineEdit>("txtmomento")->clear();
        QTest::keyClicks(c<QLineEdit>("txtmomento"), digitos);
    }

    void assenta() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init()
    {
        prepara({.seed = true});
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(14, 7, 31)));
        abre();
    }
    void cleanup() { encerra(); }

    void opensAtStepOneWithTheMoment()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Prestação de Contas"));
        QCOMPARE(estado(), QStringLiteral("0010"));
        QCOMPARE(texto(w, "txtmomento"), QStringLiteral("12/12/2026"));
        QCOMPARE(texto(w, "txthora"), QStringLiteral("14:07:31"));
        QCOMPARE(c<QLineEdit>("txtlocal")->maxLength(), 60);
        QCOMPARE(c<QLineEdit>("txtatipicidade")->maxLength(), 60);
        QCOMPARE(c<QLabel>("Label2_3")->text(), QStringLiteral("Para visualizar o relatório clique em concluir."));
        QCOMPARE(c<QLabel>("Label2_4")->text(), QStringLiteral("Operação concluída com sucesso!!!"));
        QCOMPARE(c<QTabWidget>("TabStrip1")->tabText(2), QStringLiteral("3° Passo"));
    }

    // The arrows walk the steps; a clicked tab shows its step with the
    // buttons that go with it, and never leads past the moment's checks.
    void navigation()
    {
        clica(w, "cmdAvancar");
        QCOMPARE(estado(), QStringLiteral("1110"));
        clica(w, "cmdAvancar");
        QCOMPARE(estado(), QStringLiteral("2101"));
        clica(w, "cmdVoltar");
        QCOMPARE(estado(), QStringLiteral("1110"));
        clica(w, "cmdVoltar");
        QCOMPARE(estado(), QStringLiteral("0010"));
        clicaAba(2);
        QCOMPARE(estado(), QStringLiteral("2101"));
        clicaAba(1);
        QCOMPARE(estado(), QStringLiteral("1110"));
        QVERIFY(env->dialogs.shown.isEmpty());

        escreve(w, "txthora", QStringLiteral("25:00"));
        clicaAba(0);
        clicaAba(2);
        QCOMPARE(estado(), QStringLiteral("1110"));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Informe a hora do momento como hh:mm:ss !!"});
        escreve(w, "txthora", QStringLiteral("09:30"));
        digitaData(QStringLiteral("3112"));
        clica(w, "cmdAvancar");
        QCOMPARE(estado(), QStringLiteral("1110"));
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Informe a data do momento como dd/mm/aaaa !!"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        digitaData(QStringLiteral("31122026"));
        clica(w, "cmdAvancar");
        QCOMPARE(estado(), QStringLiteral("2101"));
    }

    void pickingAClosedAdvance()
    {
        escolhe(9826);
        const QString quem = TestEnv::rows("SELECT Tomador.NOME1, Tipos.TIPO FROM Requisicao "
                                           "JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR "
                                           "JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE WHERE SEQ = 126")
                                 .value(0);
        QCOMPARE(texto(w, "mskempenho"), QStringLiteral("00098/26"));
        QCOMPARE(c<QLabel>("lblststus")->text(), QString(quem).replace(u'|', QStringLiteral(" - ")));
        // A number typed by hand is no longer the advance chosen.
        QTest::keyClick(c<QLineEdit>("mskempenho"), Qt::Key_Backspace);
        QVERIFY(c<QLabel>("lblststus")->text().isEmpty());
    }

    // The statement: the advance, its ledger with the lines in date order
    // and the totals, the refund, the moment as typed, the place, the
    // atypicality and the authoriser.
    void theStatement()
    {
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                      "VALUES (9826, '2026-01-27', 'CF 11', 'PADARIA PAO DOURADO', 100000, 0)");
        escolhe(9826);
        clica(w, "cmdAvancar");
        digitaData(QStringLiteral("05012027"));
        escreve(w, "txthora", QStringLiteral("09:30:00"));
        escreve(w, "txtlocal", QStringLiteral("Sede da Prefeitura"));
        escreve(w, "txtatipicidade", QStringLiteral("Nenhuma"));
        const QString pdf = conclui();
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(env->dialogs.shown.last().kind, QStringLiteral("preview"));
        QCOMPARE(env->dialogs.shown.last().text, QStringLiteral("Prestação de Contas"));
        QVERIFY(env->dialogs.messages().isEmpty());
        QStringList linhas;
        for (const QString &l : PdfTools::lines(pdf))
            linhas << l.simplified();
        QCOMPARE(linhas.mid(0, 3), (QStringList{"PREFEITURA MUNICIPAL DE VILAMORENA", "ESTADO DE MINAS GERAIS", "PRESTAÇÃO DE CONTAS DE ADIANTAMENTO"}));
        QCOMPARE(linhas.mid(3), (QStringList{
                                    "Processo n°.: 0001/26 Empenho n°.: 00098/26 Valor: 500,00",
                                    "Data de Abertura: 22/01/2026 Data da Retirada: 27/01/2026",
                                    "Data Documento Histórico Adiantamento R$ Despesas R$",
                                    "ADIANTAMENTO 500,00",
                                    "27/01/2026 CF 11 PADARIA PAO DOURADO 10,00",
                                    "28/01/2026 NF 5120 PAPELARIA CENTRAL LTDA 120,50",
                                    "10/02/2026 NF 1402 CASA DAS FERRAGENS VILAMORENA 210,00",
                                    "19/02/2026 NF 3788 SUPERMERCADO BOM PRECO 45,90",
                                    "TOTAIS 500,00 386,40",
                                    "Valor devolvido: 123,60 Data da Devolução: 24/02/2026",
                                    "Momento (dia e hora).....: 05/01/2027 - 09:30:00",
                                    "Local....................: Sede da Prefeitura",
                                    "Atipicidade..............: Nenhuma",
                                    "Carlos Eduardo Martins",
                                    "Secretário Municipal de Administração",
                                    "Ordenador da Despesa",
                                    "Pag: 1 de 1",
                                }));
        assenta();
        QVERIFY(w.isNull());  // the wizard closes after the preview
    }

    // A ledger longer than a page: its heads again at the top of every
    // page its lines go on to, each line once and in order, the totals,
    // the texts and the signature after the last (on a page of their own,
    // without heads, when they do not fit under the totals); "Pag: x de N"
    // on each page.
    void aLongLedgerRepeatsItsHeads()
    {
        for (int i = 1; i <= 90; ++i)
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                          "VALUES (9826, '2026-02-20', ?, ?, 1000000, 0)",
                          {QStringLiteral("NF %1").arg(9000 + i), QStringLiteral("FORNECEDOR %1").arg(i)});
        escolhe(9826);
        const QString pdf = conclui();
        QVERIFY(!pdf.isEmpty());
        const int paginas = PdfTools::pageCount(pdf);
        QVERIFY2(paginas >= 3, qPrintable(QString::number(paginas)));
        const QString cabecas = QStringLiteral("Data Documento Histórico Adiantamento R$ Despesas R$");
        QStringList todas;
        for (int p = 1; p <= paginas; ++p) {
            QStringList linhas;
            for (const QString &l : PdfTools::lines(pdf, p))
                linhas << l.simplified();
            QCOMPARE(linhas.mid(0, 3), (QStringList{"PREFEITURA MUNICIPAL DE VILAMORENA", "ESTADO DE MINAS GERAIS", "PRESTAÇÃO DE CONTAS DE ADIANTAMENTO"}));
            QCOMPARE(linhas.last(), QStringLiteral("Pag: %1 de %2").arg(p).arg(paginas));
            const bool razao = !linhas.filter(QRegularExpression("^(20/02/2026 NF|TOTAIS)")).isEmpty();
            QCOMPARE(linhas.count(cabecas), razao ? 1 : 0);
            if (razao && p > 1)
                QCOMPARE(linhas[3], cabecas);
            todas += linhas;
        }
        const QStringList fornecedores = todas.filter(QRegularExpression("^20/02/2026 NF 9\\d+ FORNECEDOR"));
        QCOMPARE(fornecedores.size(), 90);
        for (int i = 1; i <= 90; ++i)
            QCOMPARE(fornecedores[i - 1], QStringLiteral("20/02/2026 NF %1 FORNECEDOR %2 100,00").arg(9000 + i).arg(i));
        const qsizetype totais = todas.indexOf(QRegularExpression("^TOTAIS 500,00 .*"));
        QVERIFY(totais > todas.indexOf(fornecedores.last()));
        QVERIFY(todas.indexOf("Ordenador da Despesa") > totais);
    }

    // The largest amounts print whole: the value in the heading and on the
    // "ADIANTAMENTO" row, a line, the totals and the refund.
    void theLargestAmountsPrintWhole()
    {
        TestEnv::exec("UPDATE Requisicao SET VALOR = 99999999900 "
                      "WHERE SEQ = (SELECT PROCESSO FROM Adiantamento WHERE EMPENHO = 9826)");
        TestEnv::exec("UPDATE Adiantamento SET DEVOLUCAO = 99999999900 WHERE EMPENHO = 9826");
        TestEnv::exec("DELETE FROM PrestContas WHERE PROCESSO = 9826");
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                      "VALUES (9826, '2026-01-27', 'CF 11', 'PADARIA PAO DOURADO', 99999999900, 0)");
        escolhe(9826);
        const QString pdf = conclui();
        QVERIFY(!pdf.isEmpty());
        const QString t = PdfTools::text(pdf).simplified();
        for (const char *parte : {"Empenho n°.: 00098/26 Valor: 9.999.999,99", "ADIANTAMENTO 9.999.999,99",
                                  "PADARIA PAO DOURADO 9.999.999,99", "TOTAIS 9.999.999,99 9.999.999,99",
                                  "Valor devolvido: 9.999.999,99 Data"})
            QVERIFY2(t.contains(QString::fromUtf8(parte)), qPrintable(t));
    }

    // An advance without lines prints its value and a total of 0,00; the
    // moment is the one of opening unless changed.
    void aStatementWithoutLines()
    {
        escreve(w, "mskempenho", QStringLiteral("0081925"));
        const QString pdf = conclui();
        QVERIFY(!pdf.isEmpty());
        const QString t = PdfTools::text(pdf).simplified();
        QVERIFY2(t.contains("ADIANTAMENTO 600,00 TOTAIS 600,00 0,00"), qPrintable(t));
        QVERIFY(t.contains("Valor devolvido: 600,00 Data da Devolução: 15/10/2025"));
        QVERIFY(t.contains("Momento (dia e hora).....: 12/12/2026 - 14:07:31"));
    }

    // "Concluir" without an advance, or with one that is not there, says
    // so and goes back to step 1; nothing is printed.
    void concludingWithoutAnAdvance_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("none") << "" << "Informe o número do empenho ou escolha o adiantamento !!";
        QTest::newRow("not there") << "0000123" << "O empenho 00001/23 não foi encontrado.";
        // clang-format on
    }
    void concludingWithoutAnAdvance()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        escreve(w, "mskempenho", digitado);
        QVERIFY(conclui().isEmpty());
        QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        assenta();
        QVERIFY(!w.isNull());
        QCOMPARE(estado(), QStringLiteral("0010"));
        QVERIFY(c("mskempenho")->hasFocus() || !w->isActiveWindow());
    }

    // A line or a value that another tool left as no amount is never
    // printed as a figure: the statement is refused in words that name it,
    // nothing is shown, and the wizard stays.
    void anAmountThatIsNoAmountIsNotPrinted_data()
    {
        // clang-format off
        QTest::addColumn<bool>("linha");  // the first line's amount, else the requisition's value
        QTest::newRow("a line") << true;
        QTest::newRow("the value") << false;
        // clang-format on
    }
    void anAmountThatIsNoAmountIsNotPrinted()
    {
        QFETCH(bool, linha);
        QString motivo;
        if (linha) {
            QSqlQuery q = TestEnv::exec("SELECT SEQ, ORDEM, DATA FROM PrestContas WHERE PROCESSO = 9826 "
                                        "ORDER BY DATA, SEQ LIMIT 1");
            QVERIFY(q.next());
            TestEnv::exec("UPDATE PrestContas SET DESPESAS = 'abc' WHERE SEQ = ?", {q.value(0)});
            motivo = QStringLiteral("o valor do item %1 (%2, de %3) do empenho 00098/26 não é uma quantia. Corrija-o "
                                    "na Prestação de Contas.")
                         .arg(Fmt::zeros(q.value(0).toLongLong(), 4), q.value(1).toString(),
                              Fmt::date(Fmt::fromIso(q.value(2).toString())));
        } else {
            TestEnv::exec("UPDATE Requisicao SET VALOR = 'nan' "
                          "WHERE SEQ = (SELECT PROCESSO FROM Adiantamento WHERE EMPENHO = 9826)");
            motivo = "o valor da requisição do empenho 00098/26 não é uma quantia. Corrija o valor na requisição.";
        }
        escolhe(9826);
        QVERIFY(conclui().isEmpty());
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"A prestação de contas não foi impressa: " + motivo});
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        assenta();
        QVERIFY(!w.isNull());
    }

    void aFailureShowsTheErrorBoxAndStays()
    {
        TestEnv::exec("ALTER TABLE PrestContas RENAME TO PrestContasAntigas");
        escolhe(9826);
        QVERIFY(conclui().isEmpty());
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função imprimir"));
        assenta();
        QVERIFY(!w.isNull());
        QCOMPARE(estado(), QStringLiteral("2101"));
    }

    void cancelCloses()
    {
        clica(w, "Command1");
        assenta();
        QVERIFY(w.isNull());
    }
};

QTEST_MAIN(TstFrmTab3)
#include "tst_frmtab3.moc"
