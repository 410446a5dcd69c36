/*
 * Tests a ribbon widget that holds tabs, groups ("cats") and buttons registered through AddTab,
 * AddCat and AddButton, and builds them into pieces that are queried by kind and element index.
 * Geometry is checked in twips, through pieceRect, pieceVisible, pieceColor, piecePicture and
 * pieceTag. Each test function gets a fresh, shown ribbon of 1000 by 116 pixels with an image list
 * of four icons, and the error state is cleared before and after. Mouse events are built by hand
 * and sent synchronously, so hover, press and click state can be checked right after each call
 * returns. The ribbon is destroyed before the image list it points to.
 */
#include "core/platform/database/Err.h"
#include "core/startup/Inicio.h"
#include "ribbon/RibbonPictures.h"
#include "ribbon/VexoImageList.h"
#include "ribbon/VexoRibbon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Piece = VexoRibbon::Piece;

// Together with the qRegisterMetaType call in initTestCase, this lets Piece serve as a QTest data
// column and be read back with QFETCH.
Q_DECLARE_METATYPE(Piece)

namespace {

// Multiply pixels by this to get twips. The tests expect the fixed height of 116 pixels to be 1740
// twips.
constexpr int Tw = VexoRibbon::TwipsPerPixel;

// Width in twips of the longest line of a caption and height of all its lines.
QSizeF measured(Piece label, const QString &text)
{
    // Uses the ribbon's own caption font for this kind of piece, so the expected sizes follow
    // whatever font the ribbon lays out with.
    const QFontMetrics fm(VexoRibbon::captionFont(label));
    // Captions break lines with CRLF. For example, "Incluir\r\nRequisição" gives two lines, so the
    // height is twice the font height, scaled to twips.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int w = 0;
    for (const QString &l : lines)
        w = qMax(w, fm.horizontalAdvance(l));
    return QSizeF(w * Tw, fm.height() * int(lines.size()) * Tw);
}

// Centre, in widget pixels, of element e of a piece, converted from its twips rectangle. Used as
// the position for synthetic events.
QPoint at(const VexoRibbon &r, Piece p, int e)
{
    return VexoRibbon::toPixels(r.pieceRect(p, e)).center();
}

void mouse(VexoRibbon &r, QEvent::Type type, const QPoint &pos)
{
    // Moves carry no button. A press or double click reports the left button both as the button
    // and as held. A release reports it as the button but with nothing held.
    const bool move = type == QEvent::MouseMove;
    QMouseEvent ev(type, QPointF(pos), QPointF(r.mapToGlobal(pos)), move ? Qt::NoButton : Qt::LeftButton,
                   type == QEvent::MouseButtonRelease || move ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the ribbon's hover and press state has already changed
    // when this returns.
    QApplication::sendEvent(&r, &ev);
}

void moveTo(VexoRibbon &r, Piece p, int e)
{
    // Hovers the centre of element e. Later checks read the lit pieces of that same element.
    mouse(r, QEvent::MouseMove, at(r, p, e));
}

void click(VexoRibbon &r, const QPoint &pos)
{
    // Press and release at one point with no move first, so which piece is hovered still depends
    // on the previous move.
    mouse(r, QEvent::MouseButtonPress, pos);
    mouse(r, QEvent::MouseButtonRelease, pos);
}

QImage image(const QPixmap &pm)
{
    // Converts to one pixel format, so pictures from the ribbon and from RibbonPictures compare
    // pixel by pixel.
    return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// The ribbon is given a raw pointer to the image list through setImageList. For that reason
// cleanup resets rb before images.
class TstVexoRibbon : public QObject
{
    Q_OBJECT
    std::unique_ptr<VexoImageList> images;
    // Made anew in init for every test function and every data row.
    std::unique_ptr<VexoRibbon> rb;

    // Dereferenced without a check, so it is only valid between init and cleanup.
    VexoRibbon &ribbon() { return *rb; }

    // Icons of 32 by 32 pixels (480 twips).
    void addIcons(int n)
    {
        // The tests treat picture numbers 1 to n as valid. With the four icons from init, 0 and 5
        // are rejected.
        for (int i = 0; i < n; ++i) {
            QPixmap pm(32, 32);
            // Hue steps of 40 degrees give each icon a different colour, so the picture comparison
            // in failedAddButtonStoresNothing can tell icon 4 from the others.
            pm.fill(QColor::fromHsv(i * 40 % 360, 200, 200));
            images->add(pm);
        }
    }

    // Two tabs; tab "1" with groups "1A" (three buttons, the second with
    // the arrow) and "1B" (launcher, two buttons); tab "2" with group "2A".
    void fillSample()
    {
        // Groups and buttons of both tabs are added interleaved: "2A" sits between the groups of
        // tab "1", and button "5" sits among 1A's buttons. The layout must pick entries by owner.
        // Afterwards tab "1" is element 0 and is current.
        VexoRibbon &r = ribbon();
        r.AddTab("1", "Início");
        r.AddTab("2", "Documentos");
        r.AddCat("1A", "1", "Requisição", false);
        r.AddCat("2A", "2", "Planilhas", false);
        r.AddCat("1B", "1", "Pesquisar", true);
        r.AddButton("0", "1A", "Incluir\r\nRequisição", 1);
        r.AddButton("1", "1A", "Alterar", 2, true);
        r.AddButton("5", "2A", "Planilha de\r\nTransporte", 3);
        r.AddButton("2", "1A", "Exluir\r\nRequisição", 3);
        r.AddButton("3", "1B", "Processos\r\nem Alerta", 4);
        r.AddButton("4", "1B", "Localizar", 1, true);
        // Nothing is laid out until Refresh, so every piece query after fillSample sees this
        // layout.
        r.Refresh();
    }

private slots:
    void initTestCase()
    {
        // Run once before any test, ahead of the first ribbon being built.
        Inicio::prepare();
        qRegisterMetaType<Piece>();
    }

    void init()
    {
        // limits relies on Err::number() being 0 after its successful adds, so every test starts
        // from a cleared error.
        Err::clear();
        images = std::make_unique<VexoImageList>();
        addIcons(4);
        rb = std::make_unique<VexoRibbon>();
        // The height of 116 pixels matches the height the ribbon keeps in any case (see
        // rightCapFollowsTheWidth).
        rb->resize(1000, 116);
        // Shown so that mapToGlobal in mouse() and the screen grab in themeColours act on a widget
        // on screen.
        rb->show();
        // Attached after construction. AddButton without a list fails, as
        // failedAddButtonStoresNothing checks.
        rb->setImageList(images.get());
    }

    void cleanup()
    {
        // Ribbon first, because it still refers to the image list.
        rb.reset();
        images.reset();
        Err::clear();
    }

    void newBarIsEmptyAndKeepsItsHeight()
    {
        // A local ribbon, so the fixture's size and image list play no part here.
        VexoRibbon r;  // no host, no image list, no theme written
        QCOMPARE(r.tabs().size(), 0);
        QCOMPARE(r.cats().size(), 0);
        QCOMPARE(r.buttons().size(), 0);
        QCOMPARE(r.CurrentTab(), QString());
        QCOMPARE(r.height() * Tw, 1740);
        QVERIFY(r.pieceVisible(Piece::Barra2));
        // The band piece already exists before any Refresh. It starts 390 twips above the widget
        // top.
        QCOMPARE(r.pieceRect(Piece::Barra2), QRectF(0, -390, 30720, 2130));

        // Asks for 200 pixels (3000 twips) of height. The height check that follows shows the
        // ribbon keeps 1740 twips.
        r.resize(800, 3000 / Tw);
        r.Refresh();
        QCOMPARE(r.height() * Tw, 1740);
        // With nothing registered, each of these kinds still has exactly one element, index 0, and
        // it is hidden. With tabs or groups, element 0 is used by the first entry (see limits).
        // Buttons never use element 0, so button elements start at 1.
        for (Piece p : {Piece::TabMouse, Piece::Tab_caption, Piece::CatMouse, Piece::Cat_Caption, Piece::ButMouse}) {
            QCOMPARE(r.pieceCount(p), 1);
            QVERIFY(!r.pieceVisible(p, 0));
        }
    }

    void currentTabIsTheFirstNonEmptyKey_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("current");
        // The current tab is the first tab with a non-empty key. Empty keys are still accepted;
        // with only an empty key the current tab stays empty.
        QTest::newRow("first key") << QStringList{"1", "2"} << "1";
        QTest::newRow("empty first key") << QStringList{"", "2", "3"} << "2";
        QTest::newRow("only empty key") << QStringList{""} << "";
        // clang-format on
    }

    void currentTabIsTheFirstNonEmptyKey()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, current);
        for (const QString &k : keys)
            QCOMPARE(ribbon().AddTab(k, "Aba " + k), 0);
        QCOMPARE(ribbon().CurrentTab(), current);
    }

