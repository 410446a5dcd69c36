/*
 * Paints every picture of the command bar with QPainter instead of reading it from files. palette
 * picks a theme's colours, and each drawing function paints a whole shape at a fixed pixel size.
 * draw then copies out the slice that a picture number asks for, so the left, centre and right
 * slices of one shape come from the same drawing. load maps the set name back to a theme number,
 * draws each picture once and keeps it in a cache keyed by set and number. It raises
 * ResourceNotFound for anything it cannot draw.
 */
#include "ribbon/RibbonPictures.h"

#include "core/platform/database/Err.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Colours of one theme's pictures.
struct Palette
{
    QColor stripTop, stripBottom, outer;                           // tab strip; outside the body frame
    QColor bodyBorder, bodyTop, bodyMid, bodyBottom;               // the body behind the groups
    QColor groupBorder, groupTop, groupBottom, capTop, capBottom;  // a group at rest
    QColor onBorder, onTop, onBottom, onCapTop, onCapBottom;       // a highlighted group
    // tabTop only starts the selected tab's gradient; the tab ends in bodyTop, so it meets the
    // body below without a seam.
    QColor tabBorder, tabTop;                                      // the selected tab (its foot is bodyTop)
    QColor dlg, dlgOn;                                             // the launcher glyph
    QColor glipOff, glipOn;                                        // the drop-down arrow
    // back fills the background picture, and sweep1 and sweep2 start its two diagonal gradients.
    QColor back, sweep1, sweep2;                                   // the host's background
};

// Any theme number other than 1 or 2 gets the black palette. Each palette is built once, on the
// first call.
const Palette &palette(int theme)
{
    // One line per line of Palette's fields, in the same order, so a colour is changed by
    // position.
    static const Palette black{
        QColor(0x5E, 0x5E, 0x5E), QColor(0x36, 0x36, 0x36), QColor(0x36, 0x36, 0x36),
        QColor(0x9A, 0x9F, 0xA6), QColor(0xF3, 0xF4, 0xF5), QColor(0xE4, 0xE6, 0xE9), QColor(0xCB, 0xCF, 0xD4),
        QColor(0xA5, 0xAA, 0xB1), QColor(0xF8, 0xF9, 0xF9), QColor(0xE0, 0xE3, 0xE6), QColor(0x63, 0x66, 0x6A), QColor(0x47, 0x4A, 0x4E),
        QColor(0x87, 0x8E, 0x96), QColor(0xFF, 0xFF, 0xFF), QColor(0xEE, 0xF0, 0xF3), QColor(0x84, 0x88, 0x8D), QColor(0x62, 0x66, 0x6B),
        QColor(0x9A, 0x9F, 0xA6), QColor(0xFF, 0xFF, 0xFF),
        QColor(0xC4, 0xC8, 0xCC), QColor(0xFF, 0xFF, 0xFF),
        QColor(0x5C, 0x5C, 0x5C), QColor(0x10, 0x10, 0x10),
        QColor(0x46, 0x46, 0x46), QColor(0x5A, 0x5A, 0x5A), QColor(0x50, 0x50, 0x50)};
    static const Palette blue{
        QColor(0xCC, 0xE1, 0xFC), QColor(0xB6, 0xD1, 0xF5), QColor(0xB6, 0xD1, 0xF5),
        QColor(0x8D, 0xB2, 0xE3), QColor(0xE8, 0xF0, 0xFA), QColor(0xD8, 0xE5, 0xF5), QColor(0xC4, 0xD7, 0xEF),
        QColor(0x9A, 0xBB, 0xE3), QColor(0xF1, 0xF6, 0xFC), QColor(0xDA, 0xE6, 0xF5), QColor(0xC8, 0xDB, 0xF3), QColor(0xB2, 0xCB, 0xEC),
        QColor(0x79, 0xA2, 0xD6), QColor(0xFB, 0xFD, 0xFF), QColor(0xE5, 0xEF, 0xFA), QColor(0xD6, 0xE6, 0xF8), QColor(0xC0, 0xD6, 0xF2),
        QColor(0x8D, 0xB2, 0xE3), QColor(0xFF, 0xFF, 0xFF),
        QColor(0x6C, 0x93, 0xCB), QColor(0x3E, 0x6A, 0xB8),
        QColor(0x56, 0x7B, 0xAE), QColor(0x15, 0x42, 0x8B),
        QColor(0x8E, 0xB0, 0xDA), QColor(0xA9, 0xC6, 0xEA), QColor(0x9C, 0xBB, 0xE2)};
    static const Palette silver{
        QColor(0xEC, 0xEE, 0xF1), QColor(0xD5, 0xD9, 0xE0), QColor(0xD5, 0xD9, 0xE0),
        QColor(0xA4, 0xAA, 0xB3), QColor(0xF9, 0xFA, 0xFB), QColor(0xEC, 0xEE, 0xF0), QColor(0xDA, 0xDD, 0xE2),
        QColor(0xB5, 0xBA, 0xC2), QColor(0xFC, 0xFC, 0xFD), QColor(0xE9, 0xEB, 0xEE), QColor(0xDE, 0xE1, 0xE5), QColor(0xCA, 0xCE, 0xD4),
        QColor(0x98, 0x9F, 0xA8), QColor(0xFF, 0xFF, 0xFF), QColor(0xF1, 0xF3, 0xF5), QColor(0xE9, 0xEB, 0xEE), QColor(0xD6, 0xDA, 0xDF),
        QColor(0xA4, 0xAA, 0xB3), QColor(0xFF, 0xFF, 0xFF),
        QColor(0x7E, 0x85, 0x8D), QColor(0x4A, 0x50, 0x57),
        QColor(0x5C, 0x5C, 0x5C), QColor(0x10, 0x10, 0x10),
        QColor(0xD0, 0xD4, 0xDD), QColor(0xD0, 0xD4, 0xDD), QColor(0xD0, 0xD4, 0xDD)};
    // This switch and typeName have to agree on the theme numbers 0, 1 and 2.
    switch (theme) {
    case 1:
        return blue;
    case 2:
        return silver;
    default:
        return black;
    }
}

