#include "advances/advance/frmAdiantamento.h"
#include "advances/main/frmOficce.h"
#include "advances/processes/cTodos.h"
#include "advances/requisition/frmCadastro.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Contador.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/CaixaData.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/PdfTools.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// The requisition window over the demo rows (counter at 0010 of 2026, clock
// at 2026-12-12): a new requisition from its number to its stored row and
// the counter, the chain of lists, the checks and warnings of "Aplicar",
// a requisition changed, its lock, and the printed form; the advance: its
// list and buttons, the advance window opened from them, the deletion that
// leaves the expense lines, the accounting page with the statement, the closing
// with its voucher and the reopening.
//   0006/26 (626): advance 00978/26, open, 735,50 spent of 1.200,00, 2 lines
//   0007/26 (726): advance 01012/26, open, overspent: 731,80 of 700,00
//   0008/26 (826): no advance

class TstFrmCadastro : public QObject, TesteDeJanela<frmCadastro>
{
    Q_OBJECT

    void abre(Gravacao modo, qint64 processo = 0)
    {
        TesteDeJanela::abre(modo, processo);
        QVERIFY(w->Carregado());
    }
    static QStringList itens(QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // A new requisition of João Batista Rocha (no other of this type).
    void preenche()
    {
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Administração"));
        QVERIFY(escolheNaLista(w, "cmbOrdenador", "Carlos Eduardo Martins"));
        QVERIFY(escolheNaLista(w, "cmbResponsavel", "João Batista Rocha"));
        QVERIFY(escolheNaLista(w, "cmbTipo", "Miúdas"));
        QVERIFY(escolheNaLista(w, "cmbficha", "118"));
        escreve(w, "mskvalor", "1500");
        escreve(w, "txtjustificativa", "Material de expediente.");
    }
    static QString contador() { return Ler_INI("Contador", "number", gCaminhoContador()); }
    static int requisicoes() { return TestEnv::scalar("SELECT COUNT(*) FROM Requisicao").toInt(); }
    static QString requisicao(qint64 seq)
    {
        return TestEnv::scalar("SELECT DATA || '|' || ORGAO || '|' || TOMADOR || '|' || VALOR || '|' || FINALIDADE "
                               "|| '|' || JUSTIFICATIVA || '|' || FICHA FROM Requisicao WHERE SEQ = ?",
                               {seq})
            .toString();
    }
    // "new", "saved", as the buttons tell.
    QString estado()
    {
        const bool aplicar = c("cmdAplicar")->isEnabled();
        const bool ok = c("cmdOk")->isEnabled();
        const bool imprimir = c("cmdImprimir")->isEnabled();
        if (aplicar && !ok && !imprimir)
            return "new";
        if (aplicar && !ok && imprimir)
            return "existing";
        if (!aplicar && ok && imprimir)
            return "saved";
        return "mixed";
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
    void init()
    {
        prepara({.seed = true});
        QVERIFY(Zera_Contador("2026", "0010", gCaminhoContador()));
    }
    void cleanup() { encerra(); }

    void aNewRequisitionOpensWithTheNextNumberAndToday()
    {
        abre(Gravacao::Inclui);
        QCOMPARE(w->objectName(), QStringLiteral("frmCadastro"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Requisição"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0011/26"));
        QCOMPARE(c<QDateEdit>("dtpdata")->date(), QDate(2026, 12, 12));
        QCOMPARE(estado(), QStringLiteral("new"));
        QVERIFY(!c("cmdPrestacao")->isEnabled());
        auto *tab = c<QTabWidget>("SSTab1");
        QCOMPARE(tab->count(), 2);
        QCOMPARE(tab->tabText(0), QStringLiteral("Requisição"));
        QCOMPARE(tab->tabText(1), QStringLiteral("Prestação de Contas"));
        QVERIFY(!tab->isTabEnabled(1));
        for (const char *nome : {"cmbOrgao", "cmbOrdenador", "cmbResponsavel", "cmbTipo", "cmbficha"})
            QCOMPARE(c<QComboBox>(nome)->count(), 0);
        // The advance list and its buttons lie outside the requisition's
        // fields, so locking those leaves them usable.
        QVERIFY(!c("fracadastro")->isAncestorOf(c<ListView>("lstEmpenho")));
        QVERIFY(!c("fracadastro")->isAncestorOf(c("frabotoes_empenho")));
        QVERIFY(tab->widget(0)->isAncestorOf(c("frabotoes_empenho")));

        // The number is the counter's to give: typing changes nothing.
        QTest::keyClicks(c<QLineEdit>("mskprocesso"), "9");
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0011/26"));
        // Closing without a save leaves the counter: the next window shows the same number.
        w->close();
        QCOMPARE(contador(), QStringLiteral("0010"));
        abre(Gravacao::Inclui);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0011/26"));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void theListsLeadFromTheBodyToItsAuthorisersTypesAndAllocations()
    {
        abre(Gravacao::Inclui);
        auto *orgao = c<QComboBox>("cmbOrgao");
        orgao->showPopup();
        orgao->hidePopup();
        QCOMPARE(itens(orgao).size(), 6);
        QCOMPARE(orgao->currentIndex(), -1);
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Administração"));
        // A new requisition offers only the body's active authorisers, and every type of it.
        QCOMPARE(itens(c<QComboBox>("cmbOrdenador")), QStringList{"Carlos Eduardo Martins"});
        QCOMPARE(itens(c<QComboBox>("cmbTipo")), (QStringList{"Miúdas", "Viagens"}));
        QCOMPARE(texto(w, "txtid"), QString());
        QVERIFY(escolheNaLista(w, "cmbOrdenador", "Carlos Eduardo Martins"));
        QCOMPARE(texto(w, "txtid"), QStringLiteral("RG: MG-12.345.678 - CPF: 284.619.357-64"));
        QVERIFY(escolheNaLista(w, "cmbTipo", "Viagens"));
        QCOMPARE(itens(c<QComboBox>("cmbficha")), QStringList{"121"});

        // The servants offered are the active ones.
        auto *responsavel = c<QComboBox>("cmbResponsavel");
        responsavel->showPopup();
        responsavel->hidePopup();
        QCOMPARE(itens(responsavel).size(), 7);
        QVERIFY(!itens(responsavel).contains("Paulo Henrique Barbosa"));
        QVERIFY(escolheNaLista(w, "cmbResponsavel", "Luiz Fernando Almeida"));
        QCOMPARE(texto(w, "txtid2"), QStringLiteral("RG: MG-12.908.765 - CPF: 596.124.083-51"));
        QVERIFY(c<QLineEdit>("txtcargo")->isHidden());

        // Another body: its own authorisers and types, an inactive type too;
        // the allocation keeps its list until a type is chosen.
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Finanças"));
        QCOMPARE(itens(c<QComboBox>("cmbOrdenador")), QStringList{"Fernando Luiz Carvalho"});
        QCOMPARE(c<QComboBox>("cmbOrdenador")->currentIndex(), -1);
        QCOMPARE(itens(c<QComboBox>("cmbTipo")), QStringList{"Material de Consumo"});
        QCOMPARE(texto(w, "txtid"), QString());
        QCOMPARE(itens(c<QComboBox>("cmbficha")), QStringList{"121"});
        // An allocation of another year is not offered.
        QVERIFY(escolheNaLista(w, "cmbTipo", "Material de Consumo"));
        QCOMPARE(itens(c<QComboBox>("cmbficha")), QStringList());

        // The allocation is chosen from its list only: typing changes nothing.
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Saúde"));
        QVERIFY(escolheNaLista(w, "cmbTipo", "Viagens"));
        QCOMPARE(itens(c<QComboBox>("cmbficha")), (QStringList{"413", "414"}));
        auto *ficha = c<QComboBox>("cmbficha");
        ficha->setFocus();
        QTest::keyClicks(ficha, "414");
        QCOMPARE(ficha->currentIndex(), -1);
        QVERIFY(escolheNaLista(w, "cmbficha", "414"));
        QCOMPARE(ficha->currentText(), QStringLiteral("414"));
        // A list that drops down again keeps its choice.
        ficha->showPopup();
        ficha->hidePopup();
        QCOMPARE(ficha->currentText(), QStringLiteral("414"));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void applyStoresTheRequisitionThenCommitsItsNumber()
    {
        abre(Gravacao::Inclui);
        preenche();
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(requisicao(1126), QStringLiteral("2026-12-12|1|2|15000000|1|Material de expediente.|118"));
        QCOMPARE(contador(), QStringLiteral("0011"));
        QCOMPARE(anuncios.count(), 1);
        QCOMPARE(estado(), QStringLiteral("saved"));
        QCOMPARE(w->Processo(), 1126);
        // The next window offers the next number.
        clica(w, "cmdOk");
        QTRY_VERIFY(!w);
        QCOMPARE(env->dialogs.messages().size(), 2);  // nothing left to store: no question
        abre(Gravacao::Inclui);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0012/26"));
    }

    // The question and the word after a save belong to the window that
    // saves (both stay on top), even while another window is the active
    // one: the requisition window for a requisition, the advance window
    // for an advance.
    void theSaveBoxesBelongToTheSavingWindow()
    {
        abre(Gravacao::Inclui);
        preenche();
        env->ativaOutraJanela();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(env->dialogs.donos(), QStringList(2, "frmCadastro"));
        QCOMPARE(env->dialogs.lastMessage().owner.data(), w.data());

        abre(Gravacao::Altera, 626);
        clicaLinha(lista(), 0);
        clica(w, "cmdalterar");
        frmAdiantamento *a = janelaAdiantamento();
        QVERIFY(a);
        env->dialogs.clear();
        env->ativaOutraJanela();
        clica(a, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(env->dialogs.donos(), QStringList(2, "frmAdiantamento"));
        QCOMPARE(env->dialogs.lastMessage().owner.data(), a);
    }

    // Once stored, the requisition's fields stay editable: a change
    // enables "Aplicar" again, which stores it into the same requisition
    // (a new one is not inserted twice, nor its number counted again);
    // "Imprimir" and "OK" ask before they drop a change not stored, and
    // the answer No keeps the window with what was typed.
    void aChangeAfterTheSaveIsStoredOrAskedAbout_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("processo");  // 0: a new one, numbered 0011/26
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");  // the column once the change is stored
        QTest::newRow("new, the justification retyped") << qint64(0) << "txtjustificativa" << "JUSTIFICATIVA"
                                                        << "Material de limpeza.";
        QTest::newRow("new, the amount") << qint64(0) << "mskvalor" << "VALOR" << "17500000";
        QTest::newRow("existing, the servant") << qint64(826) << "cmbResponsavel" << "TOMADOR" << "4";
        QTest::newRow("existing, the justification") << qint64(826) << "txtjustificativa" << "JUSTIFICATIVA"
                                                     << "Material de limpeza.";
        // clang-format on
    }
    void aChangeAfterTheSaveIsStoredOrAskedAbout()
    {
        QFETCH(qint64, processo);
        QFETCH(QString, campo);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        const qint64 seq = processo == 0 ? 1126 : processo;
        abre(processo == 0 ? Gravacao::Inclui : Gravacao::Altera, processo);
        if (processo == 0)
            preenche();
        clica(w, "cmdAplicar");
        QCOMPARE(estado(), QStringLiteral("saved"));
        const int quantas = requisicoes();
        const QString contadorAntes = contador();
        const QString antes = requisicao(seq);

        if (campo == "txtjustificativa") {
            escreve(w, campo, "Material de limpeza.");
        } else if (campo == "mskvalor") {
            c<QLineEdit>(campo)->selectAll();
            QTest::keyClicks(c<QLineEdit>(campo), "1750");
        } else {
            QVERIFY(escolheNaLista(w, campo, "Luiz Fernando Almeida"));
        }
        QVERIFY(c("cmdAplicar")->isEnabled());
        QVERIFY(c("cmdOk")->isEnabled());

        const QString fechar = "A requisição foi alterada depois da última gravação. Deseja fechar a janela sem "
                               "gravar as alterações?";
        const QString imprimir = "A requisição foi alterada depois da última gravação e será impressa como está "
                                 "gravada. Deseja imprimir e fechar a janela sem gravar as alterações?";
        for (const auto &[botao, pergunta] : {std::pair{"cmdImprimir", imprimir}, std::pair{"cmdOk", fechar}}) {
            env->dialogs.clear();
            env->dialogs.answers << Msg::No;
            clica(w, botao);
            QCOMPARE(env->dialogs.messageTexts(), QStringList{pergunta});
            QCOMPARE(env->dialogs.lastMessage().flags, Msg::YesNo | Msg::Question | Msg::DefaultButton2);
            QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
            QVERIFY(env->dialogs.printed.isEmpty());
            QVERIFY(w && w->isVisible());
            QCOMPARE(requisicao(seq), antes);
        }

        env->dialogs.clear();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(TestEnv::scalar(QString("SELECT %1 FROM Requisicao WHERE SEQ = ?").arg(coluna), {seq}).toString(),
                 gravado);
        QCOMPARE(requisicoes(), quantas);
        QCOMPARE(contador(), contadorAntes);
        QCOMPARE(estado(), QStringLiteral("saved"));
        QCOMPARE(w->Processo(), seq);

        // Changed again and dropped on purpose: the stored change stays.
        escreve(w, "txtjustificativa", "Descartada.");
        const QString guardada = requisicao(seq);
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        clica(w, "cmdOk");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{fechar});
        QTRY_VERIFY(!w);
        QCOMPARE(requisicao(seq), guardada);
    }

    void aDeclinedSaveLeavesEverything()
    {
        abre(Gravacao::Inclui);
        preenche();
        env->dialogs.answers << Msg::No;
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Confirma inclusão do novo registro?"});
        QCOMPARE(requisicoes(), 18);
        QCOMPARE(contador(), QStringLiteral("0010"));
        QCOMPARE(estado(), QStringLiteral("new"));
    }

    void aMissingFieldIsToldBeforeAnyQuestion_data()
    {
        // clang-format off
        QTest::addColumn<QString>("campo");
        QTest::newRow("allocation") << "cmbficha";
        QTest::newRow("justification") << "txtjustificativa";
        QTest::newRow("amount") << "mskvalor";
        QTest::newRow("authoriser") << "cmbOrdenador";
        QTest::newRow("servant") << "cmbResponsavel";
        // clang-format on
    }
    void aMissingFieldIsToldBeforeAnyQuestion()
    {
        QFETCH(QString, campo);
        abre(Gravacao::Inclui);
        preenche();
        QWidget *vazio = c(campo.toLatin1().constData());
        if (auto *combo = qobject_cast<QComboBox *>(vazio))
            combo->setCurrentIndex(-1);
        else if (auto *linha = qobject_cast<QLineEdit *>(vazio))
            linha->clear();
        else
            static_cast<QPlainTextEdit *>(vazio)->clear();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Todos os campos obrigatórios devem ser preenchidos!!"});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        QCOMPARE(QApplication::focusWidget(), vazio);
        QCOMPARE(requisicoes(), 18);
        QCOMPARE(contador(), QStringLiteral("0010"));
        QCOMPARE(estado(), QStringLiteral("new"));
    }

    void anAmountOutsideZeroToTheLargestIsRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");
        QTest::newRow("letters") << "mil reais";
        QTest::newRow("zero") << "0,00";
        QTest::newRow("negative") << "-150,00";
        QTest::newRow("rounds to zero") << "0,004";
        QTest::newRow("above the limit") << "10.000.000,00";
        QTest::newRow("rounds above the limit") << "9.999.999,995";
        QTest::newRow("far above the limit") << "99999999999999";
        // clang-format on
    }
    void anAmountOutsideZeroToTheLargestIsRefused()
    {
        QFETCH(QString, valor);
        abre(Gravacao::Inclui);
        preenche();
        escreve(w, "mskvalor", valor);
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"Informe o valor requisitado, maior que zero e até 9.999.999,99, como 1.500,00 !!"});
        QCOMPARE(QApplication::focusWidget(), c("mskvalor"));
        // All of the amount selected, so that what is typed next replaces it.
        const QLineEdit *caixaValor = controle<QLineEdit>(w, "mskvalor");
        QVERIFY(caixaValor->hasSelectedText());
        QCOMPARE(caixaValor->selectedText(), caixaValor->text());
        QCOMPARE(requisicoes(), 18);
        QCOMPARE(contador(), QStringLiteral("0010"));
    }

