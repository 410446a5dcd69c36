#include "advances/requisition/frmReqAvulso.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Contador.h"
#include "core/routines/Rotinas.h"
#include "support/Controles.h"
#include "support/PdfTools.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The stand-alone requisition window over the demo rows (two stand-alone
// requisitions already stored): it only creates, numbers nothing from the
// counter, tells the process list nothing, and prints the requisition whose
// code "Código" holds: the one just stored or an earlier one typed there.
//   1: "Serviço de capina no entorno do cemitério municipal.", 350,00
//   2: "Material de curativo para a campanha de vacinação na zona rural.", 200,00

class TstFrmReqAvulso : public QObject, TesteDeJanela<frmReqAvulso>
{
    Q_OBJECT

    // The same servant and type as the open 0008/26, which no warning concerns here.
    void preenche()
    {
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Administração"));
        QVERIFY(escolheNaLista(w, "cmbOrdenador", "Carlos Eduardo Martins"));
        QVERIFY(escolheNaLista(w, "cmbResponsavel", "Ana Paula Ferreira Lima"));
        QVERIFY(escolheNaLista(w, "cmbTipo", "Miúdas"));
        QVERIFY(escolheNaLista(w, "cmbficha", "118"));
        escreve(w, "mskvalor", "275,50");
        escreve(w, "txtjustificativa", "Café e açúcar para a recepção.");
    }
    static QString avulsa(qint64 seq)
    {
        return TestEnv::scalar("SELECT DATA || '|' || ORGAO || '|' || TOMADOR || '|' || VALOR || '|' || FINALIDADE "
                               "|| '|' || JUSTIFICATIVA || '|' || FICHA FROM ReqAvulso WHERE SEQ = ?",
                               {seq})
            .toString();
    }

private slots:
    void init()
    {
        prepara({.seed = true});
        QVERIFY(Zera_Contador("2026", "0010", gCaminhoContador()));
    }
    void cleanup() { encerra(); }

    void opensEmptyWithToday()
    {
        abre();
        QCOMPARE(w->objectName(), QStringLiteral("frmReqAvulso"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro Avulso de Requisição"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(texto(w, "mskprocesso"), QString());
        QVERIFY(c<QLineEdit>("mskprocesso")->inputMask().isEmpty());
        QCOMPARE(c<QDateEdit>("dtpdata")->date(), QDate(2026, 12, 12));
        QVERIFY(!c("cmdImprimir")->isEnabled());
        QVERIFY(!c("cmdOk")->isEnabled());
        QVERIFY(c("cmdAplicar")->isEnabled());
        QVERIFY(!w->findChild<QWidget *>("cmdPrestacao"));
        QVERIFY(!w->findChild<QWidget *>("SSTab1"));
        QVERIFY(!w->findChild<QWidget *>("lstEmpenho"));
        QStringList rotulos;
        for (QLabel *l : w->findChildren<QLabel *>())
            rotulos << l->text();
        QVERIFY(rotulos.contains("Código"));
        QCOMPARE(rotulos.count("*"), 2);
        QVERIFY(!rotulos.contains("( * ) Campos de preenchimento obrigatórios"));
        // Only the active authorisers of a body.
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Administração"));
        QCOMPARE(c<QComboBox>("cmbOrdenador")->count(), 1);
    }

    void applyStoresANewOneEachTimeWithoutWarningOrCounter()
    {
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        abre();
        preenche();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(avulsa(3), QStringLiteral("2026-12-12|1|1|2755000|1|Café e açúcar para a recepção.|118"));
        QCOMPARE(w->Codigo(), 3);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("3"));
        QVERIFY(!c<QLineEdit>("mskprocesso")->isReadOnly());
        QVERIFY(!c("cmdAplicar")->isEnabled());
        QVERIFY(c("cmdOk")->isEnabled());
        QVERIFY(c("cmdImprimir")->isEnabled());
        clica(w, "cmdOk");
        QTRY_VERIFY(!w);

        // The same servant and type again: a twin, stored without a word.
        env->dialogs.clear();
        abre();
        preenche();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(avulsa(4), avulsa(3));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Requisicao").toInt(), 18);
        QCOMPARE(Ler_INI("Contador", "number", gCaminhoContador()), QStringLiteral("0010"));
        QCOMPARE(anuncios.count(), 0);
    }

    // A change after the save enables "Aplicar" again, which stores it
    // into the requisition just stored (no twin); "OK" asks before it
    // drops a change not stored.
    void aChangeAfterTheSaveAltersTheStoredOne()
    {
        abre();
        preenche();
        clica(w, "cmdAplicar");
        QCOMPARE(w->Codigo(), 3);
        escreve(w, "txtjustificativa", "Café, açúcar e copos para a recepção.");
        QVERIFY(c("cmdAplicar")->isEnabled());

        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        clica(w, "cmdOk");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"A requisição foi alterada depois da última gravação. "
                                                          "Deseja fechar a janela sem gravar as alterações?"});
        QVERIFY(w && w->isVisible());
        QCOMPARE(avulsa(3), QStringLiteral("2026-12-12|1|1|2755000|1|Café e açúcar para a recepção.|118"));

