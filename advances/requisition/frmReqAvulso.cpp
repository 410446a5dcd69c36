/*
 * Runs a stand-alone requisition form: the constructor builds the button row and the requisition
 * fields, wires their signals, then calls Form_Load. Two members carry the state between the
 * handlers. m_codigo is 0 until the first "Aplicar" stores a row, and after that it picks Altera
 * instead of Inclui. m_alterada marks an edit not yet stored, which "OK" and "Imprimir" check
 * through descartaAlteracao. "Imprimir" does not use m_codigo: it works from whatever the "Código"
 * box holds, so it also serves earlier requisitions.
 */
#include "advances/requisition/frmReqAvulso.h"

#include "advances/requisition/PaginaRequisicao.h"
#include "advances/requisition/arRequisicao2.h"
#include "advances/requisition/cReqAvulso.h"
#include "core/platform/base/Clock.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/widgets/Janelas.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmReqAvulso::frmReqAvulso(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmReqAvulso"), QStringLiteral("Cadastro Avulso de Requisição"), 11400, 8400,
                   Qt::WindowStaysOnTopHint);

    QList<QPushButton *> b;
    // Frame1 hands the buttons back in `b` in the order listed, and the four assignments below
    // depend on that order: reordering the list means reordering them.
    m_frame1 = PaginaRequisicao::Frame1(this,
                                        {{QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")},
                                         {QStringLiteral("cmdAplicar"), QStringLiteral("Aplicar")},
                                         {QStringLiteral("cmdOk"), QStringLiteral("OK")},
                                         {QStringLiteral("Command1_0"), QStringLiteral("Sair")}},
                                        &b);
    m_cmdImprimir = b[0];
    m_cmdAplicar = b[1];
    m_cmdOk = b[2];
    m_command1_0 = b[3];

    m_fracadastro = new PaginaRequisicao(PaginaRequisicao::Forma::Avulso, this);
    m_fracadastro->setFrameShape(QFrame::StyledPanel);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->addWidget(m_frame1);
    raiz->addWidget(m_fracadastro, 1);

    connect(m_cmdAplicar, &QPushButton::clicked, this, &frmReqAvulso::cmdAplicar_Click);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmReqAvulso::cmdImprimir_Click);
    connect(m_fracadastro->mskprocesso(), &QLineEdit::textChanged, this, &frmReqAvulso::mskprocesso_Change);
    connect(m_fracadastro, &PaginaRequisicao::alterada, this, &frmReqAvulso::fracadastro_Change);
    connect(m_cmdOk, &QPushButton::clicked, this, &frmReqAvulso::cmdOk_Click);
    connect(m_command1_0, &QPushButton::clicked, this, &QWidget::close);

    Form_Load();
    // Cleared after Form_Load, so that setting the date there, should it signal a change, is not
    // taken for an edit by the user.
    m_alterada = false;
}

frmReqAvulso::~frmReqAvulso() = default;

void frmReqAvulso::Form_Load()
{
    m_cmdImprimir->setEnabled(false);
    // "OK" stays off until the first store, so before that only "Sair" closes the window.
    m_cmdOk->setEnabled(false);
    m_fracadastro->dtpdata()->setDate(Clock::today());
}

// A change of the requisition: once it is stored, "Aplicar" stores the
// change into it.
void frmReqAvulso::fracadastro_Change()
{
    m_alterada = true;
    // Before the first store "Aplicar" has never been disabled, so there is nothing to turn back
    // on.
    if (m_codigo != 0)
        m_cmdAplicar->setEnabled(true);
}

bool frmReqAvulso::descartaAlteracao(const QString &pergunta)
{
    if (!m_alterada)
        return true;
    // DefaultButton2 makes No the default, so pressing Enter keeps the change.
    if (Dialogs::message(this, pergunta, Msg::YesNo | Msg::Question | Msg::DefaultButton2, QStringLiteral("Aviso"))
        == Msg::Yes)
        return true;
    if (m_cmdAplicar->isEnabled())
        m_cmdAplicar->setFocus();
    return false;
}

void frmReqAvulso::cmdOk_Click()
{
    if (descartaAlteracao(QStringLiteral("A requisição foi alterada depois da última gravação. Deseja fechar a "
                                         "janela sem gravar as alterações?")))
        close();
}

void frmReqAvulso::cmdAplicar_Click()
{
    if (!m_fracadastro->Confere())
        return;
    cReqAvulso &r = gReqAvulso();
    m_fracadastro->Copia(r);
    // The first "Aplicar" stores a new stand-alone requisition; one after
    // a change alters the requisition it stored.
    const Gravacao modo = m_codigo == 0 ? Gravacao::Inclui : Gravacao::Altera;
    // r.Seq is set only when altering. After an insert, Save_req leaves the new code in r.Seq,
    // which is read just below.
    if (modo == Gravacao::Altera)
        r.Seq = m_codigo;
    if (!r.Save_req(this, modo))
        return;
    m_codigo = r.Seq;
    m_alterada = false;
    // Changing the box's text also runs mskprocesso_Change, so "Imprimir" follows the new code as
    // well.
    m_fracadastro->mskprocesso()->setText(QString::number(m_codigo));
    m_cmdAplicar->setEnabled(false);
    m_cmdOk->setEnabled(true);
    m_cmdImprimir->setEnabled(true);
}

std::optional<qint64> frmReqAvulso::codigoDigitado() const
{
    // The box takes digits only; a text put there otherwise is no code.
    const QString texto = m_fracadastro->mskprocesso()->text();
    // For example, "0042" gives 42, while "" or "4a" give nullopt. A digit string too long for
    // qint64 makes toLongLong clear ok, which also gives nullopt.
    bool ok = !texto.isEmpty();
    for (QChar c : texto)
        ok = ok && c >= u'0' && c <= u'9';
    const qint64 codigo = ok ? texto.toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(codigo) : std::nullopt;
}

void frmReqAvulso::mskprocesso_Change()
{
    m_cmdImprimir->setEnabled(codigoDigitado().has_value());
}

void frmReqAvulso::cmdImprimir_Click()
{
    // The code the box holds says which requisition prints: the one just
    // stored, or another one typed to print it again.
    const std::optional<qint64> codigo = codigoDigitado();
    if (!codigo)
        return;
    // Printing reads the stored row, so an edit not yet stored would not appear on paper; hence
    // the question.
    if (!descartaAlteracao(QStringLiteral("A requisição foi alterada depois da última gravação e será impressa "
                                          "como está gravada. Deseja imprimir e fechar a janela sem gravar as "
                                          "alterações?")))
        return;
    if (arRequisicao2::imprime(this, arRequisicao2::Fonte::Avulso, *codigo)) {
        close();
        return;
    }
    // Not found (told) or not printed: the code stays to be mended.
    Envia_Foco(m_fracadastro->mskprocesso());
}
