/*
 * Draws and drives a command bar built from sprites. Each Piece holds a vector of Sprite copies,
 * and element 0 is the prototype that ApplyTheme sizes and create copies. The host registers tabs,
 * groups and buttons, then Refresh lays them out in twips. DrawTabs places the tabs, DrawCats the
 * groups of the current tab, and DrawButtons each group's buttons. Mouse events hit-test the
 * invisible hit-area pieces, switch the over and on pieces, and emit TabClick, CatClick or
 * ButtonClick. paintEvent paints the visible pieces in a fixed stacking order.
 */
#include "ribbon/VexoRibbon.h"

#include "core/platform/database/Err.h"
#include "ribbon/RibbonPictures.h"
#include "ribbon/VexoImageList.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <cmath>

using Piece = VexoRibbon::Piece;

namespace {

// Layout constants, in twips.
constexpr qreal BandTop = -390;     // the band starts above the bar's top edge
constexpr qreal BandWidth = 30720;  // 2048 pixels
constexpr qreal BandHeight = 2130;
constexpr qreal FirstTabLeft = 90;
constexpr qreal TabCaptionTop = 60;
constexpr qreal TabHeight = 360;
constexpr qreal RowTop = 360;  // the group row
constexpr qreal CatCaptionTop = 1400;
constexpr qreal FirstCatLeft = 120;
constexpr qreal CatHeight = 1335;
constexpr qreal CatMouseHeight = 1350;
constexpr qreal LauncherInset = 15;
constexpr qreal LauncherLift = 60;
constexpr qreal FrameDrop = 60;  // button frame below the group row's top
constexpr qreal IconDrop = 90;   // icon below the frame's top
constexpr qreal ButtonGap = 30;
constexpr qreal ButtonHeight = 990;

// The pieces each layout destroys and rebuilds for every tab, group or button; every entry's copy
// is made from element 0 of each.
const Piece TabPieces[] = {Piece::Tab_caption, Piece::Tab_left, Piece::Tab_center, Piece::Tab_right,
                           Piece::Tab_left_over, Piece::Tab_center_over, Piece::Tab_right_over,
                           Piece::TabMouse};
const Piece CatPieces[] = {Piece::Cat_Left_off, Piece::Cat_Left_on, Piece::Cat_Right_off,
                           Piece::Cat_Right_on, Piece::Cat_Center_off, Piece::Cat_Center_on,
                           Piece::Cat_Caption, Piece::CatMouse, Piece::Cat_Dlg, Piece::Cat_Dlg_on,
                           Piece::Cat_Dlg_over};
const Piece ButtonPieces[] = {Piece::Button_left, Piece::Button_center, Piece::Button_right,
                              Piece::Button_left_over, Piece::Button_center_over,
                              Piece::Button_right_over, Piece::Button_Caption, Piece::Button_Icon,
                              Piece::Glip_on, Piece::Glip_off, Piece::ButMouse};

// The theme's pictures in the order they are applied, with the piece that shows each.
const std::pair<int, Piece> ThemePictures[] = {
    {101, Piece::Barra2}, {102, Piece::BarraLeft}, {103, Piece::BarraRight}, {118, Piece::Cat_Dlg}, {119, Piece::Cat_Dlg_on}, {120, Piece::Cat_Dlg_over}, {121, Piece::Cat_Left_off}, {122, Piece::Cat_Center_off}, {123, Piece::Cat_Right_off}, {124, Piece::Cat_Left_on}, {125, Piece::Cat_Center_on}, {126, Piece::Cat_Right_on}, {127, Piece::Tab_left}, {128, Piece::Tab_center}, {129, Piece::Tab_right}, {130, Piece::Tab_left_over}, {131, Piece::Tab_center_over}, {132, Piece::Tab_right_over}, {133, Piece::Glip_off}, {134, Piece::Glip_on}, {135, Piece::Button_left_over}, {136, Piece::Button_center_over}, {137, Piece::Button_right_over}, {138, Piece::Button_left}, {139, Piece::Button_center}, {140, Piece::Button_right}};

// Colours of each theme: group captions, tab captions (other and selected),
// button captions, bar background, bar text. 0x00BBGGRR.
struct ThemeColours
{
    // A value with the top bit set, such as theme 0's button colour, names a palette role through
    // toColor rather than an RGB value.
    quint32 cat, tab, tabSel, button, back, fore;
};
// Indexed by theme number 0, 1 or 2, in the same order as RibbonPictures' sets.
const ThemeColours Colours[] = {
    {0xFFFFFF, 0xFFFFFF, 0x000000, 0x80000008, 0x464646, 0xFFFFFF},
    {0xB86A3E, 0x8B4215, 0x8B4215, 0x8B4215, 0xDAB08E, 0x8B4215},
    {0x6A625C, 0x6A625C, 0x6A625C, 0x6A625C, 0xDDD4D0, 0x6A625C}};

// Pieces whose width the layout sets. ApplyTheme leaves their size alone, and paintPiece scales
// their picture to the rect's width.
bool stretched(Piece p)
{
    switch (p) {
    case Piece::Barra2:
    case Piece::Tab_center:
    case Piece::Tab_center_over:
    case Piece::Cat_Center_off:
    case Piece::Cat_Center_on:
    case Piece::Button_center:
    case Piece::Button_center_over:
        return true;
    default:
        return false;
    }
}

// Captions and hit areas: pieces with no theme picture, which paintPiece never draws from
// m_pictures.
bool isLabel(Piece p)
{
    return p == Piece::Tab_caption || p == Piece::Cat_Caption || p == Piece::Button_Caption
        || p == Piece::TabMouse || p == Piece::CatMouse || p == Piece::ButMouse;
}

QStringList captionLines(const QString &text)
{
    // Splits at CRLF, LF or CR. CRLF is tried first, so it counts as one break, not two. An empty
    // text gives one empty line, so measure still gives one line's height.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

// Tab, group and tooltip texts show on one line.
QString oneLine(const QString &text)
{
    QString s = text;
    // CRLF is replaced first, so it becomes one space rather than two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

// Whole twips, a half going to the even neighbour.
int wholeTwips(qreal v)
{
    // std::nearbyint rounds in the current mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return int(std::nearbyint(v));
}

// Raises the error and returns its number, so the Add calls can hand back a nonzero result on
// failure.
int fail(ErrorNumber number, const QString &description)
{
    Err::raise(number, description);
    return int(number);
}

}  // namespace

VexoRibbon::VexoRibbon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Ribbon"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Every piece starts with its prototype alone, element 0.
    for (auto &array : m_pieces)
        array.resize(1);

    // The pieces as designed: the band shows, everything else waits hidden.
    sp(Piece::Barra2, 0).rect = QRectF(0, 0, 405, BandHeight);
    // These zero sizes are replaced by ApplyTheme from the cap pictures, and placeRightCap sets
    // BarraRight's left again.
    sp(Piece::BarraLeft, 0).rect = QRectF(0, 0, 0, 0);
    sp(Piece::BarraRight, 0).rect = QRectF(480, 0, 0, 0);
    for (Piece p : {Piece::Barra2, Piece::BarraLeft, Piece::BarraRight})
        sp(p, 0).visible = true;
    // Only heights are set here; widths come from the theme pictures or from the layout.
    for (Piece p : {Piece::Tab_left, Piece::Tab_center, Piece::Tab_right, Piece::Tab_left_over,
                    Piece::Tab_center_over, Piece::Tab_right_over, Piece::TabMouse})
        sp(p, 0).rect.setHeight(TabHeight);
    for (Piece p : {Piece::Cat_Left_off, Piece::Cat_Center_off, Piece::Cat_Right_off,
                    Piece::Cat_Left_on, Piece::Cat_Center_on, Piece::Cat_Right_on})
        sp(p, 0).rect.setHeight(CatHeight);
    sp(Piece::CatMouse, 0).rect.setHeight(CatMouseHeight);
    for (Piece p : {Piece::Cat_Dlg, Piece::Cat_Dlg_on, Piece::Cat_Dlg_over})
        sp(p, 0).rect.setSize(QSizeF(225, 210));
    for (Piece p : {Piece::Button_left, Piece::Button_center, Piece::Button_right,
                    Piece::Button_left_over, Piece::Button_center_over, Piece::Button_right_over,
                    Piece::ButMouse})
        sp(p, 0).rect.setHeight(ButtonHeight);
    for (Piece p : {Piece::Glip_off, Piece::Glip_on})
        sp(p, 0).rect.setSize(QSizeF(75, 60));
    // Captions start empty but are already sized by measure for one empty line.
    for (Piece p : {Piece::Tab_caption, Piece::Cat_Caption, Piece::Button_Caption})
        setCaption(p, 0, QString());

    // initialize moves the band up and sets its width before ApplyTheme, whose placeRightCap
    // widens it further for the current size. heightRule then reads the band's final top and
    // height.
    initialize();
    // The bar starts in the BLACK theme until the host writes another.
    ApplyTheme(0);
    heightRule();
}

VexoRibbon::~VexoRibbon() = default;

// Empties the registered tabs, groups and buttons and the current tab. The sprite copies stay
// until the next layout destroys them.
void VexoRibbon::initialize()
{
    sp(Piece::Barra2, 0).rect.moveTop(BandTop);
    sp(Piece::BarraLeft, 0).rect.moveTop(BandTop);
    sp(Piece::BarraRight, 0).rect.moveTop(BandTop);
    sp(Piece::Barra2, 0).rect.setWidth(BandWidth);
    m_tabs.clear();
    m_cats.clear();
    m_buttons.clear();
    m_CurrentTab.clear();
}

// ---------------------------------------------------------------- pieces

VexoRibbon::Sprite &VexoRibbon::sp(Piece piece, int element)
{
    // Unchecked access; the public piece readers below test with exists first.
    return m_pieces[size_t(piece)][element];
}

const VexoRibbon::Sprite &VexoRibbon::sp(Piece piece, int element) const
{
    return m_pieces[size_t(piece)][element];
}

bool VexoRibbon::exists(Piece piece, int element) const
{
    return element >= 0 && element < m_pieces[size_t(piece)].size();
}

void VexoRibbon::create(Piece piece, int element)
{
    // Grows the vector up to element with hidden copies of the prototype, so each copy inherits
    // element 0's size, colour and any top set on it. Element 0 and copies that already exist are
    // left untouched.
    auto &array = m_pieces[size_t(piece)];
    if (element < 1)
        return;
    while (array.size() <= element) {
        Sprite copy = array.first();
        copy.visible = false;
        array.append(copy);
    }
}

void VexoRibbon::destroyCopies(Piece piece)
{
    // Keeps the prototype alone, with its own size, position and visibility.
    m_pieces[size_t(piece)].resize(1);
}

QSizeF VexoRibbon::measure(Piece label, const QString &text) const
{
    // A measure set through setCaptionMeasure replaces the font metrics completely.
    if (m_measure)
        return m_measure(label, text);
    const QFontMetrics fm(captionFont(label));
    const QStringList lines = captionLines(text);
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    // Width is the widest line and height one font line per line, both in twips. For example, two
    // lines whose widest is 60 pixels, with a 15-pixel line height, give 60 by 30 pixels times
    // TwipsPerPixel.
    return QSizeF(width * TwipsPerPixel, fm.height() * lines.size() * TwipsPerPixel);
}

// A caption label takes the size of its text.
void VexoRibbon::setCaption(Piece label, int element, const QString &text)
{
    Sprite &s = sp(label, element);
    s.text = text;
    s.rect.setSize(measure(label, text));
}

int VexoRibbon::pieceCount(Piece piece) const
{
    return int(m_pieces[size_t(piece)].size());
}

QRectF VexoRibbon::pieceRect(Piece piece, int element) const
{
    return exists(piece, element) ? sp(piece, element).rect : QRectF();
}

bool VexoRibbon::pieceVisible(Piece piece, int element) const
{
    return exists(piece, element) && sp(piece, element).visible;
}

QString VexoRibbon::pieceText(Piece piece, int element) const
{
    return exists(piece, element) ? sp(piece, element).text : QString();
}

QString VexoRibbon::pieceTag(Piece piece, int element) const
{
    return exists(piece, element) ? sp(piece, element).tag : QString();
}

QString VexoRibbon::pieceToolTip(Piece piece, int element) const
{
    return exists(piece, element) ? sp(piece, element).toolTip : QString();
}

quint32 VexoRibbon::pieceColor(Piece piece, int element) const
{
    return exists(piece, element) ? sp(piece, element).color : 0;
}

QPixmap VexoRibbon::piecePicture(Piece piece, int element) const
{
    if (!exists(piece, element))
        return QPixmap();
    // Only Button_Icon has a picture of its own per element; every other piece shares the theme
    // picture of its kind.
    return piece == Piece::Button_Icon ? sp(piece, element).picture : m_pictures[size_t(piece)];
}

void VexoRibbon::setCaptionMeasure(CaptionMeasure measure)
{
    m_measure = std::move(measure);
}

QFont VexoRibbon::captionFont(Piece label)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Pixel sizes, so captions keep the same size whatever the screen's DPI; button captions use 9
    // against 13 for the rest.
    f.setPixelSize(label == Piece::Button_Caption ? 9 : 13);
    return f;
}

