#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>

class VexoImageList;

// The program's command bar: a coloured band with a row of tabs, under it
// the groups of the selected tab, and in each group large picture buttons
// with one- or two-line captions. The host registers tabs, groups and
// buttons, writes a theme and lays the bar out with Refresh; clicks come
// back as the TabClick, CatClick and ButtonClick signals.
//
// The bar paints every piece itself. Each piece (a slice of a tab, group
// or button frame, a caption, a glyph, an icon, a transparent hit area)
// has a rectangle in twips inside the bar (15 twips to the pixel) and a
// visibility; the pieces of one kind form an array addressed by element
// index: the tab or group at row position i uses element i, the buttons
// of a row use elements 1, 2, 3... across the groups (element 0 of the
// button pieces is never shown). Tests read the pieces through pieceRect
// and pieceVisible.
//
// Members that can fail raise the error in Err and return its number
// instead of 0 (setTheme and setButtonCenter return false).
class VexoRibbon : public QWidget
{
    Q_OBJECT
public:
    enum class Piece {
        // the band, single pieces
        Barra2,
        BarraLeft,
        BarraRight,
        // tab row
        Tab_left,
        Tab_center,
        Tab_right,
        Tab_left_over,
        Tab_center_over,
        Tab_right_over,
        Tab_caption,
        TabMouse,
        // group row
        Cat_Left_off,
        Cat_Left_on,
        Cat_Right_off,
        Cat_Right_on,
        Cat_Center_off,
        Cat_Center_on,
        Cat_Caption,
        CatMouse,
        Cat_Dlg,
        Cat_Dlg_on,
        Cat_Dlg_over,
        // buttons
        Button_left,
        Button_center,
        Button_right,
        Button_left_over,
        Button_center_over,
        Button_right_over,
        Button_Caption,
        Button_Icon,
        Glip_on,
        Glip_off,
        ButMouse,
        Count
    };

    static constexpr int MaxTabs = 31;
    static constexpr int MaxCats = 31;
    static constexpr int MaxButtons = 91;
    static constexpr int TwipsPerPixel = 15;
    static constexpr int ControlHeight = 1740;  // twips, whatever height the host gives

    struct TabEntry
    {
        QString key, caption;
    };
    struct CatEntry
    {
        QString key, tab, caption;
        bool dialog = false;
    };
    struct ButtonEntry
    {
        QString key, cat, caption, toolTip;
        QPixmap picture;
        bool arrow = false;
    };

    explicit VexoRibbon(QWidget *parent = nullptr);
    ~VexoRibbon() override;

    // Fixes the height and lays out the tab row, then the groups of the
    // current tab with their buttons.
    void Refresh();
    // Registers a tab (line breaks of the caption become spaces). The first
    // tab with a non-empty key becomes the current tab. 0, or 9 beyond 31 tabs.
    int AddTab(const QString &zID, const QString &zCaption);
    // Registers a group on the tab zTab; zDlgButton shows the launcher glyph.
    // 0, or 9 beyond 31 groups.
    int AddCat(const QString &zID, const QString &zTab, const QString &zCaption, bool zDlgButton);
    // Registers a button of the group zSubCat with the picture zPicture
    // (one-based) of the image list; the caption keeps its line break, the
    // tooltip (the caption when none is given) gets spaces. 0, or 9 beyond
    // 91 buttons, 91 without an image list, 35600 for a picture the list
    // does not hold; a failed call stores nothing.
    int AddButton(const QString &zID, const QString &zSubCat, const QString &zCaption, int zPicture,
                  bool zMore = false, const QString &zToolTip = QString());

    // 0 BLACK, 1 BLUE, 2 SILVER. Writing one applies its colours and
    // pictures and lays out again a bar that was laid out; a number outside
    // 0-2 counts as 0. False when a picture could not be loaded (Err holds
    // the error).
    int Theme() const { return m_Theme; }
    bool setTheme(int New_Theme);

    // Icon and caption centred vertically in the button frame (next layout).
    bool ButtonCenter() const { return m_ButtonCenter; }
    // Takes a Boolean, a number (not 0 is true) or the texts "True"/"False";
    // anything else raises error 13, returns false and changes nothing.
    bool setButtonCenter(const QVariant &New_BC);

