#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/widgets/CaixaData.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/Janelas.h"
#include "support/GerenciadorDeJanelas.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

namespace {

// A window with a field of each kind a warning sends the clerk to, each
// holding what was refused, and another box that holds the focus before
// the warning.
class Ficha : public QWidget
{
public:
    QLineEdit *valor = Cria_Linha(this, QStringLiteral("mskvalor"));
    QLineEdit *cpf = Cria_Linha(this, QStringLiteral("mskcpf"));
    QDateEdit *data = Cria_Data(this, QStringLiteral("dtpdata"));
    CaixaData *vazia = new CaixaData(this);
    QComboBox *cidade = new QComboBox(this);
    QPlainTextEdit *motivo = Cria_Texto(this, QStringLiteral("txtmotivo"), 0, 3);
    QLineEdit *outra = Cria_Linha(this, QStringLiteral("txtoutra"));

    Ficha()
    {
        setObjectName(QStringLiteral("Ficha"));
        valor->setText(QStringLiteral("-5,00"));
        Instala_Seleciona_Tudo(valor);
        cpf->setInputMask(QStringLiteral("999.999.999-99"));
        cpf->setText(QStringLiteral("11111111112"));
        data->setDate(QDate(2026, 12, 9));
        vazia->setObjectName(QStringLiteral("dtpvazia"));
        vazia->limpa();
        cidade->setObjectName(QStringLiteral("cmbcidade"));
        cidade->setEditable(true);
        cidade->addItems({QStringLiteral("Barbacena"), QStringLiteral("Juiz de Fora")});
        cidade->setCurrentIndex(-1);
        cidade->setEditText(QStringLiteral("Barb"));
        Instala_Abre_Lista(cidade);
        motivo->setPlainText(QStringLiteral("   "));
        outra->setText(QStringLiteral("outra"));
        auto *v = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{valor, cpf, data, vazia, cidade, motivo, outra})
            v->addWidget(w);
    }

    QString le(const QString &campo) const
    {
        if (campo == "dtpdata")
            return data->text();
        if (campo == "dtpvazia")
            return vazia->vazia() ? QStringLiteral("vazia") : QStringLiteral("marcada");
        if (campo == "cmbcidade")
            return cidade->currentText();
        if (campo == "txtmotivo")
            return motivo->toPlainText();
        return findChild<QLineEdit *>(campo)->text();
    }
};

}  // namespace

