#include "advances/advance/frmAdiantamento.h"
#include "core/widgets/CaixaData.h"
#include "support/Controles.h"
#include "support/GerenciadorDeJanelas.h"
#include "support/TesteDeJanela.h"
#include "support/UmAdiantamento.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace UmAdiantamento;

namespace {

const QString PrazoVazio = QStringLiteral("Informe uma data para encerramento ?\n"
                                          "Obs.: Campo automático. Para despesas com Cursos ou Viagens longas \n"
                                          "distâncias contar 5 (cinco) dias do último dia de retorno do agente");

}  // namespace

class TstFrmAdiantamento : public QObject, TesteDeJanela<frmAdiantamento>
{
    Q_OBJECT

    CaixaData *data(const char *nome) const { return c<CaixaData>(nome); }
    QLineEdit *linha(const char *nome) const { return c<QLineEdit>(nome); }

    void abre(Gravacao modo, qint64 empenho = 0) { TesteDeJanela::abre(modo, Processo, empenho); }
    // What the user does: goes to the page of a date box, ticks it and
    // picks a date in it, or clears it.
    void mostraPagina(QWidget *controle)
    {
        auto *tab = c<QTabWidget>("SSTab1");
        for (int i = 0; i < tab->count(); ++i) {
            if (tab->widget(i)->isAncestorOf(controle))
                tab->setCurrentIndex(i);
        }
    }
    void escolhe(CaixaData *caixa, const QDate &dia)
    {
        mostraPagina(caixa);
        if (caixa->vazia())
            QTest::mouseClick(caixa->marca(), Qt::LeftButton);
        caixa->editor()->setDate(dia);
    }
    void esvazia(CaixaData *caixa)
    {
        mostraPagina(caixa);
        if (!caixa->vazia())
            QTest::mouseClick(caixa->marca(), Qt::LeftButton);
    }
    // A new advance 00777/26 ready to be stored: withdrawn 10/12/2026,
    // deadline 15/12/2026 (the term of 5 days), O.P. 9001.
    void preencheNovo()
    {
        escreve(w, "mskempenho", "0077726");
        escolhe(data("dtpretirada"), QDate(2026, 12, 10));
        escreve(w, "mskOP", "9001");
    }
    // Whether the control (or the part it hands its focus to) has the
    // window's focus.
    bool temFoco(QWidget *controle) const
    {
        while (controle->focusProxy())
            controle = controle->focusProxy();
        return w->focusWidget() == controle;
    }
    void ok() { clica(w, "Command1"); }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static int conta(const QString &sql) { return TestEnv::scalar(sql).toInt(); }

private slots:
    void init() { prepara(); }
    void cleanup() { encerra(); }

