/*
 * Drives the input masks from core/widgets/Mascaras.h through a real QLineEdit with QTest, using a
 * fresh box for every test function and data row. The Filtra_Data and Filtra_Hora cases install a
 * key filter, set text and caret with start, replay a typing script through type, and compare the
 * resulting text and caret. The paste, context-menu and drop cases check that inserted text is
 * filtered the same way typed text is. Formata_Data is checked through setText and typing, and
 * Valida_Data is called directly on strings.
 */
#include "core/widgets/Mascaras.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

// Keys of a typing script: plain characters are typed as they are; these
// stand for the keys that type no character.
namespace Key {
constexpr char16_t Backspace = u'\b';
constexpr char16_t SelectAll = u'\x01';  // Ctrl+A
constexpr char16_t Paste = u'\x16';      // Ctrl+V
constexpr char16_t Left = u'\x02';
constexpr char16_t Delete = u'\x7f';
}  // namespace Key

// Replays a script one key at a time. The Key codes become their key clicks, with Ctrl held for
// select-all and paste. Any other character is clicked as its Latin-1 key, so scripts must keep to
// Latin-1 text.
static void type(QLineEdit *box, const QString &keys)
{
    for (const QChar c : keys) {
        switch (c.unicode()) {
        case Key::Backspace: QTest::keyClick(box, Qt::Key_Backspace); break;
        case Key::SelectAll: QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); break;
        case Key::Paste: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
        case Key::Left: QTest::keyClick(box, Qt::Key_Left); break;
        case Key::Delete: QTest::keyClick(box, Qt::Key_Delete); break;
        default: QTest::keyClick(box, c.toLatin1()); break;
        }
    }
}

// QTest calls init before and cleanup after every test function and every data row, so no filter,
// text or caret carries over from one case to the next.
class TstMascaras : public QObject
{
    Q_OBJECT
    std::unique_ptr<QLineEdit> box;

    // Text is set first because setText moves the caret to the end; the caret is then placed at
    // the given position.
    void start(const QString &text, int caret)
    {
        box->setText(text);
        box->setCursorPosition(caret);
    }

private slots:
    // The box is shown, activated and focused so that key clicks, clipboard pastes and the context
    // menu act on a live, focused widget.
    void init()
    {
        box = std::make_unique<QLineEdit>();
        box->show();
        box->activateWindow();
        box->setFocus();
    }
    void cleanup() { box.reset(); }

    // ------------------------------------------------------------ Filtra_Data

