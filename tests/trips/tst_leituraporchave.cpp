#include "advances/accounting/LancamentoDespesas.h"
#include "advances/accounting/PaginaPrestacao.h"
#include "advances/accounting/cPrestContas.h"
#include "advances/advance/frmAdiantamento.h"
#include "advances/processes/cRequisicao.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/ListView.h"
#include "core/widgets/CaixaData.h"
#include "registers/cOrgao.h"
#include "registers/cTipos.h"
#include "registers/frmLei.h"
#include "registers/frmOrgao.h"
#include "support/Controles.h"
#include "support/TestEnv.h"
#include "trips/EditorDespesa.h"
#include "trips/cTransporte.h"
#include "trips/cViagem.h"
#include "trips/frmTransporte.h"
#include "trips/frmViagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QTabWidget>
#include <QTest>

#include <functional>

using Leitura = std::function<Resultado(qint64)>;
Q_DECLARE_METATYPE(Leitura)

// A record's read by key (Envia_dados, Envia_item) returns what it found
// and shows nothing; the window that asked tells the user, once, with the
// operation as the error box's origin. Each case reads from the demo rows
// and then from a table that is gone (renamed), as a damaged database
// would fail the read.
class TstLeituraPorChave : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // The line each expense-line editor was shown with; none when the
    // editor was not shown.
    QStringList editoresMostrados;

    static void quebra(const QString &tabela)
    {
        TestEnv::exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1Antiga").arg(tabela));
    }

    // How a window reads a record by key: it is opened and the record
    // chosen (`abre`, returning the window), the table breaks, the command
    // runs (`age`); `depois` tells whether the window is as it should be
    // after a read that failed.
    struct Janela
    {
        std::function<QWidget *()> abre;
        QString tabela;
        std::function<void(QWidget *)> age;
        QString origem;
        QString dono;  // the objectName of the window the box belongs to
        std::function<bool(QWidget *)> depois;
    };

    Janela janela(const QString &nome)
    {
        if (nome == "register")
            return {[] {
                        auto *w = mostra(new frmOrgao);
                        clicaLinha(controle<ListView>(w, "ListView1"), 0);
                        return w;
                    },
                    "Orgao", [](QWidget *w) { clica(w, "Command1_1"); }, "Função Envia_dados", "frmOrgao",
                    [](QWidget *w) {
                        return controle<QTabWidget>(w, "SSTab")->currentIndex() == 0
                            && !static_cast<frmOrgao *>(w)->modoGravacao();
                    }};
        if (nome == "clause, its type")
            // The clause is read; its type cannot be: the clause is altered
            // with the type to be chosen again.
            return {[] {
                        auto *w = mostra(new frmLei);
                        clicaLinha(controle<ListView>(w, "ListView1"), 0);
                        return w;
                    },
                    "Tipos", [](QWidget *w) { clica(w, "Command1_1"); }, "Função Envia_dados", "frmLei",
                    [](QWidget *w) {
                        return static_cast<frmLei *>(w)->modoGravacao() == Gravacao::Altera
                            && texto(w, "Text1") == "0001" && texto(w, "Combo1").isEmpty();
                    }};
        if (nome == "trip")
            return {[] {
                        auto *w = mostra(new frmViagem);
                        escreve(w, "mskprocesso", "0095126");
                        esperaTimer1(w);
                        clicaLinha(controle<ListView>(w, "lstViagem"), 0);
                        return w;
                    },
                    "Viagem", [](QWidget *w) { clica(w, "Command1_1"); }, "Função Envia_dados", "frmViagem",
                    [](QWidget *w) {
                        return controle<QTabWidget>(w, "SSTab")->currentIndex() == 0
                            && controle(w, "fraempenho")->isEnabled();
                    }};
        if (nome == "expense line of a trip")
            return {[] {
                        auto *w = mostra(new frmViagem);
                        escreve(w, "mskprocesso", "0095126");
                        esperaTimer1(w);
                        clicaLinha(controle<ListView>(w, "lstViagem"), 0);
                        clica(w, "Command1_1");  // trip 0001 and its lines
                        clicaLinha(controle<ListView>(w, "lstNotas"), 0);
                        return w;
                    },
                    "PrestContas", [](QWidget *w) { clica(w, "Command5"); }, "Função Envia_dados", "frmDespesas",
                    [this](QWidget *) { return editoresMostrados.isEmpty(); }};
        if (nome == "line of a transport sheet")
            return {[] {
                        // The newest sheet of 00978/26 (0003) gets a line.
                        TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                                      "VALUES (3, '2026-12-04', 'POSTO', 'NF 1', 10000)");
                        auto *w = mostra(new frmTransporte);
                        escreve(w, "mskprocesso", "0097826");
                        esperaTimer1(w);
                        clicaLinha(controle<ListView>(w, "ListView1"), 0);
                        return w;
                    },
                    "ItensTransp", [](QWidget *w) { clica(w, "Command3"); }, "Função Envia_item", "frmItensTransp",
                    [this](QWidget *) { return editoresMostrados.isEmpty(); }};
        if (nome == "accounting page")
            return {[] {
                        auto *p = mostra(new PaginaPrestacao);
                        p->setAttribute(Qt::WA_DeleteOnClose);
                        p->Abre({78326, QStringLiteral("Patrícia Gomes Ribeiro"), QStringLiteral("Cursos"),
                                 Money::fromReais(1500)});
                        clicaLinha(controle<ListView>(p, "lstNotas"), 0);
                        return p;
                    },
                    "PrestContas", [](QWidget *w) { clica(w, "Command1_1"); }, "Função Envia_dados",
                    "PaginaPrestacao",
                    [](QWidget *w) { return !static_cast<PaginaPrestacao *>(w)->Lancamento()->EmEdicao(); }};
        if (nome == "advance, its type's term")
            return {[] {
                        // A new advance of 0001/25, whose type is 0001.
                        auto *w = mostra(new frmAdiantamento(Gravacao::Inclui, 125));
                        return w;
                    },
                    "Tipos",
                    [](QWidget *w) {
                        auto *retirada = controle<CaixaData>(w, "dtpretirada");
                        QTest::mouseClick(retirada->marca(), Qt::LeftButton);
                        retirada->editor()->setDate(QDate(2026, 12, 10));
                    },
                    "Função Envia_dados", "frmAdiantamento",
                    [](QWidget *w) { return controle<CaixaData>(w, "dtpfechar_em")->vazia(); }};
        qFatal("no window %s", qPrintable(nome));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        editoresMostrados.clear();
        env->dialogs.onModal = [this](QDialog *d) {
            if (auto *editor = qobject_cast<EditorDespesa *>(d))
                editoresMostrados << QString::number(editor->Linha());
            return int(QDialog::Rejected);
        };
    }
    void cleanup()
    {
        TestEnv::deleteWindows();
        Err::clear();
        env.reset();
    }

    void theRecordTellsWhatItFoundAndShowsNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<qint64>("existente");
        QTest::addColumn<Leitura>("le");
        QTest::newRow("cViagem::Envia_dados") << "Viagem" << qint64(1) << Leitura([](qint64 k) { return gViagem().Envia_dados(k); });
        QTest::newRow("cTransporte::Envia_item")
            << "ItensTransp" << qint64(1) << Leitura([](qint64 k) { return gTransporte().Envia_item(k); });
        QTest::newRow("cPrestContas::Envia_dados")
            << "PrestContas" << qint64(1) << Leitura([](qint64 k) { return gPrestContas().Envia_dados(k); });
        QTest::newRow("cRequisicao::Envia_dados")
            << "Requisicao" << qint64(125) << Leitura([](qint64 k) { return gRequisicao().Envia_dados(k); });
        QTest::newRow("cTipos::Envia_dados") << "Tipos" << qint64(1) << Leitura([](qint64 k) { return gTipos().Envia_dados(k); });
        QTest::newRow("cOrgao::Envia_dados") << "Orgao" << qint64(1) << Leitura([](qint64 k) { return gOrgao().Envia_dados(k); });
        // clang-format on
    }
    void theRecordTellsWhatItFoundAndShowsNothing()
    {
        QFETCH(QString, tabela);
        QFETCH(qint64, existente);
        QFETCH(Leitura, le);
        env->dono();  // a window for a box that wrongly opens
        QCOMPARE(le(existente), Resultado::Feito);
        QCOMPARE(le(999999), Resultado::NaoEncontrado);
        QVERIFY(!Err::pending());
        quebra(tabela);
        QCOMPARE(le(existente), Resultado::Falhou);
        QVERIFY2(Err::pending(), "the failure is left for the window to tell");
        QCOMPARE(env->dialogs.messageTexts(), QStringList());
    }

    void theWindowTellsAFailedReadOnce_data()
    {
        // clang-format off
        QTest::addColumn<QString>("nome");
        for (const char *nome : {"register", "clause, its type", "trip", "expense line of a trip",
                                 "line of a transport sheet", "accounting page", "advance, its type's term"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
        // clang-format on
    }
    void theWindowTellsAFailedReadOnce()
    {
        QFETCH(QString, nome);
        const Janela j = janela(nome);
        QWidget *w = j.abre();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(env->dialogs.messageTexts(), QStringList());
        quebra(j.tabela);
        j.age(w);

        // The read's error box comes first; the window may then go on
        // (a list that cannot be refilled from the broken table tells its own).
        const QList<ScriptedDialogs::Shown> caixas = env->dialogs.messages();
        QVERIFY(!caixas.isEmpty());
        QVERIFY2(caixas.first().text.startsWith("Houve um erro interno:"), qPrintable(caixas.first().text));
        QVERIFY2(caixas.first().text.endsWith(" / " + j.origem), qPrintable(caixas.first().text));
        QCOMPARE(caixas.first().ownerName, j.dono);
        int vezes = 0;
        for (const ScriptedDialogs::Shown &c : caixas)
            vezes += c.text.endsWith(" / " + j.origem) ? 1 : 0;
        QCOMPARE(vezes, 1);
        QVERIFY(!Err::pending());
        QVERIFY(j.depois(w));
    }
};

QTEST_MAIN(TstLeituraPorChave)
#include "tst_leituraporchave.moc"
