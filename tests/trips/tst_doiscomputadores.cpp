#include "advances/accounting/cPrestContas.h"
#include "advances/accounting/frmImportar.h"
#include "advances/advance/Encerramento.h"
#include "advances/advance/cAdiantamento.h"
#include "advances/advance/frmAdiantamento.h"
#include "advances/processes/cRequisicao.h"
#include "advances/requisition/cReqAvulso.h"
#include "advances/requisition/frmCadastro.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Navegador.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/CaixaData.h"
#include "registers/cOrgao.h"
#include "registers/cTomador.h"
#include "requisitions/cProdutos.h"
#include "requisitions/cServicos.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/TestEnv.h"
#include "trips/cTransporte.h"
#include "trips/cViagem.h"
#include "trips/frmTransporte.h"
#include "trips/frmViagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Two computers on one database file: the program's connection and a
// second one (the other computer) writing to the same file between a read
// and a store here.

namespace {

const QString Alterado = QStringLiteral("O registro foi alterado em outra janela ou em outro computador depois de "
                                        "aberto aqui. Nada foi gravado; abra-o de novo para ver os dados atuais.");

// A record of each class that alters its rows through the record layer.
std::unique_ptr<Registro> registro(const QString &classe)
{
    static const QHash<QString, std::function<std::unique_ptr<Registro>()>> classes = {
        {"cAdiantamento", [] { return std::make_unique<cAdiantamento>(); }},
        {"cRequisicao", [] { return std::make_unique<cRequisicao>(); }},
        {"cReqAvulso", [] { return std::make_unique<cReqAvulso>(); }},
        {"cPrestContas", [] { return std::make_unique<cPrestContas>(); }},
        {"cViagem", [] { return std::make_unique<cViagem>(); }},
        {"cTransporte", [] {
             auto t = std::make_unique<cTransporte>();
             t->processo = 97826;  // the sheets it steps through
             return t;
         }},
        {"cProdutos", [] { return std::make_unique<cProdutos>(); }},
        {"cServicos", [] { return std::make_unique<cServicos>(); }},
        {"cOrgao", [] { return std::make_unique<cOrgao>(); }},
        {"cTomador", [] { return std::make_unique<cTomador>(); }},
    };
    return classes.value(classe)();
}

// Reads the row of that key into the record: by key, or, for a record
// stepped through, as its window does (the newest first, then older).
bool carrega(QWidget *janela, Registro &r, qint64 chave, bool navegando)
{
    if (!navegando)
        return r.Le(chave) == Resultado::Feito;
    auto &n = dynamic_cast<Navegador &>(r);
    if (!n.Inicia_class() || !n.Reg_tem())
        return false;
    for (int passos = 0; n.Chave() != chave && passos < 50; ++passos)
        n.Move_anterior(janela);
    return n.Chave() == chave;
}

// Types the empenho of a journey log and waits for what follows it.
void empenho(QWidget *janela, const QString &digitos)
{
    escreve(janela, "mskprocesso", digitos);
    QTRY_VERIFY(!controle<QTimer>(janela, "Timer1")->isActive());
}

// A new advance typed in its window: the empenho, the withdrawal (the
// deadline follows from the type's term) and the payment order.
void preencheAdiantamento(frmAdiantamento *w, const QString &empenho)
{
    escreve(w, "mskempenho", empenho);
    auto *retirada = controle<CaixaData>(w, "dtpretirada");
    auto *abas = controle<QTabWidget>(w, "SSTab1");
    for (int i = 0; i < abas->count(); ++i) {
        if (abas->widget(i)->isAncestorOf(retirada))
            abas->setCurrentIndex(i);
    }
    QTest::mouseClick(retirada->marca(), Qt::LeftButton);
    retirada->editor()->setDate(QDate(2026, 12, 10));
    escreve(w, "mskOP", "9001");
}

// Stores a new record of one kind that the program numbers, with the
// standard question, and gives its number: a trip's or a transport sheet's
// within its advance, a requisition's key; nullopt when it was not stored.
std::optional<qint64> novoNumerado(QWidget *janela, const QString &classe)
{
    if (classe == "cViagem") {
        cViagem v;
        v.processo = 95126;
        v.Destino = "Belo Horizonte";
        v.Motivo = "Reunião.";
        return v.Save_viagem(janela, Gravacao::Inclui) ? std::optional<qint64>(v.Planilha) : std::nullopt;
    }
    if (classe == "cTransporte") {
        cTransporte t;
        t.processo = 97826;
        t.Motivo = "Retífica do motor.";
        return t.Save_IdentificaTransp(janela, Gravacao::Inclui) ? std::optional<qint64>(t.Planilha) : std::nullopt;
    }
    if (classe == "cReqAvulso") {
        cReqAvulso r;
        r.Data = QDate(2026, 12, 12);
        r.Orgao = 1;
        r.Tomador = 1;
        r.Finalidade = 1;
        r.Valor = Money::fromReais(100);
        return r.Save_req(janela, Gravacao::Inclui) ? std::optional<qint64>(r.Seq) : std::nullopt;
    }
    std::unique_ptr<cPedido> p;
    if (classe == "cProdutos")
        p = std::make_unique<cProdutos>();
    else
        p = std::make_unique<cServicos>();
    p->Data = QDate(2026, 12, 12);
    p->Requisitante = "Fulano";
    p->Localidade = "Almoxarifado";
    return p->Grava(janela, Gravacao::Inclui) ? std::optional<qint64>(p->Ordem) : std::nullopt;
}

int conta(const QString &sql, const QVariantList &valores = {})
{
    return TestEnv::scalar(sql, valores).toInt();
}

QString coluna(const Registro &r, const QString &nome)
{
    return TestEnv::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(nome, r.Tabela(), r.ColunaChave()),
                           {r.Chave()})
        .toString();
}

}  // namespace