    void filtraData_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        // A slash comes ahead of the third and fifth digits: 15 becomes 15/0 on the 0 and 15/03/2
        // on the 2, so eight digits end at 15/03/2014 with the caret at 10.
        QTest::newRow("digits get their slashes") << "" << 0 << "15032014" << "15/03/2014" << 10;
        QTest::newRow("letter swallowed") << "15" << 2 << "a" << "15" << 2;
        QTest::newRow("minus swallowed") << "" << 0 << "1-5-" << "15" << 2;
        QTest::newRow("slash typed is swallowed too") << "" << 0 << "15/03" << "15/03" << 5;
        QTest::newRow("space swallowed") << "1" << 1 << " " << "1" << 1;
        // Backspace removes the trailing slash and nothing is added back, unlike Formata_Data,
        // which restores a deleted slash.
        QTest::newRow("backspace on 15/ adds nothing") << "15/" << 3 << QString(Key::Backspace) << "15" << 2;
        QTest::newRow("backspace on 15/0") << "15/0" << 4 << QString(Key::Backspace) << "15/" << 3;
        QTest::newRow("digit into 15") << "15" << 2 << "0" << "15/0" << 4;
        QTest::newRow("digit into 15/03") << "15/03" << 5 << "2" << "15/03/2" << 7;
        // With a five-character text the caret position is ignored and the digit goes to the end
        // with its slash. With eight characters the digit is inserted at the caret, so a 3 lands
        // before 15/03/20.
        QTest::newRow("caret inside a text of 5 goes to the end")
            << "15/03" << 1 << "2" << "15/03/2" << 7;
        QTest::newRow("caret inside another length inserts there")
            << "15/03/20" << 0 << "3" << "315/03/20" << 1;
        // The filter sets no maximum length, so a ninth digit after 15/03/2014 is kept;
        // Formata_Data drops it.
        QTest::newRow("no length limit of its own") << "15/03/2014" << 10 << "5" << "15/03/20145" << 11;
        QTest::newRow("select all and retype")
            << "15/03/2014" << 10 << QString(Key::SelectAll) + "20042015" << "20/04/2015" << 10;
        QTest::newRow("select all of half a date and retype")
            << "15/03" << 5 << QString(Key::SelectAll) + "20042015" << "20/04/2015" << 10;
        // A swallowed letter does not replace the selection, so the text stays 15/03 with the
        // caret at 5.
        QTest::newRow("a letter leaves the selection")
            << "15/03" << 5 << QString(Key::SelectAll) + "x" << "15/03" << 5;
        QTest::newRow("arrows and delete pass")
            << "15/03/2014" << 10 << QString(Key::Left) + Key::Left + Key::Delete << "15/03/204" << 8;
        // clang-format on
    }

    void filtraData()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        // The filter is installed before start, so the starting text reaches an already filtered
        // box; the rows expect it to arrive unchanged.
        Instala_Filtra_Data(box.get());
        start(text, caret);
        type(box.get(), keys);
        QTEST(box->text(), "expected");
        QTEST(box->cursorPosition(), "expectedCaret");
    }

    // Calls Filtra_Data directly with a key code and then reads the code back. The rows expect
    // swallowed keys to return as 0 and kept keys unchanged. A slash is added to the text only for
    // a digit arriving at length 2 or 5.
    void filtraDataSetsTheKeyCode_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("expectedCode");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("letter") << "15" << int('a') << 0 << "15";
        QTest::newRow("Enter") << "15" << 13 << 0 << "15";
        QTest::newRow("non-ASCII digit") << "15" << 0x0665 << 0 << "15";
        QTest::newRow("backspace") << "15/" << 8 << 8 << "15/";
        QTest::newRow("digit at 2") << "15" << int('0') << int('0') << "15/";
        QTest::newRow("digit at 5") << "15/03" << int('2') << int('2') << "15/03/";
        // At length 3 the slash is already in place, so the text is unchanged. In no row is the
        // digit itself written into the text.
        QTest::newRow("digit at 3") << "15/" << int('0') << int('0') << "15/";
        // clang-format on
    }

    void filtraDataSetsTheKeyCode()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        box->setText(text);
        Filtra_Data(box.get(), code);
        QTEST(code, "expectedCode");
        QTEST(box->text(), "expectedText");
    }

    // ------------------------------------------------------------ Filtra_Hora

    void filtraHora_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits get their colon") << "" << "0830" << "08:30";
        // Backspace on 08 leaves 0 with no colon added, because the colon comes only ahead of a
        // digit at length 2.
        QTest::newRow("backspace on 08 adds nothing") << "08" << QString(Key::Backspace) << "0";
        QTest::newRow("digit into 08") << "08" << "3" << "08:3";
        QTest::newRow("digit into 08:3 adds nothing") << "08:3" << "0" << "08:30";
        QTest::newRow("colon and letters swallowed") << "" << "0h8:3x0" << "08:30";
        // Times get no separator at length 5, so 08:30 followed by 1 reads 08:301.
        QTest::newRow("no slash at 5") << "08:30" << "1" << "08:301";
        QTest::newRow("select all of half a time and retype") << "08" << QString(Key::SelectAll) + "0930" << "09:30";
        // clang-format on
    }

    void filtraHora()
    {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        Instala_Filtra_Hora(box.get());
        // Every time case starts with the caret at the end of the text.
        start(text, int(text.size()));
        type(box.get(), keys);
        QTEST(box->text(), "expected");
    }

    // ------------------------------------------------------------ paste

    void pasteGoesThroughTheFilter_data()
    {
        // clang-format off
        QTest::addColumn<bool>("hora");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date with slashes") << false << "" << "15/03/2014" << "15/03/2014";
        // Only digits survive a paste: dashes, blanks, line breaks and letters are dropped, and
        // the slashes are placed anew.
        QTest::newRow("date with dashes") << false << "" << "15-03-2014" << "15/03/2014";
        QTest::newRow("digits, blanks and a line break") << false << "" << " 15 03 2014\n" << "15/03/2014";
        QTest::newRow("letters only") << false << "" << "abc" << "";
        // Pasted digits follow the typed ones, so 15 plus 032014 gets its slashes at 2 and 5 as if
        // it had been typed.
        QTest::newRow("after typed digits") << false << "15" << "032014" << "15/03/2014";
        QTest::newRow("time with an h") << true << "" << "08h30" << "08:30";
        QTest::newRow("time with colon") << true << "" << "08:30" << "08:30";
        // clang-format on
    }

    void pasteGoesThroughTheFilter()
    {
        QFETCH(bool, hora);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        hora ? Instala_Filtra_Hora(box.get()) : Instala_Filtra_Data(box.get());
        start(text, int(text.size()));
        QApplication::clipboard()->setText(clipboard);
        type(box.get(), QString(Key::Paste));
        QTEST(box->text(), "expected");
    }

    void pasteReplacesTheSelection()
    {
        Instala_Filtra_Data(box.get());
        start("01/01/2000", 10);
        QApplication::clipboard()->setText("15032014");
        // Select-all followed by paste must replace 01/01/2000 wholly rather than append to it.
        type(box.get(), QString(Key::SelectAll) + Key::Paste);
        QCOMPARE(box->text(), QString("15/03/2014"));
    }

    void contextMenuPasteGoesThroughTheFilter()
    {
        Instala_Filtra_Data(box.get());
        QApplication::clipboard()->setText("15-03-2014");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        // The context-menu event is sent directly; QTRY_VERIFY then keeps processing events until
        // the menu becomes the active popup.
        QApplication::sendEvent(box.get(), &event);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
        QAction *paste = nullptr;
        for (QAction *a : menu->actions()) {
            // Matches by prefix of the translated label, so any text after the label, such as a
            // shortcut, does not stop the match.
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                paste = a;
        }
        QVERIFY(paste);
        paste->trigger();
        // The menu is closed so that no popup is left open for the next test.
        menu->close();
        QCOMPARE(box->text(), QString("15/03/2014"));
    }

    void droppedTextGoesThroughTheFilter()
    {
        Instala_Filtra_Data(box.get());
        QMimeData data;
        data.setText("15.03.2014");
        const QPoint at(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &enter);
        // Acceptance of the drag enter is checked first, so a refused drag fails here rather than
        // showing up as a wrong text.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &drop);
        QCOMPARE(box->text(), QString("15/03/2014"));
    }

    void installingTwiceFiltersOnce()
    {
        Instala_Filtra_Data(box.get());
        Instala_Filtra_Data(box.get());
        // A second install must not double the handling: typing 1503 still gives a single slash at
        // 2.
        type(box.get(), "1503");
        QCOMPARE(box->text(), QString("15/03"));
    }

    void readOnlyBoxIsLeftAlone()
    {
        Instala_Filtra_Data(box.get());
        box->setText("15");
        box->setReadOnly(true);
        QApplication::clipboard()->setText("0");
        // Both a typed digit and a paste are tried; the read-only box keeps 15 with no slash
        // added.
        type(box.get(), QString("3") + Key::Paste);
        QCOMPARE(box->text(), QString("15"));
    }

    // ------------------------------------------------------------ Formata_Data

    void formataDataWhileTyping()
    {
        Instala_Formata_Data(box.get());
        // The steps and carets lists hold the text and caret expected after each of the eight
        // digits; the caret jumps past each slash as it is added.
        const QStringList steps = {"1", "15", "15/0", "15/03", "15/03/2", "15/03/20", "15/03/201", "15/03/2014"};
        const QList<int> carets = {1, 2, 4, 5, 7, 8, 9, 10};
        const QString digits = "15032014";
        for (int i = 0; i < digits.size(); ++i) {
            type(box.get(), digits.mid(i, 1));
            QCOMPARE(box->text(), steps.at(i));
            QCOMPARE(box->cursorPosition(), carets.at(i));
        }
        // A ninth digit is dropped, leaving the full date unchanged.
        type(box.get(), "9");
        QCOMPARE(box->text(), QString("15/03/2014"));
    }

    void formataData_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit") << "1" << "1";
        QTest::newRow("three digits") << "150" << "15/0";
        QTest::newRow("already formatted") << "15/0" << "15/0";
        QTest::newRow("eight digits") << "15032014" << "15/03/2014";
        QTest::newRow("ninth digit dropped") << "150320149" << "15/03/2014";
        // Misplaced slashes are removed and the digits are regrouped as two, two and four.
        QTest::newRow("slashes where they do not belong") << "1/5/0/3/2014" << "15/03/2014";
        QTest::newRow("empty") << "" << "";
        // Text with no digits is left as it is.
        QTest::newRow("letters are kept in place") << "ab" << "ab";
        // clang-format on
    }

    void formataData()
    {
        QFETCH(QString, text);
        Instala_Formata_Data(box.get());
        box->setText(text);
        QTEST(box->text(), "expected");
    }

    void formataDataPutsADeletedSlashBack()
    {
        Instala_Formata_Data(box.get());
        box->setText("15/03/2014");
        // The caret sits just after the first slash, so backspace deletes that slash; the test
        // expects it to be put back, with the caret left before it at 2.
        box->setCursorPosition(3);
        type(box.get(), QString(Key::Backspace));
        QCOMPARE(box->text(), QString("15/03/2014"));
        QCOMPARE(box->cursorPosition(), 2);
    }

    void formataDataChangesOnlyWhenNeeded()
    {
        Instala_Formata_Data(box.get());
        Instala_Formata_Data(box.get());
        int changes = 0;
        connect(box.get(), &QLineEdit::textChanged, this, [&changes] { ++changes; });
        box->setText("1503");  // one change of ours, one put right
        QCOMPARE(box->text(), QString("15/03"));
        // setText of 1503 emits two signals, its own and the correction to 15/03, even with the
        // formatter installed twice.
        QCOMPARE(changes, 2);
        box->setText("15/03/2014");
        // An already formatted text emits a single signal, so no correction is applied when
        // nothing needs changing.
        QCOMPARE(changes, 3);
    }

    void formataDataAfterPaste()
    {
        Instala_Formata_Data(box.get());
        QApplication::clipboard()->setText("15032014");
        type(box.get(), QString(Key::Paste));
        QCOMPARE(box->text(), QString("15/03/2014"));
    }

    // ------------------------------------------------------------ Valida_Data

    void validaData_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("15/03/2014") << "15/03/2014" << true;
        QTest::newRow("leap day") << "29/02/2012" << true;
        QTest::newRow("last day of the year") << "31/12/2026" << true;
        QTest::newRow("one-digit month") << "15/3/2014" << false;
        QTest::newRow("dashes") << "15-03-2014" << false;
        QTest::newRow("day 32") << "32/01/2014" << false;
        QTest::newRow("day 0") << "00/01/2014" << false;
        QTest::newRow("month 13") << "15/13/2014" << false;
        QTest::newRow("month 0") << "15/00/2014" << false;
        QTest::newRow("31 April") << "31/04/2014" << false;
        QTest::newRow("29 February of a common year") << "29/02/2013" << false;
        // Year 0000 is refused even though the day and month are valid.
        QTest::newRow("year 0") << "01/01/0000" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading blank") << " 15/03/2014" << false;
        QTest::newRow("trailing blank") << "15/03/2014 " << false;
        QTest::newRow("letter for a digit") << "15/03/20l4" << false;
        QTest::newRow("year first") << "2014/03/15" << false;
        // Digits from other scripts are refused; only ASCII digits are accepted.
        QTest::newRow("other script digits") << QString::fromUtf8("١٥/03/2014") << false;
        // clang-format on
    }

    void validaData()
    {
        QFETCH(QString, text);
        QTEST(Valida_Data(text), "valid");
    }
};

QTEST_MAIN(TstMascaras)
#include "tst_mascaras.moc"
