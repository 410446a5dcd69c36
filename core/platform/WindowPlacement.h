#pragma once

class QWidget;

// Places a window in the middle of the screen it will appear on.
void centreOnScreen(QWidget *window);
