#include "core/platform/database/Database.h"
#include "core/widgets/Digitacao.h"
#include "core/widgets/Janelas.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// The typing aids of the entry boxes, on real boxes of a shown window.
class TstDigitacao : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> janela;
    QLineEdit *a = nullptr;
    QLineEdit *b = nullptr;

private slots:
    void init()
    {
        janela = std::make_unique<QWidget>();
        a = new QLineEdit(janela.get());
        b = new QLineEdit(janela.get());
        auto *l = new QVBoxLayout(janela.get());
        l->addWidget(a);
        l->addWidget(b);
        janela->show();
        QApplication::setActiveWindow(janela.get());
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        a->setFocus();
    }
    void cleanup() { janela.reset(); }

    void upperCaseAndRefusedCharacters()
    {
        Instala_Maiusculas(a, QStringLiteral(";"));
        QTest::keyClicks(a, "posto;a");
        QCOMPARE(a->text(), QStringLiteral("POSTOA"));
        // A paste goes through the same filter; line breaks never get in.
        QApplication::clipboard()->setText(QStringLiteral("ção;\nb"));
        QTest::keyClick(a, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(a->text(), QStringLiteral("POSTOAÇÃOB"));
        QTest::keyClick(a, Qt::Key_Backspace);
        QCOMPARE(a->text(), QStringLiteral("POSTOAÇÃO"));

        Instala_Recusa(b, QStringLiteral(";"));
        b->setFocus();
        QTest::keyClicks(b, "nf;12");
        QCOMPARE(b->text(), QStringLiteral("nf12"));
    }

    void enterMovesOnAndFocusSelectsAll()
    {
        Instala_Enter_Tab(a);
        Instala_Seleciona_Tudo(b);
        b->setText(QStringLiteral("123"));
        QTest::keyClick(a, Qt::Key_Return);
        QVERIFY(b->hasFocus());
        QTRY_COMPARE(b->selectedText(), QStringLiteral("123"));
        // Given by a mouse click as well.
        a->setFocus();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(2, b->height() / 2));
        QTRY_COMPARE(b->selectedText(), QStringLiteral("123"));
        // Not when the window comes back to the front, as a window manager
        // brings it back after one of its boxes: the clerk types on where
        // the caret was, and the next key does not replace the text.
        b->setCursorPosition(1);
        QFocusEvent sai(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(b, &sai);
        QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(b, &volta);
        QTest::qWait(20);
        QCOMPARE(b->selectedText(), QString());
        QTest::keyClicks(b, "9");
        QCOMPARE(b->text(), QStringLiteral("1923"));
        // But a box the focus was sent to while the window was at the back
        // (a warning sends the clerk there from another box) selects.
        QFocusEvent saiPorClique(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(b, &saiPorClique);
        b->setCursorPosition(1);
        QApplication::sendEvent(b, &volta);
        QTRY_COMPARE(b->selectedText(), QStringLiteral("1923"));
        // Nor when the window came back with the focus on another box: the
        // box left is not given back its focus by a later return.
        b->setFocus();
        QTest::qWait(20);
        b->setCursorPosition(1);
        QApplication::setActiveWindow(nullptr);
        a->setFocus();
        QApplication::setActiveWindow(janela.get());
        QVERIFY(a->hasFocus());
        QApplication::setActiveWindow(nullptr);
        b->setFocus();  // as a warning does while the window is at the back
        b->setCursorPosition(1);
        QApplication::setActiveWindow(janela.get());
        QVERIFY(b->hasFocus());
        QTRY_COMPARE(b->selectedText(), QStringLiteral("1923"));
    }

    void clickInAMaskedBoxLandsOnItsFirstBlank()
    {
        Instala_Clique_Mascaras();
        b->setInputMask(QStringLiteral("99999/99;_"));
        const auto clica = [this](int x) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x, b->height() / 2)); };
        // Empty: a click at the far end, and typing goes in from the start.
        clica(b->width() - 4);
        QCOMPARE(b->cursorPosition(), 0);
        QTest::keyClicks(b, "00978");
        QCOMPARE(b->displayText(), QStringLiteral("00978/__"));
        // Half typed: a click past it lands on the first blank after the bar.
        a->setFocus();
        clica(b->width() - 4);
        QCOMPARE(b->cursorPosition(), 6);
        QTest::keyClicks(b, "26");
        QCOMPARE(b->text(), QStringLiteral("00978/26"));
        // Full: the caret stays where it was clicked.
        clica(2);
        QCOMPARE(b->cursorPosition(), 0);
        clica(b->width() - 4);
        QCOMPARE(b->cursorPosition(), 8);
    }

    void properCase_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("proprio");
        QTest::newRow("words") << "nota fiscal 12" << "Nota Fiscal 12";
        QTest::newRow("capitals") << "NF 4521" << "Nf 4521";
        QTest::newRow("accents and blanks") << "  ÉDITO   ção" << "  Édito   Ção";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void properCase()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, proprio);
        QCOMPARE(Nome_Proprio(digitado), proprio);
        Instala_Nome_Proprio(a);
        a->setText(digitado);
        b->setFocus();
        QCOMPARE(a->text(), proprio);
    }

    void typeAheadCompletesOnlyTypingAtTheEnd()
    {
        bool ligada = true;
        int perguntas = 0;
        Instala_Busca_Automatica(
            a, [&] { return ligada; },
            [&](const QString &t) {
                ++perguntas;
                return QStringLiteral("POSTO CENTRAL").startsWith(t) ? QStringLiteral("POSTO CENTRAL") : t;
            });
        QTest::keyClicks(a, "PO");
        QCOMPARE(a->text(), QStringLiteral("POSTO CENTRAL"));
        QCOMPARE(a->cursorPosition(), 2);
        QCOMPARE(a->selectedText(), QStringLiteral("STO CENTRAL"));
        // Typing on replaces the completed rest and completes again.
        QTest::keyClick(a, 'S');
        QCOMPARE(a->text(), QStringLiteral("POSTO CENTRAL"));
        QCOMPARE(a->cursorPosition(), 3);
        // Deleting the completion completes nothing.
        QTest::keyClick(a, Qt::Key_Backspace);
        QCOMPARE(a->text(), QStringLiteral("POS"));
        QTest::keyClick(a, Qt::Key_Backspace);
        QCOMPARE(a->text(), QStringLiteral("PO"));
        // With the caret inside the text, what follows it is never replaced.
        a->setText(QStringLiteral("PXTO"));
        a->setCursorPosition(1);
        const int antes = perguntas;
        QTest::keyClick(a, 'O');
        QCOMPARE(a->text(), QStringLiteral("POXTO"));
        QCOMPARE(perguntas, antes);
        // Turned off, nothing is asked.
        ligada = false;
        a->clear();
        QTest::keyClicks(a, "PO");
        QCOMPARE(a->text(), QStringLiteral("PO"));
        QCOMPARE(perguntas, antes);
    }

    // The completed rest is what follows the typed letters in the stored
    // value, whether its accents are letters of their own ("A" and U+0301)
    // or one with their letter ("Á"), and whether the user typed them.
    void typeAheadRestFollowsTheTypedLetters_data()
    {
        // clang-format off
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("resto");
        QTest::newRow("stored decomposed, typed plain")
            << QString::fromUtf8("A\u0301VILA DECOMPOSTA") << "AVILA DE" << "COMPOSTA";
        QTest::newRow("stored decomposed, its accent on the last letter typed")
            << QString::fromUtf8("JOA\u0303O PEDRO") << "JOA" << "O PEDRO";
        QTest::newRow("stored composed, typed plain") << QString::fromUtf8("ÁVILA DE") << "AVILA" << " DE";
        QTest::newRow("stored plain, typed with the accent") << "AVILA DE" << QString::fromUtf8("ÁVILA") << " DE";
        QTest::newRow("stored decomposed, typed composed")
            << QString::fromUtf8("A\u0301VILA DE") << QString::fromUtf8("ÁVILA") << " DE";
        // clang-format on
    }
    void typeAheadRestFollowsTheTypedLetters()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, digitado);
        QFETCH(QString, resto);
        Instala_Busca_Automatica(
            a, [] { return true; },
            [&](const QString &t) { return Database::fold(guardado).startsWith(Database::fold(t)) ? guardado : t; });
        // Typed key by key, accented letters as the keyboard sends them.
        for (const QChar letra : digitado) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letra));
            QApplication::sendEvent(a, &tecla);
        }
        QCOMPARE(a->text(), digitado + resto);
        QCOMPARE(a->selectedText(), resto);
        QCOMPARE(a->cursorPosition(), digitado.size());
    }

    // A date box of the program (Cria_Data) takes digits where the clerk
    // clicks or goes, replacing a section at a time, from a box that had
    // the focus and its caret elsewhere.
    void digitsReplaceTheSectionReached_data()
    {
        // clang-format off
        QTest::addColumn<QString>("como");     // "clique:<chars before>" or a key
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("lido");
        QTest::newRow("click on the day") << "clique:1" << "20" << "20/11/2026";
        QTest::newRow("click on the month") << "clique:4" << "05" << "09/05/2026";
        QTest::newRow("click on the year") << "clique:8" << "2027" << "09/11/2027";
        QTest::newRow("Home: a whole new date") << "Home" << "20122026" << "20/12/2026";
        QTest::newRow("Ctrl+A: a whole new date") << "CtrlA" << "20122026" << "20/12/2026";
        QTest::newRow("End: the year") << "End" << "2025" << "09/11/2025";
        // clang-format on
    }
    void digitsReplaceTheSectionReached()
    {
        QFETCH(QString, como);
        QFETCH(QString, digitado);
        QFETCH(QString, lido);
        QDateEdit *data = Cria_Data(janela.get(), QStringLiteral("dtpdata"));
        data->setDate(QDate(2026, 11, 9));
        janela->layout()->addWidget(data);
        data->show();
        // Typed into before: the caret after the year; the clerk then went
        // to another box.
        data->setFocus();
        auto *texto = data->findChild<QLineEdit *>();
        texto->setCursorPosition(int(texto->text().size()));
        a->setFocus();

        if (como.startsWith("clique:")) {
            const int n = como.mid(7).toInt();
            const int x = texto->fontMetrics().horizontalAdvance(texto->text().left(n)) + 3;
            QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
        } else {
            data->setFocus();
            QTest::qWait(10);
            texto->setCursorPosition(4);
            if (como == "Home")
                QTest::keyClick(data, Qt::Key_Home);
            else if (como == "End")
                QTest::keyClick(data, Qt::Key_End);
            else
                QTest::keyClick(data, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::qWait(10);
        QVERIFY(data->hasFocus());
        QTest::keyClicks(data, digitado);
        QCOMPARE(data->text(), lido);
    }
};

QTEST_MAIN(TstDigitacao)
#include "tst_digitacao.moc"