    void captionsAndTooltips_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("oneLine");
        QTest::addColumn<QString>("storedTip");
        // Tab and group captions turn CRLF into a space. A button keeps its caption as given. Its
        // tooltip defaults to the one-line caption, and a given tooltip also has its break turned
        // into a space.
        QTest::newRow("two lines, no tooltip") << "Exibir\r\nProcessos" << "" << "Exibir Processos" << "Exibir Processos";
        QTest::newRow("tooltip given with a break") << "Backup\r\nde Dados" << "Copia o\r\nbanco" << "Backup de Dados" << "Copia o banco";
        QTest::newRow("one line") << "Imprimir" << "" << "Imprimir" << "Imprimir";
        // clang-format on
    }

    void captionsAndTooltips()
    {
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        QFETCH(QString, oneLine);
        QFETCH(QString, storedTip);
        VexoRibbon &r = ribbon();
        r.AddTab("1", caption);
        r.AddCat("1A", "1", caption, false);
        r.AddButton("0", "1A", caption, 1, false, toolTip);
        QCOMPARE(r.tabs().at(0).caption, oneLine);
        QCOMPARE(r.cats().at(0).caption, oneLine);
        // Only the button stores the caption unchanged, line break included.
        QCOMPARE(r.buttons().at(0).caption, caption);
        QCOMPARE(r.buttons().at(0).toolTip, storedTip);

        r.Refresh();
        // Tabs and groups show one line; a button keeps both, its hit area the tooltip.
        QCOMPARE(r.pieceRect(Piece::Tab_caption, 0).size(), measured(Piece::Tab_caption, oneLine));
        QCOMPARE(r.pieceRect(Piece::Cat_Caption, 0).size(), measured(Piece::Cat_Caption, oneLine));
        // Element 1, because button element 0 is never a button.
        QCOMPARE(r.pieceText(Piece::Button_Caption, 1), caption);
        QCOMPARE(r.pieceRect(Piece::Button_Caption, 1).size(), measured(Piece::Button_Caption, caption));
        QCOMPARE(r.pieceToolTip(Piece::ButMouse, 1), storedTip);
    }

    void limits_data()
    {
        // clang-format off
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        // At most 31 tabs, 31 groups and 91 buttons are stored.
        QTest::newRow("tabs") << "tab" << 31;
        QTest::newRow("groups") << "cat" << 31;
        QTest::newRow("buttons") << "button" << 91;
        // clang-format on
    }

    void limits()
    {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        VexoRibbon &r = ribbon();
        const auto add = [&](int i) {
            const QString k = QString::number(i);
            if (kind == "tab")
                return r.AddTab(i == 0 ? "T" : k, k);
            if (kind == "cat")
                return r.AddCat(k, "T", k, false);
            return r.AddButton(k, "G", k, 1);
        };
        const auto count = [&] {
            return kind == "tab" ? r.tabs().size() : kind == "cat" ? r.cats().size()
                                                                   : r.buttons().size();
        };
        // The owners of the groups and buttons are registered first.
        if (kind != "tab")
            r.AddTab("T", "Tab");
        if (kind == "button")
            r.AddCat("G", "T", "Group", false);
        for (int i = 0; i < limit; ++i)
            QCOMPARE(add(i), 0);
        QCOMPARE(count(), limit);
        QCOMPARE(Err::number(), 0);

        // One past the limit returns 9, sets the same error number, and leaves the count
        // unchanged.
        QCOMPARE(add(limit), 9);
        QCOMPARE(Err::number(), 9);
        QCOMPARE(count(), limit);

        // All of them are laid out, none more.
        r.Refresh();
        if (kind == "tab")
            QCOMPARE(r.pieceCount(Piece::TabMouse), limit);
        if (kind == "cat")
            QCOMPARE(r.pieceCount(Piece::CatMouse), limit);
        if (kind == "button")
            QCOMPARE(r.pieceCount(Piece::ButMouse), limit + 1);
    }

    void failedAddButtonStoresNothing_data()
    {
        // clang-format off
        QTest::addColumn<bool>("withList");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("error");
        // Without an image list the add fails with 91. A picture number of 0, or one past the four
        // icons, fails with 35600.
        QTest::newRow("no image list") << false << 1 << 91;
        QTest::newRow("picture 0") << true << 0 << 35600;
        QTest::newRow("picture past the list") << true << 5 << 35600;
        // clang-format on
    }

    void failedAddButtonStoresNothing()
    {
        QFETCH(bool, withList);
        QFETCH(int, picture);
        QFETCH(int, error);
        // A local ribbon, so the "no image list" row really starts without a list.
        VexoRibbon r;
        if (withList)
            r.setImageList(images.get());
        r.AddTab("1", "Início");
        r.AddCat("1A", "1", "Requisição", false);
        QCOMPARE(r.AddButton("0", "1A", "Incluir", picture), error);
        QCOMPARE(Err::number(), error);
        QVERIFY(r.buttons().isEmpty());
        r.Refresh();
        // After the failed add, only the placeholder button element is laid out.
        QCOMPARE(r.pieceCount(Piece::ButMouse), 1);

        // The next good call is the first button.
        Err::clear();
        r.setImageList(images.get());
        QCOMPARE(r.AddButton("1", "1A", "Alterar", 4), 0);
        QCOMPARE(r.buttons().size(), 1);
        // Picture 4, the last valid one, is stored as the button's own copy of that icon.
        QCOMPARE(image(r.buttons().at(0).picture), image(images->picture(4)));
    }

    void buttonCenterConversion_data()
    {
        // clang-format off
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("stored");
        // A nonzero number, true, or the text "True" turns centring on. Zero, "false" or an empty
        // variant turns it off. "sim" is refused: the call returns false, sets error 13 and keeps
        // the old value.
        QTest::newRow("true") << QVariant(true) << true << true;
        QTest::newRow("number") << QVariant(-1) << true << true;
        QTest::newRow("zero") << QVariant(0) << true << false;
        QTest::newRow("text True") << QVariant("True") << true << true;
        QTest::newRow("text false") << QVariant("false") << true << false;
        QTest::newRow("empty") << QVariant() << true << false;
        QTest::newRow("not a Boolean") << QVariant("sim") << false << true;
        // clang-format on
    }

    void buttonCenterConversion()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(bool, stored);
        // Preset to true, so a refused value can be seen to leave true in place.
        QVERIFY(ribbon().setButtonCenter(true));
        QCOMPARE(ribbon().setButtonCenter(value), ok);
        QCOMPARE(ribbon().ButtonCenter(), stored);
        QCOMPARE(Err::number(), ok ? 0 : 13);
    }

    void themeColours_data()
    {
        // clang-format off
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("theme");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<quint32>("cat");
        QTest::addColumn<quint32>("tab");
        QTest::addColumn<quint32>("tabSel");
        QTest::addColumn<quint32>("button");
        // The theme number selects the colours. Numbers outside 0 to 2 fall back to theme 0, as
        // the last two rows expect.
        QTest::newRow("BLACK") << 0 << 0 << 0x464646u << 0xFFFFFFu << 0xFFFFFFu << 0xFFFFFFu << 0x0u << 0x80000008u;
        QTest::newRow("BLUE") << 1 << 1 << 0xDAB08Eu << 0x8B4215u << 0xB86A3Eu << 0x8B4215u << 0x8B4215u << 0x8B4215u;
        QTest::newRow("SILVER") << 2 << 2 << 0xDDD4D0u << 0x6A625Cu << 0x6A625Cu << 0x6A625Cu << 0x6A625Cu << 0x6A625Cu;
        QTest::newRow("5 counts as BLACK") << 5 << 0 << 0x464646u << 0xFFFFFFu << 0xFFFFFFu << 0xFFFFFFu << 0x0u << 0x80000008u;
        QTest::newRow("-1 counts as BLACK") << -1 << 0 << 0x464646u << 0xFFFFFFu << 0xFFFFFFu << 0xFFFFFFu << 0x0u << 0x80000008u;
        // clang-format on
    }

    void themeColours()
    {
        QFETCH(int, written);
        QFETCH(int, theme);
        QFETCH(quint32, back);
        QFETCH(quint32, fore);
        QFETCH(quint32, cat);
        QFETCH(quint32, tab);
        QFETCH(quint32, tabSel);
        QFETCH(quint32, button);
        VexoRibbon &r = ribbon();
        // Starts from a theme other than the expected one, so a setTheme that changes nothing
        // cannot pass.
        QVERIFY(r.setTheme(theme == 0 ? 2 : 0));  // start from another theme
        QVERIFY(r.setTheme(written));
        QCOMPARE(r.Theme(), theme);
        QCOMPARE(r.BackColor(), back);
        QCOMPARE(r.ForeColor(), fore);
        // The sample is laid out after the theme is set, so the pieces take the new theme's
        // colours.
        fillSample();
        // Tab 0 is the current tab and gets the selected caption colour; tab 1 gets the plain tab
        // colour.
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 0), tabSel);
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 1), tab);
        // Group element 1 is "1B", and button element 1 is the first button of "1A".
        QCOMPARE(r.pieceColor(Piece::Cat_Caption, 1), cat);
        QCOMPARE(r.pieceColor(Piece::Button_Caption, 1), button);

        // The band and the pieces show the theme's own pictures, on screen too.
        const QString type = RibbonPictures::typeName(theme);
        QCOMPARE(image(r.piecePicture(Piece::Barra2)), image(RibbonPictures::load(101, type)));
        QCOMPARE(image(r.piecePicture(Piece::Cat_Left_off, 1)), image(RibbonPictures::load(121, type)));
        const QImage shot = r.grab().toImage();
        const QRect group = VexoRibbon::toPixels(r.pieceRect(Piece::Cat_Center_off, 0));
        // Checks the painted result and not just the stored picture. The pixel 6 rows below the
        // top of group 0's centre slice must match column 2, row 6 of picture 122.
        QCOMPARE(shot.pixelColor(group.center().x(), group.top() + 6),
                 RibbonPictures::load(122, type).toImage().pixelColor(2, 6));
    }

    void picturesHaveTheirSizes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("type");
        // One row for each of the three picture sets.
        for (const char *t : {"BLACK", "BLUE", "SILVER"})
            QTest::newRow(t) << QString(t);
        // clang-format on
    }

    void picturesHaveTheirSizes()
    {
        QFETCH(QString, type);
        // Pixel size expected for each picture id in the set. Picture 141 is 1 by 1 in SILVER and
        // 499 by 157 in the others.
        const QList<std::pair<QList<int>, QSize>> sizes{
            {{101}, {11, 142}}, {{102, 103}, {7, 142}}, {{118, 119, 120}, {15, 14}}, {{121, 124, 125}, {4, 89}}, {{122, 123, 126}, {5, 89}}, {{127, 129, 130, 132}, {10, 24}}, {{128}, {18, 24}}, {{131}, {37, 24}}, {{133, 134}, {5, 4}}, {{135, 137, 138, 140}, {3, 66}}, {{136, 139}, {49, 66}}, {{141}, type == "SILVER" ? QSize(1, 1) : QSize(499, 157)}};
        for (const auto &[ids, size] : sizes)
            for (int id : ids)
                QVERIFY2(RibbonPictures::load(id, type).size() == size, qPrintable(QString::number(id)));

        // Maps the set name back to its theme number, the reverse of RibbonPictures::typeName for
        // these three sets.
        const int theme = type == "BLACK" ? 0 : type == "BLUE" ? 1
                                                               : 2;
        QVERIFY(ribbon().setTheme(theme));
        // The host's background has the same size as picture 141 for the set.
        QCOMPARE(ribbon().LoadBackground().size(), type == "SILVER" ? QSize(1, 1) : QSize(499, 157));
        // The foot of the host's background is the theme's background colour.
        const QImage bg = ribbon().LoadBackground().toImage();
        QCOMPARE(bg.pixelColor(0, bg.height() - 1), VexoRibbon::toColor(ribbon().BackColor(), QPalette()));
    }

    void missingPicture_data()
    {
        // clang-format off
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("type");
        // 104 is not in the size table, 142 is past its last id, and "GREEN" is not one of the
        // three sets.
        QTest::newRow("unused number") << 104 << "BLUE";
        QTest::newRow("past the set") << 142 << "BLACK";
        QTest::newRow("unknown set") << 101 << "GREEN";
        // clang-format on
    }

    void missingPicture()
    {
        QFETCH(int, id);
        QFETCH(QString, type);
        // Each case gives a null pixmap and sets error 326. The source ends in ".cLoadResPicture"
        // and the description names the id.
        QVERIFY(RibbonPictures::load(id, type).isNull());
        QCOMPARE(Err::number(), 326);
        QVERIFY(Err::source().endsWith(".cLoadResPicture"));
        QVERIFY(Err::description().contains(QString::number(id)));
    }

    void tabRowPositions()
    {
        VexoRibbon &r = ribbon();
        // A fixed caption measure ("A" is 600 twips wide, anything else 1200) makes the layout
        // independent of fonts.
        r.setCaptionMeasure([](Piece, const QString &t) { return QSizeF(t == "A" ? 600 : 1200, 195); });
        r.AddTab("1", "A");
        r.AddTab("2", "B");
        r.Refresh();
        // Tab 0: the row starts at 90, the left cap is 150 wide, and the centre holds the 600
        // caption from 240 to 840. The hit area is 900 wide, which leaves 150 for the right cap.
        QCOMPARE(r.pieceRect(Piece::Tab_left, 0), QRectF(90, 0, 150, 360));
        QCOMPARE(r.pieceRect(Piece::Tab_center, 0), QRectF(240, 0, 600, 360));
        QCOMPARE(r.pieceRect(Piece::Tab_right, 0).left(), 840.0);
        QCOMPARE(r.pieceRect(Piece::TabMouse, 0), QRectF(90, 0, 900, 360));
        QCOMPARE(r.pieceRect(Piece::Tab_caption, 0).topLeft(), QPointF(240, 60));
        // Tab 1 starts where tab 0's hit area ends: 90 + 900 = 990. Its centre is at 990 + 150 =
        // 1140 and is 1200 wide, so the hit area is 1500.
        QCOMPARE(r.pieceRect(Piece::Tab_left, 1).left(), 990.0);
        QCOMPARE(r.pieceRect(Piece::Tab_center, 1), QRectF(1140, 0, 1200, 360));
        QCOMPARE(r.pieceRect(Piece::Tab_right, 1).left(), 2340.0);
        QCOMPARE(r.pieceRect(Piece::TabMouse, 1), QRectF(990, 0, 1500, 360));
        // The hovered look lies on the same place, hidden.
        for (int i : {0, 1}) {
            QCOMPARE(r.pieceRect(Piece::Tab_center_over, i), r.pieceRect(Piece::Tab_center, i));
            QCOMPARE(r.pieceRect(Piece::Tab_right_over, i), r.pieceRect(Piece::Tab_right, i));
            QVERIFY(!r.pieceVisible(Piece::Tab_center_over, i));
        }
        // Only the current tab, element 0, shows the normal slices. The other tab's are hidden.
        QVERIFY(r.pieceVisible(Piece::Tab_center, 0));
        QVERIFY(!r.pieceVisible(Piece::Tab_center, 1));

        // A second layout builds the same row and no more.
        r.Refresh();
        // Refresh rebuilds the row rather than adding to it, so the element count stays at 2.
        QCOMPARE(r.pieceCount(Piece::TabMouse), 2);
        QCOMPARE(r.pieceRect(Piece::TabMouse, 1), QRectF(990, 0, 1500, 360));
    }

    void tabsAreAsWideAsTheirMeasuredCaptions()
    {
        VexoRibbon &r = ribbon();
        const QStringList captions{"Início", "Documentos", "Referências", "Ferramentas"};
        for (int i = 0; i < captions.size(); ++i)
            r.AddTab(QString::number(i + 1), captions.at(i));
        r.Refresh();
        // With real fonts, each tab is its caption width plus 300 for the two caps. The caption
        // starts 150 in, and the next tab starts where this one ends.
        qreal left = 90;
        for (int i = 0; i < captions.size(); ++i) {
            const qreal w = measured(Piece::Tab_caption, captions.at(i)).width();
            QCOMPARE(r.pieceRect(Piece::TabMouse, i), QRectF(left, 0, w + 300, 360));
            QCOMPARE(r.pieceRect(Piece::Tab_caption, i).left(), left + 150);
            left += w + 300;
        }
    }

    void groupRowPositions()
    {
        VexoRibbon &r = ribbon();
        // Group captions: G0 is 900 and G1 is 1200. Button captions: "wide" is 1410 and anything
        // else is 510. A button is its caption plus 90.
        r.setCaptionMeasure([](Piece p, const QString &t) {
            if (p == Piece::Cat_Caption)
                return QSizeF(t == "G0" ? 900 : 1200, 195);
            return QSizeF(t == "wide" ? 1410 : 510, 165);  // buttons of 1500 and 600
        });
        r.AddTab("1", "Início");
        r.AddCat("A", "1", "G0", false);
        r.AddCat("B", "1", "G1", true);
        r.AddButton("0", "A", "wide", 1);
        r.AddButton("1", "B", "narrow", 1);
        r.Refresh();

        // Group 0: the left slice is 60 wide at 120. The centre is as wide as its 1500 button,
        // wider than the 900 caption, which is centred at 180 + (1500 - 900) / 2 = 480. The hit
        // area is 60 + 1500 + 75 = 1635.
        QCOMPARE(r.pieceRect(Piece::Cat_Left_off, 0), QRectF(120, 360, 60, 1335));
        QCOMPARE(r.pieceRect(Piece::Cat_Center_off, 0), QRectF(180, 360, 1500, 1335));
        QCOMPARE(r.pieceRect(Piece::Cat_Caption, 0).topLeft(), QPointF(480, 1400));
        QCOMPARE(r.pieceRect(Piece::Cat_Right_off, 0).left(), 1680.0);
        QCOMPARE(r.pieceRect(Piece::CatMouse, 0), QRectF(120, 360, 1635, 1350));
        QVERIFY(!r.pieceVisible(Piece::Cat_Dlg, 0));

        // Group 1 abuts group 0 at 1755. With the launcher, the centre is 1200 + 225 = 1425, wider
        // than its 600 button. The caption starts at the centre's left edge instead of being
        // centred.
        QCOMPARE(r.pieceRect(Piece::Cat_Left_off, 1).left(), 1755.0);
        QCOMPARE(r.pieceRect(Piece::Cat_Center_off, 1), QRectF(1815, 360, 1425, 1335));
        QCOMPARE(r.pieceRect(Piece::Cat_Caption, 1).left(), 1815.0);
        QCOMPARE(r.pieceRect(Piece::Cat_Right_off, 1).left(), 3240.0);
        QCOMPARE(r.pieceRect(Piece::Cat_Dlg, 1), QRectF(3030, 1425, 225, 210));
        QVERIFY(r.pieceVisible(Piece::Cat_Dlg, 1));
        QCOMPARE(r.pieceRect(Piece::Cat_Dlg_over, 1), r.pieceRect(Piece::Cat_Dlg, 1));
        QCOMPARE(r.pieceRect(Piece::CatMouse, 1), QRectF(1755, 360, 1560, 1350));
        // The first button of each group starts at its centre slice.
        QCOMPARE(r.pieceRect(Piece::ButMouse, 1).left(), 180.0);
        QCOMPARE(r.pieceRect(Piece::ButMouse, 2).left(), 1815.0);
        QCOMPARE(r.pieceRect(Piece::Cat_Center_on, 1), r.pieceRect(Piece::Cat_Center_off, 1));
        QVERIFY(!r.pieceVisible(Piece::Cat_Center_on, 1));
    }

    void buttonRowPositions_data()
    {
        // clang-format off
        QTest::addColumn<bool>("centre");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<qreal>("iconTop");
        // The frame top is 420 and it is 990 tall. Without centring, the icon starts at 510.
        // Centred, the icon (480) and caption (165) stack in the middle: 420 + (990 - 645) / 2 =
        // 592.5. With the arrow the stack is 82.5 taller: 420 + (990 - 727.5) / 2 = 551.25.
        QTest::newRow("icon from the frame top") << false << false << 510.0;
        QTest::newRow("centred") << true << false << 592.5;
        QTest::newRow("centred, with arrow") << true << true << 551.25;
        // clang-format on
    }

    void buttonRowPositions()
    {
        QFETCH(bool, centre);
        QFETCH(bool, arrow);
        QFETCH(qreal, iconTop);
        VexoRibbon &r = ribbon();
        r.setCaptionMeasure([](Piece p, const QString &t) {
            if (p == Piece::Cat_Caption)
                return QSizeF(300, 195);
            return QSizeF(t == "one" ? 600 : 360, 165);
        });
        r.setButtonCenter(centre);
        r.AddTab("1", "Início");
        r.AddCat("A", "1", "G", false);
        r.AddButton("k1", "A", "one", 1, arrow);
        r.AddButton("k2", "A", "two", 2);
        r.Refresh();

        // Button 1: the caption "one" is 600, wider than the 480 icon, so the hit area is 600 + 90
        // = 690. The centre starts 45 in at 225, and the icon is centred at 225 + (600 - 480) / 2
        // = 285.
        QCOMPARE(r.pieceRect(Piece::ButMouse, 1), QRectF(180, 420, 690, 990));
        QCOMPARE(r.pieceRect(Piece::Button_center, 1), QRectF(225, 420, 600, 990));
        QCOMPARE(r.pieceRect(Piece::Button_right, 1).left(), 825.0);
        QCOMPARE(r.pieceRect(Piece::Button_Caption, 1), QRectF(225, iconTop + 480, 600, 165));
        QCOMPARE(r.pieceRect(Piece::Button_Icon, 1), QRectF(285, iconTop, 480, 480));
        QCOMPARE(r.pieceRect(Piece::Glip_off, 1).topLeft(), QPointF(487.5, iconTop + 480 + 165 + 52.5));
        QCOMPARE(r.pieceVisible(Piece::Glip_off, 1), arrow);

        // Button 2 starts 30 after button 1: 180 + 690 + 30 = 900. Its 360 caption is narrower
        // than the icon, so the width is 480 + 90 = 570, and the caption is centred under the icon
        // at 945 + 60 = 1005.
        QCOMPARE(r.pieceRect(Piece::ButMouse, 2), QRectF(900, 420, 570, 990));
        QCOMPARE(r.pieceRect(Piece::Button_Icon, 2).left(), 945.0);
        QCOMPARE(r.pieceRect(Piece::Button_Caption, 2).left(), 1005.0);
        QCOMPARE(r.pieceRect(Piece::Button_right_over, 2).left(), 1425.0);
        QVERIFY(!r.pieceVisible(Piece::Glip_off, 2));
        // The buttons' width, 1290, is wider than the caption: it sizes the group.
        QCOMPARE(r.pieceRect(Piece::Cat_Center_off, 0).width(), 1290.0);
        QCOMPARE(r.pieceRect(Piece::Cat_Caption, 0).left(), 180.0 + (1290 - 300) / 2.0);
        // Before any hover, the hit areas and icons show and both frame looks stay hidden.
        for (int e : {1, 2}) {
            QVERIFY(r.pieceVisible(Piece::ButMouse, e));
            QVERIFY(r.pieceVisible(Piece::Button_Icon, e));
            QVERIFY(!r.pieceVisible(Piece::Button_center, e));
            QVERIFY(!r.pieceVisible(Piece::Button_center_over, e));
        }
    }

    void rowPicksItsOwnEntries()
    {
        VexoRibbon &r = ribbon();
        // Registered out of order: buttons and groups before their owners,
        // entries of other owners and keys that differ only in case between them.
        r.AddButton("a1", "A", "a1", 1);
        // Group "a" differs from "A" only in case, and its owner "1 " has a trailing space.
        // Neither it nor its button "x" belongs to tab "1".
        r.AddButton("x", "a", "x", 1);
        r.AddCat("A", "1", "Grupo A", false);
        r.AddCat("a", "1 ", "fora", false);
        r.AddButton("b1", "B", "b1", 2);
        r.AddCat("Z", "2", "Outra aba", false);
        r.AddCat("E", "1", "Vazio", false);
        r.AddCat("B", "1", "Grupo B", false);
        r.AddButton("a2", "A", "a2", 3);
        r.AddButton("z1", "Z", "z1", 1);
        r.AddButton("b2", "B", "b2", 4);
        r.AddButton("a3", "A", "a3", 1);
        r.AddTab("1", "Início");
        r.AddTab("2", "Documentos");
        r.Refresh();

        // Tab "1" shows groups A, E and B in the order they were registered, regardless of where
        // their buttons were added.
        QCOMPARE(r.pieceCount(Piece::CatMouse), 3);
        QStringList groups;
        for (int i = 0; i < 3; ++i)
            groups << r.pieceTag(Piece::Cat_Caption, i);
        QCOMPARE(groups, QStringList({"A", "E", "B"}));
        QStringList keys, groupOf;
        for (int e = 1; e < r.pieceCount(Piece::ButMouse); ++e) {
            keys << r.pieceTag(Piece::ButMouse, e);
            groupOf << r.pieceTag(Piece::Button_center, e);
        }
        // Buttons follow their group's order, and within a group the order they were registered
        // in.
        QCOMPARE(keys, QStringList({"a1", "a2", "a3", "b1", "b2"}));
        // The Button_center tag holds the element index of the button's group: 0 for A and 2 for
        // B, since E sits between them.
        QCOMPARE(groupOf, QStringList({"0", "0", "0", "2", "2"}));
        // A group without buttons takes its caption's width; groups abut.
        QCOMPARE(r.pieceRect(Piece::Cat_Center_off, 1).width(), measured(Piece::Cat_Caption, "Vazio").width());
        for (int i = 1; i < 3; ++i)
            QCOMPARE(r.pieceRect(Piece::CatMouse, i).left(),
                     r.pieceRect(Piece::CatMouse, i - 1).left() + r.pieceRect(Piece::CatMouse, i - 1).width());
        // Buttons of a group stand 30 apart.
        for (int e : {2, 3, 5})
            QCOMPARE(r.pieceRect(Piece::ButMouse, e).left(),
                     r.pieceRect(Piece::ButMouse, e - 1).left() + r.pieceRect(Piece::ButMouse, e - 1).width() + 30);
    }

    void selectedLookFollowsTheCurrentTab()
    {
        VexoRibbon &r = ribbon();
        // The first tab has an empty key, so "B" becomes current and element 1 gets the selected
        // look.
        r.AddTab("", "Sem chave");
        r.AddTab("B", "Segunda");
        r.AddCat("GB", "B", "Da segunda", false);
        r.Refresh();
        QCOMPARE(r.CurrentTab(), QString("B"));
        QVERIFY(!r.pieceVisible(Piece::Tab_center, 0));
        QVERIFY(r.pieceVisible(Piece::Tab_center, 1));
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 1), 0x0u);  // BLACK selected caption
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 0), 0xFFFFFFu);
        // Group element 0 is the current tab's group.
        QCOMPARE(r.pieceTag(Piece::Cat_Caption, 0), QString("GB"));
    }

    void hoverMovesBetweenButtonsOfTwoGroups()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        // Tab 0 "Início": group 0 "1A" buttons 1-3, group 1 "1B" buttons 4-5.
        moveTo(r, Piece::TabMouse, 1);
        QVERIFY(r.pieceVisible(Piece::Tab_center_over, 1));

        // Moving onto button 2 clears the tab's hover. It lights the button's frame, its arrow and
        // its group 0.
        moveTo(r, Piece::ButMouse, 2);
        QVERIFY(!r.pieceVisible(Piece::Tab_center_over, 1));
        QVERIFY(r.pieceVisible(Piece::Button_center, 2));
        QVERIFY(r.pieceVisible(Piece::Glip_on, 2));  // the arrow lights with its button
        QVERIFY(r.pieceVisible(Piece::Cat_Center_on, 0));

        moveTo(r, Piece::ButMouse, 3);
        QVERIFY(!r.pieceVisible(Piece::Button_center, 2));
        QVERIFY(!r.pieceVisible(Piece::Glip_on, 2));
        QVERIFY(r.pieceVisible(Piece::Button_left, 3));
        QVERIFY(!r.pieceVisible(Piece::Glip_on, 3));  // no arrow, never lit

        // Crossing into group 1 puts out group 0 and lights group 1 with its launcher.
        moveTo(r, Piece::ButMouse, 4);
        QVERIFY(!r.pieceVisible(Piece::Button_center, 3));
        QVERIFY(r.pieceVisible(Piece::Button_right, 4));
        QVERIFY(!r.pieceVisible(Piece::Cat_Center_on, 0));
        QVERIFY(r.pieceVisible(Piece::Cat_Center_on, 1));
        QVERIFY(r.pieceVisible(Piece::Cat_Dlg_on, 1));

        // In the gap between two buttons the group stays lit, no button does.
        const QRectF b4 = r.pieceRect(Piece::ButMouse, 4);
        // 15 twips past button 4's right edge, inside the 30-twip gap before button 5, converted
        // to pixels.
        mouse(r, QEvent::MouseMove, QPoint(qRound((b4.left() + b4.width() + 15) / Tw), qRound(b4.center().y() / Tw)));
        QVERIFY(!r.pieceVisible(Piece::Button_center, 4));
        QVERIFY(r.pieceVisible(Piece::Cat_Center_on, 1));

        // The band to the right of the last group clears everything.
        const QRectF g1 = r.pieceRect(Piece::CatMouse, 1);
        // 10 pixels past the last group, at a height inside the group row.
        mouse(r, QEvent::MouseMove, QPoint(qRound((g1.left() + g1.width()) / Tw) + 10, 60));
        QVERIFY(!r.pieceVisible(Piece::Cat_Center_on, 1));
        QVERIFY(!r.pieceVisible(Piece::Cat_Dlg_on, 1));
    }

    void hoverOverTabs()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        moveTo(r, Piece::TabMouse, 1);
        QVERIFY(r.pieceVisible(Piece::Tab_left_over, 1));
        // The selected tab never shows the hovered look; the other one goes out.
        moveTo(r, Piece::TabMouse, 0);
        QVERIFY(!r.pieceVisible(Piece::Tab_center_over, 0));
        QVERIFY(!r.pieceVisible(Piece::Tab_left_over, 1));
        moveTo(r, Piece::TabMouse, 1);
        const QRectF last = r.pieceRect(Piece::TabMouse, 1);
        // 20 pixels right of the last tab, still within the tab row, clears the tab hover.
        mouse(r, QEvent::MouseMove, QPoint(qRound((last.left() + last.width()) / Tw) + 20, 10));
        QVERIFY(!r.pieceVisible(Piece::Tab_center_over, 1));
    }

    void leavingTheBarClearsTheHover_data()
    {
        // clang-format off
        QTest::addColumn<Piece>("over");
        QTest::addColumn<int>("element");
        QTest::addColumn<Piece>("lit");
        // Each row lights one kind of piece. Button 1 lies in group 0, so every row also lights
        // group 0.
        QTest::newRow("tab") << Piece::TabMouse << 1 << Piece::Tab_center_over;
        QTest::newRow("group") << Piece::CatMouse << 0 << Piece::Cat_Center_on;
        QTest::newRow("button") << Piece::ButMouse << 1 << Piece::Button_center;
        // clang-format on
    }

    void leavingTheBarClearsTheHover()
    {
        QFETCH(Piece, over);
        QFETCH(int, element);
        QFETCH(Piece, lit);
        VexoRibbon &r = ribbon();
        fillSample();
        moveTo(r, over, element);
        QVERIFY(r.pieceVisible(lit, element));
        QEvent leave(QEvent::Leave);
        // A Leave event clears every hovered look, including the group's.
        QApplication::sendEvent(&r, &leave);
        QVERIFY(!r.pieceVisible(lit, element));
        QVERIFY(!r.pieceVisible(Piece::Cat_Center_on, 0));
    }

    void pressFrameAndOneButtonClick()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        QSignalSpy clicks(&r, &VexoRibbon::ButtonClick);
        const QPoint p = at(r, Piece::ButMouse, 1);
        mouse(r, QEvent::MouseMove, p);
        mouse(r, QEvent::MouseButtonPress, p);
        // Pressing adds the pressed frame over the hover frame. No signal is sent until release.
        QVERIFY(r.pieceVisible(Piece::Button_center_over, 1));
        QVERIFY(r.pieceVisible(Piece::Button_left_over, 1));
        QVERIFY(r.pieceVisible(Piece::Button_center, 1));  // under it, the hover frame
        QCOMPARE(clicks.count(), 0);
        mouse(r, QEvent::MouseButtonRelease, p);
        QVERIFY(!r.pieceVisible(Piece::Button_center_over, 1));
        QVERIFY(!r.pieceVisible(Piece::Button_right_over, 1));
        QCOMPARE(clicks.count(), 1);
        // ButtonClick carries the button's key and its caption as stored, line break included.
        QCOMPARE(clicks.at(0).at(0).toString(), QString("0"));
        QCOMPARE(clicks.at(0).at(1).toString(), QString("Incluir\r\nRequisição"));

        // A double click is one click.
        clicks.clear();
        // The double-click event and its release emit nothing, so press, release, double click,
        // release gives one signal.
        click(r, p);
        mouse(r, QEvent::MouseButtonDblClick, p);
        mouse(r, QEvent::MouseButtonRelease, p);
        QCOMPARE(clicks.count(), 1);

        // Released away from the button: the frame goes, no click.
        clicks.clear();
        mouse(r, QEvent::MouseButtonPress, p);
        // Releasing over another button drops the pressed frame and sends no click.
        mouse(r, QEvent::MouseButtonRelease, at(r, Piece::ButMouse, 3));
        QVERIFY(!r.pieceVisible(Piece::Button_center_over, 1));
        QCOMPARE(clicks.count(), 0);
    }

    void tabClickSelectsAndRelaysTheGroups()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        QSignalSpy tabs(&r, &VexoRibbon::TabClick);
        // A button is hovered first, so the tab click can be seen to clear that hover.
        moveTo(r, Piece::ButMouse, 1);
        click(r, at(r, Piece::TabMouse, 1));

        QCOMPARE(tabs.count(), 1);
        // TabClick carries the tab's key and caption. The click also makes "2" current and
        // rebuilds the rows.
        QCOMPARE(tabs.at(0).at(0).toString(), QString("2"));
        QCOMPARE(tabs.at(0).at(1).toString(), QString("Documentos"));
        QCOMPARE(r.CurrentTab(), QString("2"));
        QVERIFY(!r.pieceVisible(Piece::Tab_center, 0));
        QVERIFY(r.pieceVisible(Piece::Tab_center, 1));
        QVERIFY(!r.pieceVisible(Piece::Tab_center_over, 1));
        // Only tab "2"'s group and button remain, from element 0 and 1.
        QCOMPARE(r.pieceCount(Piece::CatMouse), 1);
        QCOMPARE(r.pieceTag(Piece::Cat_Caption, 0), QString("2A"));
        QCOMPARE(r.pieceRect(Piece::Cat_Left_off, 0).left(), 120.0);
        QCOMPARE(r.pieceCount(Piece::ButMouse), 2);
        QCOMPARE(r.pieceTag(Piece::ButMouse, 1), QString("5"));
        QVERIFY(!r.pieceVisible(Piece::Cat_Center_on, 0));

        // Clicking it again lays it out and tells the host again.
        click(r, at(r, Piece::TabMouse, 1));
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(r.pieceCount(Piece::ButMouse), 2);

        // A new layout keeps the clicked tab marked.
        r.Refresh();
        QVERIFY(r.pieceVisible(Piece::Tab_center, 1));
        QVERIFY(!r.pieceVisible(Piece::Tab_center, 0));
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 1), 0x0u);
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 0), 0xFFFFFFu);
        QCOMPARE(r.pieceTag(Piece::Cat_Caption, 0), QString("2A"));
    }

    void tabClickRunsToTheEndBeforeAnyOtherEvent()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        bool ranDuringClick = false;
        bool clicked = false;
        connect(&r, &VexoRibbon::TabClick, this, [&] { clicked = true; });
        // A queued call is posted before the click. If the click handling ran the event loop
        // before emitting TabClick, this call would run first and set the flag.
        QMetaObject::invokeMethod(
            this, [&] { ranDuringClick = !clicked; }, Qt::QueuedConnection);
        click(r, at(r, Piece::TabMouse, 1));
        QVERIFY(clicked);
        QCoreApplication::processEvents();
        QVERIFY(!ranDuringClick);
    }

    void launcherRaisesCatClick()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        QSignalSpy cats(&r, &VexoRibbon::CatClick);
        QSignalSpy buttons(&r, &VexoRibbon::ButtonClick);
        // Hovering the group lights its launcher but not the launcher's pressed look. That look
        // only appears when the pointer is on the launcher itself.
        moveTo(r, Piece::CatMouse, 1);
        QVERIFY(r.pieceVisible(Piece::Cat_Dlg_on, 1));
        QVERIFY(!r.pieceVisible(Piece::Cat_Dlg_over, 1));
        moveTo(r, Piece::Cat_Dlg_on, 1);
        QVERIFY(r.pieceVisible(Piece::Cat_Dlg_over, 1));
        click(r, at(r, Piece::Cat_Dlg_over, 1));
        // The launcher emits CatClick with the group's key and caption, and never ButtonClick.
        QCOMPARE(cats.count(), 1);
        QCOMPARE(cats.at(0).at(0).toString(), QString("1B"));
        QCOMPARE(cats.at(0).at(1).toString(), QString("Pesquisar"));
        QCOMPARE(buttons.count(), 0);
        // Back on the group, the pressed look goes out.
        moveTo(r, Piece::CatMouse, 1);
        QVERIFY(!r.pieceVisible(Piece::Cat_Dlg_over, 1));

        // The same corner of a group without the launcher clicks nothing.
        const QRectF corner = r.pieceRect(Piece::Cat_Dlg, 0);
        QVERIFY(!r.pieceVisible(Piece::Cat_Dlg, 0));
        const QPoint p = VexoRibbon::toPixels(corner).center();
        mouse(r, QEvent::MouseMove, p);
        mouse(r, QEvent::MouseMove, p);
        click(r, p);
        QCOMPARE(cats.count(), 1);
    }

    void rightCapFollowsTheWidth_data()
    {
        // clang-format off
        QTest::addColumn<int>("width");
        // The last row is wider than the band picture, to check that the band still covers the
        // widget.
        QTest::newRow("narrow") << 300;
        QTest::newRow("wide") << 1200;
        QTest::newRow("wider than the band picture") << 2500;
        // clang-format on
    }

    void rightCapFollowsTheWidth()
    {
        QFETCH(int, width);
        VexoRibbon &r = ribbon();
        fillSample();
        // The asked height of 500 is ignored and the ribbon stays 116 pixels tall.
        r.resize(width, 500);
        QCOMPARE(r.height(), 116);
        const QRectF cap = r.pieceRect(Piece::BarraRight);
        // The right cap is 7 pixels wide, and its right edge lies on the widget's right edge.
        QCOMPARE(cap.width(), 7.0 * Tw);
        QCOMPARE(cap.left() + cap.width(), qreal(width * Tw));
        QVERIFY(r.pieceRect(Piece::Barra2).width() >= width * Tw);
    }

    void themeAfterRefreshReachesEveryPiece()
    {
        VexoRibbon &r = ribbon();
        fillSample();
        // Switching to tab "2" and back, then hovering button 4, leaves state for the theme change
        // to keep or clear.
        click(r, at(r, Piece::TabMouse, 1));
        click(r, at(r, Piece::TabMouse, 0));
        moveTo(r, Piece::ButMouse, 4);
        QVERIFY(r.setTheme(1));

        // setTheme keeps the current tab and the counts (two groups, and the placeholder plus five
        // buttons). It recolours every piece and swaps in the new set's pictures.
        QCOMPARE(r.CurrentTab(), QString("1"));
        QCOMPARE(r.pieceCount(Piece::CatMouse), 2);
        QCOMPARE(r.pieceCount(Piece::ButMouse), 6);
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 0), 0x8B4215u);
        QCOMPARE(r.pieceColor(Piece::Tab_caption, 1), 0x8B4215u);
        QCOMPARE(r.pieceColor(Piece::Cat_Caption, 1), 0xB86A3Eu);
        QCOMPARE(r.pieceColor(Piece::Button_Caption, 5), 0x8B4215u);
        QCOMPARE(image(r.piecePicture(Piece::Cat_Right_off, 1)), image(RibbonPictures::load(123, "BLUE")));
        QCOMPARE(image(r.piecePicture(Piece::Button_center, 5)), image(RibbonPictures::load(139, "BLUE")));
        QVERIFY(r.pieceVisible(Piece::Tab_center, 0));
        // The theme change also puts out the hover that was on button 4.
        QVERIFY(!r.pieceVisible(Piece::Button_center, 4));
    }
};

// Creates the application object that the widgets need and runs every private slot as a test.
QTEST_MAIN(TstVexoRibbon)
#include "tst_vexoribbon.moc"