// A fully transparent premultiplied canvas, so any pixel a drawing leaves alone stays see-through
// in the bar.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The gradient runs down a vertical line from y0 to y1, with stop positions as fractions from 0 to
// 1. Outside that span the end colours simply continue, which is Qt's default pad spread.
QLinearGradient vertical(qreal y0, qreal y1, const QList<QPair<qreal, QColor>> &stops)
{
    QLinearGradient g(0, y0, 0, y1);
    for (const auto &s : stops)
        g.setColorAt(s.first, s.second);
    return g;
}

QColor alpha(const QColor &c, int a)
{
    // Works on a copy, so the palette colour passed in keeps its own alpha.
    QColor r = c;
    r.setAlpha(a);
    return r;
}

// A glyph drawn pixel by pixel: '#' takes the colour, anything else stays clear.
QImage glyph(const QStringList &rows, const QColor &colour, QImage img = QImage())
{
    // Without an image passed in, the canvas takes the width of the first row and the number of
    // rows. An image passed in, as launcherPressed does, is painted into and keeps its background.
    if (img.isNull())
        img = canvas(int(rows.first().size()), int(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows.at(y).size(); ++x)
            if (rows.at(y).at(x) == QLatin1Char('#'))
                img.setPixelColor(x, y, colour);
    return img;
}

// The band behind the whole bar: 44 pixels wide, cut into its left end
// (7), a centre (11) and its right end (7). Rows 0-25 lie above the bar;
// rows 26-48 are the strip behind the tabs; from row 49 a rounded frame
// holds the lighter body, whose top edge the selected tab covers.
QImage band(const Palette &c)
{
    // The band is 142 pixels high. Rows 0 to 48 get the strip gradient, which only starts at row
    // 26, so the rows above it stay stripTop. The rest is filled with outer before the frame goes
    // on.
    QImage img = canvas(44, 142);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 44, 49), vertical(26, 49, {{0, c.stripTop}, {1, c.stripBottom}}));
    p.fillRect(QRect(0, 49, 44, 93), c.outer);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // Half-pixel offsets put the one-pixel antialiased outline on pixel centres, so the edge stays
    // sharp.
    frame.addRoundedRect(QRectF(2.5, 49.5, 39, 92), 3, 3);
    p.fillPath(frame, vertical(50, 141, {{0, c.bodyTop}, {0.45, c.bodyMid}, {1, c.bodyBottom}}));
    p.setPen(QPen(alpha(Qt::white, 150), 1));
    // A translucent white line one pixel inside the frame gives the body a highlight.
    p.drawRoundedRect(QRectF(3.5, 50.5, 37, 90), 2, 2);
    p.setPen(QPen(c.bodyBorder, 1));
    p.drawPath(frame);
    return img;
}