    void anOpenAdvanceOfTheServantAndTypeIsWarnedAbout_data()
    {
        // clang-format off
        QTest::addColumn<int>("resposta");
        QTest::newRow("OK goes on") << Msg::OK;
        QTest::newRow("Cancel stops") << Msg::Cancel;
        // clang-format on
    }
    void anOpenAdvanceOfTheServantAndTypeIsWarnedAbout()
    {
        QFETCH(int, resposta);
        abre(Gravacao::Inclui);
        preenche();
        // Ana Paula's 0008/26 of the same type has no advance yet.
        QVERIFY(escolheNaLista(w, "cmbResponsavel", "Ana Paula Ferreira Lima"));
        env->dialogs.answers << resposta;
        clica(w, "cmdAplicar");
        const auto m = env->dialogs.messages();
        QCOMPARE(m.first().text, QStringLiteral("Há um adiantamento nesta finalidade já aberto !!!"));
        QCOMPARE(m.first().flags, Msg::OKCancel | Msg::Exclamation | Msg::DefaultButton2);
        QCOMPARE(m.first().title, QStringLiteral("Aviso"));
        if (resposta == Msg::OK) {
            QCOMPARE(m.size(), 3);
            QCOMPARE(requisicao(1126), QStringLiteral("2026-12-12|1|1|15000000|1|Material de expediente.|118"));
            QCOMPARE(contador(), QStringLiteral("0011"));
        } else {
            QCOMPARE(m.size(), 1);
            QCOMPARE(requisicoes(), 18);
            QCOMPARE(estado(), QStringLiteral("new"));
        }
    }

