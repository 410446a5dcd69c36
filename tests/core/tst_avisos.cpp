#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with an amount box, a date box and another box that holds the
// focus before the warning.
class Ficha : public QWidget
{
public:
    QLineEdit *valor = new QLineEdit(QStringLiteral("12,50"), this);
    QDateEdit *data = new QDateEdit(QDate(2026, 12, 12), this);
    QLineEdit *outra = new QLineEdit(QStringLiteral("outra"), this);

    Ficha()
    {
        setObjectName(QStringLiteral("Ficha"));
        valor->setObjectName(QStringLiteral("mskvalor"));
        data->setObjectName(QStringLiteral("dtpdata"));
        outra->setObjectName(QStringLiteral("txtoutra"));
        auto *v = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(valor), static_cast<QWidget *>(data), static_cast<QWidget *>(outra)})
            v->addWidget(w);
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
    // it; afterwards the focus is on the field to mend, and its text is
    // selected only when asked, and only in a line box.
    void avisaLandsOnTheFieldToMend_data()
    {
        // clang-format off
        QTest::addColumn<QString>("origem");   // the widget given as the window
        QTest::addColumn<QString>("foco");     // "" for none
        QTest::addColumn<bool>("seleciona");
        QTest::addColumn<QString>("focado");   // where the focus is afterwards
        QTest::addColumn<QString>("selecionado");  // the amount box's selected text
        QTest::newRow("no field: the focus stays") << "Ficha" << "" << true << "txtoutra" << "";
        QTest::newRow("focus only") << "Ficha" << "mskvalor" << false << "mskvalor" << "";
        QTest::newRow("focus and the whole text") << "Ficha" << "mskvalor" << true << "mskvalor" << "12,50";
        QTest::newRow("raised by a field of the window") << "txtoutra" << "mskvalor" << true << "mskvalor" << "12,50";
        QTest::newRow("a date box only takes the focus") << "Ficha" << "dtpdata" << true << "dtpdata" << "";
        // clang-format on
    }
    void avisaLandsOnTheFieldToMend()
    {
        QFETCH(QString, origem);
        QFETCH(QString, foco);
        QFETCH(bool, seleciona);
        QFETCH(QString, focado);
        QFETCH(QString, selecionado);
        Ficha ficha;
        ficha.show();
        ficha.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ficha));
        ficha.outra->setFocus();
        QWidget *janela = origem == ficha.objectName() ? &ficha : controle(&ficha, origem);
        QWidget *campo = foco.isEmpty() ? nullptr : controle(&ficha, foco);

        Avisa(janela, QStringLiteral("Informe o valor !!"), Msg::OKOnly | Msg::Exclamation, campo,
              seleciona ? Seleciona::Texto : Seleciona::Nada);

        QCOMPARE(env->dialogs.messages().size(), 1);
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QCOMPARE(m.text, QStringLiteral("Informe o valor !!"));
        QCOMPARE(m.title, QStringLiteral("Aviso"));
        QCOMPARE(m.flags, Msg::OKOnly | Msg::Exclamation);
        QCOMPARE(m.ownerName, QStringLiteral("Ficha"));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focado);
        QCOMPARE(ficha.valor->selectedText(), selecionado);
        QCOMPARE(ficha.outra->selectedText(), QString());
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
