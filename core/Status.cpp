/*
 * A modal progress dialog with an optional animation that closes itself once its bar is full.
 * start() starts a 15 ms timer and, when the program folder holds FILEDELR.gif, plays it in the
 * top label. Each tick() adds 5 to the bar and shows the number beside it; at 100 it stops the
 * movie and the timer and accepts. The timer alone drives the bar. Mostra_Exclusao builds the
 * dialog on the stack, calls start() and then runs it modally.
 */
#include "core/Status.h"

#include "core/ProgramFolder.h"
#include "core/platform/Dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

Status::Status(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Status"));
    setModal(true);
    // CustomizeWindowHint with only WindowTitleHint shows a title bar without close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(340, 150);

    m_animation = new QLabel(this);
    m_animation->setObjectName(QStringLiteral("Animation1"));
    m_animation->setAlignment(Qt::AlignCenter);
    m_animation->setFixedHeight(60);

    auto *label3 = new QLabel(QStringLiteral("Aguarde Processando..."), this);
    label3->setObjectName(QStringLiteral("Label3"));

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("Bar1"));
    // With steps of 5 in tick(), the bar reaches exactly 100 after 20 ticks.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("Label1"));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->setMinimumWidth(30);

    auto *label2 = new QLabel(QStringLiteral("%"), this);
    label2->setObjectName(QStringLiteral("Label2"));

    auto *barra = new QHBoxLayout;
    barra->addWidget(m_bar, 1);
    barra->addWidget(m_value);
    barra->addWidget(label2);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->addWidget(m_animation);
    raiz->addWidget(label3);
    raiz->addLayout(barra);
    raiz->addStretch(1);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // 20 ticks of 15 ms keep the dialog open for at least about 300 ms.
    m_timer->setInterval(15);
    connect(m_timer, &QTimer::timeout, this, &Status::tick);
}

void Status::start()
{
    m_timer->start();
    setWindowTitle(QStringLiteral("Excluindo Registro..."));
    const QString clip = ProgramFolder::file(QStringLiteral("FILEDELR.gif"));
    // A missing file or a GIF that cannot be read leaves the label blank; the bar still runs.
    if (QFileInfo::exists(clip)) {
        // The movie is parented to the dialog, so it is destroyed with it.
        m_movie = new QMovie(clip, QByteArray(), this);
        if (m_movie->isValid()) {
            m_animation->setMovie(m_movie);
            m_movie->start();
        }
    }
}

void Status::tick()
{
    m_bar->setValue(m_bar->value() + 5);
    m_value->setText(QString::number(m_bar->value()));
    if (m_bar->value() >= 100) {
        if (m_movie)
            m_movie->stop();
        m_timer->stop();
        // accept() ends the modal loop started in Mostra_Exclusao.
        accept();
    }
}

void Mostra_Exclusao()
{
    Status window;
    // start() comes before the modal call so the timer is already running when the dialog's event
    // loop begins.
    window.start();
    Dialogs::execModal(&window);
}
