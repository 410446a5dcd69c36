/*
 * Builds a frameless grey login dialog with a fixed user, a password box, three buttons and a
 * hidden panel for picking the database, then runs the sign-in. cmdOk_Click checks the password
 * through PasswordFile, stores the chosen path in Config.ini through gravaCaminhoGeral, opens the
 * database with Abre_Banco and, depending on the result, opens the splash or the paths window,
 * keeps the dialog open, or ends the program. cmdUp_Click toggles the panel by switching between
 * the two fixed heights in setHeightTwips. resizeEvent keeps the two outline frames on the
 * window's edge, and an event filter colours the password box while it has focus.
 */
#include "core/startup/frmLogin.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/desktop/WindowPlacement.h"
#include "core/platform/files/IniFile.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Avisos.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/PasswordFile.h"
#include "core/routines/Programa.h"
#include "core/routines/Rotinas.h"
#include "core/startup/Splash.h"
#include "core/toolwindows/frmParametros.h"
#include "core/widgets/Janelas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kFundo(0x80, 0x80, 0x80);
// Base colour of the password box while it has focus; eventFilter sets it.
const QColor kFoco(0xFF, 0xFF, 0x00);
// The object name shared by every plain caption label.
const QString kRotulo = QStringLiteral("Label");
}  // namespace

frmLogin::frmLogin(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Login"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFundo);
    setPalette(pal);

    // The two rectangles that outline the window (placed in resizeEvent).
    for (int i = 0; i < 2; ++i) {
        // Index 0 gets the dark outer border and index 1 the light inner one. Both let the mouse
        // through so they never take clicks meant for the controls.
        auto *shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("Shape"));
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->setStyleSheet(i == 0 ? QStringLiteral("QFrame { border: 1px solid #3A3A3A; }")
                                    : QStringLiteral("QFrame { border: 1px solid #B8B8B8; }"));
        m_shapes << shape;
    }

    QLabel *title = Negrito(Cria_Rotulo(this, kRotulo, QStringLiteral("Verbalia 2014")));
    Cor_Do_Texto(title, QColor(0x00, 0x22, 0xCC));

    QLabel *login = Letra(Cria_Rotulo(this, kRotulo, QStringLiteral("Login")), 22);
    Cor_Do_Texto(login, Qt::white);

    QLabel *usuario = Cria_Rotulo(this, kRotulo, QStringLiteral("Usuário:"));
    QLineEdit *text1 = Cria_Linha(this, QStringLiteral("Text1"), 15);
    // The user name is fixed and its box is disabled; only the password is checked in cmdOk_Click.
    text1->setText(QStringLiteral("LBT"));
    text1->setEnabled(false);

    QLabel *senha = Cria_Rotulo(this, kRotulo, QStringLiteral("Senha:"));
    // The length is capped at PasswordFile's maximum, and the filter installed next recolours the
    // box on focus changes.
    m_txtPassword = Cria_Senha(this, QStringLiteral("txtPassword"), PasswordFile::MaxLength);
    m_txtPassword->installEventFilter(this);

    m_cmdUp = Cria_Botao(this, QStringLiteral("cmdUp"), QStringLiteral(">>"));
    m_cmdUp->setFixedWidth(44);

    QPushButton *ok = Botao_Padrao(this, QStringLiteral("cmdOk"), QStringLiteral("Entrar"));
    ok->setMinimumWidth(88);

    QPushButton *cancel = Cria_Botao(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancelar"));
    cancel->setMinimumWidth(88);

    // The expandable panel below the buttons.
    m_painel = new QWidget(this);
    m_painel->setObjectName(QStringLiteral("Painel"));
    QLabel *banco = Cria_Rotulo(m_painel, kRotulo, QStringLiteral("Banco de Dados"));
    Cor_Do_Texto(banco, Qt::white);
    m_combo = new QComboBox(m_painel);
    m_combo->setObjectName(QStringLiteral("Combo"));
    // gravaCaminhoGeral maps index 0 to Caminho and any other index to Caminho2, so this order
    // must match those keys.
    m_combo->addItems({QStringLiteral("DESKTOP LOCAL"), QStringLiteral("DISPOSITIVO MÓVEL")});
    m_combo->setEditable(false);
    m_combo->setMinimumWidth(230);
    QPushButton *param = Cria_Botao(m_painel, QStringLiteral("cmdParam"), QStringLiteral("Parâmetros"));
    param->setMinimumWidth(88);
    auto *painel = new QGridLayout(m_painel);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(banco, 0, 0);
    painel->addWidget(m_combo, 1, 0);
    painel->setColumnStretch(1, 1);
    painel->addWidget(param, 1, 2);

    auto *campos = new QGridLayout;
    campos->setContentsMargins(42, 0, 80, 0);
    campos->addWidget(usuario, 0, 0);
    campos->addWidget(text1, 0, 1);
    campos->addWidget(senha, 1, 0);
    campos->addWidget(m_txtPassword, 1, 1);
    campos->setColumnStretch(1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_cmdUp);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancel);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(18, 10, 18, 14);
    raiz->setSpacing(6);
    raiz->addWidget(title);
    raiz->addWidget(login);
    raiz->addLayout(campos);
    raiz->addStretch(1);
    raiz->addLayout(botoes);
    raiz->addSpacing(14);
    // The panel comes last so that it sits below the buttons; setHeightTwips hides it at the
    // collapsed height.
    raiz->addWidget(m_painel);

    // The chain starts at the password box because the user box is disabled and cannot take focus.
    setTabOrder(m_txtPassword, ok);
    setTabOrder(ok, cancel);
    setTabOrder(cancel, m_cmdUp);
    setTabOrder(m_cmdUp, m_combo);
    setTabOrder(m_combo, param);

    connect(m_cmdUp, &QPushButton::clicked, this, &frmLogin::cmdUp_Click);
    connect(ok, &QPushButton::clicked, this, &frmLogin::cmdOk_Click);
    connect(cancel, &QPushButton::clicked, this, &frmLogin::reject);
    connect(param, &QPushButton::clicked, this, &frmLogin::cmdParam_Click);

    // Load: "DESKTOP LOCAL", collapsed, the focus in the password.
    m_combo->setCurrentIndex(0);
    // Collapsing also hides the panel, because setHeightTwips shows it only at ExpandedHeight.
    setHeightTwips(CollapsedHeight);
    centreOnScreen(this);
    m_txtPassword->setFocus();
}