    // A new advance opens today; the other dates are empty, nothing is
    // refunded, the closing page is locked and the empenho has the focus.
    void addModeDefaults()
    {
        cria(Opcoes{.adiantamento = false});
        abre(Gravacao::Inclui);
        QCOMPARE(w->windowTitle(), QString("Adiantamento - Empenho"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(c<QDateEdit>("dtpabertura")->date(), QDate(2026, 12, 12));
        for (const char *d : {"dtpretirada", "dtpfechar_em", "dtpfechamento", "dtpdevolucao"})
            QVERIFY2(data(d)->vazia(), d);
        QCOMPARE(linha("mskdev")->text(), QString("0,00"));
        QVERIFY(!c<QGroupBox>("Frame4")->isEnabled());
        QVERIFY(linha("mskempenho")->isEnabled());
        QVERIFY(temFoco(linha("mskempenho")));
    }

    // The deadline is the withdrawal date plus the days of the type's term;
    // clearing the withdrawal date clears it.
    void deadlineFromTerm_data()
    {
        // clang-format off
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QDate>("fechar");
        QTest::newRow("05 dias") << "05 dias" << QDate(2026, 3, 15);
        QTest::newRow("30 dias") << "30 dias" << QDate(2026, 4, 9);
        QTest::newRow("120 dias") << "120 dias" << QDate(2026, 7, 8);
        // clang-format on
    }
    void deadlineFromTerm()
    {
        QFETCH(QString, prazo);
        QFETCH(QDate, fechar);
        cria(Opcoes{.prazo = prazo, .adiantamento = false});
        abre(Gravacao::Inclui);
        escolhe(data("dtpretirada"), QDate(2026, 3, 10));
        QCOMPARE(data("dtpfechar_em")->data(), fechar);
        esvazia(data("dtpretirada"));
        QVERIFY(data("dtpfechar_em")->vazia());
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // A type without a term, or one that cannot be read, is told once and
    // gives no deadline: the user types one.
    void noUsableTerm()
    {
        cria(Opcoes{.prazo = QString(), .adiantamento = false});
        abre(Gravacao::Inclui);
        escolhe(data("dtpretirada"), QDate(2026, 3, 10));
        QVERIFY(data("dtpfechar_em")->vazia());
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.startsWith("O prazo da finalidade \"Viagens\""));
        escolhe(data("dtpretirada"), QDate(2026, 3, 11));
        QCOMPARE(env->dialogs.messages().size(), 1);
        delete w.data();

        TestEnv::exec("PRAGMA foreign_keys = OFF");
        TestEnv::exec("DELETE FROM Tipos");
        TestEnv::exec("PRAGMA foreign_keys = ON");
        env->dialogs.clear();
        abre(Gravacao::Inclui);
        escolhe(data("dtpretirada"), QDate(2026, 3, 10));
        QVERIFY(data("dtpfechar_em")->vazia());
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O registro 0001 não foi encontrado: ele pode ter sido excluído."});
    }

    // "OK" checks in order, each stopping with its message (warning,
    // "Aviso") and leaving the fields as typed; the control at fault gets
    // the focus.
    void checksInOrder_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("nothing typed") << "vazio" << "Informe o número do Empenho !!" << "mskempenho";
        QTest::newRow("no empenho") << "empenho" << "Informe o número do Empenho !!" << "mskempenho";
        QTest::newRow("no deadline") << "prazo" << PrazoVazio << "";
        QTest::newRow("no withdrawal") << "retirada" << "Informe uma data para a retirada ?" << "";
        QTest::newRow("withdrawal after the deadline")
            << "depois" << "A data de encerramento não pode ser menor que a da retirada !!" << "dtpfechar_em";
        QTest::newRow("no payment order") << "op" << "Informe o número da OP !!" << "mskOP";
        const QString devolvido = "Informe o valor devolvido em reais, até 9.999.999,99, como 1.234,56 !!";
        QTest::newRow("refund not an amount") << "dez reais" << devolvido << "mskdev";
        QTest::newRow("refund negative") << "-1,00" << devolvido << "mskdev";
        QTest::newRow("refund above the limit") << "10.000.000,00" << devolvido << "mskdev";
        QTest::newRow("refund far above the limit") << "99999999999999999999" << devolvido << "mskdev";
        const QString acima = "O valor devolvido não pode passar do valor do adiantamento, 500,00 !!";
        QTest::newRow("refund above the advance") << "500,01" << acima << "mskdev";
        QTest::newRow("refund rounding above the advance") << "500,005" << acima << "mskdev";
        QTest::newRow("refund of the limit above the advance") << "9.999.999,99" << acima << "mskdev";
        // clang-format on
    }
    void checksInOrder()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        cria();
        // The cases of the refund are the texts typed in its box.
        const bool devolucao = QByteArray(QTest::currentDataTag()).startsWith("refund");
        abre(devolucao ? Gravacao::Altera : Gravacao::Inclui, Empenho);
        if (caso != "vazio" && !devolucao)
            preencheNovo();
        if (caso == "empenho")
            linha("mskempenho")->clear();
        if (caso == "prazo")
            esvazia(data("dtpfechar_em"));
        if (caso == "retirada") {
            esvazia(data("dtpretirada"));
            escolhe(data("dtpfechar_em"), QDate(2026, 12, 15));
        }
        if (caso == "depois")
            data("dtpfechar_em")->editor()->setDate(QDate(2026, 12, 9));
        if (caso == "op")
            linha("mskOP")->clear();
        if (devolucao) {
            escolhe(data("dtpfechamento"), QDate(2026, 12, 12));
            linha("mskdev")->setText(caso);
        }
        const QMap<QString, QString> antes = {{"mskempenho", linha("mskempenho")->text()},
                                              {"mskOP", linha("mskOP")->text()},
                                              {"mskdev", linha("mskdev")->text()}};
        const QString gravado = "SELECT ifnull(FECHAMENTO, '-') || DEVOLUCAO FROM Adiantamento";
        const QVariant antesGravado = TestEnv::scalar(gravado);
        ok();
        QCOMPARE(TestEnv::scalar(gravado), antesGravado);
        QCOMPARE(env->dialogs.messageTexts(), QStringList{mensagem});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        if (!foco.isEmpty())
            QVERIFY(temFoco(c(foco.toLatin1())));
        for (auto it = antes.begin(); it != antes.end(); ++it)
            QCOMPARE(linha(it.key().toLatin1())->text(), it.value());
        QVERIFY(w->isVisible());
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento"), 1);
    }

