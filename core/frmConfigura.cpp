/*
 * A fixed-size, two-tab dialog for the print and FTP settings. carrega() fills it from Config.ini
 * when it is built, and Command1_click() writes it back when OK is pressed. Widgets sit at fixed
 * pixel positions; field() places an optional caption on the left and stretches each box to a
 * shared right edge. The dialog deletes itself when closed. The FTP password is handled apart: the
 * box starts empty, and only a newly typed password, hashed through PasswordFile, replaces the
 * stored one.
 */
#include "core/frmConfigura.h"

#include "core/Avisos.h"
#include "core/ConfigIni.h"
#include "core/PasswordFile.h"
#include "core/platform/Twips.h"
#include "core/platform/WindowPlacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace {

// With a caption, the label sits at x 14 and the box runs from 86 to 450; without one, the box
// runs from 14 to 450. Either way all boxes end at x 450.
QLineEdit *field(QWidget *parent, const QString &name, const QString &caption, int y)
{
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, parent);
        // The 3-pixel drop lines the 20-pixel label up with the middle of the 26-pixel box.
        label->setGeometry(14, y + 3, 70, 20);
    }
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    const int x = caption.isEmpty() ? 14 : 86;
    edit->setGeometry(x, y, 450 - x, 26);
    return edit;
}

} // namespace

frmConfigura::frmConfigura(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConfigura"));
    // Because the dialog deletes itself on close, it must be created with new, and no pointer to
    // it may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Configurações de Impressão"));
    // The size is given in twips and converted to pixels; the button and tab geometry below is
    // measured in pixels from this size.
    const QSize size(Twips::toPixels(7605), Twips::toPixels(6270));
    setFixedSize(size);
    centreOnScreen(this);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(size.width() - 104, size.height() - 42, 92, 30);

    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("SSTab"));
    m_tab->setGeometry(10, 10, size.width() - 20, size.height() - 62);

    auto *impressao = new QWidget;
    impressao->setObjectName(QStringLiteral("tabImpressao"));
    auto *assinatura =
        new QGroupBox(QStringLiteral("Assinatura de Autorização de Abertura de Adiantamento"), impressao);
    assinatura->setGeometry(8, 10, 468, 100);
    m_financas = field(assinatura, QStringLiteral("txtFinancas"), QStringLiteral("Nome"), 28);
    m_cargo = field(assinatura, QStringLiteral("txtCargo"), QStringLiteral("Cargo"), 62);

    auto *secretaria = new QGroupBox(QStringLiteral("Secretária Responsável"), impressao);
    secretaria->setGeometry(8, 120, 468, 64);
    m_sec = field(secretaria, QStringLiteral("txtSec"), QString(), 26);

    auto *requisicao = new QGroupBox(QStringLiteral("Configurações válidas para Requisição"), impressao);
    requisicao->setGeometry(8, 194, 468, 84);
    m_check1 = new QCheckBox(QStringLiteral("Exibe numero de protocolo e data?"), requisicao);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(14, 26, 440, 22);
    m_check2 = new QCheckBox(QStringLiteral("Exibe relatório antes de imprimir"), requisicao);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setGeometry(14, 52, 440, 22);
    m_tab->addTab(impressao, QStringLiteral("Impressão"));

    auto *ftp = new QWidget;
    ftp->setObjectName(QStringLiteral("tabFTP"));
    auto *servidor = new QGroupBox(QStringLiteral("Servidor Remoto FTP"), ftp);
    servidor->setGeometry(8, 10, 468, 134);
    m_endereco = field(servidor, QStringLiteral("txtEndereco"), QStringLiteral("Endereço"), 28);
    m_user = field(servidor, QStringLiteral("txtUser"), QStringLiteral("Usuário"), 62);
    m_senha = field(servidor, QStringLiteral("txtSenha"), QStringLiteral("Senha"), 96);
    m_senha->setEchoMode(QLineEdit::Password);
    m_tab->addTab(ftp, QStringLiteral("FTP"));

    setTabOrder(ok, m_tab);
    connect(ok, &QPushButton::clicked, this, &frmConfigura::Command1_click);

    // carrega() must run after every field exists, since it writes into all of them.
    carrega();
    m_tab->setCurrentIndex(0);
    ok->setFocus();
}

frmConfigura::~frmConfigura() = default;

void frmConfigura::carrega()
{
    using C = ConfigIni::Chave;
    m_sec->setText(ConfigIni::le(C::Secretaria));
    m_financas->setText(ConfigIni::le(C::FinancasNome));
    m_cargo->setText(ConfigIni::le(C::FinancasCargo));
    m_endereco->setText(ConfigIni::le(C::FtpEndereco));
    m_user->setText(ConfigIni::le(C::FtpUsuario));
    // The stored password never comes back into the box.
    m_senhaGravada = ConfigIni::le(C::FtpSenha);
    // The box starts empty; Command1_click relies on isModified to tell a typed password from an
    // untouched box.
    m_senha->clear();
    m_senha->setPlaceholderText(m_senhaGravada.isEmpty() ? QString() : QStringLiteral("(senha gravada)"));
    // The boxes show what the prints do, also for a missing or odd value.
    m_check1->setChecked(ConfigIni::mostraProtocolo());
    m_check2->setChecked(ConfigIni::previewAntesDeImprimir());
}

void frmConfigura::Command1_click()
{
    // The password is written only when it was typed (an emptied box
    // removes it); a stored one, also one kept in the clear by the older
    // program, stays exactly as it is.
    std::optional<QString> senha;
    // Three cases: untouched leaves `senha` unset and the key is not written; emptied gives an
    // empty string that is written; typed text gives its hash.
    if (m_senha->isModified())
        senha = m_senha->text().isEmpty() ? QString() : PasswordFile::hash(m_senha->text());
    // A hash that could not be made would wipe the password: save nothing.
    const bool hashFailed = senha && senha->isEmpty() && !m_senha->text().isEmpty();

    using C = ConfigIni::Chave;
    // The && chain stops at the first failed write, so the keys before it are already saved while
    // the later ones keep their old values.
    const bool ok = !hashFailed && ConfigIni::grava(C::Secretaria, m_sec->text())
        && ConfigIni::grava(C::FinancasNome, m_financas->text())
        && ConfigIni::grava(C::FinancasCargo, m_cargo->text())
        && ConfigIni::grava(C::FtpEndereco, m_endereco->text())
        && ConfigIni::grava(C::FtpUsuario, m_user->text()) && (!senha || ConfigIni::grava(C::FtpSenha, *senha))
        && ConfigIni::gravaMarca(C::MostraProtocolo, m_check1->isChecked())
        && ConfigIni::gravaMarca(C::Preview, m_check2->isChecked());
    if (!ok) {
        // The dialog stays open with the user's input, so OK can be pressed again.
        Avisa_Falha_Gravacao(ConfigIni::path(), this);
        return;
    }
    accept();
}