frmLogin::~frmLogin() = default;

void frmLogin::setHeightTwips(int twips)
{
    // Visibility is tied to the height: any value other than ExpandedHeight hides the panel.
    m_painel->setVisible(twips == ExpandedHeight);
    setFixedSizeTwips(this, Width, twips);
}

void frmLogin::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The outer frame covers the whole window and the inner one sits 4 px in on each side; a
    // 400x220 window gives an inner frame of 392x212.
    if (m_shapes.size() == 2) {
        m_shapes[0]->setGeometry(rect());
        m_shapes[1]->setGeometry(rect().adjusted(4, 4, -4, -4));
        // Lowered on every resize so both frames stay under all the controls.
        for (QFrame *s : m_shapes)
            s->lower();
    }
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus changes of the password box are handled. FocusIn sets the yellow base, and
    // FocusOut puts back the application palette's base for that widget. The base filter's result
    // is returned, so the event still reaches the box.
    if (watched == m_txtPassword && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QPalette p = m_txtPassword->palette();
        p.setColor(QPalette::Base,
                   event->type() == QEvent::FocusIn ? kFoco : QApplication::palette(m_txtPassword).color(QPalette::Base));
        m_txtPassword->setPalette(p);
    }
    return QDialog::eventFilter(watched, event);
}

void frmLogin::cmdUp_Click()
{
    // The panel's hidden state is the only toggle state; the button's text follows it.
    if (m_painel->isHidden()) {
        setHeightTwips(ExpandedHeight);
        m_cmdUp->setText(QStringLiteral("<<"));
    } else {
        setHeightTwips(CollapsedHeight);
        m_cmdUp->setText(QStringLiteral(">>"));
    }
}