QColor VexoRibbon::toColor(quint32 value, const QPalette &palette)
{
    // With the top bit set, the low byte picks a palette role, and any byte not listed falls back
    // to WindowText.
    if (value & 0x80000000u) {
        switch (value & 0xFFu) {
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 18:  // button text
            return palette.color(QPalette::ButtonText);
        default:  // 8, window text, and the rest
            return palette.color(QPalette::WindowText);
        }
    }
    // Otherwise the value is 0x00BBGGRR: 0x8B4215 gives red 0x15, green 0x42 and blue 0x8B.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QRect VexoRibbon::toPixels(const QRectF &twips)
{
    // Rounds both edges rather than position and size, so two pieces that share an edge in twips
    // also share it in pixels, with no gap or overlap.
    const int l = qRound(twips.left() / TwipsPerPixel);
    const int t = qRound(twips.top() / TwipsPerPixel);
    const int r = qRound((twips.left() + twips.width()) / TwipsPerPixel);
    const int b = qRound((twips.top() + twips.height()) / TwipsPerPixel);
    return QRect(l, t, r - l, b - t);
}

// ---------------------------------------------------------------- members

void VexoRibbon::Refresh()
{
    heightRule();
    DrawTabs();
    DrawCats();
    // m_laidOut tells setTheme that there is a layout to redo.
    m_laidOut = true;
    updateGeometry();
    update();
}

int VexoRibbon::AddTab(const QString &zID, const QString &zCaption)
{
    // Past MaxTabs the call fails with SubscriptOutOfRange and stores nothing.
    if (m_tabs.size() >= MaxTabs)
        return fail(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscrito fora do intervalo"));
    m_tabs.append({zID, oneLine(zCaption)});
    // The first tab added becomes current unless one is already set; initialize clears the current
    // tab.
    if (m_CurrentTab.isEmpty())
        m_CurrentTab = zID;
    return 0;
}

int VexoRibbon::AddCat(const QString &zID, const QString &zTab, const QString &zCaption, bool zDlgButton)
{
    if (m_cats.size() >= MaxCats)
        return fail(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscrito fora do intervalo"));
    // zTab is the key of the tab the group shows under; it is not checked against the registered
    // tabs.
    m_cats.append({zID, zTab, oneLine(zCaption), zDlgButton});
    return 0;
}

int VexoRibbon::AddButton(const QString &zID, const QString &zSubCat, const QString &zCaption,
                          int zPicture, bool zMore, const QString &zToolTip)
{
    // Every check comes before anything is stored, so a failed call leaves
    // no half-registered button behind.
    if (m_buttons.size() >= MaxButtons)
        return fail(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscrito fora do intervalo"));
    if (!m_ImageList)
        return fail(ErrorNumber::ObjectNotSet, QStringLiteral("Variável de objeto ou variável do bloco With não definida"));
    if (!m_ImageList->contains(zPicture))
        return fail(ErrorNumber::IndexOutOfBounds, QStringLiteral("Índice fora dos limites"));
    ButtonEntry b;
    b.key = zID;
    b.cat = zSubCat;
    b.caption = zCaption;
    // Without a tooltip the caption serves, put on one line. The caption itself keeps its breaks,
    // which the button shows as separate lines.
    b.toolTip = oneLine(zToolTip.isEmpty() ? zCaption : zToolTip);
    // The picture is fetched now, at registration, not looked up again at layout.
    b.picture = m_ImageList->picture(zPicture);
    b.arrow = zMore;
    m_buttons.append(b);
    return 0;
}

bool VexoRibbon::setTheme(int New_Theme)
{
    // Any number outside 0 to 2 falls back to 0, BLACK.
    m_Theme = (New_Theme < 0 || New_Theme > 2) ? 0 : New_Theme;
    const bool ok = ApplyTheme(m_Theme);
    // Every piece on screen takes the new theme at once: a bar that was
    // laid out is laid out again from the themed prototypes.
    if (m_laidOut) {
        DrawTabs();
        DrawCats();
    }
    update();
    // Returns ApplyTheme's result; on false, the error stays pending in Err.
    return ok;
}

bool VexoRibbon::setButtonCenter(const QVariant &New_BC)
{
    bool value = false;
    // Accepts what a Boolean property would. Empty is false, and a number is true unless it is
    // zero. A string is read as a number or as True or False, in any case and trimmed. Anything
    // else raises TypeMismatch and keeps the old value. For example, " 2 " gives true, "false"
    // gives false, and "yes" fails.
    switch (New_BC.typeId()) {
    case QMetaType::UnknownType:
        value = false;
        break;
    case QMetaType::Bool:
        value = New_BC.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        value = New_BC.toDouble() != 0;
        break;
    case QMetaType::QString: {
        const QString s = New_BC.toString().trimmed();
        bool isNumber = false;
        const double n = s.toDouble(&isNumber);
        if (isNumber)
            value = n != 0;
        else if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            value = true;
        else if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            value = false;
        else {
            fail(ErrorNumber::TypeMismatch, QStringLiteral("Tipos incompatíveis"));
            return false;
        }
        break;
    }
    default:
        fail(ErrorNumber::TypeMismatch, QStringLiteral("Tipos incompatíveis"));
        return false;
    }
    // Only stored; DrawButtons reads it at the next layout.
    m_ButtonCenter = value;
    return true;
}

QString VexoRibbon::LoadSkin() const
{
    // This switch has to follow the same theme numbers as RibbonPictures.
    switch (m_Theme) {
    case 1:
        return QStringLiteral("Skin2");
    case 2:
        return QStringLiteral("Skin3");
    default:
        return QStringLiteral("Skin1");
    }
}

QPixmap VexoRibbon::LoadBackground() const
{
    // Picture 141 of the current theme, which is a single pixel in SILVER.
    return RibbonPictures::load(141, RibbonPictures::typeName(m_Theme));
}

void VexoRibbon::Resize()
{
    heightRule();
}

void VexoRibbon::setImageList(VexoImageList *zImageList)
{
    m_ImageList = zImageList;
}

// The bar is as high as the band below the bar's top edge.
void VexoRibbon::heightRule()
{
    const Sprite &band = sp(Piece::Barra2, 0);
    // With the band 2130 twips high and starting at -390, the bar is 1740 twips high.
    setFixedHeight(qRound((band.rect.height() + band.rect.top()) / TwipsPerPixel));
}

// The right end cap stays at the right edge whatever the width.
void VexoRibbon::placeRightCap()
{
    const qreal w = qreal(width()) * TwipsPerPixel;
    Sprite &cap = sp(Piece::BarraRight, 0);
    // For a 12000-twip width and a cap 105 wide, the cap goes to 11895, and never below 0. The
    // band is at least BandWidth wide and grows with a wider widget.
    cap.rect.moveLeft(qMax<qreal>(0, w - cap.rect.width()));
    sp(Piece::Barra2, 0).rect.setWidth(qMax(BandWidth, w));
}

bool VexoRibbon::ApplyTheme(int theme)
{
    // Expects 0 to 2; setTheme and the constructor pass only those.
    const ThemeColours &c = Colours[theme];
    sp(Piece::Cat_Caption, 0).color = c.cat;
    m_TabForeColor = c.tab;
    m_TabSelForeColor = c.tabSel;
    sp(Piece::Button_Caption, 0).color = c.button;
    m_BackColor = c.back;
    m_ForeColor = c.fore;

    const QString type = RibbonPictures::typeName(theme);
    // Pictures load in ThemePictures' order, and the first one missing ends the loop with false.
    for (const auto &[id, piece] : ThemePictures) {
        const QPixmap pm = RibbonPictures::load(id, type);
        if (pm.isNull())
            return false;  // the error stays in Err for the host
        m_pictures[size_t(piece)] = pm;
        // Fixed pieces take their picture's size in twips. Stretched ones keep the width the
        // layout gives them and the height set in the constructor.
        if (!stretched(piece))
            sp(piece, 0).rect.setSize(QSizeF(pm.size()) * TwipsPerPixel);
    }
    // The cap widths may have just changed, so the right cap is placed again.
    placeRightCap();
    return true;
}

// ---------------------------------------------------------------- layout

// The tab that shows the selected look: the one last clicked while its key
// is still current, else the first whose key is the current tab.
int VexoRibbon::selectedTab() const
{
    if (m_selectedTab >= 0 && m_selectedTab < m_tabs.size() && m_tabs.at(m_selectedTab).key == m_CurrentTab)
        return m_selectedTab;
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).key == m_CurrentTab)
            return i;
    // -1 when no tab has the current key: every caption still shows, but none looks selected.
    return -1;
}

void VexoRibbon::DrawTabs()
{
    // Each layout starts from the prototypes alone, all hidden, so no piece from an earlier layout
    // stays behind.
    for (Piece p : TabPieces) {
        destroyCopies(p);
        sp(p, 0).visible = false;
    }
    m_selectedTab = selectedTab();
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (i > 0)
            for (Piece p : TabPieces)
                create(p, i);
        // Tabs sit edge to edge. With a left slice 150, caption 600 and right slice 150, a tab at
        // 90 ends at 990, where the next one starts.
        const qreal left = i == 0 ? FirstTabLeft
                                  : sp(Piece::Tab_right, i - 1).rect.left() + sp(Piece::Tab_right, i - 1).rect.width();
        sp(Piece::Tab_left, i).rect.moveLeft(left);
        sp(Piece::TabMouse, i).rect.moveLeft(left);
        sp(Piece::Tab_caption, i).rect.moveTop(TabCaptionTop);
        for (Piece p : {Piece::Tab_center, Piece::Tab_left, Piece::Tab_right, Piece::Tab_center_over,
                        Piece::Tab_left_over, Piece::Tab_right_over, Piece::TabMouse})
            sp(p, i).rect.moveTop(0);
        setCaption(Piece::Tab_caption, i, m_tabs.at(i).caption);

        QRectF &center = sp(Piece::Tab_center, i).rect;
        const QRectF &leftSlice = sp(Piece::Tab_left, i).rect;
        // The centre slice is exactly as wide as the caption, which sits on top of it.
        center.setWidth(sp(Piece::Tab_caption, i).rect.width());
        center.moveLeft(leftSlice.left() + leftSlice.width());
        sp(Piece::Tab_caption, i).rect.moveLeft(center.left());
        sp(Piece::Tab_right, i).rect.moveLeft(center.left() + center.width());

        QRectF &centerOver = sp(Piece::Tab_center_over, i).rect;
        centerOver.setWidth(center.width());
        centerOver.moveLeft(center.left());
        sp(Piece::Tab_left_over, i).rect.moveLeft(leftSlice.left());
        sp(Piece::Tab_right_over, i).rect.moveLeft(sp(Piece::Tab_right, i).rect.left());

        // The hit area spans all three slices.
        sp(Piece::TabMouse, i).rect.setWidth(sp(Piece::Tab_right, i).rect.width() + center.width() + leftSlice.width());

        sp(Piece::Tab_caption, i).color = m_TabForeColor;
        sp(Piece::Tab_caption, i).visible = true;
        // Only the selected tab shows its slices; the others show just the caption until the
        // pointer hovers over them.
        if (i == m_selectedTab) {
            for (Piece p : {Piece::Tab_center, Piece::Tab_left, Piece::Tab_right})
                sp(p, i).visible = true;
            sp(Piece::Tab_caption, i).color = m_TabSelForeColor;
        }
        sp(Piece::TabMouse, i).visible = true;
    }
}

void VexoRibbon::DrawCats()
{
    // The row's tops go on the prototypes, so that every copy inherits them.
    for (Piece p : {Piece::Cat_Center_off, Piece::Cat_Center_on, Piece::Cat_Left_off, Piece::Cat_Left_on,
                    Piece::Cat_Right_off, Piece::Cat_Right_on, Piece::CatMouse})
        sp(p, 0).rect.moveTop(RowTop);
    sp(Piece::Cat_Caption, 0).rect.moveTop(CatCaptionTop);

    QVector<int> row;
    // Only groups of the current tab are laid out, in the order they were registered; with no
    // current tab the row stays empty.
    if (!m_CurrentTab.isEmpty())
        for (int g = 0; g < m_cats.size(); ++g)
            if (m_cats.at(g).tab == m_CurrentTab)
                row.append(g);

    for (Piece p : CatPieces)
        destroyCopies(p);
    // Buttons are cleared here too, since DrawButtons appends its copies after whatever button
    // pieces already exist.
    for (Piece p : ButtonPieces)
        destroyCopies(p);
    for (Piece p : ButtonPieces)
        sp(p, 0).visible = false;
    for (Piece p : CatPieces)
        sp(p, 0).visible = false;

    for (int i = 0; i < row.size(); ++i) {
        const CatEntry &cat = m_cats.at(row.at(i));
        if (i > 0)
            for (Piece p : CatPieces)
                create(p, i);
        // Groups sit edge to edge, each starting at the previous group's right edge; the first
        // starts at FirstCatLeft.
        const qreal left = i == 0 ? FirstCatLeft
                                  : sp(Piece::Cat_Right_off, i - 1).rect.left() + sp(Piece::Cat_Right_off, i - 1).rect.width();
        sp(Piece::Cat_Left_off, i).rect.moveLeft(left);
        sp(Piece::CatMouse, i).rect.moveLeft(left);
        setCaption(Piece::Cat_Caption, i, cat.caption);
        sp(Piece::Cat_Caption, i).tag = cat.key;

        const qreal leftWidth = sp(Piece::Cat_Left_off, i).rect.width();
        const qreal centerLeft = left + leftWidth;
        sp(Piece::Cat_Center_off, i).rect.moveLeft(centerLeft);

        // Buttons start at the centre's left edge, rounded to whole twips. The width returned is
        // their total without the last gap.
        const int buttonsWidth = DrawButtons(cat.key, wholeTwips(centerLeft), i);

        const qreal captionWidth = sp(Piece::Cat_Caption, i).rect.width();
        // The group is as wide as its caption plus the launcher, or as its buttons when they are
        // wider, and then the caption is centred. For a caption of 800, a launcher of 225 and
        // buttons of 1500, the width is 1500 and the caption sits at centreLeft + 350.
        qreal width = cat.dialog ? captionWidth + sp(Piece::Cat_Dlg, i).rect.width() : captionWidth;
        if (width < buttonsWidth) {
            width = buttonsWidth;
            sp(Piece::Cat_Caption, i).rect.moveLeft(centerLeft + (width - captionWidth) / 2);
        } else {
            sp(Piece::Cat_Caption, i).rect.moveLeft(centerLeft);
        }
        sp(Piece::Cat_Center_off, i).rect.setWidth(width);
        QRectF &right = sp(Piece::Cat_Right_off, i).rect;
        right.moveLeft(centerLeft + width);

        QRectF &centerOn = sp(Piece::Cat_Center_on, i).rect;
        centerOn.setWidth(width);
        centerOn.moveLeft(centerLeft);
        sp(Piece::Cat_Left_on, i).rect.moveLeft(left);
        sp(Piece::Cat_Right_on, i).rect.moveLeft(right.left());

        sp(Piece::CatMouse, i).rect.setWidth(leftWidth + width + right.width());

        for (Piece p : {Piece::Cat_Caption, Piece::Cat_Center_off, Piece::Cat_Left_off, Piece::Cat_Right_off,
                        Piece::CatMouse})
            sp(p, i).visible = true;

        // The launcher sits in the lower right corner, over the right edge.
        QRectF &dlg = sp(Piece::Cat_Dlg, i).rect;
        // The launcher's right side ends 15 twips into the right edge, and its bottom sits 60
        // twips above the foot of that edge.
        dlg.moveLeft(right.left() - dlg.width() + LauncherInset);
        dlg.moveTop(right.top() + right.height() - (dlg.height() + LauncherLift));
        // The on and over looks take the launcher's place and wait hidden for a hover.
        for (Piece p : {Piece::Cat_Dlg_on, Piece::Cat_Dlg_over}) {
            sp(p, i).rect.moveTopLeft(dlg.topLeft());
            sp(p, i).visible = false;
        }
        sp(Piece::Cat_Dlg, i).visible = cat.dialog;
    }

    // No frame of any button shows after a layout.
    for (int k = 0; k < pieceCount(Piece::ButMouse); ++k)
        for (Piece p : {Piece::Button_left, Piece::Button_right, Piece::Button_center, Piece::Button_left_over,
                        Piece::Button_right_over, Piece::Button_center_over})
            sp(p, k).visible = false;
}

int VexoRibbon::DrawButtons(const QString &CatKey, int Left, int CatIndex)
{
    QVector<int> list;
    // The group's buttons, in the order they were registered.
    for (int b = 0; b < m_buttons.size(); ++b)
        if (m_buttons.at(b).cat == CatKey)
            list.append(b);

    // Button elements are numbered across the whole row, so this group's buttons follow those
    // already made. Element 0, the prototype, is never used for a button, because after
    // destroyCopies the count is already 1.
    const int s = pieceCount(Piece::ButMouse);
    qreal total = 0;
    for (int k = 0; k < list.size(); ++k) {
        const ButtonEntry &entry = m_buttons.at(list.at(k));
        const int e = s + k;
        for (Piece p : ButtonPieces)
            create(p, e);
        sp(Piece::ButMouse, e).tag = entry.key;
        sp(Piece::Button_center, e).tag = QString::number(CatIndex);

        // The row top is read from the left edge's prototype, which DrawCats sets before it calls
        // here.
        const qreal top = sp(Piece::Cat_Left_off, 0).rect.top() + FrameDrop;
        for (Piece p : {Piece::ButMouse, Piece::Button_left, Piece::Button_center, Piece::Button_right,
                        Piece::Button_left_over, Piece::Button_center_over, Piece::Button_right_over})
            sp(p, e).rect.moveTop(top);

        // Buttons follow one another with ButtonGap between their hit areas.
        const qreal x = k == 0 ? qreal(Left)
                               : sp(Piece::ButMouse, e - 1).rect.left() + sp(Piece::ButMouse, e - 1).rect.width() + ButtonGap;
        for (Piece p : {Piece::ButMouse, Piece::Button_left, Piece::Button_left_over})
            sp(p, e).rect.moveLeft(x);
        const qreal c = x + sp(Piece::Button_left, e).rect.width();
        sp(Piece::Button_center, e).rect.moveLeft(c);
        sp(Piece::Button_center_over, e).rect.moveLeft(c);

        setCaption(Piece::Button_Caption, e, entry.caption);
        Sprite &icon = sp(Piece::Button_Icon, e);
        icon.picture = entry.picture;
        icon.rect.setSize(QSizeF(entry.picture.size()) * TwipsPerPixel);

        QRectF &caption = sp(Piece::Button_Caption, e).rect;
        const qreal H = sp(Piece::Button_center, e).rect.height();
        const qreal hi = icon.rect.height();
        const qreal hc = caption.height();
        qreal iconTop = top + IconDrop;
        // By default the icon sits IconDrop below the frame's top. Centred, the icon and caption
        // share the leftover height, and with an arrow they are raised by a quarter caption
        // height. For H 990, icon 480 and caption 195, free is 315. The icon then goes to top +
        // 157.5, or top + 108.75 with an arrow.
        if (m_ButtonCenter) {
            const qreal free = H - (hi + hc);
            iconTop = entry.arrow ? top + (free - hc / 2) / 2 : top + free / 2;
        }
        icon.rect.moveTop(iconTop);
        caption.moveTop(iconTop + hi);
        QRectF &glyph = sp(Piece::Glip_off, e).rect;
        // The glyph sits in a band as tall as the caption, just below it, and is centred in that
        // band.
        glyph.moveTop(caption.top() + hc + (hc - glyph.height()) / 2);
        sp(Piece::Glip_on, e).rect.moveTop(glyph.top());

        const qreal wc = caption.width();
        const qreal wi = icon.rect.width();
        qreal w;
        // The wider of caption and icon sets the centre width, and the other is centred on it.
        if (wc > wi) {
            caption.moveLeft(c);
            icon.rect.moveLeft(caption.left() + (wc - wi) / 2);
            w = wc;
        } else {
            icon.rect.moveLeft(c);
            caption.moveLeft(icon.rect.left() + (wi - wc) / 2);
            w = wi;
        }
        // The glyph is centred under the caption.
        glyph.moveLeft(caption.left() + (wc - sp(Piece::Glip_on, e).rect.width()) / 2);
        sp(Piece::Glip_on, e).rect.moveLeft(glyph.left());

        sp(Piece::Button_center, e).rect.setWidth(w);
        sp(Piece::Button_center_over, e).rect.setWidth(w);
        sp(Piece::Button_right, e).rect.moveLeft(c + w);
        sp(Piece::Button_right_over, e).rect.moveLeft(c + w);

        Sprite &mouse = sp(Piece::ButMouse, e);
        mouse.rect.setWidth(sp(Piece::Button_left, e).rect.width() + w + sp(Piece::Button_right, e).rect.width());
        mouse.toolTip = entry.toolTip;

        icon.visible = true;
        sp(Piece::Button_Caption, e).visible = true;
        mouse.visible = true;
        if (entry.arrow)
            sp(Piece::Glip_off, e).visible = true;
        total += mouse.rect.width() + ButtonGap;
    }
    // Each button adds its hit area plus a gap, and the last gap is taken back. With no buttons
    // the result is -30, so the caption always sets the group's width.
    return wholeTwips(total - ButtonGap);
}

// ---------------------------------------------------------------- feedback

void VexoRibbon::HoverTab(int Index)
{
    // Index -1 clears every hover. The selected tab, whose centre slice is showing, never takes
    // the over look.
    for (int i = 0; i < pieceCount(Piece::TabMouse); ++i) {
        if (i != Index) {
            if (sp(Piece::Tab_center_over, i).visible)
                for (Piece p : {Piece::Tab_center_over, Piece::Tab_left_over, Piece::Tab_right_over})
                    sp(p, i).visible = false;
        } else if (!sp(Piece::Tab_center, i).visible) {
            for (Piece p : {Piece::Tab_center_over, Piece::Tab_left_over, Piece::Tab_right_over})
                sp(p, i).visible = true;
        }
    }
    update();
}

void VexoRibbon::HoverCat(int Index)
{
    for (int i = 0; i < pieceCount(Piece::CatMouse); ++i) {
        if (i != Index) {
            if (sp(Piece::Cat_Center_on, i).visible) {
                for (Piece p : {Piece::Cat_Center_on, Piece::Cat_Left_on, Piece::Cat_Right_on})
                    sp(p, i).visible = false;
                if (sp(Piece::Cat_Dlg, i).visible) {
                    sp(Piece::Cat_Dlg_on, i).visible = false;
                    sp(Piece::Cat_Dlg_over, i).visible = false;
                }
            }
        } else {
            for (Piece p : {Piece::Cat_Center_on, Piece::Cat_Left_on, Piece::Cat_Right_on})
                sp(p, i).visible = true;
            // The hovered group's launcher switches to its on look with over hidden; moveOn turns
            // over on afterwards when the pointer is on the launcher itself.
            if (sp(Piece::Cat_Dlg, i).visible) {
                sp(Piece::Cat_Dlg_on, i).visible = true;
                sp(Piece::Cat_Dlg_over, i).visible = false;
            }
        }
    }
    update();
}

void VexoRibbon::HoverButton(int Index)
{
    // Index -1 clears every hover; the glyph's lit look follows the frame only on buttons that
    // have an arrow.
    for (int i = 0; i < pieceCount(Piece::ButMouse); ++i) {
        if (i != Index) {
            if (sp(Piece::Button_center, i).visible) {
                for (Piece p : {Piece::Button_left, Piece::Button_right, Piece::Button_center})
                    sp(p, i).visible = false;
                if (sp(Piece::Glip_off, i).visible)
                    sp(Piece::Glip_on, i).visible = false;
            }
        } else if (!sp(Piece::Button_left, i).visible) {
            for (Piece p : {Piece::Button_left, Piece::Button_center, Piece::Button_right})
                sp(p, i).visible = true;
            if (sp(Piece::Glip_off, i).visible)
                sp(Piece::Glip_on, i).visible = true;
        }
    }
    update();
}

void VexoRibbon::clickTab(int e)
{
    // Selection is set by hand here rather than by running DrawTabs again; only the groups and
    // buttons are laid out anew.
    HoverTab(-1);
    for (int i = 0; i < pieceCount(Piece::TabMouse); ++i) {
        if (i == e)
            continue;
        for (Piece p : {Piece::Tab_center, Piece::Tab_left, Piece::Tab_right})
            sp(p, i).visible = false;
        sp(Piece::Tab_caption, i).color = m_TabForeColor;
    }
    sp(Piece::Tab_caption, e).color = m_TabSelForeColor;
    for (Piece p : {Piece::Tab_center, Piece::Tab_left, Piece::Tab_right})
        sp(p, e).visible = true;
    // A copy, so the key and caption stay valid for the signal even if a slot changes the tabs.
    const TabEntry tab = m_tabs.at(e);
    m_CurrentTab = tab.key;
    m_selectedTab = e;
    DrawCats();
    update();
    emit TabClick(tab.key, tab.caption);
}

// The hit area under a point, by the stacking order of the layouts: the
// buttons' hit areas over everything, a launcher over its group, the groups
// and the tabs, the band below all of them.
VexoRibbon::Hit VexoRibbon::hitTest(const QPointF &pixelPos) const
{
    // Tests the centre of the pixel, in twips, against the half-open rectangles the pieces cover.
    const QPointF t((pixelPos.x() + 0.5) * TwipsPerPixel, (pixelPos.y() + 0.5) * TwipsPerPixel);
    const auto inside = [&](Piece p, int e) {
        const Sprite &s = sp(p, e);
        return s.visible && t.x() >= s.rect.left() && t.x() < s.rect.left() + s.rect.width()
            && t.y() >= s.rect.top() && t.y() < s.rect.top() + s.rect.height();
    };
    // Later elements are tried first, so the most recently placed piece wins where two overlap.
    for (int e = pieceCount(Piece::ButMouse) - 1; e >= 0; --e)
        if (inside(Piece::ButMouse, e))
            return {Piece::ButMouse, e};
    // For each group the launcher's over look is tried first, then its on look, the plain
    // launcher, and last the group's hit area.
    for (int e = pieceCount(Piece::CatMouse) - 1; e >= 0; --e)
        for (Piece p : {Piece::Cat_Dlg_over, Piece::Cat_Dlg_on, Piece::Cat_Dlg, Piece::CatMouse})
            if (inside(p, e))
                return {p, e};
    for (int e = pieceCount(Piece::TabMouse) - 1; e >= 0; --e)
        if (inside(Piece::TabMouse, e))
            return {Piece::TabMouse, e};
    // A point on no piece gives the band, which moveOn treats as leaving every piece.
    return {Piece::Barra2, 0};
}

void VexoRibbon::moveOn(const Hit &hit)
{
    switch (hit.piece) {
    case Piece::TabMouse:
        HoverTab(hit.element);
        HoverCat(-1);
        HoverButton(-1);
        break;
    case Piece::CatMouse:
    case Piece::Cat_Dlg:
        HoverTab(-1);
        HoverCat(hit.element);
        HoverButton(-1);
        break;
    case Piece::Cat_Dlg_on:
        HoverTab(-1);
        HoverCat(hit.element);
        HoverButton(-1);
        sp(Piece::Cat_Dlg_over, hit.element).visible = true;
        update();
        break;
    case Piece::Cat_Dlg_over:
        // Already over the lit launcher, so nothing changes.
        break;
    case Piece::ButMouse:
        HoverTab(-1);
        // The button's group, stored as its row index in Button_center's tag, keeps its hover look
        // while the button is hovered.
        HoverCat(sp(Piece::Button_center, hit.element).tag.toInt());
        HoverButton(hit.element);
        break;
    default:
        HoverTab(-1);
        HoverCat(-1);
        HoverButton(-1);
        break;
    }
}

// ---------------------------------------------------------------- events

bool VexoRibbon::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        const Hit hit = hitTest(help->pos());
        // Only a button with tooltip text shows one. The tooltip is tied to the button's
        // rectangle, so it goes away once the pointer leaves that rectangle.
        if (hit.piece == Piece::ButMouse && !sp(Piece::ButMouse, hit.element).toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), sp(Piece::ButMouse, hit.element).toolTip, this,
                               toPixels(sp(Piece::ButMouse, hit.element).rect));
        else
            QToolTip::hideText();
        // Every tooltip event is taken here, so QWidget never shows a tooltip of its own.
        return true;
    }
    return QWidget::event(e);
}

