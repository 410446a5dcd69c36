/*
 * Builds the stand-alone requisition window: a bar of four buttons above the requisition page,
 * with Imprimir and OK disabled and today's date on the form. Aplicar checks the page, copies it
 * into the shared stand-alone requisition record and stores it as new. On success it keeps the
 * record's Seq, shows it in the process box and turns Aplicar off and OK and Imprimir on, so
 * printing only follows a successful store. OK and Sair both just close the window.
 */
#include "advances/frmReqAvulso.h"

#include "advances/PaginaRequisicao.h"
#include "advances/arRequisicao2.h"
#include "advances/cReqAvulso.h"
#include "core/Janelas.h"
#include "core/platform/Clock.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmReqAvulso::frmReqAvulso(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmReqAvulso"), QStringLiteral("Cadastro Avulso de Requisição"), 11400, 8400,
                   Qt::WindowStaysOnTopHint);

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::StyledPanel);
    auto *botoes = new QHBoxLayout(m_frame1);
    botoes->setContentsMargins(6, 4, 6, 4);
    // Makes a bar button with the given objectName and caption, adds it to the row in call order
    // (so Imprimir sits leftmost) and returns it for the constructor to keep.
    const auto botao = [this, botoes](const QString &nome, const QString &texto) {
        auto *b = new QPushButton(texto, m_frame1);
        b->setObjectName(nome);
        b->setMinimumHeight(30);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    m_cmdImprimir = botao(QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"));
    m_cmdAplicar = botao(QStringLiteral("cmdAplicar"), QStringLiteral("Aplicar"));
    m_cmdOk = botao(QStringLiteral("cmdOk"), QStringLiteral("OK"));
    m_command1_0 = botao(QStringLiteral("Command1_0"), QStringLiteral("Sair"));

    m_fracadastro = new PaginaRequisicao(PaginaRequisicao::Forma::Avulso, this);
    m_fracadastro->setFrameShape(QFrame::StyledPanel);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->addWidget(m_frame1);
    raiz->addWidget(m_fracadastro, 1);

    connect(m_cmdAplicar, &QPushButton::clicked, this, &frmReqAvulso::cmdAplicar_Click);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmReqAvulso::cmdImprimir_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &QWidget::close);
    connect(m_command1_0, &QPushButton::clicked, this, &QWidget::close);

    // Called last, since it reaches into the page and the buttons, which must exist by then.
    Form_Load();
}

frmReqAvulso::~frmReqAvulso() = default;

void frmReqAvulso::Form_Load()
{
    m_cmdImprimir->setEnabled(false);
    m_cmdOk->setEnabled(false);
    m_fracadastro->dtpdata()->setDate(Clock::today());
}

void frmReqAvulso::cmdAplicar_Click()
{
    // A form that fails its own check stores nothing and leaves the buttons unchanged.
    if (!m_fracadastro->Confere())
        return;
    cReqAvulso &r = gReqAvulso();
    m_fracadastro->Copia(r);
    // Every "Aplicar" stores a new stand-alone requisition.
    if (!r.Save_req(Gravacao::Inclui))
        return;
    // Seq is read only after a successful store; a failed one returns earlier, leaving m_codigo at
    // 0 and Imprimir disabled.
    m_codigo = r.Seq;
    m_fracadastro->mskprocesso()->setText(QString::number(m_codigo));
    // Aplicar is never turned back on, so one window stores at most one requisition.
    m_cmdAplicar->setEnabled(false);
    m_cmdOk->setEnabled(true);
    m_cmdImprimir->setEnabled(true);
}

void frmReqAvulso::cmdImprimir_Click()
{
    // The stored code, not the box's text, says which requisition prints.
    if (arRequisicao2::imprime(this, arRequisicao2::Fonte::Avulso, m_codigo))
        close();
}
