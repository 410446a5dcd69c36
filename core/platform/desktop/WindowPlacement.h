#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// The part of the screen a window may cover: its screen's available
// geometry (without panels and docks).
QRect availableArea(const QWidget *window);

// The room a window's frame (title bar and borders) takes on the screen
// around its contents: the window manager's once the window is framed,
// before that an estimate from the style; none for a frameless window.
QMargins frameAllowance(const QWidget *window);

// What becomes of a window larger than the room it is placed in.
enum class TooLarge {
    Shrink,    // made smaller: a fixed size gets a smaller fixed size
    Maximise,  // a window that resizes is maximised (one of a fixed size shrinks)
};

// Places a window, its frame included, inside `area` (global coordinates):
// a window larger than the area is first made to fit (`tooLarge`); then its
// frame's top-left corner goes to `corner`, or, without one, the window is
// centred in the area. It never reaches outside the area.
void placeInside(QWidget *window, const QRect &area, TooLarge tooLarge = TooLarge::Shrink,
                 std::optional<QPoint> corner = std::nullopt);

// A window of a fixed size that is too small for what its layout needs at
// least (boxes squeezed below their height, texts cut) is given that size
// as it is first shown, about its centre, still inside the screen.
void growToContentsWhenShown(QWidget *window);

// Places a window in the middle of the screen it will appear on, inside
// its available area.
void centreOnScreen(QWidget *window);

// Gives a window the fixed size its form is measured in, in twips (15 to
// the pixel, Twips::toPixels). The window's layout places its controls
// inside that size.
void setFixedSizeTwips(QWidget *window, int widthTwips, int heightTwips);