class TstAvisos : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    // The box is an "Aviso" of the window, whichever of its widgets raised
    // it; afterwards the focus is on the field to mend, and what the clerk
    // types replaces what the field held, whatever its kind, whether the
    // window stayed active or a window manager gave it the activation back
    // after the box. No list drops over the box or after it.
    void avisaLeavesTheFieldReadyToBeRetyped_data()
    {
        QTest::addColumn<bool>("gerenciador");
        QTest::addColumn<QString>("origem");  // the widget given as the window
        QTest::addColumn<QString>("campo");   // where the box sends the clerk
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("lido");  // what the field then reads
        struct Caso
        {
            const char *nome, *origem, *campo, *digitado, *lido;
        };
        // clang-format off
        const Caso casos[] = {
            {"amount refused", "Ficha", "mskvalor", "5,00", "5,00"},
            {"raised by a field of the window", "txtoutra", "mskvalor", "5,00", "5,00"},
            {"full masked box", "Ficha", "mskcpf", "70638415217", "706.384.152-17"},
            {"date box: a new date from its day", "Ficha", "dtpdata", "20122026", "20/12/2026"},
            {"editable combo, no list", "Ficha", "cmbcidade", "Mariana", "Mariana"},
            {"text of blanks", "Ficha", "txtmotivo", "X", "X"},
            {"empty date box: its tick", "Ficha", "dtpvazia", " ", "marcada"},
        };
        // clang-format on
        for (const bool gerenciador : {false, true}) {
            for (const Caso &c : casos)
                QTest::addRow("%s, %s", c.nome, gerenciador ? "window manager" : "window kept active")
                    << gerenciador << c.origem << c.campo << c.digitado << c.lido;
        }
    }
    void avisaLeavesTheFieldReadyToBeRetyped()
    {
        QFETCH(bool, gerenciador);
        QFETCH(QString, origem);
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, lido);
        std::optional<GerenciadorDeJanelas> wm;
        if (gerenciador)
            wm.emplace(*env);
        Ficha ficha;
        ficha.show();
        QApplication::setActiveWindow(&ficha);
        QVERIFY(QTest::qWaitForWindowActive(&ficha));
        // The clerk typed into the field, then went on to the button that
        // checks it.
        controle(&ficha, campo)->setFocus();
        QTest::qWait(20);
        if (QWidget *lista = QApplication::activePopupWidget())
            lista->close();
        ficha.outra->setFocus();
        const QString outraAntes = ficha.outra->text();
        QWidget *janela = origem == ficha.objectName() ? &ficha : controle(&ficha, origem);

        Avisa(janela, QStringLiteral("Informe o valor !!"), Msg::OKOnly | Msg::Exclamation, controle(&ficha, campo));
        if (gerenciador)
            GerenciadorDeJanelas::devolve(&ficha);
        QTest::qWait(20);

        QCOMPARE(env->dialogs.messages().size(), 1);
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QCOMPARE(m.text, QStringLiteral("Informe o valor !!"));
        QCOMPARE(m.title, QStringLiteral("Aviso"));
        QCOMPARE(m.flags, Msg::OKOnly | Msg::Exclamation);
        QCOMPARE(m.ownerName, QStringLiteral("Ficha"));
        QVERIFY(!QApplication::activePopupWidget());
        if (wm)
            QCOMPARE(wm->listasSobACaixa(), 0);
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        QVERIFY2(foco == controle(&ficha, campo) || controle(&ficha, campo)->isAncestorOf(foco),
                 qPrintable(foco->objectName()));
        QTest::keyClicks(foco, digitado);
        QCOMPARE(ficha.le(campo), lido);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(ficha.outra->text(), outraAntes);
    }

    // Sent back to a field that held the focus when the window went to the
    // back, and came back with the focus elsewhere, the field is still made
    // ready: the window's return is not the field's.
    void aFieldLeftBeforeTheWindowCameBackIsStillReady()
    {
        GerenciadorDeJanelas wm(*env);
        Ficha ficha;
        ficha.show();
        QApplication::setActiveWindow(&ficha);
        QVERIFY(QTest::qWaitForWindowActive(&ficha));
        ficha.valor->setFocus();
        GerenciadorDeJanelas::saiParaOutroPrograma(&ficha);
        ficha.outra->setFocus();
        GerenciadorDeJanelas::devolve(&ficha);
        QCOMPARE(QApplication::focusWidget(), ficha.outra);

        Avisa(&ficha, QStringLiteral("Informe um valor maior que zero !!"), Msg::OKOnly | Msg::Exclamation,
              ficha.valor);
        GerenciadorDeJanelas::devolve(&ficha);
        QTest::keyClicks(QApplication::focusWidget(), "5,00");
        QCOMPARE(ficha.valor->text(), QStringLiteral("5,00"));
    }

    // Only the errors the user can act on are told in plain words, and
    // then cleared; any other stays pending for the error box.
    void bancoIndisponivelTellsOnlyWhatTheUserCanActOn_data()
    {
        // clang-format off
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("in use") << int(ErrorNumber::DatabaseInUse) << true;
        QTest::newRow("read-only") << int(ErrorNumber::DatabaseReadOnly) << true;
        QTest::newRow("changed elsewhere") << int(ErrorNumber::RecordChanged) << true;
        QTest::newRow("advance not there") << int(ErrorNumber::RelatedRecordRequired) << true;
        QTest::newRow("disk full") << int(ErrorNumber::DiskFull) << true;
        QTest::newRow("type mismatch") << int(ErrorNumber::TypeMismatch) << false;
        QTest::newRow("no current record") << int(ErrorNumber::NoCurrentRecord) << false;
        QTest::newRow("no error") << 0 << false;
        // clang-format on
    }
    void bancoIndisponivelTellsOnlyWhatTheUserCanActOn()
    {
        QFETCH(int, numero);
        QFETCH(bool, avisa);
        if (numero)
            Err::raise(numero, QStringLiteral("O banco de dados está em uso."));
        QCOMPARE(Avisa_Banco_Indisponivel(env->dono()), avisa);
        if (avisa) {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{QStringLiteral("O banco de dados está em uso.")});
            QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
            QCOMPARE(env->dialogs.lastMessage().flags, Msg::OKOnly | Msg::Exclamation);
            QCOMPARE(Err::number(), 0);
        } else {
            QCOMPARE(env->dialogs.messages().size(), 0);
            QCOMPARE(Err::number(), numero);
        }
        Err::clear();
    }

    void naoEncontradoNamesTheKeyWithFourDigits()
    {
        Avisa_Nao_Encontrado(env->dono(), 12);
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{QStringLiteral("O registro 0012 não foi encontrado: ele pode ter sido excluído.")});
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
    }
};

QTEST_MAIN(TstAvisos)
#include "tst_avisos.moc"