// A group's rounded frame, 49 wide: left edge 4, centre, right edge 5 (the
// last two columns stay clear, the gap to the next group). The caption
// sits in the strip along its foot.
QImage group(const QColor &border, const QColor &top, const QColor &bottom,
             const QColor &capTop, const QColor &capBottom)
{
    // 89 high; the frame is 46 wide from x 0.5, so columns 47 and 48 stay transparent.
    QImage img = canvas(49, 89);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 3.5, 46, 83), 3, 3);
    // Clipping to the frame rounds the corners of both fills and of the highlight.
    p.setClipPath(frame);
    p.fillRect(QRectF(0, 3, 47, 66), vertical(4, 68, {{0, top}, {1, bottom}}));
    // The caption strip runs from row 69 to the frame's foot, under a translucent divider at 68.5.
    p.fillRect(QRectF(0, 69, 47, 18), vertical(69, 86, {{0, capTop}, {1, capBottom}}));
    p.setPen(QPen(alpha(border, 110), 1));
    p.drawLine(QPointF(1, 68.5), QPointF(46, 68.5));
    p.setPen(QPen(alpha(Qt::white, 150), 1));
    p.drawRoundedRect(QRectF(1.5, 4.5, 44, 81), 2, 2);
    // Clipping is switched off before the border, so the outer half of the antialiased line is not
    // cut away.
    p.setClipping(false);
    p.setPen(QPen(border, 1));
    p.drawPath(frame);
    return img;
}

// The selected tab, 50 wide: light, rounded at the top and open at its
// foot, whose last row has the body's colour so that the tab runs on into
// the group area.
QImage selectedTab(const Palette &c)
{
    // The rounded rectangle reaches y 33.5, past the 24-pixel canvas. Its lower corners and bottom
    // edge therefore fall outside, and the tab stays open at its foot.
    QImage img = canvas(50, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(3.5, 3.5, 43, 30), 3, 3);
    // The gradient reaches bodyTop at 23.5, so the last row matches the body top.
    p.fillPath(shape, vertical(4, 23.5, {{0, c.tabTop}, {1, c.bodyTop}}));
    p.setPen(QPen(alpha(Qt::white, 170), 1));
    p.drawRoundedRect(QRectF(4.5, 4.5, 41, 30), 2, 2);
    p.setPen(QPen(c.tabBorder, 1));
    p.drawPath(shape);
    return img;
}

// A hovered tab, 57 wide: translucent, with a warm glow at its foot.
QImage hoveredTab()
{
    QImage img = canvas(57, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // 19 high inside a 24-row canvas, so unlike the selected tab the hover shape is closed all
    // round.
    shape.addRoundedRect(QRectF(3.5, 3.5, 50, 19), 3, 3);
    p.fillPath(shape, vertical(4, 22.5, {{0, QColor(255, 255, 255, 120)}, {0.5, QColor(255, 255, 255, 45)}, {0.78, QColor(255, 226, 150, 90)}, {1, QColor(255, 190, 70, 200)}}));
    // The outline has its own gradient, running down to a warmer, more opaque colour.
    QPen pen(QBrush(vertical(3, 23, {{0, QColor(255, 255, 255, 190)}, {1, QColor(235, 165, 55, 230)}})), 1);
    p.setPen(pen);
    p.drawPath(shape);
    return img;
}

// A button frame, 55 wide (3, centre, 3) and 66 high; its last row stays
// clear above the group's caption strip.
QImage buttonFrame(bool pressed)
{
    // The frame is 64 high in a canvas 66 high, so the bottom row is left transparent.
    QImage img = canvas(55, 66);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, 54, 64), 2.5, 2.5);
    p.setClipPath(frame);
    // The pressed look changes only the two gradients, the highlight's opacity and the border
    // colour; the shape is the same.
    if (pressed) {
        p.fillRect(QRectF(0, 0, 55, 25), vertical(1, 25, {{0, QColor(0xFD, 0xE3, 0xC0)}, {1, QColor(0xFB, 0xC8, 0x8A)}}));
        p.fillRect(QRectF(0, 25, 55, 40), vertical(25, 64, {{0, QColor(0xF8, 0xAA, 0x4C)}, {1, QColor(0xFC, 0xD8, 0x9A)}}));
    } else {
        p.fillRect(QRectF(0, 0, 55, 25), vertical(1, 25, {{0, QColor(0xFF, 0xFD, 0xE9)}, {1, QColor(0xFF, 0xF0, 0xBE)}}));
        p.fillRect(QRectF(0, 25, 55, 40), vertical(25, 64, {{0, QColor(0xFF, 0xE1, 0x8A)}, {1, QColor(0xFF, 0xF3, 0xC8)}}));
    }
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 90 : 170), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 52, 62), 2, 2);
    p.setClipping(false);
    p.setPen(QPen(pressed ? QColor(0xC2, 0x95, 0x4E) : QColor(0xDB, 0xC8, 0x86), 1));
    p.drawPath(frame);
    return img;
}