    // Under a window manager the window loses its activation to its own
    // box and gets it back only after the box has closed and sent the
    // focus to the field to mend: the focus stays there and what is typed
    // next goes into it. Coming back from another window of the program,
    // a new advance's empenho gets the focus; back from another program,
    // the focus stays where the clerk left it.
    void activatedAgainAfterItsOwnBox_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("foco");
        QTest::newRow("no payment order") << "op" << "mskOP";
        QTest::newRow("withdrawal after the deadline") << "depois" << "dtpfechar_em";
        QTest::newRow("no deadline: the focus stays on OK") << "prazo" << "Command1";
        QTest::newRow("back from another window") << "outra" << "mskempenho";
        QTest::newRow("back from another program: the focus stays in O.P.") << "programa" << "mskOP";
        // clang-format on
    }
    void activatedAgainAfterItsOwnBox()
    {
        QFETCH(QString, caso);
        QFETCH(QString, foco);
        cria(Opcoes{.adiantamento = false});
        abre(Gravacao::Inclui);
        preencheNovo();
        if (caso == "op" || caso == "programa")
            linha("mskOP")->clear();
        if (caso == "depois")
            data("dtpfechar_em")->editor()->setDate(QDate(2026, 12, 9));
        if (caso == "prazo")
            esvazia(data("dtpfechar_em"));
        // The box takes the activation while it is open; once it is gone
        // no window of the program is active until the window manager
        // gives the window its activation back.
        GerenciadorDeJanelas wm(*env);
        if (caso == "outra") {
            env->ativaOutraJanela();
            QVERIFY(!w->isActiveWindow());
        } else if (caso == "programa") {
            QVERIFY(temFoco(linha("mskOP")));
            GerenciadorDeJanelas::saiParaOutroPrograma(w);
            QVERIFY(!w->isActiveWindow());
        } else {
            ok();
            QCOMPARE(env->dialogs.messages().size(), 1);
            QVERIFY(!w->isActiveWindow());
        }
        GerenciadorDeJanelas::devolve(w);
        QVERIFY(w->isActiveWindow());
        QVERIFY(temFoco(c(foco.toLatin1())));
        if (caso == "op" || caso == "programa") {
            QTest::keyClicks(QApplication::focusWidget(), "77");
            QCOMPARE(linha("mskOP")->text(), QString("77"));
            QCOMPARE(linha("mskempenho")->text(), QString("00777/26"));
        }
    }

    // A withdrawal on the deadline's day passes; one day later does not.
    void withdrawalOnTheDeadline()
    {
        cria(Opcoes{.adiantamento = false});
        abre(Gravacao::Inclui);
        preencheNovo();
        data("dtpfechar_em")->editor()->setDate(QDate(2026, 12, 10));
        QSignalSpy gravado(w.data(), &frmAdiantamento::gravado);
        ok();
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(gravado.size(), 1);
        QCOMPARE(gravado.first().first().toLongLong(), 77726);
        settle();
        QVERIFY(w.isNull());
        QCOMPARE(TestEnv::scalar("SELECT PROCESSO || '|' || ABERTURA || '|' || RETIRADA || '|' || FECHAR_EM || '|' || "
                                 "ifnull(FECHAMENTO, '-') || '|' || DEVOLUCAO || '|' || ifnull(DATADEV, '-') || '|' || "
                                 "ANULADO || '|' || OP FROM Adiantamento WHERE EMPENHO = 77726")
                     .toString(),
                 QString("526|2026-12-12|2026-12-10|2026-12-10|-|0|-|0|9001"));
    }

    // A refund is stored in whole cents, rounded half up, up to the
    // advance's whole value (500,00); nothing above it was stored above.
    void aRefundUpToTheAdvanceIsStoredInCents_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<qint64>("unidades");
        QTest::newRow("the whole advance") << "500,00" << qint64(5000000);
        QTest::newRow("rounded down to it") << "500,004" << qint64(5000000);
        QTest::newRow("rounded up") << "R$ 234,565" << qint64(2345700);
        QTest::newRow("three decimals") << "0,005" << qint64(100);
        // clang-format on
    }
    void aRefundUpToTheAdvanceIsStoredInCents()
    {
        QFETCH(QString, digitado);
        QFETCH(qint64, unidades);
        cria();
        abre(Gravacao::Altera, Empenho);
        escolhe(data("dtpfechamento"), QDate(2026, 12, 12));
        linha("mskdev")->setText(digitado);
        ok();
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(TestEnv::scalar("SELECT DEVOLUCAO FROM Adiantamento").toLongLong(), unidades);
    }

    // An emptied refund box is only filled with "0,00"; the next "OK"
    // stores. "Não" to the question, or a refused store, keeps the window
    // open as typed.
    void emptyRefundThenDeclineThenStore()
    {
        cria(Opcoes{.adiantamento = false});
        abre(Gravacao::Inclui);
        preencheNovo();
        linha("mskdev")->clear();
        ok();
        QVERIFY(env->dialogs.messages().isEmpty());
        QCOMPARE(linha("mskdev")->text(), QString("0,00"));
        env->dialogs.answers << Msg::No;
        ok();
        QVERIFY(w->isVisible());
        QCOMPARE(linha("mskempenho")->text(), QString("00777/26"));
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento"), 0);
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                      "VALUES (626, '2026-12-01', 1, 1, 100, 1)");
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO) VALUES (77726, 626)");
        env->dialogs.clear();
        ok();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 00777/26 já está cadastrado."});
        QVERIFY(w->isVisible());
        escreve(w, "mskempenho", "0077826");
        env->dialogs.clear();
        ok();
        QCOMPARE(env->dialogs.lastMessage().text, QString("Registro Salvo!"));
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento WHERE PROCESSO = 526"), 1);
    }

    // Altering loads the advance by its key: the empenho is locked, the
    // closing page open, the annulled mark shown and kept when saved.
    void alterLoadsByKey()
    {
        cria();
        TestEnv::exec("UPDATE Adiantamento SET ANULADO = 1, FECHAMENTO = '2026-12-09', DEVOLUCAO = 250000, "
                      "DATADEV = '2026-12-09'");
        abre(Gravacao::Altera, Empenho);
        QVERIFY(w->Carregado());
        QCOMPARE(linha("mskempenho")->text(), QString("00123/26"));
        QVERIFY(!linha("mskempenho")->isEnabled());
        QVERIFY(c<QGroupBox>("Frame4")->isEnabled());
        QCOMPARE(c<QDateEdit>("dtpabertura")->date(), QDate(2026, 12, 1));
        QCOMPARE(data("dtpretirada")->data(), QDate(2026, 12, 2));
        QCOMPARE(data("dtpfechar_em")->data(), QDate(2026, 12, 7));
        QCOMPARE(data("dtpfechamento")->data(), QDate(2026, 12, 9));
        QCOMPARE(linha("mskdev")->text(), QString("25,00"));
        QCOMPARE(data("dtpdevolucao")->data(), QDate(2026, 12, 9));
        QCOMPARE(linha("mskOP")->text(), QString("4120"));
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        ok();
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(TestEnv::scalar("SELECT ANULADO || FECHAMENTO || DEVOLUCAO FROM Adiantamento").toString(),
                 QString("12026-12-09250000"));

        // Reopened by hand: no closing date, no refund.
        settle();
        abre(Gravacao::Altera, Empenho);
        esvazia(data("dtpfechamento"));
        ok();
        QCOMPARE(TestEnv::scalar("SELECT ifnull(FECHAMENTO, '-') || DEVOLUCAO || ifnull(DATADEV, '-') FROM Adiantamento")
                     .toString(),
                 QString("-0-"));

        // An advance that has gone is told and the window not opened.
        settle();
        env->dialogs.clear();
        w = new frmAdiantamento(Gravacao::Altera, Processo, 99926);
        QVERIFY(!w->Carregado());
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O adiantamento do empenho 00999/26 não foi encontrado: ele pode ter sido excluído."});
    }

    // A click on the calendar sets the closing and refund dates and
    // proposes the refund: the value less the lines; spending above the
    // value leaves the box as it was, and so do lines stored below zero
    // (which would refund more than the advance), which are told.
    void refundFromCalendarClick_data()
    {
        // clang-format off
        QTest::addColumn<int>("linhas");
        QTest::addColumn<qint64>("cada");
        QTest::addColumn<QString>("devolucao");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("120,50 of 500,00") << 1 << qint64(12050) << "379,50" << "";
        QTest::newRow("600,00 of 500,00") << 2 << qint64(30000) << "0,00" << "";
        QTest::newRow("lines below zero") << 2 << qint64(-500) << "0,00"
            << "As despesas do empenho 00123/26 somam -10,00, menos que zero, e a devolução passaria do valor do "
               "adiantamento, 500,00. Corrija ou exclua as despesas de valor negativo na Prestação de Contas.";
        // clang-format on
    }
    void refundFromCalendarClick()
    {
        QFETCH(int, linhas);
        QFETCH(qint64, cada);
        QFETCH(QString, devolucao);
        QFETCH(QString, aviso);
        cria();
        UmAdiantamento::linhas(linhas, Money::fromCents(cada));
        abre(Gravacao::Altera, Empenho);
        auto *mes = c<QCalendarWidget>("MonthView1");
        QCOMPARE(mes->selectedDate(), QDate(2026, 12, 12));
        env->dialogs.clear();
        emit mes->clicked(QDate(2026, 12, 20));
        QCOMPARE(data("dtpfechamento")->data(), QDate(2026, 12, 20));
        QCOMPARE(data("dtpdevolucao")->data(), QDate(2026, 12, 20));
        QCOMPARE(linha("mskdev")->text(), devolucao);
        QCOMPARE(env->dialogs.messageTexts(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
    }

    // A closing entered here that the accounting page's closing refuses
    // (lines that sum below zero, a line whose amount is no amount) is
    // refused at "OK" by the advance record, in the words of that closing,
    // after the warning when the date was ticked: nothing is stored and
    // the window stays as typed.
    void aClosingRefusedElsewhereIsRefusedHere_data()
    {
        // clang-format off
        QTest::addColumn<QList<qint64>>("linhas");  // cents; -1: a line whose amount is the text '97,35x'
        QTest::addColumn<QString>("aviso");         // when the date is ticked
        QTest::addColumn<QString>("recusa");        // at "OK"; "%seq" is the line's key
        QTest::newRow("lines below zero") << QList<qint64>{-500, -500}
            << "As despesas do empenho 00123/26 somam -10,00, menos que zero, e a devolução passaria do valor do "
               "adiantamento, 500,00. Corrija ou exclua as despesas de valor negativo na Prestação de Contas."
            << "O adiantamento não foi encerrado: as despesas do empenho 00123/26 somam -10,00, menos que zero, e a "
               "devolução passaria do valor do adiantamento, 500,00. Corrija ou exclua as despesas de valor negativo "
               "na Prestação de Contas e encerre-o de novo.";
        const QString ilegivel = "O adiantamento não pode ser encerrado: o valor do item %seq (NF 1, de 01/12/2026) "
                                 "do empenho 00123/26 não é uma quantia. Corrija-o na Prestação de Contas.";
        QTest::newRow("a line that is no amount") << QList<qint64>{10000, -1} << ilegivel << ilegivel;
        // clang-format on
    }
    void aClosingRefusedElsewhereIsRefusedHere()
    {
        QFETCH(QList<qint64>, linhas);
        QFETCH(QString, aviso);
        QFETCH(QString, recusa);
        cria();
        for (qint64 l : linhas)
            UmAdiantamento::linhas(1, Money::fromCents(l == -1 ? 100 : l));
        if (linhas.contains(-1))
            TestEnv::exec("UPDATE PrestContas SET DESPESAS = '97,35x' WHERE SEQ = (SELECT MAX(SEQ) FROM PrestContas)");
        const QString seq = TestEnv::scalar("SELECT printf('%04d', MAX(SEQ)) FROM PrestContas").toString();
        aviso.replace("%seq", seq);
        recusa.replace("%seq", seq);
        abre(Gravacao::Altera, Empenho);
        escolhe(data("dtpfechamento"), QDate(2026, 12, 12));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
        const QStringList antes = TestEnv::rows("SELECT * FROM Adiantamento");
        env->dialogs.clear();
        ok();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{recusa});
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QCOMPARE(env->dialogs.lastMessage().owner.data(), w.data());
        QCOMPARE(TestEnv::rows("SELECT * FROM Adiantamento"), antes);
        QVERIFY(w->isVisible());
        QCOMPARE(data("dtpfechamento")->data(), QDate(2026, 12, 12));
    }

    // The payment order takes digits only, also when pasted.
    void paymentOrderTakesDigits()
    {
        cria(Opcoes{.adiantamento = false});
        abre(Gravacao::Inclui);
        QLineEdit *op = linha("mskOP");
        op->setFocus();
        QTest::keyClicks(op, "12a-3 4");
        QCOMPARE(op->text(), QString("1234"));
        QTest::keyClicks(op, "5678901234");
        QCOMPARE(op->text(), QString("123456789"));
    }
};

QTEST_MAIN(TstFrmAdiantamento)
#include "tst_frmadiantamento.moc"