void VexoRibbon::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Keeps the right cap at the edge and the band wide enough at the new size.
    placeRightCap();
}

void VexoRibbon::mouseMoveEvent(QMouseEvent *e)
{
    // While a button is held the piece that took it keeps the mouse.
    moveOn(m_pressed.valid() ? m_pressed : hitTest(e->position()));
}

void VexoRibbon::mousePressEvent(QMouseEvent *e)
{
    // Only the left button counts, and only while no press is in progress.
    if (e->button() != Qt::LeftButton || m_pressed.valid())
        return;
    // The hit is kept until release; a press on a button also lights its pressed frame.
    m_pressed = hitTest(e->position());
    if (m_pressed.piece == Piece::ButMouse) {
        for (Piece p : {Piece::Button_left_over, Piece::Button_center_over, Piece::Button_right_over})
            sp(p, m_pressed.element).visible = true;
        update();
    }
}

void VexoRibbon::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_pressed.valid())
        return;
    const Hit pressed = m_pressed;
    // Cleared before any signal, so a slot that opens a dialog starts with no press pending.
    m_pressed = Hit();
    if (pressed.piece == Piece::ButMouse) {
        for (Piece p : {Piece::Button_left_over, Piece::Button_center_over, Piece::Button_right_over})
            sp(p, pressed.element).visible = false;
        update();
    }
    // A click is a press and a release on the same piece.
    if (!(hitTest(e->position()) == pressed))
        return;
    // A press counts only on a tab, a button, or a launcher already showing its over look; every
    // other hit gives no signal.
    switch (pressed.piece) {
    case Piece::TabMouse:
        clickTab(pressed.element);
        break;
    case Piece::Cat_Dlg_over:
        // Sends the group's key and caption, both kept on its caption sprite.
        emit CatClick(sp(Piece::Cat_Caption, pressed.element).tag, sp(Piece::Cat_Caption, pressed.element).text);
        break;
    case Piece::ButMouse:
        emit ButtonClick(sp(Piece::ButMouse, pressed.element).tag, sp(Piece::Button_Caption, pressed.element).text);
        break;
    default:
        break;
    }
}

