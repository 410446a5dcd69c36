#include "advances/accounting/PaginaPrestacao.h"
#include "advances/accounting/frmPrestContas.h"
#include "advances/main/frmOficce.h"
#include "advances/processes/cTodos.h"
#include "core/platform/lists/ListView.h"
#include "registers/frmOrgao.h"
#include "support/Controles.h"
#include "support/TestEnv.h"
#include "trips/EditorDespesa.h"
#include "trips/frmTransporte.h"
#include "trips/frmViagem.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// In every list with commands of its own the record a command acts on is
// the highlighted row, however the highlight got there: a left click, a
// right click, the arrow, Home/End and page keys. Each case opens a window
// over the demo rows, highlights the first row with a click, moves the
// highlight (or the other way round for Home), runs the list's command and
// reads which record it acted on, as the window tells it.
class TstLinhaEscolhida : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // The line an expense-line editor was opened on (0 for a new one).
    QString linhaDoEditor;

    struct Caso
    {
        // Opens the window; its list, with at least two rows.
        std::function<ListView *()> abre;
        // Runs the command; what it shows of the record it acted on.
        std::function<QString()> age;
        // The same of a row of the list.
        std::function<QString(const ListRow &)> daLinha;
    };
    static QString texto0(const ListRow &r) { return r.text(0); }
    static QString chave(const ListRow &r) { return QString::number(r.key()); }

    // The number in the last question ("... - 0002", "... 0001/26 ...").
    QString numeroDaPergunta(const QString &padrao)
    {
        return QRegularExpression(padrao).match(env->dialogs.lastMessage().text).captured(1);
    }

    // "Excluir item" of the list's pop-up menu, declined: the number it asked about.
    QString excluiPeloMenu()
    {
        env->dialogs.answers << Msg::No;
        controle<QAction>(janela(), "mnuexcluir")->trigger();
        return numeroDaPergunta(" - (\\d+)$");
    }

    Caso caso(const QString &nome)
    {
        if (nome == "register")
            return {[] { return controle<ListView>(mostra(new frmOrgao), "ListView1"); },
                    [this] { return excluiPeloMenu(); },
                    &texto0};
        if (nome == "process list")
            return {[] {
                        auto *w = new frmOficce;
                        controle<QTimer>(w, "Timer1")->stop();
                        return mostra(w)->ListView1();
                    },
                    [this] {
                        env->dialogs.answers << Msg::No;
                        static_cast<frmOficce *>(janela())->Ribbon_ButtonClick("2");
                        return numeroDaPergunta("Cadastro: (\\d{4}/\\d{2}) e");
                    },
                    [](const ListRow &r) { return r.text(cTodos::ColProcesso); }};
        if (nome == "accounting page" || nome == "accounting window")
            return {[nome] {
                        if (nome == "accounting page") {
                            auto *p = mostra(new PaginaPrestacao);
                            p->setAttribute(Qt::WA_DeleteOnClose);
                            p->Abre({78326, QStringLiteral("Patrícia Gomes Ribeiro"), QStringLiteral("Cursos"),
                                     Money::fromReais(1500)});
                            return controle<ListView>(p, "lstNotas");
                        }
                        auto *w = mostra(new frmPrestContas);
                        AdiantamentoEscolhido a;
                        a.empenho = 78326;
                        a.retirada = QDate(2026, 10, 31);
                        a.fecharEm = QDate(2026, 12, 30);
                        w->Recebe_Adiantamento(a);
                        return controle<ListView>(w, "ListView1");
                    },
                    [] {
                        clica(janela(), "Command1_1");  // "Alterar": the line's document number
                        return texto(janela(), "txtordem");
                    },
                    [](const ListRow &r) { return r.text(2); }};
        if (nome == "trips")
            return {[] {
                        auto *w = mostra(new frmViagem);
                        escreve(w, "mskprocesso", "0095126");
                        esperaTimer1(w);
                        return controle<ListView>(w, "lstViagem");
                    },
                    [this] { return excluiPeloMenu(); },
                    &texto0};
        if (nome == "lines of a trip")
            return {[] {
                        auto *w = mostra(new frmViagem);
                        escreve(w, "mskprocesso", "0095126");
                        esperaTimer1(w);
                        clicaLinha(controle<ListView>(w, "lstViagem"), 0);
                        clica(w, "Command1_1");  // trip 0001 and its three lines
                        return controle<ListView>(w, "lstNotas");
                    },
                    [this] {
                        clica(janela(), "Command5");  // "Alterar"
                        return linhaDoEditor;
                    },
                    &chave};
        if (nome == "lines of a transport sheet")
            return {[] {
                        // The newest sheet of 00978/26 (0003) gets two lines.
                        for (const char *nf : {"NF 1", "NF 2"})
                            TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) "
                                          "VALUES (3, '2026-12-04', 'POSTO', ?, 10000)",
                                          {QString::fromLatin1(nf)});
                        auto *w = mostra(new frmTransporte);
                        escreve(w, "mskprocesso", "0097826");
                        esperaTimer1(w);
                        return controle<ListView>(w, "ListView1");
                    },
                    [this] {
                        clica(janela(), "Command3");  // "Alterar"
                        return linhaDoEditor;
                    },
                    &chave};
        qFatal("no list %s", qPrintable(nome));
    }

    // The window under test: the one visible top-level window.
    static QWidget *janela()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu *>(w))
                return w;
        return nullptr;
    }

    static void fechaMenus()
    {
        while (QWidget *m = QApplication::activePopupWidget())
            m->close();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        linhaDoEditor.clear();
        env->dialogs.onModal = [this](QDialog *d) {
            if (auto *editor = qobject_cast<EditorDespesa *>(d))
                linhaDoEditor = QString::number(editor->Linha());
            return int(QDialog::Rejected);
        };
    }
    void cleanup()
    {
        fechaMenus();
        TestEnv::deleteWindows();
        env.reset();
    }

    void theCommandActsOnTheHighlightedRow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("movimento");
        for (const char *lista : {"register", "process list", "accounting page", "accounting window", "trips",
                                  "lines of a trip", "lines of a transport sheet"})
            for (const char *movimento : {"right click", "Down", "End", "PageDown", "Home"})
                QTest::addRow("%s, %s", lista, movimento) << QString::fromLatin1(lista)
                                                          << QString::fromLatin1(movimento);
        // clang-format on
    }
    void theCommandActsOnTheHighlightedRow()
    {
        QFETCH(QString, lista);
        QFETCH(QString, movimento);
        const Caso c = caso(lista);
        ListView *l = c.abre();
        QVERIFY(QTest::qWaitForWindowActive(l->window()));
        QVERIFY(l->count() >= 2);

        const int inicio = movimento == "Home" ? l->count() - 1 : 0;
        l->scrollToItem(l->row(inicio));
        clicaLinha(l, inicio);
        const QString clicada = c.daLinha(l->row(inicio));
        if (movimento == "right click") {
            QTest::mouseClick(l->viewport(), Qt::RightButton, {}, l->visualItemRect(l->row(1)).center());
            fechaMenus();
        } else {
            const Qt::Key tecla = movimento == "Down" ? Qt::Key_Down
                : movimento == "End"                  ? Qt::Key_End
                : movimento == "PageDown"             ? Qt::Key_PageDown
                                                      : Qt::Key_Home;
            QTest::keyClick(l, tecla);
        }
        const ListRow destacada = l->selectedRow();
        QVERIFY(destacada);
        const QString esperado = c.daLinha(destacada);
        QVERIFY(!esperado.isEmpty());
        QVERIFY(esperado != clicada);

        QCOMPARE(c.age(), esperado);
    }
};

QTEST_MAIN(TstLinhaEscolhida)
#include "tst_linhaescolhida.moc"
