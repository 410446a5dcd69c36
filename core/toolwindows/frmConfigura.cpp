/*
 * Builds a two-tab settings dialog whose text and check boxes mirror Config.ini keys. The
 * constructor calls carrega once to load them, and Command1_Click saves them together. carrega
 * fills every box through ConfigIni and keeps the stored server password only in m_senhaGravada,
 * leaving its box empty with a hint. Command1_Click gathers all values into one list, adds the
 * password only when its box was edited, and writes the list in a single ConfigIni::grava call. On
 * failure it warns and the dialog stays open; on success it accepts.
 */
#include "core/toolwindows/frmConfigura.h"

#include "core/routines/Avisos.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/PasswordFile.h"
#include "core/widgets/Janelas.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// A text box on a row of `form`, after its caption (none: the whole row).
QLineEdit *field(QFormLayout *form, QLineEdit *edit, const QString &caption)
{
    // An empty caption makes the box a full-width row with no label. The box is returned so the
    // caller can store it in a member within the same expression.
    if (caption.isEmpty())
        form->addRow(edit);
    else
        form->addRow(caption, edit);
    return edit;
}

}  // namespace

frmConfigura::frmConfigura(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmConfigura"), QStringLiteral("Configurações de Impressão"), 7605, 6270);

    QPushButton *ok = Botao_Padrao(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    ok->setMinimumWidth(92);

    m_sstab = new QTabWidget(this);
    m_sstab->setObjectName(QStringLiteral("SSTab"));

    // Created without a parent; addTab later gives the page to the tab widget.
    auto *impressao = new QWidget;
    impressao->setObjectName(QStringLiteral("tabImpressao"));
    auto *assinatura =
        new QGroupBox(QStringLiteral("Assinatura de Autorização de Abertura de Adiantamento"), impressao);
    auto *formAssinatura = new QFormLayout(assinatura);
    m_txtFinancas = field(formAssinatura, Cria_Linha(assinatura, QStringLiteral("txtFinancas")), QStringLiteral("Nome"));
    m_txtCargo = field(formAssinatura, Cria_Linha(assinatura, QStringLiteral("txtCargo")), QStringLiteral("Cargo"));

    auto *secretaria = new QGroupBox(QStringLiteral("Secretária Responsável"), impressao);
    auto *formSecretaria = new QFormLayout(secretaria);
    // No caption, so the box spans the whole row of its group.
    m_txtSec = field(formSecretaria, Cria_Linha(secretaria, QStringLiteral("txtSec")), QString());

    auto *requisicao = new QGroupBox(QStringLiteral("Configurações válidas para Requisição"), impressao);
    m_check1 = new QCheckBox(QStringLiteral("Exibe numero de protocolo e data?"), requisicao);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check2 = new QCheckBox(QStringLiteral("Exibe relatório antes de imprimir"), requisicao);
    m_check2->setObjectName(QStringLiteral("Check2"));
    auto *opcoes = new QVBoxLayout(requisicao);
    opcoes->addWidget(m_check1);
    opcoes->addWidget(m_check2);

    auto *paginaImpressao = new QVBoxLayout(impressao);
    paginaImpressao->addWidget(assinatura);
    paginaImpressao->addWidget(secretaria);
    paginaImpressao->addWidget(requisicao);
    paginaImpressao->addStretch(1);
    m_sstab->addTab(impressao, QStringLiteral("Impressão"));

    auto *ftp = new QWidget;
    ftp->setObjectName(QStringLiteral("tabFTP"));
    auto *servidor = new QGroupBox(QStringLiteral("Servidor Remoto FTP"), ftp);
    auto *formServidor = new QFormLayout(servidor);
    m_txtEndereco = field(formServidor, Cria_Linha(servidor, QStringLiteral("txtEndereco")), QStringLiteral("Endereço"));
    m_txtUser = field(formServidor, Cria_Linha(servidor, QStringLiteral("txtUser")), QStringLiteral("Usuário"));
    m_txtSenha = field(formServidor, Cria_Senha(servidor, QStringLiteral("txtSenha")), QStringLiteral("Senha"));
    auto *paginaFtp = new QVBoxLayout(ftp);
    paginaFtp->addWidget(servidor);
    paginaFtp->addStretch(1);
    m_sstab->addTab(ftp, QStringLiteral("FTP"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(10, 10, 10, 10);
    raiz->addWidget(m_sstab, 1);
    raiz->addWidget(ok, 0, Qt::AlignRight);

    // Focus starts on OK and Tab moves next to the tabs.
    setTabOrder(ok, m_sstab);
    connect(ok, &QPushButton::clicked, this, &frmConfigura::Command1_Click);

    // Loads the values before the first tab is shown; because setText does not count as an edit,
    // no box starts out modified.
    carrega();
    m_sstab->setCurrentIndex(0);
    ok->setFocus();
}

frmConfigura::~frmConfigura() = default;

void frmConfigura::carrega()
{
    using C = ConfigIni::Chave;
    m_txtSec->setText(ConfigIni::le(C::Secretaria));
    m_txtFinancas->setText(ConfigIni::le(C::FinancasNome));
    m_txtCargo->setText(ConfigIni::le(C::FinancasCargo));
    m_txtEndereco->setText(ConfigIni::le(C::FtpEndereco));
    m_txtUser->setText(ConfigIni::le(C::FtpUsuario));
    // The stored password never comes back into the box.
    m_senhaGravada = ConfigIni::le(C::FtpSenha);
    m_txtSenha->clear();
    m_txtSenha->setPlaceholderText(m_senhaGravada.isEmpty() ? QString() : QStringLiteral("(senha gravada)"));
    // The boxes show what the prints do, also for a missing or odd value.
    m_check1->setChecked(ConfigIni::mostraProtocolo());
    m_check2->setChecked(ConfigIni::previewAntesDeImprimir());
}

void frmConfigura::Command1_Click()
{
    // The password is written only when it was typed (an emptied box
    // removes it); a stored one, also one kept in the clear by the older
    // program, stays exactly as it is.
    std::optional<QString> senha;
    // isModified turns true only through user edits, so an untouched box leaves senha unset and
    // the key out of the list. A box emptied by the user gives an empty string, which writes the
    // key empty; typed text is hashed.
    if (m_txtSenha->isModified())
        senha = m_txtSenha->text().isEmpty() ? QString() : PasswordFile::hash(m_txtSenha->text());
    // A hash that could not be made would wipe the password: save nothing.
    const bool hashFailed = senha && senha->isEmpty() && !m_txtSenha->text().isEmpty();

    using C = ConfigIni::Chave;
    // The check states go through ConfigIni::marca into their stored form. If the hash failed (for
    // example, "abc" was typed but hash returned an empty string), this list is built but never
    // written.
    QList<std::pair<C, QString>> valores{{C::Secretaria, m_txtSec->text()},
                                         {C::FinancasNome, m_txtFinancas->text()},
                                         {C::FinancasCargo, m_txtCargo->text()},
                                         {C::FtpEndereco, m_txtEndereco->text()},
                                         {C::FtpUsuario, m_txtUser->text()},
                                         {C::MostraProtocolo, ConfigIni::marca(m_check1->isChecked())},
                                         {C::Preview, ConfigIni::marca(m_check2->isChecked())}};
    // The password pair is appended only when the user edited the box.
    if (senha)
        valores.append({C::FtpSenha, *senha});
    // One write: every setting of the window is stored, or none.
    const bool ok = !hashFailed && ConfigIni::grava(valores);
    // On a failed hash or write the dialog stays open with everything the user typed, so they can
    // retry.
    if (!ok) {
        Avisa_Falha_Gravacao(this, ConfigIni::path());
        return;
    }
    // Accepted only after the write has succeeded.
    accept();
}