const QStringList &launcherRows()
{
    // 15 columns by 14 rows, painted by glyph in dlg, dlgOn or a fixed dark colour.
    static const QStringList rows{
        QStringLiteral("..............."),
        QStringLiteral("..............."),
        QStringLiteral("..............."),
        QStringLiteral("...#######....."),
        QStringLiteral("...#..........."),
        QStringLiteral("...#..........."),
        QStringLiteral("...#..#........"),
        QStringLiteral("...#...#......."),
        QStringLiteral("...#....#..#..."),
        QStringLiteral("...#.....#.#..."),
        QStringLiteral("..........##..."),
        QStringLiteral("........####..."),
        QStringLiteral("..............."),
        QStringLiteral("...............")};
    return rows;
}

// The launcher pressed: a small yellow and orange button under the glyph.
QImage launcherPressed()
{
    QImage img = canvas(15, 14);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(0.5, 0.5, 14, 13), 2, 2);
        p.fillPath(box, vertical(1, 13, {{0, QColor(0xFF, 0xF4, 0xC6)}, {0.5, QColor(0xFF, 0xD8, 0x6E)}, {1, QColor(0xFB, 0xA9, 0x3C)}}));
        p.setPen(QPen(QColor(0xC2, 0x8A, 0x3A), 1));
        p.drawPath(box);
    }
    // The launcher glyph is painted over the box in a fixed dark colour, the same in every theme.
    return glyph(launcherRows(), QColor(0x5A, 0x37, 0x00), img);
}

const QStringList &arrowRows()
{
    // 5 by 4 pixels, painted in glipOff or glipOn.
    static const QStringList rows{QStringLiteral("#####"), QStringLiteral(".###."),
                                  QStringLiteral("..#.."), QStringLiteral(".....")};
    return rows;
}

// The host's background: a wide diagonal sweep in two shades that ends,
// to the right and along the foot, in the theme's background colour.
QImage background(const Palette &c)
{
    // 499 by 157 and opaque, filled with back, so everything outside the two polygons shows that
    // plain colour.
    QImage img(499, 157, QImage::Format_ARGB32_Premultiplied);
    img.fill(c.back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wide(0, 0, 499, 157);
    wide.setColorAt(0, c.sweep1);
    wide.setColorAt(0.85, c.back);
    p.setPen(Qt::NoPen);
    p.setBrush(wide);
    // The wide sweep fades to back at 0.85 along the diagonal. Its polygon is 128 high at the left
    // edge and narrows to 24 at the right.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(499, 0), QPointF(499, 24), QPointF(0, 128)}));
    QLinearGradient narrow(0, 0, 380, 100);
    narrow.setColorAt(0, c.sweep2.lighter(108));
    narrow.setColorAt(1, c.back);
    p.setBrush(narrow);
    // A smaller triangle on top, starting from a slightly lighter sweep2.
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(360, 0), QPointF(0, 74)}));
    return img;
}