    void aNumberTakenMeanwhileGivesWayToTheNextFreeOne()
    {
        abre(Gravacao::Inclui);
        preenche();
        // Another computer stored 0011/26 and committed it while this window was open.
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                      "VALUES (1126, '2026-12-12', 4, 4, 1000000, 6)");
        QVERIFY(Grava_Contador(1126, gCaminhoContador()));
        clica(w, "cmdAplicar");
        const auto m = env->dialogs.messages();
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"O processo 0011/26 já foi gravado por outra janela ou outro computador. Esta requisição "
                              "será gravada com o número 0012/26.",
                              "Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(m.first().flags, Msg::Information);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0012/26"));
        QCOMPARE(requisicao(1226), QStringLiteral("2026-12-12|1|2|15000000|1|Material de expediente.|118"));
        QCOMPARE(TestEnv::scalar("SELECT ORGAO || '|' || TOMADOR FROM Requisicao WHERE SEQ = 1126").toString(),
                 QStringLiteral("4|4"));
        QCOMPARE(contador(), QStringLiteral("0012"));
        QCOMPARE(w->Processo(), 1226);
    }

    void withoutANumberNothingIsStored()
    {
        QVERIFY(QFile::remove(gCaminhoContador()));
        abre(Gravacao::Inclui);
        QCOMPARE(env->dialogs.messages().size(), 1);  // the counter's own error box
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("/"));
        env->dialogs.clear();
        preenche();
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"Esta requisição não tem número de processo: o contador não forneceu um número. "
                             "Confira o arquivo do contador e abra a janela novamente."});
        QCOMPARE(requisicoes(), 18);
        QCOMPARE(estado(), QStringLiteral("new"));
    }

    void aRequisitionOpensWithEveryListChosenByKey()
    {
        // 0008/26: its authoriser has since been made inactive.
        abre(Gravacao::Altera, 826);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0008/26"));
        QVERIFY(!c("mskprocesso")->isEnabled());
        QCOMPARE(c<QDateEdit>("dtpdata")->date(), QDate(2026, 12, 2));
        QCOMPARE(texto(w, "cmbOrgao"), QStringLiteral("Secretaria Municipal de Administração"));
        QCOMPARE(itens(c<QComboBox>("cmbOrdenador")), (QStringList{"Carlos Eduardo Martins", "Regina Célia Andrade"}));
        QCOMPARE(texto(w, "cmbOrdenador"), QStringLiteral("Regina Célia Andrade"));
        QCOMPARE(texto(w, "txtid"), QStringLiteral("RG: MG-8.765.432 - CPF: 531.072.846-53"));
        QCOMPARE(texto(w, "cmbResponsavel"), QStringLiteral("Ana Paula Ferreira Lima"));
        QCOMPARE(texto(w, "cmbTipo"), QStringLiteral("Miúdas"));
        QCOMPARE(texto(w, "cmbficha"), QStringLiteral("118"));
        QCOMPARE(texto(w, "mskvalor"), QStringLiteral("300,00"));
        QCOMPARE(texto(w, "txtjustificativa"),
                 QStringLiteral("Pequenos reparos nas instalações elétricas do almoxarifado."));
        QCOMPARE(estado(), QStringLiteral("existing"));
        QVERIFY(c("fracadastro")->isEnabled());
        QCOMPARE(w->Processo(), 826);
        QVERIFY(env->dialogs.messages().isEmpty());

        // Changed, it is saved under its number without the open-advance
        // warning (it is itself that open requisition), and the counter stays.
        escreve(w, "mskvalor", "350,00");
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(requisicao(826),
                 QStringLiteral("2026-12-02|2|1|3500000|1|Pequenos reparos nas instalações elétricas do almoxarifado.|118"));
        QCOMPARE(contador(), QStringLiteral("0010"));
        QCOMPARE(estado(), QStringLiteral("saved"));
    }

    void anOldRequisitionPast32767KeepsItsAllocation()
    {
        abre(Gravacao::Altera, 32824);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("0328/24"));
        QCOMPARE(texto(w, "cmbficha"), QStringLiteral("398"));
        QCOMPARE(texto(w, "cmbResponsavel"), QStringLiteral("João Batista Rocha"));
        // Its advance was opened: the fields are locked.
        QVERIFY(!c("fracadastro")->isEnabled());
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(requisicao(32824).section('|', 6), QStringLiteral("398"));
    }

    void theLockFollowsTheRequisitionsOwnAdvance_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<bool>("travada");
        QTest::newRow("advance open") << qint64(426) << QString() << true;
        QTest::newRow("advance closed") << qint64(126) << QString() << true;
        QTest::newRow("no advance") << qint64(826) << QString() << false;
        QTest::newRow("advance opened since the main list was filled")
            << qint64(826)
            << "INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA) VALUES (123426, 826, '2026-12-12')" << true;
        QTest::newRow("advance row without an opening date")
            << qint64(826) << "INSERT INTO Adiantamento (EMPENHO, PROCESSO) VALUES (123426, 826)" << false;
        // clang-format on
    }
    void theLockFollowsTheRequisitionsOwnAdvance()
    {
        QFETCH(qint64, seq);
        QFETCH(QString, antes);
        QFETCH(bool, travada);
        if (!antes.isEmpty())
            TestEnv::exec(antes);
        abre(Gravacao::Altera, seq);
        QCOMPARE(c("fracadastro")->isEnabled(), !travada);
        QVERIFY(c("lstEmpenho")->isEnabled());
        QVERIFY(c("frabotoes_empenho")->isEnabled());
        QCOMPARE(estado(), QStringLiteral("existing"));
    }

    void aRequisitionThatIsGoneDoesNotOpen()
    {
        // A requisition loaded before must not be shown under another number.
        abre(Gravacao::Altera, 526);
        delete w;
        w = new frmCadastro(Gravacao::Altera, 9999);
        QVERIFY(!w->Carregado());
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O processo 0099/99 não foi encontrado: ele pode ter sido excluído."});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
    }

    // The database damaged on the disk while the program runs: every
    // reading of an action meets the same fault, and the action tells it
    // once, in the words that advise restoring the last copy; what could
    // not be read is not shown. The requisition does not open; the
    // accounting page whose advance or lines cannot be read does not open,
    // and shows no figure; the advance window does not open.
    void aDamagedDatabaseIsToldOncePerAction_data()
    {
        // clang-format off
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");  // the table damaged; every one when empty
        QTest::newRow("opening the requisition") << "abrir" << "";
        QTest::newRow("the accounting page") << "prestacao" << "";
        QTest::newRow("the accounting page, its lines") << "prestacao" << "PrestContas";
        QTest::newRow("the advance window") << "adiantamento" << "";
        // clang-format on
    }
    void aDamagedDatabaseIsToldOncePerAction()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        if (acao != "abrir") {
            abre(Gravacao::Altera, 626);
            // Seen once before the damage: the figures were there.
            clica(w, "cmdPrestacao");
            QCOMPARE(rotulo("lblGasto"), QString("735,50"));
            clica(w, "cmdPrestacao");
        }
        QVERIFY(Faults::damageDatabase(gCaminhoBanco(), tabela));
        env->dialogs.clear();

        if (acao == "abrir") {
            w = new frmCadastro(Gravacao::Altera, 626);
            QVERIFY(!w->Carregado());
        } else if (acao == "prestacao") {
            clica(w, "cmdPrestacao");
            QCOMPARE(c<QTabWidget>("SSTab1")->currentIndex(), 0);
            QCOMPARE(c<QPushButton>("cmdPrestacao")->text(), QString("Prestação de Contas >>"));
            QCOMPARE(rotulo("lblGasto"), QString());
            QCOMPARE(rotulo("lblNao_aplicado"), QString());
        } else {
            lista()->setCurrentItem(lista()->row(0));
            clica(w, "cmdalterar");
            QVERIFY(!janelaAdiantamento());
        }

        const QStringList textos = env->dialogs.messageTexts();
        QVERIFY2(textos.size() == 1, qPrintable(textos.join("\n---\n")));
        QVERIFY2(textos[0].contains("está danificado") && textos[0].contains("restaure a última cópia de segurança"),
                 qPrintable(textos[0]));
    }

    void aRequisitionWhoseAuthoriserIsGoneOpensWithoutBody()
    {
        TestEnv::exec("PRAGMA foreign_keys = OFF");
        TestEnv::exec("UPDATE Requisicao SET ORGAO = 99 WHERE SEQ = 526");
        TestEnv::exec("PRAGMA foreign_keys = ON");
        abre(Gravacao::Altera, 526);
        QCOMPARE(c<QComboBox>("cmbOrgao")->currentIndex(), -1);
        QCOMPARE(c<QComboBox>("cmbOrdenador")->currentIndex(), -1);
        QCOMPARE(texto(w, "cmbResponsavel"), QStringLiteral("Luiz Fernando Almeida"));
        QCOMPARE(texto(w, "cmbTipo"), QStringLiteral("Viagens"));
        QCOMPARE(texto(w, "cmbficha"), QStringLiteral("414"));
        QCOMPARE(texto(w, "mskvalor"), QStringLiteral("1.000,00"));
        // It cannot be saved so: the authoriser must be chosen again.
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Todos os campos obrigatórios devem ser preenchidos!!"});
    }

    void thePrintedForm_data()
    {
        // clang-format off
        QTest::addColumn<bool>("perguntar");  // [Requisicao] valor = 1
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("numero");      // number and date printed
        QTest::newRow("asked, yes") << true << Msg::Yes << true;
        QTest::newRow("asked, no") << true << Msg::No << false;
        QTest::newRow("not asked") << false << Msg::Yes << false;
        // clang-format on
    }
    void thePrintedForm()
    {
        QFETCH(bool, perguntar);
        QFETCH(int, resposta);
        QFETCH(bool, numero);
        QVERIFY(ConfigIni::gravaMarca(ConfigIni::Chave::MostraProtocolo, perguntar));
        QVERIFY(ConfigIni::grava(ConfigIni::Chave::FinancasNome, "Fernando Luiz Carvalho"));
        QVERIFY(ConfigIni::grava(ConfigIni::Chave::FinancasCargo, "Secretário Municipal de Finanças"));
        // A tax number stored as plain digits prints with its dots and dash.
        TestEnv::exec("UPDATE Tomador SET CPF1 = '34827190631' WHERE ID = 1");
        abre(Gravacao::Altera, 826);
        env->dialogs.answers << resposta;
        clica(w, "cmdImprimir");
        QTRY_VERIFY(!w);  // the window closes after the preview

        QStringList perguntas;
        for (const auto &m : env->dialogs.messages())
            perguntas << m.text;
        QCOMPARE(perguntas, perguntar ? QStringList{"Deseja mostrar o número do processo e a data de abertura?"} : QStringList());
        if (perguntar) {
            QCOMPARE(env->dialogs.lastMessage().flags, Msg::YesNo | Msg::Exclamation);
            QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        }
        QCOMPARE(env->dialogs.shown.last().kind, QStringLiteral("preview"));
        QCOMPARE(env->dialogs.shown.last().text, QStringLiteral("Requisição 100%"));
        QCOMPARE(env->dialogs.printed.size(), 1);
        QCOMPARE(PdfTools::pageCount(env->dialogs.printed.first()), 1);
        const QString texto = PdfTools::text(env->dialogs.printed.first()).simplified();
        for (const char *parte :
             {"PREFEITURA MUNICIPAL DE VILAMORENA", "REQUISIÇÃO DE ADIANTAMENTO",
              "Data da Solicitação.....: 02/12/2026", "Orgão Executor..........: Secretaria Municipal de Administração",
              "Responsável pelo Recurso: Ana Paula Ferreira Lima", "RG: MG-15.102.334 CPF: 348.271.906-31",
              "Cargo ou Função.........: Assistente Administrativo",
              "Nome do Ordenador.......: Regina Célia Andrade", "RG: MG-8.765.432 CPF: 531.072.846-53",
              "Cargo ou Função.........: Secretária Adjunta de Administração",
              "Valor Requisitado.......: 300,00 (trezentos reais)", "Despesas / Miúdas", "Prazo de Aplicação: 30 dias",
              "Pequenos reparos nas instalações elétricas do almoxarifado.",
              "* Categoria Econômica: 339030 - Outros Materiais de Consumo", "* Ficha (Dotação)....: 118",
              "Assinatura do Responsável Assinatura do Ordenador", "Ana Paula Ferreira Lima Regina Célia Andrade",
              "AUTORIZAÇÃO DE ABERTURA DO ADIANTAMENTO", "Fernando Luiz Carvalho Secretário Municipal de Finanças"})
            QVERIFY2(texto.contains(QString::fromUtf8(parte)), parte);
        QCOMPARE(texto.contains("Vilamorena, 02 de dezembro de 2026"), numero);
        QCOMPARE(texto.contains("Nº DO PROCESSO: 0008 / 26"), numero);
        if (!numero) {
            QVERIFY(texto.contains("Vilamorena, de de"));
            QVERIFY(texto.contains("Nº DO PROCESSO: /"));
        }
    }

    // A long justification prints whole, every line once and in order:
    // one that fills the first page moves the foot to the next; a longer
    // one goes on to the next page under the letterhead, the allocation and
    // the foot after its last line.
    void aLongJustificationPrintsWhole_data()
    {
        // clang-format off
        QTest::addColumn<int>("quantas");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("ultimaNaPagina");  // the page of the justification's last line
        QTest::newRow("24 lines") << 24 << 2 << 1;
        QTest::newRow("70 lines") << 70 << 2 << 2;
        // clang-format on
    }
    void aLongJustificationPrintsWhole()
    {
        QFETCH(int, quantas);
        QFETCH(int, paginas);
        QFETCH(int, ultimaNaPagina);
        QVERIFY(ConfigIni::gravaMarca(ConfigIni::Chave::MostraProtocolo, true));
        QStringList linhas;
        for (int i = 1; i <= quantas; ++i)
            linhas << QStringLiteral("Participante %1 do curso de capacitação, com seu cargo e sua lotação.").arg(i);
        TestEnv::exec("UPDATE Requisicao SET JUSTIFICATIVA = ? WHERE SEQ = 826", {linhas.join('\n')});
        abre(Gravacao::Altera, 826);
        clica(w, "cmdImprimir");
        QTRY_VERIFY(!w);
        // One question for the whole print.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Deseja mostrar o número do processo e a data de abertura?"});
        const QString pdf = env->dialogs.printed.first();
        QCOMPARE(PdfTools::pageCount(pdf), paginas);
        QStringList todas;
        for (int p = 1; p <= paginas; ++p) {
            const QStringList pagina = PdfTools::lines(pdf, p);
            QCOMPARE(pagina.first(), QStringLiteral("PREFEITURA MUNICIPAL DE VILAMORENA"));
            QCOMPARE(pagina.contains(linhas.last()), p == ultimaNaPagina);
            QCOMPARE(pagina.filter("Assinatura do Responsável").size(), p == paginas ? 1 : 0);
            todas += pagina;
        }
        QCOMPARE(todas.filter("Participante "), linhas);
        const qsizetype ultima = todas.indexOf(linhas.last());
        const qsizetype ficha = todas.indexOf(QRegularExpression("\\* Ficha \\(Dotação\\)\\.+:\\s+118"));
        QVERIFY2(ficha > ultima, qPrintable(todas.join('\n')));
        QVERIFY(todas.indexOf(QRegularExpression(".*Assinatura do Responsável.*")) > ficha);
        QVERIFY(PdfTools::text(pdf, paginas).simplified().contains("Nº DO PROCESSO: 0008 / 26"));
    }

    void aNewRequisitionPrintsOnceStored()
    {
        QVERIFY(ConfigIni::gravaMarca(ConfigIni::Chave::MostraProtocolo, true));
        abre(Gravacao::Inclui);
        preenche();
        clica(w, "cmdAplicar");
        env->dialogs.clear();
        clica(w, "cmdImprimir");
        QTRY_VERIFY(!w);
        const QString texto = PdfTools::text(env->dialogs.printed.first()).simplified();
        QVERIFY(texto.contains("1.500,00 (mil e quinhentos reais)"));
        QVERIFY(texto.contains("Nº DO PROCESSO: 0011 / 26"));
        QVERIFY(texto.contains("Vilamorena, 12 de dezembro de 2026"));
    }

    // The amount typed is stored in whole cents, rounded half up, shown as
    // stored, and printed whole on the form up to the largest one.
    void anAmountIsStoredInCentsAndPrintsWhole_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<qint64>("unidades");
        QTest::addColumn<QString>("impresso");
        QTest::addColumn<QStringList>("extenso");  // the words, as their lines print
        QTest::newRow("the largest") << "9.999.999,99" << qint64(99999999900) << "9.999.999,99"
                                     << QStringList{"(nove milhões novecentos e noventa e nove mil",
                                                    "novecentos e noventa e nove reais e noventa e nove centavos)"};
        QTest::newRow("rounded down to the largest") << "9999999,994" << qint64(99999999900) << "9.999.999,99"
                                                     << QStringList{"(nove milhões"};
        QTest::newRow("third decimal rounds up") << "350,005" << qint64(3500100) << "350,01"
                                                 << QStringList{"(trezentos e cinquenta reais e um centavo)"};
        QTest::newRow("third decimal rounds down") << "350,004" << qint64(3500000) << "350,00"
                                                   << QStringList{"(trezentos e cinquenta reais)"};
        QTest::newRow("a cent from half of it") << "0,005" << qint64(100) << "0,01" << QStringList{"(um centavo)"};
        QTest::newRow("currency sign") << "R$ 1.500" << qint64(15000000) << "1.500,00"
                                       << QStringList{"(mil e quinhentos reais)"};
        // clang-format on
    }
    void anAmountIsStoredInCentsAndPrintsWhole()
    {
        QFETCH(QString, digitado);
        QFETCH(qint64, unidades);
        QFETCH(QString, impresso);
        QFETCH(QStringList, extenso);
        abre(Gravacao::Inclui);
        preenche();
        escreve(w, "mskvalor", digitado);
        clica(w, "cmdAplicar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(TestEnv::scalar("SELECT VALOR FROM Requisicao WHERE SEQ = 1126").toLongLong(), unidades);
        QCOMPARE(texto(w, "mskvalor"), impresso);
        env->dialogs.clear();
        clica(w, "cmdImprimir");
        QTRY_VERIFY(!w);
        const QString texto = PdfTools::text(env->dialogs.printed.first()).simplified();
        QVERIFY2(texto.contains("Valor Requisitado.......: " + impresso + " "), qPrintable(texto));
        for (const QString &parte : extenso)
            QVERIFY2(texto.contains(parte), qPrintable(parte));
    }

    void aPrintOfARequisitionDeletedMeanwhileIsTold()
    {
        abre(Gravacao::Altera, 826);
        TestEnv::exec("DELETE FROM Requisicao WHERE SEQ = 826");
        clica(w, "cmdImprimir");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O processo 0008/26 não foi encontrado: ele pode ter sido excluído."});
        QVERIFY(env->dialogs.printed.isEmpty());
        QVERIFY(w && w->isVisible());
    }

    // The list shows the requisition's advance; "Incluir Empenho" only
    // while it has none, the accounting with exactly one; nothing for a
    // new requisition.
    void listAndButtons()
    {
        abre(Gravacao::Altera, 626);
        QCOMPARE(lista()->columnTexts(0), QStringList{"00978/26"});
        QCOMPARE(lista()->row(0).text(3), QString("16/12/2026"));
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

    // The advance window stays above the requisition window while open,
    // whichever is clicked: the window manager keeps a dialog over the
    // window it belongs to. It is not owned by it: closing the requisition
    // window leaves the advance being typed.
    void theAdvanceWindowStaysAboveTheRequisition()
    {
        abre(Gravacao::Altera, 826);
        clica(w, "cmdnovo");
        QPointer<frmAdiantamento> a = janelaAdiantamento();
        QVERIFY(a);
        QCOMPARE(a->windowHandle()->transientParent(), w->windowHandle());
        QCOMPARE(a->windowType(), Qt::Dialog);
        QVERIFY(!a->isModal());
        escreve(a, "mskempenho", "0120126");
        w->close();
        settle();
        QVERIFY(!w);
        QVERIFY(a && a->isVisible());
        QCOMPARE(texto(a, "mskempenho"), QString("01201/26"));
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
        clicaLinha(lista(), 0);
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

    // Deleting asks, then takes the advance row only: its expense lines
    // and transport sheets stay; the list empties, and the same empenho
    // entered again brings its accounting back.
    void deleteLeavesItsLines()
    {
        abre(Gravacao::Altera, 626);
        clicaLinha(lista(), 0);
        env->dialogs.answers << Msg::No;
        clica(w, "cmdexcluir");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"Confirma exclusão do Adiantamento: 00978/26 e seus relacionamentos."});
        QCOMPARE(conta("SELECT COUNT(*) FROM Adiantamento WHERE EMPENHO = 97826"), 1);
        clica(w, "cmdexcluir");
        QCOMPARE(conta("SELECT COUNT(*) FROM Adiantamento WHERE EMPENHO = 97826"), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 97826"), 2);
        QCOMPARE(conta("SELECT COUNT(*) FROM IdentificaTransp WHERE PROCESSO = 97826"), 3);
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(botoes(), QString("1110"));
        QVERIFY(!c("fracadastro")->isEnabled());
        // The deleted advance is no longer the one chosen: neither altering
        // nor deleting acts on it.
        env->dialogs.clear();
        clica(w, "cmdalterar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Selecione um item da lista !!!"});
        QVERIFY(!janelaAdiantamento());
        env->dialogs.clear();
        clica(w, "cmdexcluir");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Selecione um item da lista !!!"});
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 97826"), 2);

        clica(w, "cmdnovo");
        frmAdiantamento *a = janelaAdiantamento();
        QVERIFY(a);
        escreve(a, "mskempenho", "0097826");
        QTest::mouseClick(controle<CaixaData>(a, "dtpretirada")->marca(), Qt::LeftButton);
        escreve(a, "mskOP", "5001");
        env->dialogs.clear();
        clica(a, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(lista()->columnTexts(0), QStringList{"00978/26"});
        clica(w, "cmdPrestacao");
        QCOMPARE(c<ListView>("lstNotas")->count(), 2);
        QCOMPARE(rotulo("lblGasto"), QString("735,50"));
        QCOMPARE(rotulo("lblNao_aplicado"), QString("464,50"));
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
        QCOMPARE(rotulo("lblIdentificacao_27"), QString("00978/26 - João Batista Rocha - Combustível"));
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
        controle<QTimer>(principal, "Timer1")->stop();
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
        QCOMPARE(lista()->row(0).text(4), QString("12/12/2026"));
        env->dialogs.clear();
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Reativar o Adiantamento agora?", "Empenho Reativado!!!"}));
        QCOMPARE(fechamento(101226), QString("|0|"));
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QString("Encerrar Empenho"));
        QCOMPARE(lista()->row(0).text(4), QString());
    }

    // The voucher's print dialog cancelled, or its preview closed without
    // printing (the default setting): the advance stays closed, the box
    // says in the same words that the voucher was not printed and how to
    // have it, and the window stays on the closed advance, where that
    // advice is followed: reactivated and closed again, the voucher prints.
    void aCancelledVoucherIsTold_data()
    {
        // clang-format off
        QTest::addColumn<bool>("previa");
        QTest::newRow("print dialog cancelled") << false;
        QTest::newRow("preview closed without printing") << true;
        // clang-format on
    }
    void aCancelledVoucherIsTold()
    {
        QFETCH(bool, previa);
        if (!previa)
            QVERIFY(ConfigIni::grava(ConfigIni::Chave::Preview, "0"));  // straight to the print dialog
        auto &respostas = previa ? env->dialogs.previewAnswers : env->dialogs.printAnswers;
        abre(Gravacao::Altera, 626);
        clica(w, "cmdPrestacao");
        respostas << false;
        clica(w, "cmdEncerrar");
        QCOMPARE(fechamento(97826), QString("2026-12-12|4645000|2026-12-12"));
        QCOMPARE(std::count_if(env->dialogs.shown.cbegin(), env->dialogs.shown.cend(),
                               [](const ScriptedDialogs::Shown &s) { return s.kind == "preview"; }),
                 previa ? 1 : 0);
        QCOMPARE(env->dialogs.printed.size(), previa ? 1 : 0);  // the preview's pages, not printed
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Encerrar o Adiantamento agora?", "Empenho Encerrado!!!",
                              "O adiantamento do empenho 00978/26 está encerrado, mas a guia de devolução não foi "
                              "impressa. Para imprimi-la, reative o adiantamento (\"Reativar Empenho\") e encerre-o "
                              "de novo (\"Encerrar Empenho\")."}));
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QCOMPARE(env->dialogs.lastMessage().owner.data(), w.data());
        QVERIFY(w->isVisible());
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QString("Reativar Empenho"));
        QCOMPARE(lista()->row(0).text(4), QString("12/12/2026"));

        clica(w, "cmdEncerrar");
        QCOMPARE(fechamento(97826), QString("|0|"));
        respostas << true;
        env->dialogs.printed.clear();
        clica(w, "cmdEncerrar");
        QCOMPARE(fechamento(97826), QString("2026-12-12|4645000|2026-12-12"));
        QCOMPARE(env->dialogs.printed.size(), 1);
        QCOMPARE(PdfTools::text(env->dialogs.printed.last()).count("464,50"), 6);
        settle();
        QVERIFY(w.isNull());
    }

    // An advance deleted on another computer while its accounting is open:
    // closing and reopening it tell so in plain words, with no internal
    // error box, and the advance list shows it gone.
    void closingAnAdvanceDeletedElsewhereIsTold_data()
    {
        // clang-format off
        QTest::addColumn<bool>("encerrado");
        QTest::newRow("closing") << false;
        QTest::newRow("reopening") << true;
        // clang-format on
    }
    void closingAnAdvanceDeletedElsewhereIsTold()
    {
        QFETCH(bool, encerrado);
        if (encerrado)
            TestEnv::exec("UPDATE Adiantamento SET FECHAMENTO = '2026-12-10' WHERE EMPENHO = 97826");
        abre(Gravacao::Altera, 626);
        clica(w, "cmdPrestacao");
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(),
                 encerrado ? QString("Reativar Empenho") : QString("Encerrar Empenho"));
        TestEnv::exec("DELETE FROM Adiantamento WHERE EMPENHO = 97826");
        env->dialogs.clear();
        clica(w, "cmdEncerrar");
        const QStringList textos = env->dialogs.messageTexts();
        QCOMPARE(textos.size(), 2);
        QCOMPARE(textos[1], QString("O adiantamento do empenho 00978/26 não foi encontrado: ele pode ter sido excluído."));
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QVERIFY(env->dialogs.printed.isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(conta("SELECT count(*) FROM PrestContas WHERE PROCESSO = 97826"), 2);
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

QTEST_MAIN(TstFrmCadastro)
#include "tst_frmcadastro.moc"
