/*
 * Checks that Qt's standard dialogs show Portuguese text once Inicio::instalaTraducoesQt has
 * installed the translations. Each data row builds one dialog, and every button label it expects
 * must be present. A final case looks up one message through QCoreApplication::translate.
 */
#include "core/startup/Inicio.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

// Qt's own dialogs, which the program shows for printing, previews and
// choosing files and folders, speak Portuguese as the rest of the program.
class TstTraducoes : public QObject
{
    Q_OBJECT

    static QStringList buttons(QWidget *dialog)
    {
        // Collects the text of every push button at any depth, including those nested inside
        // button boxes.
        QStringList out;
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            out << b->text();
        return out;
    }

private slots:
    // Runs once before all cases; if installing fails, every later check would test untranslated
    // text.
    void initTestCase() { QVERIFY(Inicio::instalaTraducoesQt()); }

    void standardDialogButtons_data()
    {
        // clang-format off
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("expected");
        // The expected labels keep the ampersand marking the shortcut letter, exactly as button
        // text holds it.
        QTest::newRow("folder chooser") << "folder" << QStringList({"Es&colher", "Cancelar"});
        QTest::newRow("file to save") << "save" << QStringList({"&Salvar", "Cancelar"});
        QTest::newRow("print dialog") << "print" << QStringList({"&Imprimir", "Cancelar"});
        QTest::newRow("input box") << "input" << QStringList({"OK", "Cancelar"});
        // clang-format on
    }
    void standardDialogButtons()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, expected);
        std::unique_ptr<QDialog> d;
        QPrinter printer;
        if (dialog == "folder" || dialog == "save") {
            auto *f = new QFileDialog;
            // A native dialog has no QPushButton children to find, so Qt's own widget dialog is
            // forced.
            f->setOption(QFileDialog::DontUseNativeDialog);
            if (dialog == "folder")
                f->setFileMode(QFileDialog::Directory);
            else
                f->setAcceptMode(QFileDialog::AcceptSave);
            d.reset(f);
        } else if (dialog == "print") {
            d = std::make_unique<QPrintDialog>(&printer);
        } else {
            auto *input = new QInputDialog;
            input->setLabelText("Número do processo:");
            input->show();  // the box lays its buttons out when shown
            d.reset(input);
        }
        const QStringList shown = buttons(d.get());
        // Only containment is required, so extra buttons in a dialog do not fail the row.
        for (const QString &b : expected)
            QVERIFY2(shown.contains(b), qPrintable(shown.join(", ")));
    }

    void overwriteQuestionOfTheFileChooser()
    {
        // The lookup must use the exact English source text and the QFileDialog context for the
        // translation to match.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
                 QString("%1 já existe.\nDeseja substituí-la?"));
    }
};

QTEST_MAIN(TstTraducoes)
#include "tst_traducoes.moc"