    // The name of the skin that goes with the theme ("Skin1" to "Skin3").
    QString LoadSkin() const;
    // The theme's background picture for the host (picture 141).
    QPixmap LoadBackground() const;
    // Applies the height rule only.
    void Resize();
    // Buttons added from now on take their pictures from this list.
    void setImageList(VexoImageList *zImageList);
    // The bar's background and text colours in 0x00BBGGRR form.
    quint32 BackColor() const { return m_BackColor; }
    quint32 ForeColor() const { return m_ForeColor; }

    // A 0x00BBGGRR colour as Qt's; a value with the top bit set names a
    // system colour (&H80000008 the window text) taken from the palette.
    static QColor toColor(quint32 value, const QPalette &palette);
    // The font of a caption piece: DejaVu Sans at 13 pixels for tabs and
    // groups, 9 pixels for buttons.
    static QFont captionFont(Piece label);
    static QRect toPixels(const QRectF &twips);

    // The model as registered.
    QString CurrentTab() const { return m_CurrentTab; }
    const QVector<TabEntry> &tabs() const { return m_tabs; }
    const QVector<CatEntry> &cats() const { return m_cats; }
    const QVector<ButtonEntry> &buttons() const { return m_buttons; }

    // The pieces as the layouts and the mouse left them.
    int pieceCount(Piece piece) const;                     // highest element index + 1
    QRectF pieceRect(Piece piece, int element = 0) const;  // twips
    bool pieceVisible(Piece piece, int element = 0) const;
    QString pieceText(Piece piece, int element = 0) const;
    QString pieceTag(Piece piece, int element = 0) const;
    QString pieceToolTip(Piece piece, int element = 0) const;
    quint32 pieceColor(Piece piece, int element = 0) const;
    QPixmap piecePicture(Piece piece, int element = 0) const;

    // Replaces the measuring of captions (width and height in twips) by the
    // given function; an empty function restores the font metrics.
    using CaptionMeasure = std::function<QSizeF(Piece label, const QString &text)>;
    void setCaptionMeasure(CaptionMeasure measure);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void TabClick(const QString &ID, const QString &Caption);
    void CatClick(const QString &ID, const QString &Caption);
    void ButtonClick(const QString &ID, const QString &Caption);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    struct Sprite
    {
        QRectF rect;  // twips
        bool visible = false;
        QString text, tag, toolTip;
        quint32 color = 0;
        QPixmap picture;  // button icons; other pieces show the theme's picture
    };
    struct Hit
    {
        Piece piece = Piece::Count;
        int element = -1;
        bool operator==(const Hit &o) const { return piece == o.piece && element == o.element; }
        bool valid() const { return piece != Piece::Count; }
    };

    Sprite &sp(Piece piece, int element);
    const Sprite &sp(Piece piece, int element) const;
    bool exists(Piece piece, int element) const;
    void create(Piece piece, int element);
    void destroyCopies(Piece piece);
    void setCaption(Piece label, int element, const QString &text);
    QSizeF measure(Piece label, const QString &text) const;

    void initialize();
    void heightRule();
    void placeRightCap();
    bool ApplyTheme(int theme);
    int selectedTab() const;
    void DrawTabs();
    void DrawCats();
    int DrawButtons(const QString &CatKey, int Left, int CatIndex);
    void HoverTab(int Index);
    void HoverCat(int Index);
    void HoverButton(int Index);
    void clickTab(int e);

    Hit hitTest(const QPointF &pixelPos) const;
    void moveOn(const Hit &hit);
    void paintPiece(QPainter &painter, Piece piece, int element) const;

    QVector<TabEntry> m_tabs;
    QVector<CatEntry> m_cats;
    QVector<ButtonEntry> m_buttons;
    QString m_CurrentTab;
    int m_selectedTab = -1;  // element of the tab that shows the selected look
    int m_Theme = 0;
    bool m_ButtonCenter = false;
    bool m_laidOut = false;
    QPointer<VexoImageList> m_ImageList;
    quint32 m_TabForeColor = 0;
    quint32 m_TabSelForeColor = 0;
    quint32 m_BackColor = 0;
    quint32 m_ForeColor = 0;

    std::array<QVector<Sprite>, size_t(Piece::Count)> m_pieces;
    std::array<QPixmap, size_t(Piece::Count)> m_pictures;  // the theme's picture of each piece
    CaptionMeasure m_measure;
    Hit m_pressed;  // the hit area that took the mouse button down, until it is released
};
