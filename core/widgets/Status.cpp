/*
 * A modal box that fills its bar by 5 every 15 ms while an animation plays, then accepts itself.
 * The constructor builds controls and timer without starting them, and Mostra_Exclusao calls start
 * before running the box, because the timer's ticks are what end it.
 */
#include "core/widgets/Status.h"

#include "core/platform/desktop/Dialogs.h"
#include "core/routines/ProgramFolder.h"
#include "core/widgets/Janelas.h"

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
    // Customizing the hints with the title alone leaves the frame without its close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(340, 150);

    m_animation1 = Cria_Rotulo(this, QStringLiteral("Animation1"), QString());
    m_animation1->setAlignment(Qt::AlignCenter);
    m_animation1->setFixedHeight(60);

    QLabel *label3 = Cria_Rotulo(this, QStringLiteral("Label3"), QStringLiteral("Aguarde Processando..."));

    m_bar1 = new QProgressBar(this);
    m_bar1->setObjectName(QStringLiteral("Bar1"));
    m_bar1->setRange(0, 100);
    m_bar1->setValue(0);
    m_bar1->setTextVisible(false);

    m_label1 = Cria_Rotulo(this, QStringLiteral("Label1"), QString());
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label1->setMinimumWidth(30);

    QLabel *label2 = Cria_Rotulo(this, QStringLiteral("Label2"), QStringLiteral("%"));

    auto *barra = new QHBoxLayout;
    barra->addWidget(m_bar1, 1);
    barra->addWidget(m_label1);
    barra->addWidget(label2);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 8, 10, 10);
    raiz->addWidget(m_animation1);
    raiz->addWidget(label3);
    raiz->addLayout(barra);
    raiz->addStretch(1);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(15);
    connect(m_timer1, &QTimer::timeout, this, &Status::tick);
}

void Status::start()
{
    m_timer1->start();
    setWindowTitle(QStringLiteral("Excluindo Registro..."));
    // With no such file, or one QMovie cannot read, m_movie stays null and the picture stays
    // empty, which is why tick checks it before stopping it.
    const QString clip = ProgramFolder::file(QStringLiteral("FILEDELR.gif"));
    if (QFileInfo::exists(clip)) {
        m_movie = new QMovie(clip, QByteArray(), this);
        if (m_movie->isValid()) {
            m_animation1->setMovie(m_movie);
            m_movie->start();
        }
    }
}

void Status::tick()
{
    // Steps of 5 from 0 land exactly on 100 at the twentieth tick, about 300 ms in, where the
    // timer and the animation stop and accept closes the box.
    m_bar1->setValue(m_bar1->value() + 5);
    m_label1->setText(QString::number(m_bar1->value()));
    if (m_bar1->value() >= 100) {
        if (m_movie)
            m_movie->stop();
        m_timer1->stop();
        accept();
    }
}

void Mostra_Exclusao(QWidget *janela)
{
    // The box is parented to the top-level window of janela, or to none for null, and lives on
    // this stack until the function returns.
    Status window(janela ? janela->window() : nullptr);
    window.start();
    Dialogs::execModal(janela, &window);
}