QImage draw(int id, int theme)
{
    const Palette &c = palette(theme);
    switch (id) {
    case 101:
        // Band slices: the centre is 11 columns from column 16, the left end columns 0 to 6, and
        // the right end columns 37 to 43.
        return band(c).copy(16, 0, 11, 142);
    case 102:
        return band(c).copy(0, 0, 7, 142);
    case 103:
        return band(c).copy(37, 0, 7, 142);
    case 118:
        return glyph(launcherRows(), c.dlg);
    case 119:
        return glyph(launcherRows(), c.dlgOn);
    case 120:
        // Picture 120 uses no theme colours: the pressed launcher is the same in every theme.
        return launcherPressed();
    case 121:
        // Group slices are the left edge at columns 0 to 3, the centre at column 20, and the right
        // edge at columns 44 to 48, whose last two stay transparent. The bar stretches the centre
        // slice, so any column of the straight middle will do.
        return group(c.groupBorder, c.groupTop, c.groupBottom, c.capTop, c.capBottom).copy(0, 0, 4, 89);
    case 122:
        return group(c.groupBorder, c.groupTop, c.groupBottom, c.capTop, c.capBottom).copy(20, 0, 5, 89);
    case 123:
        return group(c.groupBorder, c.groupTop, c.groupBottom, c.capTop, c.capBottom).copy(44, 0, 5, 89);
    case 124:
        return group(c.onBorder, c.onTop, c.onBottom, c.onCapTop, c.onCapBottom).copy(0, 0, 4, 89);
    case 125:
        return group(c.onBorder, c.onTop, c.onBottom, c.onCapTop, c.onCapBottom).copy(20, 0, 4, 89);
    case 126:
        return group(c.onBorder, c.onTop, c.onBottom, c.onCapTop, c.onCapBottom).copy(44, 0, 5, 89);
    case 127:
        return selectedTab(c).copy(0, 0, 10, 24);
    case 128:
        return selectedTab(c).copy(16, 0, 18, 24);
    case 129:
        return selectedTab(c).copy(40, 0, 10, 24);
    case 130:
        // The hovered tab's colours are fixed, so pictures 130 to 132 are the same in every theme.
        return hoveredTab().copy(0, 0, 10, 24);
    case 131:
        return hoveredTab().copy(10, 0, 37, 24);
    case 132:
        return hoveredTab().copy(47, 0, 10, 24);
    case 133:
        return glyph(arrowRows(), c.glipOff);
    case 134:
        return glyph(arrowRows(), c.glipOn);
    case 135:
        // Pictures 135 to 137 are the pressed frame and 138 to 140 the frame at rest, each cut
        // into slices 3, 49 and 3 wide.
        return buttonFrame(true).copy(0, 0, 3, 66);
    case 136:
        return buttonFrame(true).copy(3, 0, 49, 66);
    case 137:
        return buttonFrame(true).copy(52, 0, 3, 66);
    case 138:
        return buttonFrame(false).copy(0, 0, 3, 66);
    case 139:
        return buttonFrame(false).copy(3, 0, 49, 66);
    case 140:
        return buttonFrame(false).copy(52, 0, 3, 66);
    case 141:
        // SILVER has no sweep: its background is a single pixel of back.
        if (theme == 2) {
            QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
            one.fill(c.back);
            return one;
        }
        return background(c);
    default:
        // Any other number gives a null image, which load reports as not found.
        return QImage();
    }
}

}  // namespace

namespace RibbonPictures {

QString typeName(int theme)
{
    switch (theme) {
    case 0:
        return QStringLiteral("BLACK");
    case 1:
        return QStringLiteral("BLUE");
    case 2:
        return QStringLiteral("SILVER");
    default:
        return QString();
    }
}

QPixmap load(int id, const QString &resType)
{
    // Drawn once per picture; images, unlike pixmaps, may outlive the application.
    static QHash<QString, QImage> cache;
    // The key is the set name, a slash and the number, e.g. "BLUE/128". A null picture is never
    // cached, so a failed request is drawn and reported again on every call.
    const QString key = resType + QLatin1Char('/') + QString::number(id);
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd())
        return QPixmap::fromImage(hit.value());

    int theme = -1;
    // Names are compared exactly and case-sensitively with the three set names; an empty or
    // unknown name leaves theme at -1.
    for (int t = 0; t <= 2; ++t)
        if (typeName(t) == resType)
            theme = t;
    const QImage img = theme < 0 ? QImage() : draw(id, theme);
    if (img.isNull()) {
        // Raises ResourceNotFound with the number in the message and returns a null pixmap, which
        // callers test with isNull.
        Err::raise(ErrorNumber::ResourceNotFound, QStringLiteral("Recurso com identificador '%1' não encontrado").arg(id),
                   Err::programSource() + QStringLiteral(".cLoadResPicture"));
        return QPixmap();
    }
    cache.insert(key, img);
    // Every call returns a new pixmap made from the cached image.
    return QPixmap::fromImage(img);
}

}  // namespace RibbonPictures
