/*
 * Builds the password window: three radio-button slots, each with a disabled password box, a
 * confirmation panel placed over the slots in the same grid cell, and Aplicar/Cancelar buttons.
 * Choosing a slot enables only its box, and typing a character in a slot box enables Aplicar. The
 * first press of that button shows the confirmation panel and renames it OK. The second press
 * compares the confirmation with the chosen slot's box and, on a match, stores the password
 * through PasswordFile.
 */
#include "core/toolwindows/frmUser.h"

#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/routines/PasswordFile.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The button's caption doubles as its state: Command1_Click tells the first press from the second
// by comparing it with these texts.
const QString kAplicar = QStringLiteral("Aplicar");
const QString kOk = QStringLiteral("OK");
}  // namespace

frmUser::frmUser(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmUser"), QStringLiteral("Usuários"), 4290, 3300, Qt::WindowStaysOnTopHint);

    auto *frame1 = new QGroupBox(QStringLiteral("Usuários do Sistema"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *senhas = new QGridLayout(frame1);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_option[i] = new QRadioButton(QStringLiteral("Usuário %1").arg(i + 1), frame1);
        m_option[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // The ids are the slot numbers 1 to 3.
        group->addButton(m_option[i], i + 1);
        // No longer than the confirmation box takes, or it could never be confirmed.
        m_text[i] = Cria_Senha(frame1, QStringLiteral("Text%1").arg(i + 1), PasswordFile::MaxLength);
        m_text[i]->setEnabled(false);
        m_text[i]->installEventFilter(this);
        senhas->addWidget(m_option[i], i, 0);
        senhas->addWidget(m_text[i], i, 1);
        connect(m_option[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i + 1); });
    }

    // The confirmation panel covers the slot list while it is shown.
    m_frame3 = new QFrame(this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setFrameShape(QFrame::NoFrame);
    // A filled background keeps the slots underneath from showing through the panel.
    m_frame3->setAutoFillBackground(true);
    QLabel *label1 = Cria_Rotulo(m_frame3, QStringLiteral("Label1"), QStringLiteral("Confirmar Senha"));
    m_text4 = Cria_Senha(m_frame3, QStringLiteral("Text4"), PasswordFile::MaxLength);
    auto *confirma = new QVBoxLayout(m_frame3);
    confirma->addStretch(1);
    confirma->addWidget(label1);
    confirma->addWidget(m_text4);
    confirma->addStretch(1);
    m_frame3->hide();

    auto *frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_command1 = Botao_Padrao(frame2, QStringLiteral("Command1"), kAplicar);
    m_command1->setEnabled(false);
    QPushButton *command2 = Cria_Botao(frame2, QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    auto *botoes = new QHBoxLayout(frame2);
    botoes->addStretch(1);
    botoes->addWidget(m_command1);
    botoes->addWidget(command2);

    auto *raiz = new QGridLayout(this);
    raiz->setContentsMargins(8, 6, 8, 8);
    raiz->addWidget(frame1, 0, 0);
    raiz->addWidget(m_frame3, 0, 0);  // in the same place, above the slots
    raiz->addWidget(frame2, 1, 0);
    raiz->setRowStretch(0, 1);

    connect(m_command1, &QPushButton::clicked, this, &frmUser::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
}

frmUser::~frmUser() = default;

bool frmUser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit *box : m_text) {
            // Any key that gives a character (Backspace too) enables "Aplicar".
            if (watched == box && !static_cast<QKeyEvent *>(event)->text().isEmpty())
                m_command1->setEnabled(true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUser::Option_Click(int slot)
{
    // Example: slot 2 enables the second box and disables the first and third.
    for (int i = 0; i < 3; ++i)
        m_text[i]->setEnabled(i + 1 == slot);
}

int frmUser::slot() const
{
    // Falls through to 3 whenever neither of the first two buttons is checked.
    if (m_option[0]->isChecked())
        return 1;
    if (m_option[1]->isChecked())
        return 2;
    return 3;
}

void frmUser::Command1_Click()
{
    // First press: show the confirmation panel over the slots and turn the button into OK; nothing
    // is stored yet.
    if (m_command1->text() == kAplicar) {
        m_frame3->show();
        m_frame3->raise();
        m_text4->setFocus();
        m_command1->setText(kOk);
        return;
    }

    const int n = slot();
    QLineEdit *box = m_text[n - 1];
    // The comparison uses the chosen slot's box; n is 1 to 3, so the index stays inside the array.
    if (m_text4->text() == box->text()) {
        // A box that was not typed into keeps the slot's password as it is.
        if (box->isModified() && !PasswordFile::store(n, box->text())) {
            Mostra_Erro(this, QStringLiteral("Função Command1_click"));
            return;
        }
        accept();
        return;
    }
    // On a mismatch, after the warning the confirmation is cleared, the panel is hidden and the
    // button goes back to Aplicar, so both steps start over.
    Avisa(this, QStringLiteral("Senha não confere!!!"), Msg::OKOnly | Msg::Critical, box);
    m_text4->clear();
    m_frame3->hide();
    m_command1->setText(kAplicar);
}
