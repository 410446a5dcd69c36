/*
 * Qt Test cases for the frmDoc window. Each case opens it fresh through the TesteDeJanela fixture,
 * with no database open. They check its fixed layout and what pressing Command does. With a combo
 * choice, Command sets gCaminhoDocumento to the matching file in the test environment, closes
 * frmDoc and leaves a visible top-level frmPDF. With no choice, an earlier path is kept.
 */
#include "core/routines/AbreBD.h"
#include "core/toolwindows/frmDoc.h"
#include "core/toolwindows/frmPDF.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TstFrmDoc : public QObject, TesteDeJanela<frmDoc>
{
    Q_OBJECT

    static frmPDF *documentWindow()
    {
        // Searches every top-level widget rather than w's children, because the frmPDF is expected
        // to have no parent; it returns the first visible one, or null when none is shown.
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (auto *pdf = qobject_cast<frmPDF *>(t); pdf && pdf->isVisible())
                return pdf;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        prepara({.openDatabase = false});
        abre();
    }
    void cleanup() { encerra(); }

    void offersTheThreeDocuments()
    {
        QCOMPARE(w->windowTitle(), QString("Exibir Documento"));
        QCOMPARE(w->size(), QSize(312, 82));
        QCOMPARE(controle<QGroupBox>(w, "Frame")->title(), QString("Selecione um item"));
        auto *combo = controle<QComboBox>(w, "Combo");
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QString("ESTOQUE"));
        QCOMPARE(combo->itemText(1), QString("SERVIÇOS"));
        QCOMPARE(combo->itemText(2), QString("TRANSPORTE"));
        QVERIFY(!combo->isEditable());
    }

    void showOpensTheDocumentWindowAndCloses_data()
    {
        // clang-format off
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("file");
        // Index -1 is nothing chosen, and the expected path is then an empty QString rather than a
        // file in the environment.
        QTest::newRow("nothing chosen") << -1 << "";
        QTest::newRow("ESTOQUE") << 0 << "Estoque.pdf";
        QTest::newRow("SERVIÇOS") << 1 << "Serviços.pdf";
        // Even for a file said to be missing, the path is still set, the document window still
        // opens and no dialog is expected.
        QTest::newRow("TRANSPORTE, missing file") << 2 << "Transporte.pdf";
        // clang-format on
    }
    void showOpensTheDocumentWindowAndCloses()
    {
        QFETCH(int, index);
        QFETCH(QString, file);
        controle<QComboBox>(w, "Combo")->setCurrentIndex(index);
        controle<QPushButton>(w, "Command")->click();
        QCOMPARE(gCaminhoDocumento(), file.isEmpty() ? QString() : env->file(file));
        // QTRY_VERIFY keeps processing events until w reads null, so a window deleted after the
        // click returns still passes.
        QTRY_VERIFY(!w);
        frmPDF *pdf = documentWindow();
        QVERIFY(pdf);
        QCOMPARE(pdf->windowTitle(), QString("Documentos"));
        QCOMPARE(pdf->size(), QSize(658, 453));
        QVERIFY(!pdf->parentWidget());
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    void nothingChosenKeepsTheEarlierDocument()
    {
        // gCaminhoDocumento is assignable, so this seeds an earlier path that an empty choice must
        // leave alone.
        gCaminhoDocumento() = "/anterior.pdf";
        controle<QPushButton>(w, "Command")->click();
        QCOMPARE(gCaminhoDocumento(), QString("/anterior.pdf"));
    }
};

QTEST_MAIN(TstFrmDoc)
#include "tst_frmdoc.moc"
