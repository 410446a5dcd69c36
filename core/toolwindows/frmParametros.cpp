/*
 * Builds the paths window: three frames of a path box and a browse button, filled from the
 * configuration, a hidden not-found line, and Gravar/Cancelar. One instance is kept in a guarded
 * pointer: mostra reuses it, and mostraSozinha adds the not-found line and makes closing end the
 * program. Browsing replaces a box's text only when a file was picked, and Gravar writes all three
 * texts at once and closes only if the write succeeds.
 */
#include "core/toolwindows/frmParametros.h"

#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Programa.h"
#include "core/widgets/Janelas.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// A guarded pointer turns null by itself once the window object is destroyed, so the next mostra
// call builds a new window.
QPointer<frmParametros> g_current;

// The line of a database that was not found, above the paths (pixels).
constexpr int AlturaNaoEncontrado = 40;

const QString kFiltroBanco = QStringLiteral("Banco de dados (*.db *.sqlite)");
const QString kFiltroContador = QStringLiteral("Arquivo do contador (*.ini)");

// A frame with a path box and its browse button, added to `layout`.
QGroupBox *pathFrame(QWidget *parent, QVBoxLayout *layout, const QString &name, const QString &caption,
                     const QString &textName, QLineEdit **text, const QString &buttonName, QPushButton **button)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    *text = Cria_Linha(frame, textName);
    *button = Botao_Pasta(frame, buttonName);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(*text, 1);
    row->addWidget(*button);
    // Each frame goes to the end of the layout, so the order of the calls sets the order from top
    // to bottom.
    layout->addWidget(frame);
    return frame;
}
}  // namespace

