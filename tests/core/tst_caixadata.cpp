#include "core/widgets/CaixaData.h"
#include "core/widgets/Janelas.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The date box that can be empty, clock at 2026-12-12.
class TstCaixaData : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    // Empty at first: no date, a blank, locked. Ticking it offers today,
    // then the last date it held; clearing it empties it. The user's
    // changes are told by editada, every change by dataAlterada.
    void tickAndClear()
    {
        CaixaData caixa;
        caixa.show();
        QSignalSpy editada(&caixa, &CaixaData::editada);
        QSignalSpy alterada(&caixa, &CaixaData::dataAlterada);
        QVERIFY(caixa.vazia());
        QCOMPARE(caixa.data(), QDate());
        QVERIFY(!caixa.editor()->isEnabled());
        QCOMPARE(caixa.editor()->text().trimmed(), QString());

        QTest::mouseClick(caixa.marca(), Qt::LeftButton);
        QCOMPARE(caixa.data(), QDate(2026, 12, 12));
        QVERIFY(caixa.editor()->isEnabled());
        QCOMPARE(caixa.editor()->text(), QString("12/12/2026"));
        caixa.editor()->setFocus();
        caixa.editor()->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(caixa.editor(), "03012027");
        QCOMPARE(caixa.data(), QDate(2027, 1, 3));
        QTest::mouseClick(caixa.marca(), Qt::LeftButton);
        QVERIFY(caixa.vazia());
        QTest::mouseClick(caixa.marca(), Qt::LeftButton);
        QCOMPARE(caixa.data(), QDate(2027, 1, 3));
        QCOMPARE(editada.last().first().toDate(), QDate(2027, 1, 3));
        const qsizetype doUsuario = editada.size();

        caixa.defineData(QDate(2026, 5, 1));
        caixa.limpa();
        QCOMPARE(editada.size(), doUsuario);
        QCOMPARE(alterada.last().first().toDate(), QDate());
        QCOMPARE(alterada.size(), doUsuario + 2);
        caixa.limpa();  // no change, no signal
        QCOMPARE(alterada.size(), doUsuario + 2);
    }

    // A required date box counts as empty while it holds no date; the
    // window's clearing sets it to today.
    void requiredAndCleared()
    {
        QWidget janela;
        auto *texto = new QLineEdit("x", &janela);
        auto *caixa = new CaixaData(&janela);
        auto *v = new QVBoxLayout(&janela);
        v->addWidget(texto);
        v->addWidget(caixa);
        Marca_Obrigatorio(caixa);
        QVERIFY(Campo_Vazio(caixa));
        QVERIFY(Verifica_Campos(&janela));
        caixa->defineData(QDate(2026, 1, 2));
        QVERIFY(!Verifica_Campos(&janela));
        Limpa_Controles(&janela);
        QCOMPARE(caixa->data(), QDate(2026, 12, 12));
        QCOMPARE(texto->text(), QString());
    }
};

QTEST_MAIN(TstCaixaData)
#include "tst_caixadata.moc"
