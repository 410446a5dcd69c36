#include "advances/cTodos.h"
#include "advances/frmAdiantamento.h"
#include "advances/frmCadastro.h"
#include "advances/frmOficce.h"
#include "core/CaixaData.h"
#include "core/platform/ListView.h"
#include "support/Controles.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The advance in the requisition window, over the demo rows (clock at
// 2026-12-12): the advance list and its buttons, the advance window opened
// from them, the deletion with the expense lines, the accounting page with
// the statement, the closing with its voucher and the reopening.
//   0006/26 (626): advance 00978/26, open, 735,50 spent of 1.200,00, 2 lines
//   0007/26 (726): advance 01012/26, open, overspent: 731,80 of 700,00
//   0008/26 (826): no advance
class TstFrmCadastroAdiantamento : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QPointer<frmCadastro> w;

    template<class T = QWidget>
    T *c(const char *nome)
    {
        return controle<T>(w, nome);
    }
    void abre(Gravacao modo, qint64 processo = 0)
    {
        w = new frmCadastro(modo, processo);
        QVERIFY(w->Carregado());
        w->show();
    }
    ListView *lista() { return c<ListView>("lstEmpenho"); }
    // The buttons "Incluir", "Aletrar", "Excluir Empenho" and "Prestação de
    // Contas >>", enabled (1) or not (0).
    QString botoes()
    {
        QString out;
        for (const char *b : {"cmdnovo", "cmdalterar", "cmdexcluir", "cmdPrestacao"})
            out += c(b)->isEnabled() ? u'1' : u'0';
        return out;
    }
    void clicaLinha(int linha)
    {
        ListView *l = lista();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->row(linha)).center());
    }
    static frmAdiantamento *janelaAdiantamento()
    {
        frmAdiantamento *achada = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (auto *a = qobject_cast<frmAdiantamento *>(t); a && a->isVisible()) {
                if (achada)
                    return nullptr;  // more than one
                achada = a;
            }
        }
        return achada;
    }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static int conta(const QString &sql) { return TestEnv::scalar(sql).toInt(); }
    static QString fechamento(qint64 empenho)
    {
        return TestEnv::scalar("SELECT ifnull(FECHAMENTO, '') || '|' || DEVOLUCAO || '|' || ifnull(DATADEV, '') "
                               "FROM Adiantamento WHERE EMPENHO = ?",
                               {empenho})
            .toString();
    }
    QString rotulo(const char *nome) { return c<QLabel>(nome)->text(); }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup()
    {
        delete w.data();
        TestEnv::deleteWindows();
        env.reset();
    }

    // The list shows the requisition's advance; "Incluir Empenho" only
    // while it has none, the accounting with exactly one; nothing for a
    // new requisition.
    void listAndButtons()
    {
        abre(Gravacao::Altera, 626);
        QCOMPARE(lista()->columnTexts(0), QStringList{"00978/26"});
        QCOMPARE(lista()->row(0)->text(3), QString("16/12/2026"));
        QCOMPARE(botoes(), QString("0111"));
        QVERIFY(c<QLineEdit>("txtkey")->isHidden());
        QVERIFY(c("frabotoes_empenho")->isAncestorOf(c("cmdnovo")));
        delete w.data();
        abre(Gravacao::Altera, 826);
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(botoes(), QString("1110"));
        delete w.data();
        abre(Gravacao::Inclui);
        QCOMPARE(botoes(), QString("0000"));
    }

    // "Incluir Empenho" locks the requisition and opens one advance window;
    // its store fills the list at once and closes the way to a second one.
    void includeAnAdvance()
    {
        abre(Gravacao::Altera, 826);
        clica(w, "cmdnovo");
        clica(w, "cmdnovo");
        frmAdiantamento *a = janelaAdiantamento();
        QVERIFY(a);
        QVERIFY(!c("fracadastro")->isEnabled());
        QVERIFY(!c("cmdAplicar")->isEnabled());
        escreve(a, "mskempenho", "0120126");
        auto *retirada = controle<CaixaData>(a, "dtpretirada");
        QTest::mouseClick(retirada->marca(), Qt::LeftButton);
        QCOMPARE(controle<CaixaData>(a, "dtpfechar_em")->data(), QDate(2027, 1, 11));  // "30 dias"
        escreve(a, "mskOP", "5001");
        clica(a, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(lista()->columnTexts(0), QStringList{"01201/26"});
        QCOMPARE(botoes(), QString("0111"));
        QCOMPARE(conta("SELECT PROCESSO FROM Adiantamento WHERE EMPENHO = 120126"), 826);
    }

    // "Aletrar Empenho" needs a clicked row and opens the window on it, by
    // its key; so does the double click.
    void alterTheClickedAdvance()
    {
        abre(Gravacao::Altera, 626);
        clica(w, "cmdalterar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Selecione um item da lista !!!"});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QVERIFY(!janelaAdiantamento());
        clicaLinha(0);
        QCOMPARE(c<QLineEdit>("txtkey")->text(), QString("00978/26"));
        clica(w, "cmdalterar");
        frmAdiantamento *a = janelaAdiantamento();
        QVERIFY(a);
        QCOMPARE(texto(a, "mskempenho"), QString("00978/26"));
        QVERIFY(!controle<QLineEdit>(a, "mskempenho")->isEnabled());
        a->close();
        settle();
        QTest::mouseDClick(lista()->viewport(), Qt::LeftButton, {}, lista()->visualItemRect(lista()->row(0)).center());
        QVERIFY(janelaAdiantamento());
    }

    // Deleting asks, then takes the advance with its expense lines; the
    // list empties and a new advance can be opened.
    void deleteWithItsLines()
    {
        abre(Gravacao::Altera, 626);
        clicaLinha(0);
        env->dialogs.answers << Msg::No;
        clica(w, "cmdexcluir");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"Confirma exclusão do Adiantamento: 00978/26 e seus relacionamentos."});
        QCOMPARE(conta("SELECT COUNT(*) FROM Adiantamento WHERE EMPENHO = 97826"), 1);
        clica(w, "cmdexcluir");
        QCOMPARE(conta("SELECT COUNT(*) FROM Adiantamento WHERE EMPENHO = 97826"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 97826"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM IdentificaTransp WHERE PROCESSO = 97826"), 1);  // sheets stay
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(botoes(), QString("1110"));
        QVERIFY(!c("fracadastro")->isEnabled());
    }

    // The accounting page: the advance, its value, what was spent and what
    // is left; the statement prints and the window closes.
    void accountingPageAndStatement()
    {
        abre(Gravacao::Altera, 626);
        clica(w, "cmdPrestacao");
        QCOMPARE(c<QTabWidget>("SSTab1")->currentIndex(), 1);
        QCOMPARE(c<QPushButton>("cmdPrestacao")->text(), QString("<< Voltar a Requisição"));
        QVERIFY(c("cmdOk")->isHidden());
        QCOMPARE(rotulo("lblIdentificacao"), QString("00978/26 - João Batista Rocha - Combustível"));
        QCOMPARE(rotulo("lblEmpenho"), QString("1.200,00"));
        QCOMPARE(rotulo("lblGasto"), QString("735,50"));
        QCOMPARE(rotulo("lblNao_aplicado"), QString("464,50"));
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QString("Encerrar Empenho"));
        QVERIFY(c("cmdEncerrar")->isEnabled());
        clica(w, "cmdPrestacao");
        QCOMPARE(c<QTabWidget>("SSTab1")->currentIndex(), 0);
        QVERIFY(!c("cmdOk")->isHidden());
        clica(w, "cmdPrestacao");
        clica(w, "Command1_4");
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString texto = PdfTools::text(env->dialogs.printed.last());
        QVERIFY(texto.contains("POSTO SAO CRISTOVAO"));
        QVERIFY(texto.contains("464,50"));
        settle();
        QVERIFY(w.isNull());
    }

    // Closing with money left: the refund voucher is printed and the
    // window closes; the main list moves the row from the open advances to
    // this year's closed ones at once.
    void closeWithVoucher()
    {
        auto *principal = new frmOficce;
        principal->findChild<QTimer *>("Timer1")->stop();
        principal->show();
        principal->Ribbon_ButtonClick("19");
        QVERIFY(principal->ListView1()->columnTexts(cTodos::ColProcesso).contains("0006/26"));
        abre(Gravacao::Altera, 626);
        clica(w, "cmdPrestacao");
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Encerrar o Adiantamento agora?", "Empenho Encerrado!!!"}));
        QCOMPARE(fechamento(97826), QString("2026-12-12|4645000|2026-12-12"));
        QCOMPARE(env->dialogs.printed.size(), 1);
        const QString guia = PdfTools::text(env->dialogs.printed.last());
        QCOMPARE(guia.count("464,50"), 6);
        QCOMPARE(guia.count("16/12/2026"), 3);
        QVERIFY(!principal->ListView1()->columnTexts(cTodos::ColProcesso).contains("0006/26"));
        principal->Ribbon_ButtonClick("20");
        QVERIFY(principal->ListView1()->columnTexts(cTodos::ColProcesso).contains("0006/26"));
        settle();
        QVERIFY(w.isNull());
        principal->close();
    }

    // Overspent: closed without a voucher, the window stays with the button
    // turned to "Reativar Empenho" and the list showing the closing; the
    // same button reopens it.
    void closeOverspentAndReopen()
    {
        abre(Gravacao::Altera, 726);
        clica(w, "cmdPrestacao");
        QCOMPARE(rotulo("lblNao_aplicado"), QString("-31,80"));
        clica(w, "cmdEncerrar");
        QCOMPARE(fechamento(101226), QString("2026-12-12|0|"));
        QVERIFY(env->dialogs.printed.isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QString("Reativar Empenho"));
        QCOMPARE(lista()->row(0)->text(4), QString("12/12/2026"));
        env->dialogs.clear();
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Reativar o Adiantamento agora?", "Empenho Reativado!!!"}));
        QCOMPARE(fechamento(101226), QString("|0|"));
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QString("Encerrar Empenho"));
        QCOMPARE(lista()->row(0)->text(4), QString());
    }

    // A voucher that cannot be made leaves the advance open and the window
    // as it was.
    void voucherThatCannotBeMade()
    {
        TestEnv::exec("UPDATE Adiantamento SET FECHAR_EM = NULL WHERE EMPENHO = 97826");
        abre(Gravacao::Altera, 626);
        clica(w, "cmdPrestacao");
        clica(w, "cmdEncerrar");
        QCOMPARE(fechamento(97826), QString("|0|"));
        QCOMPARE(env->dialogs.lastMessage().text,
                 QString("O adiantamento não foi encerrado: a guia de devolução não pôde ser montada."));
        QVERIFY(w->isVisible());
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QString("Encerrar Empenho"));
    }
};

QTEST_MAIN(TstFrmCadastroAdiantamento)
#include "tst_frmcadastroadiantamento.moc"