        env->dialogs.clear();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(avulsa(3), QStringLiteral("2026-12-12|1|1|2755000|1|Café, açúcar e copos para a recepção.|118"));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM ReqAvulso").toInt(), 3);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("3"));
        QVERIFY(!c("cmdAplicar")->isEnabled());

        env->dialogs.clear();
        clica(w, "cmdOk");
        QTRY_VERIFY(!w);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void checksAndADeclinedSaveStoreNothing()
    {
        abre();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Todos os campos obrigatórios devem ser preenchidos!!"});
        preenche();
        escreve(w, "mskvalor", "abc");
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Informe o valor requisitado, maior que zero e até 9.999.999,99, como 1.500,00 !!"));
        escreve(w, "mskvalor", "10");
        env->dialogs.answers << Msg::No;
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Confirma inclusão do novo registro?"));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM ReqAvulso").toInt(), 2);
        QVERIFY(c("cmdAplicar")->isEnabled());
        QVERIFY(!c("cmdImprimir")->isEnabled());
        QCOMPARE(texto(w, "mskprocesso"), QString());
    }

    // "Imprimir" after "Aplicar" prints the row just stored and closes.
    void printShowsTheStoredCodesForm()
    {
        QVERIFY(ConfigIni::gravaMarca(ConfigIni::Chave::MostraProtocolo, true));
        abre();
        preenche();
        clica(w, "cmdAplicar");
        env->dialogs.clear();
        clica(w, "cmdImprimir");
        QTRY_VERIFY(!w);
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Deseja mostrar o número do processo e a data de abertura?"});
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString texto = PdfTools::text(env->dialogs.printed.first()).simplified();
        QVERIFY(texto.contains("Valor Requisitado.......: 275,50 (duzentos e setenta e cinco reais e cinquenta centavos)"));
        QVERIFY(texto.contains("Café e açúcar para a recepção."));
        QVERIFY(texto.contains("Nº DO PROCESSO: 0000 / 03"));
        QVERIFY(texto.contains("Vilamorena, 12 de dezembro de 2026"));
        QVERIFY(!texto.contains("Serviço de capina"));
    }

    // An earlier stand-alone requisition is printed again by its code,
    // typed in "Código": on a window that stored nothing ("Imprimir" waits
    // for a code) and after a save (the typed code, not the stored one).
    void reprintByATypedCode_data()
    {
        // clang-format off
        QTest::addColumn<bool>("grava");
        QTest::newRow("nothing stored") << false;
        QTest::newRow("after a save") << true;
        // clang-format on
    }
    void reprintByATypedCode()
    {
        QFETCH(bool, grava);
        abre();
        if (grava) {
            preenche();
            clica(w, "cmdAplicar");
            QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("3"));
        }
        QCOMPARE(c("cmdImprimir")->isEnabled(), grava);
        escreve(w, "mskprocesso", "1");
        QVERIFY(c("cmdImprimir")->isEnabled());
        env->dialogs.clear();
        clica(w, "cmdImprimir");
        QTRY_VERIFY(!w);
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString texto = PdfTools::text(env->dialogs.printed.first()).simplified();
        QVERIFY(texto.contains("Serviço de capina no entorno do cemitério municipal."));
        QVERIFY(texto.contains("Valor Requisitado.......: 350,00"));
        QVERIFY(!texto.contains("Café e açúcar"));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM ReqAvulso").toInt(), grava ? 3 : 2);
    }

    // Only digits go into "Código", as many as a key holds; a code that is
    // not stored is told, prints nothing and stays to be mended; an empty
    // box offers no print.
    void codeRefusals_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("caixa");     // what the box holds after typing
        QTest::addColumn<QString>("aviso");     // the box shown by "Imprimir"; empty: not enabled
        QTest::newRow("letters") << "abc" << "" << "";
        QTest::newRow("a statement") << "2 OR 1=1" << "211" << "A requisição avulsa de código 211 não foi encontrada.";
        QTest::newRow("signs and blanks") << "-7 ;+" << "7" << "A requisição avulsa de código 7 não foi encontrada.";
        QTest::newRow("zero") << "0" << "0" << "A requisição avulsa de código 0 não foi encontrada.";
        QTest::newRow("more digits than a key")
            << "12345678901234567890123" << "123456789012345678"
            << "A requisição avulsa de código 123456789012345678 não foi encontrada.";
        // clang-format on
    }
    void codeRefusals()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, caixa);
        QFETCH(QString, aviso);
        abre();
        escreve(w, "mskprocesso", digitado);
        QCOMPARE(texto(w, "mskprocesso"), caixa);
        QCOMPARE(c("cmdImprimir")->isEnabled(), !aviso.isEmpty());
        if (aviso.isEmpty())
            return;
        clica(w, "cmdImprimir");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        QVERIFY(env->dialogs.printed.isEmpty());
        QVERIFY(w && w->isVisible());
        QCOMPARE(QApplication::focusWidget(), c("mskprocesso"));
        QCOMPARE(c<QLineEdit>("mskprocesso")->selectedText(), caixa);
    }
};

QTEST_MAIN(TstFrmReqAvulso)
#include "tst_frmreqavulso.moc"