class TstDoisComputadores : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Faults::OtherComputer> outro;

    void outroGrava(const QString &sql, const QVariantList &valores = {})
    {
        QVERIFY2(outro->exec(sql, valores), qPrintable(outro->error()));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        outro = std::make_unique<Faults::OtherComputer>(Database::path());
    }
    void cleanup()
    {
        outro.reset();
        TestEnv::deleteWindows();
        env.reset();
    }

    // A record read here, changed by the other computer, then altered here
    // (the standard question and boxes): nothing is written, the box says
    // why, the other computer's change stays. Read again, the alteration
    // goes through, and the record alters its row again after its own store.
    void staleAlterationRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("classe");
        QTest::addColumn<qint64>("chave");
        QTest::addColumn<bool>("navegando");
        QTest::addColumn<QString>("dele");      // the other computer's column ...
        QTest::addColumn<QVariant>("valorDele");  // ... and the value it stores
        QTest::addColumn<QString>("nossa");     // the column altered here ...
        QTest::addColumn<QVariant>("valorNosso");  // ... and the member's value
        QTest::newRow("advance closed elsewhere") << "cAdiantamento" << qint64(101226) << false << "FECHAMENTO"
                                                  << QVariant("2026-12-12") << "OP" << QVariant(qint64(5555));
        QTest::newRow("requisition") << "cRequisicao" << qint64(826) << false << "FICHA" << QVariant("999")
                                     << "JUSTIFICATIVA" << QVariant("Outra justificativa");
        QTest::newRow("stand-alone requisition") << "cReqAvulso" << qint64(2) << false << "FICHA" << QVariant("411")
                                                 << "JUSTIFICATIVA" << QVariant("Outra");
        QTest::newRow("expense line") << "cPrestContas" << qint64(34) << false << "ORDEM" << QVariant("NF 1")
                                      << "HISTORICO" << QVariant("OUTRO FORNECEDOR");
        QTest::newRow("trip") << "cViagem" << qint64(3) << false << "OBS" << QVariant("Mudou") << "DESTINO"
                              << QVariant("Juiz de Fora");
        QTest::newRow("transport sheet, stepped to") << "cTransporte" << qint64(2) << true << "HCHEGADA"
                                                     << QVariant(45700) << "MOTORISTA" << QVariant("Outro Motorista");
        QTest::newRow("goods, stepped to") << "cProdutos" << qint64(2) << true << "QUANT1" << QVariant("50")
                                           << "PRODUTO1" << QVariant("Detergente");
        QTest::newRow("services") << "cServicos" << qint64(1) << false << "SERVICOS" << QVariant("Outro serviço")
                                  << "LOCAL" << QVariant("Oficina");
        QTest::newRow("register, the same column") << "cOrgao" << qint64(1) << false << "ORGAO"
                                                   << QVariant("Secretaria de Governo") << "ORGAO"
                                                   << QVariant("Gabinete");
        QTest::newRow("register") << "cTomador" << qint64(1) << false << "CARGO" << QVariant("Diretor") << "NOME1"
                                  << QVariant("Outro Nome");
        // clang-format on
    }
    void staleAlterationRefused()
    {
        QFETCH(QString, classe);
        QFETCH(qint64, chave);
        QFETCH(bool, navegando);
        QFETCH(QString, dele);
        QFETCH(QVariant, valorDele);
        QFETCH(QString, nossa);
        QFETCH(QVariant, valorNosso);
        std::unique_ptr<Registro> r = registro(classe);
        QVERIFY(carrega(env->dono(), *r, chave, navegando));
        const QString antes = coluna(*r, nossa);

        outroGrava(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(r->Tabela(), dele, r->ColunaChave()),
                   {valorDele, chave});
        QVERIFY(r->DefineValor(nossa, valorNosso));
        env->dialogs.answers << Msg::Yes;
        QVERIFY(!Grava_Registro(env->dono(), *r, Gravacao::Altera));
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", Alterado}));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::OKOnly | Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QCOMPARE(coluna(*r, dele), valorDele.toString());
        if (nossa != dele)
            QCOMPARE(coluna(*r, nossa), antes);
        QCOMPARE(Err::number(), 0);

        // Opened again: the other computer's change is read, ours goes in.
        QVERIFY(carrega(env->dono(), *r, chave, navegando));
        QCOMPARE(r->ValorDe(dele).toString(), valorDele.toString());
        QVERIFY(r->DefineValor(nossa, valorNosso));
        QVERIFY2(r->Atualiza(), qPrintable(Err::description()));
        QCOMPARE(coluna(*r, nossa), valorNosso.toString());
        QCOMPARE(coluna(*r, dele) == valorDele.toString(), nossa != dele);
        // Its own store is what the record last knew of the row.
        QVERIFY(r->DefineValor(nossa, valorNosso.typeId() == QMetaType::QString ? QVariant("De novo") : QVariant(7)));
        QVERIFY2(r->Atualiza(), qPrintable(Err::description()));
    }

    // A row that the other computer deleted is told as before (3021), not
    // as a change.
    void deletedRowIsNotAChange()
    {
        cPrestContas p;
        QCOMPARE(p.Le(34), Resultado::Feito);
        outroGrava("DELETE FROM PrestContas WHERE SEQ = 34");
        p.Historico = "OUTRO";
        QVERIFY(!p.Atualiza());
        QCOMPARE(Err::number(), int(ErrorNumber::NoCurrentRecord));
        Err::clear();
    }

    // The advance window opened to alter 01012/26; the other computer closes
    // the advance meanwhile. "OK" with a new O.P. writes nothing, says why
    // and keeps the window open as typed; the closing stays. Opened again,
    // the window shows the closing and stores the O.P. with it.
    void advanceWindowKeepsTheOtherClosing()
    {
        QPointer<frmAdiantamento> w = new frmAdiantamento(Gravacao::Altera, 726, 101226);
        QVERIFY(w->Carregado());
        w->show();
        outroGrava("UPDATE Adiantamento SET FECHAMENTO = '2026-12-12', DEVOLUCAO = 0 WHERE EMPENHO = 101226");
        controle<QLineEdit>(w, "mskOP")->setText("5555");
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", Alterado}));
        QVERIFY(w && w->isVisible());
        QCOMPARE(texto(w, "mskOP"), QString("5555"));
        QCOMPARE(TestEnv::rows("SELECT FECHAMENTO, OP FROM Adiantamento WHERE EMPENHO = 101226"),
                 QStringList{"2026-12-12|3941"});
        w->close();

        w = new frmAdiantamento(Gravacao::Altera, 726, 101226);
        w->show();
        controle<QLineEdit>(w, "mskOP")->setText("5555");
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(TestEnv::rows("SELECT FECHAMENTO, OP FROM Adiantamento WHERE EMPENHO = 101226"),
                 QStringList{"2026-12-12|5555"});
    }

    // The accounting page still offers "Encerrar Empenho" for an advance
    // that the other computer closed: the closing is told and kept, and the
    // button turns to "Reativar Empenho". Reopened elsewhere, "Reativar"
    // says so and the button turns back.
    void closingButtonOfAStalePage()
    {
        QPointer<frmCadastro> w = new frmCadastro(Gravacao::Altera, 726);
        w->show();
        clica(w, "cmdPrestacao");
        auto *encerrar = controle<QPushButton>(w, "cmdEncerrar");
        QCOMPARE(encerrar->text(), QString("Encerrar Empenho"));
        outroGrava("UPDATE Adiantamento SET FECHAMENTO = '2026-12-11', DEVOLUCAO = 0 WHERE EMPENHO = 101226");
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Deseja Encerrar o Adiantamento agora?", "O empenho 01012/26 já foi encerrado em 11/12/2026."}));
        QCOMPARE(TestEnv::rows("SELECT FECHAMENTO, DEVOLUCAO FROM Adiantamento WHERE EMPENHO = 101226"),
                 QStringList{"2026-12-11|0"});
        QCOMPARE(encerrar->text(), QString("Reativar Empenho"));

        outroGrava("UPDATE Adiantamento SET FECHAMENTO = NULL WHERE EMPENHO = 101226");
        env->dialogs.clear();
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Reativar o Adiantamento agora?",
                              "O empenho 01012/26 já está aberto: ele foi reativado em outra janela ou em outro computador."}));
        QCOMPARE(encerrar->text(), QString("Encerrar Empenho"));
        // Closed here now, then reopened here: the program's own sequence.
        env->dialogs.clear();
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.lastMessage().text, QString("Empenho Encerrado!!!"));
        clica(w, "cmdEncerrar");
        QCOMPARE(env->dialogs.lastMessage().text, QString("Empenho Reativado!!!"));
        QCOMPARE(TestEnv::rows("SELECT FECHAMENTO FROM Adiantamento WHERE EMPENHO = 101226"), QStringList{""});
    }

    // A closing written after the advance was read, the other computer
    // having changed it in between: nothing is written and the box says why.
    void closingOfAnAdvanceChangedAfterItWasRead()
    {
        cAdiantamento a;
        QCOMPARE(a.Le(101226), Resultado::Feito);
        outroGrava("UPDATE Adiantamento SET OP = 4000 WHERE EMPENHO = 101226");
        a.Prepara_Encerramento(QDate(2026, 12, 12), Money::fromReais(700), Money::fromReais(100));
        QVERIFY(!a.Encerra_adiantamento(env->dono()));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{Alterado});
        QCOMPARE(TestEnv::rows("SELECT FECHAMENTO, OP FROM Adiantamento WHERE EMPENHO = 101226"),
                 QStringList{"|4000"});
    }

    // The trip log starts no trip for an empenho without an advance; a trip
    // being entered when the other computer deletes its advance is not
    // stored, the window keeps it as typed, and so is a cost of a trip of
    // that advance.
    void tripUnderAnAdvanceThatIsNotThere()
    {
        QPointer<frmViagem> w = new frmViagem;
        w->show();
        empenho(w, "1234526");
        QCOMPARE(controle<QLabel>(w, "Label3")->text(), QString("--"));
        clica(w, "Command1_3");  // "Incluir Planilha"
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 12345/26 não está cadastrado."});
        QCOMPARE(controle<QTabWidget>(w, "SSTab")->currentIndex(), 0);

        empenho(w, "0078326");
        clica(w, "Command1_3");
        QCOMPARE(controle<QTabWidget>(w, "SSTab")->currentIndex(), 1);
        escreve(w, "txtorgao1", "Secretaria Municipal de Educação");
        QVERIFY(escolheNaLista(w, "cmbuf", "MG"));
        QVERIFY(escolheNaLista(w, "cmbcidade", "Barbacena"));
        escreve(w, "txtdestino", "Superintendência Regional de Ensino");
        escreve(w, "txtveiculo", "Fiat Cronos");
        escreve(w, "txtplaca", "QOP-8D14");
        escreve(w, "txtmotorista", "João Batista Rocha");
        escreve(w, "txtsaida", "07:00");
        escreve(w, "txtchegada", "18:00");
        escreve(w, "txtmotivo", "Reunião.");
        escreve(w, "txtacompanhantes", "Mariana Costa Rezende - Professora");
        outroGrava("DELETE FROM Adiantamento WHERE EMPENHO = 78326");
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command2");  // "Gravar"
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "O empenho 00783/26 não está cadastrado. Nada foi gravado."}));
        QCOMPARE(conta("SELECT COUNT(*) FROM Viagem WHERE PROCESSO = 78326"), 1);  // its old trip only
        QVERIFY(controle<QPushButton>(w, "Command2")->isEnabled());
        QCOMPARE(texto(w, "txtmotivo"), QString("Reunião."));

        // A cost of the old trip 0003 of that advance.
        cPrestContas custo;
        custo.processo = 78326;
        custo.ID_Viagem = 3;
        custo.Data = QDate(2026, 11, 5);
        custo.Historico = "PEDAGIO";
        QVERIFY(!custo.Save_prest(env->dono(), Gravacao::Inclui));
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE ID_VIAGEM = 3"), 0);
    }

    // The accounting page of requisition 0004/26: entered, left; the other
    // computer deletes the advance; entered again, the page tells it and
    // goes back to the requisition, which offers no accounting then. A line
    // being entered when the advance goes is not stored.
    void accountingPageOfAnAdvanceDeletedElsewhere()
    {
        QPointer<frmCadastro> w = new frmCadastro(Gravacao::Altera, 426);
        w->show();
        auto *abas = controle<QTabWidget>(w, "SSTab1");
        clica(w, "cmdPrestacao");
        QCOMPARE(abas->currentIndex(), 1);
        clica(w, "Command1_3");  // "Incluir"
        QTest::keyClicks(controle<QLineEdit>(w, "txtdatanota"), "05112026");
        controle<QLineEdit>(w, "mskValor_nota")->setText("60,00");
        controle<QLineEdit>(w, "txtrazao_social")->setText("HOTEL");
        outroGrava("DELETE FROM Adiantamento WHERE EMPENHO = 78326");
        clica(w, "Command1_2");  // "Gravar"
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 00783/26 não está cadastrado. Nada foi gravado."});
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 78326"), 2);
        QCOMPARE(texto(w, "txtrazao_social"), QString("HOTEL"));

        clica(w, "cmdPrestacao");  // back to the requisition
        QCOMPARE(abas->currentIndex(), 0);
        env->dialogs.clear();
        clica(w, "cmdPrestacao");
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O adiantamento do empenho 00783/26 não foi encontrado: ele pode ter sido excluído."});
        QCOMPARE(abas->currentIndex(), 0);
        QVERIFY(abas->isTabEnabled(0));
        QVERIFY(!abas->isTabEnabled(1));
        QCOMPARE(controle<QPushButton>(w, "cmdPrestacao")->text(), QString("Prestação de Contas >>"));
        QVERIFY(!controle<QPushButton>(w, "cmdPrestacao")->isEnabled());
        QCOMPARE(controle<ListView>(w, "lstEmpenho")->count(), 0);
        QCOMPARE(controle<ListView>(w, "lstNotas")->count(), 0);
        QVERIFY(controle<QPushButton>(w, "cmdOk")->isVisible());
    }

    // The transport sheets: no sheet is started for an empenho without an
    // advance; the posting of the sheets of an advance that the other
    // computer deleted says so first, asks nothing and stores nothing.
    void transportSheetsOfAnAdvanceThatIsNotThere()
    {
        QPointer<frmTransporte> w = new frmTransporte;
        w->show();
        QApplication::setActiveWindow(w);
        empenho(w, "1234526");
        clica(w, "Command1_3");  // "Incluir"
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 12345/26 não está cadastrado."});
        QVERIFY(!controle<QWidget>(w, "Frame3")->isEnabled());

        empenho(w, "0097826");
        controle<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        QCOMPARE(controle<ListView>(w, "ListView2")->count(), 2);
        const QStringList antes = TestEnv::rows("SELECT SEQ FROM PrestContas WHERE PROCESSO = 97826");
        outroGrava("DELETE FROM Adiantamento WHERE EMPENHO = 97826");
        env->dialogs.clear();
        clica(w, "cmdEnviar_dados");  // its lines stayed, but there is no advance to replace them under
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 00978/26 não está cadastrado. Nada foi gravado."});
        QCOMPARE(TestEnv::rows("SELECT SEQ FROM PrestContas WHERE PROCESSO = 97826"), antes);
        QCOMPARE(controle<ListView>(w, "ListView2")->count(), 2);

        // Nor is a sheet altered, or a line added to one, under it.
        cTransporte t;
        t.processo = 97826;
        QVERIFY(t.Inicia_class());
        t.Motivo = "Outro";
        QVERIFY(!t.Atualiza());
        QCOMPARE(Err::description(), QString("O empenho 00978/26 não está cadastrado. Nada foi gravado."));
        Err::clear();
        t.Ident_transp = t.Item;
        t.Razao = "POSTO";
        env->dialogs.clear();
        QVERIFY(!t.Save_ItensTransp(env->dono(), Gravacao::Inclui));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 00978/26 não está cadastrado. Nada foi gravado."});
        QCOMPARE(conta("SELECT COUNT(*) FROM ItensTransp"), 2);
    }

    // The import: a file loaded while its advance was there, the advance
    // deleted on the other computer before "Gravar Dados": that is told
    // first, nothing is asked and nothing stored.
    void importOfAnAdvanceDeletedAfterLoading()
    {
        QPointer<frmImportar> w = new frmImportar;
        w->show();
        const QString caminho = env->file("Despesas do empenho 01012-26.txt");
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 5; ++i)
            f.write(QStringLiteral("%1;01012/26;0%1/12/2026;N%1;POSTO;%1,00\r\n").arg(i).toLatin1());
        f.close();
        env->dialogs.files << caminho;
        clica(w, "Command3");
        clica(w, "Command1");
        QCOMPARE(controle<ListView>(w, "ListView1")->count(), 5);
        outroGrava("DELETE FROM Adiantamento WHERE EMPENHO = 101226");
        const int antes = conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 101226");
        env->dialogs.clear();
        clica(w, "cmdGravar");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 01012/26 não está cadastrado. Nada foi gravado."});
        QCOMPARE(conta("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = 101226"), antes);
        QCOMPARE(controle<ListView>(w, "ListView1")->count(), 5);
    }

    // Two clerks confirm a new requisition at the same moment: while this
    // one reads "Confirma inclusão do novo registro?", the other computer
    // stores the number shown here (once, or that one and the next) and
    // commits it to the shared counter. The store takes the next free
    // number and tells which; no engine text is shown; the counter holds
    // the number stored.
    void twoClerksConfirmingAtOnce_data()
    {
        // clang-format off
        QTest::addColumn<QList<qint64>>("deles");
        QTest::addColumn<qint64>("nosso");
        QTest::newRow("the same number") << QList<qint64>{1126} << qint64(1226);
        QTest::newRow("that one and the next") << QList<qint64>{1126, 1226} << qint64(1326);
        // clang-format on
    }
    void twoClerksConfirmingAtOnce()
    {
        QFETCH(QList<qint64>, deles);
        QFETCH(qint64, nosso);
        QVERIFY(Zera_Contador("2026", "0010", gCaminhoContador()));  // as the demo rows stand
        QPointer<frmCadastro> w = new frmCadastro(Gravacao::Inclui);
        w->show();
        QCOMPARE(texto(w, "mskprocesso"), QString("0011/26"));
        QVERIFY(escolheNaLista(w, "cmbOrgao", "Secretaria Municipal de Administração"));
        QVERIFY(escolheNaLista(w, "cmbOrdenador", "Carlos Eduardo Martins"));
        QVERIFY(escolheNaLista(w, "cmbResponsavel", "João Batista Rocha"));
        QVERIFY(escolheNaLista(w, "cmbTipo", "Miúdas"));
        QVERIFY(escolheNaLista(w, "cmbficha", "118"));
        escreve(w, "mskvalor", "1500");
        escreve(w, "txtjustificativa", "Material de expediente.");
        env->dialogs.onMessage = [this, deles](const ScriptedDialogs::Shown &m) {
            if (m.text != QStringLiteral("Confirma inclusão do novo registro?"))
                return;
            for (qint64 seq : deles) {
                outroGrava("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                           "VALUES (?, '2026-12-12', 4, 4, 1000000, 6)",
                           {seq});
                QVERIFY(Grava_Contador(seq, gCaminhoContador()));
            }
        };
        clica(w, "cmdAplicar");
        const QString numero = QStringLiteral("%1/26").arg(nosso / 100, 4, 10, QChar(u'0'));
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!",
                              "O processo 0011/26 foi gravado por outra janela ou outro computador enquanto esta "
                              "requisição era confirmada. Esta requisição foi gravada com o número "
                                  + numero + "."}));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::OKOnly | Msg::Information);
        QCOMPARE(texto(w, "mskprocesso"), numero);
        QCOMPARE(w->Processo(), nosso);
        QCOMPARE(TestEnv::rows("SELECT SEQ, ORGAO, TOMADOR, JUSTIFICATIVA FROM Requisicao WHERE SEQ >= 1126 "
                               "AND SEQ % 100 = 26 ORDER BY SEQ")
                     .last(),
                 QString("%1|1|2|Material de expediente.").arg(nosso));
        QCOMPARE(conta("SELECT COUNT(*) FROM Requisicao WHERE SEQ IN (1126, 1226) AND ORGAO = 4"), deles.size());
        QCOMPARE(Ler_INI("Contador", "number", gCaminhoContador()), numero.left(4));
        QVERIFY(!controle<QPushButton>(w, "cmdAplicar")->isEnabled());
    }

    // Two clerks confirm a new advance at the same moment: while this one
    // reads "Confirma inclusão do novo registro?", the other computer stores
    // an advance that takes its empenho, or gives its requisition an
    // advance, or deletes the requisition. The words are those of the
    // checks before the question, in an "Aviso" box; nothing is stored and
    // the window keeps what was typed.
    void twoClerksEnteringAnAdvanceAtOnce_data()
    {
        // clang-format off
        QTest::addColumn<QString>("deles");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("the same empenho, another requisition")
            << "INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA) VALUES (77726, 926, '2026-12-12')"
            << "O empenho 00777/26 já está cadastrado.";
        QTest::newRow("another empenho, the same requisition")
            << "INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA) VALUES (88826, 826, '2026-12-12')"
            << "O processo 0008/26 já tem o adiantamento do empenho 00888/26.";
        QTest::newRow("the requisition deleted")
            << "DELETE FROM Requisicao WHERE SEQ = 826"
            << "O processo 0008/26 não foi encontrado: ele pode ter sido excluído.";
        // clang-format on
    }
    void twoClerksEnteringAnAdvanceAtOnce()
    {
        QFETCH(QString, deles);
        QFETCH(QString, aviso);
        QPointer<frmAdiantamento> w = new frmAdiantamento(Gravacao::Inclui, 826);
        w->show();
        preencheAdiantamento(w, "0077726");
        env->dialogs.onMessage = [this, deles](const ScriptedDialogs::Shown &m) {
            if (m.text == QStringLiteral("Confirma inclusão do novo registro?"))
                outroGrava(deles);
        };
        clica(w, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", aviso}));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::OKOnly | Msg::Exclamation);
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QCOMPARE(Err::number(), 0);
        QCOMPARE(conta("SELECT COUNT(*) FROM Adiantamento WHERE OP = 9001"), 0);
        QVERIFY(w && w->isVisible());
        QCOMPARE(texto(w, "mskempenho"), QString("00777/26"));
        QCOMPARE(texto(w, "mskOP"), QString("9001"));
    }

    // Two advance windows of one program, each paused in its question, for
    // the same empenho on two requisitions: the second confirmed stores it,
    // the first is then told in words, over its own window.
    void twoAdvanceWindowsConfirmingOneEmpenho()
    {
        QPointer<frmAdiantamento> primeira = new frmAdiantamento(Gravacao::Inclui, 826);
        primeira->show();
        preencheAdiantamento(primeira, "0077726");
        QPointer<frmAdiantamento> segunda = new frmAdiantamento(Gravacao::Inclui, 926);
        segunda->show();
        preencheAdiantamento(segunda, "0077726");
        bool confirmada = false;
        env->dialogs.onMessage = [&](const ScriptedDialogs::Shown &m) {
            if (confirmada || m.text != QStringLiteral("Confirma inclusão do novo registro?"))
                return;
            confirmada = true;
            clica(segunda, "Command1");  // confirmed while the first one's question is open
        };
        clica(primeira, "Command1");
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma inclusão do novo registro?", "Confirma inclusão do novo registro?",
                              "Registro Salvo!", "O empenho 00777/26 já está cadastrado."}));
        QCOMPARE(env->dialogs.messages().last().owner.data(), primeira.data());
        QCOMPARE(TestEnv::rows("SELECT EMPENHO, PROCESSO FROM Adiantamento WHERE EMPENHO = 77726"),
                 QStringList{"77726|926"});
        QVERIFY(primeira && primeira->isVisible());
        QVERIFY(!segunda || !segunda->isVisible());  // stored: it closed
    }

    // Two clerks store a new record of one kind at the same moment: while
    // this one reads "Confirma inclusão do novo registro?", the other
    // computer stores one, numbered as the program numbers it. Each gets a
    // number of its own: a trip and a transport sheet within their advance,
    // the stand-alone, goods and services requisitions by the database; the
    // record holds the number stored.
    void numbersTakenOnce_data()
    {
        // clang-format off
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("deles");
        QTest::addColumn<QString>("numeros");  // the numbers of that kind, in order
        QTest::newRow("trip") << "cViagem"
            << "INSERT INTO Viagem (PROCESSO, PLANILHA, DESTINO) "
               "SELECT 95126, COALESCE(MAX(PLANILHA), 0) + 1, 'Juiz de Fora' FROM Viagem WHERE PROCESSO = 95126"
            << "SELECT PLANILHA FROM Viagem WHERE PROCESSO = 95126 ORDER BY PLANILHA";
        QTest::newRow("transport sheet") << "cTransporte"
            << "INSERT INTO IdentificaTransp (PROCESSO, PLANILHA, MOTIVO) "
               "SELECT 97826, COALESCE(MAX(PLANILHA), 0) + 1, 'Outro' FROM IdentificaTransp WHERE PROCESSO = 97826"
            << "SELECT PLANILHA FROM IdentificaTransp WHERE PROCESSO = 97826 ORDER BY PLANILHA";
        QTest::newRow("stand-alone requisition") << "cReqAvulso"
            << "INSERT INTO ReqAvulso (DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) VALUES ('2026-12-12', 2, 2, 100, 1)"
            << "SELECT SEQ FROM ReqAvulso ORDER BY SEQ";
        QTest::newRow("goods") << "cProdutos"
            << "INSERT INTO Produtos (DATA, REQUISITANTE) VALUES ('2026-12-12', 'Outro')"
            << "SELECT ITEM FROM Produtos ORDER BY ITEM";
        QTest::newRow("services") << "cServicos"
            << "INSERT INTO Servicos (DATA, REQUISITANTE) VALUES ('2026-12-12', 'Outro')"
            << "SELECT ITEM FROM Servicos ORDER BY ITEM";
        // clang-format on
    }
    void numbersTakenOnce()
    {
        QFETCH(QString, classe);
        QFETCH(QString, deles);
        QFETCH(QString, numeros);
        const QStringList antes = TestEnv::rows(numeros);
        env->dialogs.onMessage = [this, deles](const ScriptedDialogs::Shown &m) {
            if (m.text == QStringLiteral("Confirma inclusão do novo registro?"))
                outroGrava(deles);
        };
        const std::optional<qint64> nosso = novoNumerado(env->dono(), classe);
        QVERIFY2(nosso, qPrintable(env->dialogs.messageTexts().join(" / ")));
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        const QStringList depois = TestEnv::rows(numeros);
        QCOMPARE(depois.size(), antes.size() + 2);
        QCOMPARE(QSet<QString>(depois.begin(), depois.end()).size(), depois.size());  // none twice
        // The other computer took the next number; ours is the one after.
        QCOMPARE(depois.last(), QString::number(*nosso));
        QCOMPARE(depois.at(depois.size() - 2).toLongLong(), *nosso - 1);
    }

    // The transport-sheet window shows the number a new sheet will take;
    // when the other computer stores a sheet with it while the question is
    // read, the sheet is stored with the next one and the window says so
    // and shows it.
    void transportSheetNumberTakenMeanwhile()
    {
        QPointer<frmTransporte> w = new frmTransporte;
        w->show();
        QApplication::setActiveWindow(w);
        empenho(w, "0097826");
        clica(w, "Command1_3");  // "Incluir"
        const qint64 mostrada = controle<QLabel>(w, "lblplanilha")->text().toLongLong();
        QVERIFY(mostrada > 0);
        escreve(w, "txtmotivo", "Retífica do motor.");
        env->dialogs.onMessage = [this](const ScriptedDialogs::Shown &m) {
            if (m.text == QStringLiteral("Confirma inclusão do novo registro?"))
                outroGrava("INSERT INTO IdentificaTransp (PROCESSO, PLANILHA, MOTIVO) "
                           "SELECT 97826, COALESCE(MAX(PLANILHA), 0) + 1, 'Outro' FROM IdentificaTransp "
                           "WHERE PROCESSO = 97826");
        };
        clica(w, "Command1_4");  // "Gravar"
        const QString nossa = QStringLiteral("%1").arg(mostrada + 1, 2, 10, QChar(u'0'));
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!",
                              QStringLiteral("A planilha nº %1 foi gravada por outra janela ou outro computador "
                                             "enquanto esta planilha era confirmada. Esta planilha foi gravada com o "
                                             "número %2.")
                                  .arg(mostrada, 2, 10, QChar(u'0'))
                                  .arg(nossa)}));
        QCOMPARE(controle<QLabel>(w, "lblplanilha")->text(), nossa);
        QCOMPARE(TestEnv::rows("SELECT PLANILHA, MOTIVO FROM IdentificaTransp WHERE PROCESSO = 97826 AND PLANILHA >= ? "
                               "ORDER BY PLANILHA",
                               {mostrada}),
                 (QStringList{QString("%1|Outro").arg(mostrada), QString("%1|Retífica do motor.").arg(mostrada + 1)}));
    }

    // A store of our own, then an alteration: the record knows what it wrote.
    void insertThenAlterInTheSameRecord()
    {
        cServicos s;
        s.Data = QDate(2026, 12, 12);
        s.Requisitante = "Fulano";
        s.Servicos = "Pintura";
        env->dialogs.answers << Msg::Yes << Msg::Yes;
        QVERIFY(s.Grava(env->dono(), Gravacao::Inclui));
        s.Servicos = "Pintura e reboco";
        QVERIFY(s.Grava(env->dono(), Gravacao::Altera));
        QCOMPARE(TestEnv::scalar("SELECT SERVICOS FROM Servicos WHERE ITEM = ?", {s.Ordem}).toString(),
                 QString("Pintura e reboco"));
        // The other computer changes it now: the next alteration is refused.
        outroGrava("UPDATE Servicos SET LOCAL = 'Outro' WHERE ITEM = ?", {s.Ordem});
        s.Servicos = "Só reboco";
        QVERIFY(!s.Atualiza());
        QCOMPARE(Err::number(), int(ErrorNumber::RecordChanged));
        Err::clear();
    }
};

QTEST_MAIN(TstDoisComputadores)
#include "tst_doiscomputadores.moc"
