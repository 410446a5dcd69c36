#pragma once

#include <QComboBox>

#include <functional>

// A combo box that refreshes its items each time its list drops down
// (`aoAbrir` runs first), so a row added in a register window meanwhile is
// offered. With `digitacaoIgnorada` the keys of characters typed into it
// are discarded: only a choice from the list enters a value (the arrows,
// the space bar and the keys that open the list still work).
class ComboRecarregavel : public QComboBox
{
public:
    using QComboBox::QComboBox;

    std::function<void()> aoAbrir;
    bool digitacaoIgnorada = false;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