frmParametros::frmParametros(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmParametros"), QStringLiteral("Configurações"), 6315, 3600);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 4, 8, 8);
    QPushButton *cmdCaminho = nullptr;
    QPushButton *command1 = nullptr;
    QPushButton *command2 = nullptr;
    pathFrame(this, raiz, QStringLiteral("Frame1"), QStringLiteral("Caminho para o Banco de Dados"),
              QStringLiteral("Text1"), &m_text1, QStringLiteral("cmdCaminho"), &cmdCaminho);
    pathFrame(this, raiz, QStringLiteral("Frame3"), QStringLiteral("Caminho para o Banco de Dados (Backup)"),
              QStringLiteral("Text2"), &m_text2, QStringLiteral("Command1"), &command1);
    pathFrame(this, raiz, QStringLiteral("Frame4"), QStringLiteral("Caminho para o Arquivo Number.Ini"),
              QStringLiteral("Text3"), &m_text3, QStringLiteral("Command2"), &command2);

    // Shown only when the login did not find the database.
    m_lblNaoEncontrado = Cria_Rotulo(this, QStringLiteral("lblNaoEncontrado"), QString());
    m_lblNaoEncontrado->setWordWrap(true);
    m_lblNaoEncontrado->setFixedHeight(AlturaNaoEncontrado);
    Cor_Do_Texto(m_lblNaoEncontrado, QColor(0xB0, 0x00, 0x00));
    m_lblNaoEncontrado->hide();
    // Inserted at index 0 after the three frames were added, so the line sits above every path.
    raiz->insertWidget(0, m_lblNaoEncontrado);

    auto *frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_cmdGravar = Botao_Padrao(frame2, QStringLiteral("cmdGravar"), QStringLiteral("Gravar"));
    // Enter on "Cancelar" cancels: it does not save the paths.
    QPushButton *cancelar = Botao_Dialogo(frame2, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
    auto *botoes = new QHBoxLayout(frame2);
    botoes->addStretch(1);
    botoes->addWidget(m_cmdGravar);
    botoes->addWidget(cancelar);
    raiz->addWidget(frame2);

    // The tab chain starts at Gravar, which also gets the first focus at the end of the
    // constructor.
    setTabOrder(m_cmdGravar, cancelar);
    setTabOrder(cancelar, m_text1);
    setTabOrder(m_text1, cmdCaminho);
    setTabOrder(cmdCaminho, m_text2);
    setTabOrder(m_text2, command1);
    setTabOrder(command1, m_text3);
    setTabOrder(m_text3, command2);

    connect(cmdCaminho, &QPushButton::clicked, this,
            [this] { m_text1->setText(Abre_Arquivo(kFiltroBanco, m_text1->text())); });
    connect(command1, &QPushButton::clicked, this,
            [this] { m_text2->setText(Abre_Arquivo(kFiltroBanco, m_text2->text())); });
    connect(command2, &QPushButton::clicked, this,
            [this] { m_text3->setText(Abre_Arquivo(kFiltroContador, m_text3->text())); });
    connect(m_cmdGravar, &QPushButton::clicked, this, &frmParametros::cmdGravar_Click);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The boxes get the stored values exactly as read, with no check that the files exist.
    m_text1->setText(ConfigIni::le(ConfigIni::Chave::Caminho));
    m_text2->setText(ConfigIni::le(ConfigIni::Chave::Caminho2));
    m_text3->setText(ConfigIni::le(ConfigIni::Chave::Contador));
    m_cmdGravar->setFocus();
}

frmParametros::~frmParametros() = default;

frmParametros *frmParametros::current()
{
    return g_current.data();
}

frmParametros *frmParametros::mostra()
{
    // Reuses the open window if there is one; otherwise builds one with no parent.
    if (!g_current)
        g_current = new frmParametros;
    g_current->show();
    g_current->raise();
    g_current->activateWindow();
    return g_current.data();
}

frmParametros *frmParametros::mostraSozinha(const QString &naoEncontrado)
{
    frmParametros *w = mostra();
    // Set on every call, also when the window was already open through mostra.
    w->m_encerraAoFechar = true;
    // A blank or whitespace-only path is reported as none given; any other path is shown with the
    // platform's separators.
    const QString caminho = naoEncontrado.trimmed().isEmpty() ? QStringLiteral("nenhum caminho informado")
                                                              : QDir::toNativeSeparators(naoEncontrado);
    w->m_lblNaoEncontrado->setText(
        QStringLiteral("Banco de dados não encontrado: %1. Informe o caminho correto.").arg(caminho));
    // Only the first call grows the window, because the line is hidden only then; later calls just
    // replace the text. Example: 300 pixels high with spacing 6 becomes 346.
    if (w->m_lblNaoEncontrado->isHidden()) {
        // A line above the paths: the window grows by its height.
        w->m_lblNaoEncontrado->show();
        w->setFixedSize(w->width(), w->height() + AlturaNaoEncontrado + w->layout()->spacing());
    }
    return w;
}

QString frmParametros::Abre_Arquivo(const QString &filtro, const QString &atual)
{
    QString inicio;
    // Starts the dialog in the folder of the current path; a blank box leaves the starting folder
    // empty.
    if (!atual.trimmed().isEmpty())
        inicio = QFileInfo(QDir::fromNativeSeparators(atual)).absolutePath();
    const QString escolhido = Dialogs::openFile(this, QStringLiteral("Abrir"), inicio, filtro);
    // A cancelled dialog keeps what the field held.
    if (escolhido.isEmpty())
        return atual;
    return QDir::toNativeSeparators(escolhido);
}

void frmParametros::cmdGravar_Click()
{
    using C = ConfigIni::Chave;
    // The three keys are written in one call. On failure the warning names the configuration file,
    // and the window stays open with the typed values.
    if (!ConfigIni::grava({{C::Caminho, m_text1->text()}, {C::Caminho2, m_text2->text()}, {C::Contador, m_text3->text()}})) {
        Avisa_Falha_Gravacao(this, ConfigIni::path());
        return;
    }
    accept();
}

void frmParametros::done(int result)
{
    // The flag is read and cleared before QDialog::done, so a second done during the base call
    // cannot end the program again, and the dialog finishes closing first.
    const bool encerra = m_encerraAoFechar;
    m_encerraAoFechar = false;
    QDialog::done(result);
    if (encerra)
        Programa::encerra(0);
}
