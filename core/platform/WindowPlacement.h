#pragma once

class QWidget;

// Places a window in the middle of the screen it will appear on.
void centreOnScreen(QWidget *window);

// Gives a window the fixed size its form is measured in, in twips (15 to
// the pixel, Twips::toPixels). The window's layout places its controls
// inside that size.
void setFixedSizeTwips(QWidget *window, int widthTwips, int heightTwips);