void frmLogin::reject()
{
    // The dialog closes first, and then the program ends with code 0.
    QDialog::reject();
    Programa::encerra(0);
}

void frmLogin::cmdParam_Click()
{
    frmParametros::mostra();
}

// Returns false with an error raised in Err for the caller to show. The file's readability is
// checked first so that a locked or unreadable file reports its own reason.
bool frmLogin::gravaCaminhoGeral()
{
    using C = ConfigIni::Chave;
    QString porque;
    if (!IniFile::readable(ConfigIni::path(), &porque)) {
        Err::raise(ErrorNumber::PathFileAccess, Texto_Arquivo_Ilegivel(ConfigIni::path(), porque));
        return false;
    }
    // Reads the path stored under the key that matches the combo choice, for example Caminho2 for
    // "DISPOSITIVO MÓVEL".
    const QString caminho = ConfigIni::le(m_combo->currentIndex() == 0 ? C::Caminho : C::Caminho2);
    // The opening reads the path back from the file: unless it is there,
    // it would open whatever database was configured before. The path the
    // file already holds is not written again, so that the clerk gets in
    // on a full disk or where Config.ini may not be written.
    if (!ConfigIni::grava(C::CaminhoGeral, caminho))
        return false;  // the file named and why are pending
    // The stored value is read back. A different value would send the opening to another database,
    // so this case fails with its own message.
    if (ConfigIni::le(C::CaminhoGeral) != caminho) {
        Err::raise(ErrorNumber::PathFileAccess,
                   QStringLiteral("Não foi possível gravar o caminho do banco de dados em %1.")
                       .arg(QDir::toNativeSeparators(ConfigIni::path())));
        return false;
    }
    return true;
}

void frmLogin::cmdOk_Click()
{
    // Cleared so that any error shown later belongs to this attempt only.
    Err::clear();
    const PasswordFile::Check senha = PasswordFile::check(m_txtPassword->text());
    // A password file that cannot be read is reported, and the dialog stays open.
    if (senha.unreadable) {
        Mostra_Erro(this, QStringLiteral("Função cmdOk_click"));
        return;
    }
    if (!senha.admitted) {
        Dialogs::message(this, QStringLiteral("Invalid Password, try again!"), Msg::OKOnly, QStringLiteral("Login"));
        // After a wrong password the focus returns to the box for another try.
        Envia_Foco(m_txtPassword);
        return;
    }
    // This warning does not stop the login; the sign-in goes on after it.
    if (!senha.notProtected.isEmpty())
        Dialogs::message(this, senha.notProtected, Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
    if (!gravaCaminhoGeral()) {
        Mostra_Erro(this, QStringLiteral("Função cmdOk_click"));
        return;
    }
    // Another computer's lock is waited for a few seconds.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor covers Abre_Banco, which may wait on another computer's lock, and it is
    // restored before any message appears.
    const int erro = Abre_Banco();
    QApplication::restoreOverrideCursor();
    if (erro == int(ErrorNumber::DatabaseInUse)) {
        // Another computer is writing: the user may try again in a moment.
        Avisa_Banco_Indisponivel(this);
        return;
    }
    // The splash is created with new and deletes itself when closed; the read-only warning comes
    // before it.
    if (erro == 0) {
        if (Database::isReadOnly())
            Dialogs::message(this,
                             Database::readOnlyText(Database::path()), Msg::OKOnly | Msg::Exclamation,
                             QStringLiteral("Aviso"));
        (new Splash)->show();
    } else if (erro == int(ErrorNumber::PathNotValid) || erro == int(ErrorNumber::DatabaseFileNotFound)) {
        // These two codes are handled by opening the paths window alone with the current path, so
        // the pending error is cleared rather than shown.
        Err::clear();
        frmParametros::mostraSozinha(gCaminhoBanco());
    } else {
        // Any other code is shown, and the dialog is closed before the program ends with 1; the
        // return skips the final accept.
        Mostra_Erro(this, QStringLiteral("Função Abre_Banco"));
        accept();
        Programa::encerra(1);
        return;
    }
    accept();
}