// The second press of a double click is no new click.
void VexoRibbon::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Accepting without calling the base keeps QWidget from turning the second press into another
    // mousePressEvent.
    e->accept();
}

// Leaving the bar straight from a tab, group or button leaves no hover look lit.
void VexoRibbon::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    // While a press is held, the pressed piece keeps its look.
    if (m_pressed.valid())
        return;
    HoverTab(-1);
    HoverCat(-1);
    HoverButton(-1);
}

// ---------------------------------------------------------------- painting

void VexoRibbon::paintPiece(QPainter &painter, Piece piece, int element) const
{
    const Sprite &s = sp(piece, element);
    if (!s.visible)
        return;
    const QRect r = toPixels(s.rect);
    if (piece == Piece::Tab_caption || piece == Piece::Cat_Caption || piece == Piece::Button_Caption) {
        const QFont font = captionFont(piece);
        const QFontMetrics fm(font);
        painter.setFont(font);
        painter.setPen(toColor(s.color, palette()));
        const bool centred = piece == Piece::Button_Caption;
        // A little room on the sides, so that rounding never clips a letter.
        const QRect box = centred ? r.adjusted(-8, 0, 8, 0) : r.adjusted(0, 0, 8, 0);
        // Lines stack from the rectangle's top at the font's line height, the same count measure
        // used.
        int y = r.top();
        for (const QString &line : captionLines(s.text)) {
            painter.drawText(QRect(box.left(), y, box.width(), fm.height()),
                             (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop, line);
            y += fm.height();
        }
        return;
    }
    if (isLabel(piece))
        return;  // hit areas are transparent
    const QPixmap pm = piece == Piece::Button_Icon ? s.picture : m_pictures[size_t(piece)];
    if (pm.isNull())
        return;
    // Stretched pictures are scaled to the rectangle's width but keep their own height; the rest
    // are drawn unscaled at their top-left.
    if (stretched(piece))
        painter.drawPixmap(QRect(r.left(), r.top(), r.width(), pm.height()), pm);
    else
        painter.drawPixmap(r.topLeft(), pm);
}

void VexoRibbon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background is painted first, since the widget is marked as opaque and must cover every
    // pixel itself.
    painter.fillRect(rect(), toColor(m_BackColor, palette()));
    // Stacking order: band, tabs, groups, then buttons. Within each, the resting pieces come
    // first, then the on or over pieces, with captions, launchers and glyphs on top.
    for (Piece p : {Piece::Barra2, Piece::BarraLeft, Piece::BarraRight})
        paintPiece(painter, p, 0);
    for (int i = 0; i < pieceCount(Piece::TabMouse); ++i)
        for (Piece p : {Piece::Tab_center, Piece::Tab_left, Piece::Tab_right, Piece::Tab_center_over,
                        Piece::Tab_left_over, Piece::Tab_right_over, Piece::Tab_caption})
            paintPiece(painter, p, i);
    for (int i = 0; i < pieceCount(Piece::CatMouse); ++i)
        for (Piece p : {Piece::Cat_Center_off, Piece::Cat_Left_off, Piece::Cat_Right_off, Piece::Cat_Center_on,
                        Piece::Cat_Left_on, Piece::Cat_Right_on, Piece::Cat_Caption, Piece::Cat_Dlg,
                        Piece::Cat_Dlg_on, Piece::Cat_Dlg_over})
            paintPiece(painter, p, i);
    for (int k = 0; k < pieceCount(Piece::ButMouse); ++k)
        for (Piece p : {Piece::Button_left, Piece::Button_right, Piece::Button_center, Piece::Button_left_over,
                        Piece::Button_right_over, Piece::Button_center_over, Piece::Button_Icon,
                        Piece::Button_Caption, Piece::Glip_off, Piece::Glip_on})
            paintPiece(painter, p, k);
}

QSize VexoRibbon::sizeHint() const
{
    qreal right = 0;
    for (Piece p : {Piece::TabMouse, Piece::CatMouse})
        for (int e = 0; e < pieceCount(p); ++e)
            if (sp(p, e).visible)
                right = qMax(right, sp(p, e).rect.left() + sp(p, e).rect.width());
    // The width reaches past the rightmost visible tab or group plus the right cap and 8 pixels,
    // and is never below 200.
    const int w = qRound((right + sp(Piece::BarraRight, 0).rect.width()) / TwipsPerPixel) + 8;
    return QSize(qMax(w, 200), ControlHeight / TwipsPerPixel);
}

QSize VexoRibbon::minimumSizeHint() const
{
    // Only the width can shrink; the height stays fixed by ControlHeight.
    return QSize(100, ControlHeight / TwipsPerPixel);
}
