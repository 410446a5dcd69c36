/*
 * Builds a status bar of numbered label panels and keeps its date and time panels current: the
 * first such panel starts a one-second timer whose ticks call refreshClock, which rewrites them
 * from Clock::now. Panel numbers start at 1 and are resolved through panelLabel.
 */
#include "core/platform/desktop/StatusBar.h"

#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"

#include <QLabel>
#include <QTimer>

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    m_clock = new QTimer(this);
    // The timer is started only in addPanel, so a bar that has only text panels never ticks.
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &StatusBar::refreshClock);
}

int StatusBar::addPanel(Style style, const QString &text, bool stretch, int minimumWidth)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Panel%1").arg(m_panels.size() + 1));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    label->setMinimumWidth(minimumWidth);
    label->setAlignment(style == Style::Text ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    label->setText(text);
    addPermanentWidget(label, stretch ? 1 : 0);
    m_panels.append({style, label});
    if (style != Style::Text) {
        // Fills a new date or time panel at once instead of leaving its text until the next tick.
        refreshClock();
        if (!m_clock->isActive())
            m_clock->start();
    }
    return int(m_panels.size());
}

QString StatusBar::panelText(int panel) const
{
    QLabel *label = panelLabel(panel);
    return label ? label->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (QLabel *label = panelLabel(panel))
        label->setText(text);
}

QLabel *StatusBar::panelLabel(int panel) const
{
    // Number 1 is index 0; zero, negatives and numbers past the count give nullptr.
    return panel >= 1 && panel <= m_panels.size() ? m_panels.at(panel - 1).label : nullptr;
}

void StatusBar::refreshClock()
{
    const QDateTime now = Clock::now();
    // Text panels are skipped and keep whatever the window wrote.
    for (const Panel &p : std::as_const(m_panels)) {
        if (p.style == Style::Date)
            p.label->setText(Fmt::date(now.date()));
        else if (p.style == Style::Time)
            p.label->setText(Fmt::time(now.time()));
    }
}
