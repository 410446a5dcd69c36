/*
 * Copies the open database file to a folder the user picks while a progress bar follows the copy.
 * The constructor closes the database connection and shows its path as the source.
 * procuraDestino_Click builds the destination from the chosen folder plus the source's file name.
 * Copiar_Click checks both fields, and CopiarArquivo then refuses a copy onto the source, asks
 * before overwriting, runs DatabaseCopy::copy and reports the result. reabre reopens the
 * connection only once: from done() with errors shown, or from the destructor with errors cleared.
 */
#include "core/toolwindows/frmCopiaArquivo.h"

#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/files/DatabaseCopy.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The same file, whether or not the second one exists yet.
bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve links and relative parts; a source that does not exist gives false.
    // When the destination does not exist yet, its folder is resolved and the file name is
    // appended, so "/data/sub/../novo.db" becomes "/data/novo.db".
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    const QString ca = fa.canonicalFilePath();
    if (ca.isEmpty())
        return false;
    QString cb = fb.canonicalFilePath();
    if (cb.isEmpty()) {
        const QString folder = QDir(fb.absolutePath()).canonicalPath();
        // If the destination's folder does not exist either, the two paths are treated as
        // different files.
        if (folder.isEmpty())
            return false;
        cb = QDir(folder).filePath(fb.fileName());
    }
    return ca == cb;
}

}  // namespace

frmCopiaArquivo::frmCopiaArquivo(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmCopiaArquivo"), QStringLiteral("Copiando arquivos"), 4830, 3135);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame"));

    QLabel *origemLabel = Cria_Rotulo(frame, QStringLiteral("Filelabel"), QStringLiteral("&Origem:"));
    m_caminhoOrigem = Cria_Linha(frame, QStringLiteral("caminhoOrigem"));
    // The source is fixed, and the destination is set only through the folder button.
    m_caminhoOrigem->setEnabled(false);
    origemLabel->setBuddy(m_caminhoOrigem);

    QLabel *destinoLabel = Cria_Rotulo(frame, QStringLiteral("Destinationlabel"), QStringLiteral("&Destino:"));
    m_caminhoDestino = Cria_Linha(frame, QStringLiteral("caminhoDestino"));
    m_caminhoDestino->setEnabled(false);
    QPushButton *procura = Botao_Pasta(frame, QStringLiteral("procuraDestino"));
    // The destination box is disabled, so the label's mnemonic points at the button instead.
    destinoLabel->setBuddy(procura);

    QLabel *percentLabel = Cria_Rotulo(frame, QStringLiteral("Percentlabel"), QStringLiteral("Percentual completado :"));
    m_pbCopiaArquivos = new QProgressBar(frame);
    m_pbCopiaArquivos->setObjectName(QStringLiteral("pbCopiaArquivos"));
    // Percent complete, which the copy callback sets.
    m_pbCopiaArquivos->setRange(0, 100);
    m_pbCopiaArquivos->setValue(0);

    QPushButton *copiar = Botao_Padrao(frame, QStringLiteral("Copiar"), QStringLiteral("Copiar Arquivo"));
    copiar->setMinimumSize(120, 30);
    QPushButton *encerra = Cria_Botao(frame, QStringLiteral("Encerra"), QStringLiteral("Sair"));
    encerra->setMinimumSize(86, 30);

    auto *grade = new QGridLayout(frame);
    grade->setVerticalSpacing(4);
    grade->addWidget(origemLabel, 0, 0, 1, 2);
    grade->addWidget(m_caminhoOrigem, 1, 0, 1, 2);
    grade->addWidget(destinoLabel, 2, 0, 1, 2);
    grade->addWidget(m_caminhoDestino, 3, 0);
    grade->addWidget(procura, 3, 1);
    grade->addWidget(percentLabel, 4, 0, 1, 2);
    grade->addWidget(m_pbCopiaArquivos, 5, 0, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(copiar);
    botoes->addWidget(encerra);
    grade->setRowStretch(6, 1);
    grade->addLayout(botoes, 7, 0, 1, 2);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 2, 6, 6);
    raiz->addWidget(frame);

    connect(procura, &QPushButton::clicked, this, &frmCopiaArquivo::procuraDestino_Click);
    connect(copiar, &QPushButton::clicked, this, &frmCopiaArquivo::Copiar_Click);
    // reject goes through done(), so leaving with "Sair" also reopens the database.
    connect(encerra, &QPushButton::clicked, this, &QDialog::reject);

    // The file is copied while no connection holds it.
    Fecha_Banco();
    // The source is the path of the database that was just closed, shown with native separators;
    // CopiarArquivo converts it back.
    m_caminhoOrigem->setText(QDir::toNativeSeparators(gCaminhoBanco()));
}

frmCopiaArquivo::~frmCopiaArquivo()
{
    // Closed without passing through done(): the connection comes back all the same.
    reabre(false);
}

void frmCopiaArquivo::reabre(bool showError)
{
    // Guards against a second reopen when done() ran before the destructor.
    if (m_reaberto)
        return;
    m_reaberto = true;
    // A failed reopen is either shown or quietly cleared from Err, depending on showError.
    if (Reabre_Banco() != 0) {
        if (showError)
            Mostra_Erro(this, QStringLiteral("Função Form_Unload"));
        else
            Err::clear();
    }
}

void frmCopiaArquivo::done(int result)
{
    // Every accept or reject passes here, so the connection is back, with any error shown, before
    // the dialog finishes.
    reabre(true);
    QDialog::done(result);
}

// Scans backwards for the last slash of either kind and returns what follows it:
// "C:\dados\base.mdb" gives "base.mdb". A path without a separator, or one that ends in a
// separator, gives an empty string.
QString frmCopiaArquivo::ExtraiNome(const QString &caminho)
{
    for (qsizetype i = caminho.size() - 1; i >= 0; --i) {
        if (caminho.at(i) == u'\\' || caminho.at(i) == u'/')
            return caminho.mid(i + 1);
    }
    return QString();
}

void frmCopiaArquivo::procuraDestino_Click()
{
    const QString pasta = Dialogs::folder(this, QStringLiteral("Procura destino..."), QString());
    // A cancelled choice keeps the destination as it was.
    if (pasta.isEmpty())
        return;
    QString caminho = QDir::toNativeSeparators(pasta);
    // Adds the separator only when it is missing: "D:\copias" becomes "D:\copias\", and "D:\"
    // stays as it is.
    if (!caminho.endsWith(QDir::separator()))
        caminho += QDir::separator();
    m_caminhoDestino->setText(caminho + ExtraiNome(m_caminhoOrigem->text()));
}

void frmCopiaArquivo::Copiar_Click()
{
    if (m_caminhoOrigem->text().isEmpty()) {
        Dialogs::message(this,
                         QStringLiteral("Você deve definir o nome e o caminho do arquivo de origem."), Msg::Critical,
                         QString());
        return;
    }
    if (m_caminhoDestino->text().isEmpty()) {
        Dialogs::message(this,
                         QStringLiteral("Você deve definir o nome e caminho do arquivo de destino."), Msg::Critical,
                         QString());
        return;
    }
    // CopiarArquivo shows its own messages, so its result is not needed here.
    CopiarArquivo(m_caminhoOrigem->text(), m_caminhoDestino->text());
}

qint64 frmCopiaArquivo::CopiarArquivo(const QString &origem, const QString &destino)
{
    // Converted to "/" form for the file checks and the copy itself.
    const QString de = QDir::fromNativeSeparators(origem);
    const QString para = QDir::fromNativeSeparators(destino);

    // Copying a file onto itself would destroy it.
    if (sameFile(de, para)) {
        Dialogs::message(this,
                         QStringLiteral("O destino é o próprio banco de dados em uso. Escolha outra pasta para a "
                                        "cópia."),
                         Msg::Critical, QStringLiteral("Aviso"));
        return 0;
    }
    if (QFileInfo::exists(para)) {
        const QString pergunta = QDir::toNativeSeparators(para) + QStringLiteral("\n\n")
            + QStringLiteral("Arquivo já existe. Deseja sobrescrever o arquivo existente ?");
        // Any answer other than Yes leaves the existing file untouched and returns 0.
        if (Dialogs::message(this, pergunta, Msg::YesNo | Msg::Question, QString()) != Msg::Yes)
            return 0;
    }

    // The copy is a sound database also while another computer writes to
    // the file; the bar follows the pages copied.
    DatabaseCopy::Failure porque;
    const qint64 total = DatabaseCopy::copy(
        de, para, [this](int remaining, int pages) {
            // With 250 of 1000 pages remaining, this gives 100 - 25 = 75. Zero pages counts as
            // done, and the qint64 product keeps a large remaining count from overflowing int.
            const int percent = pages == 0 ? 100 : 100 - int(qint64(remaining) * 100 / pages);
            // The bar is repainted only when the percentage changes. ExcludeUserInputEvents leaves
            // clicks and keys queued, so the user cannot act during the copy.
            if (percent != m_pbCopiaArquivos->value()) {
                m_pbCopiaArquivos->setValue(percent);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        },
        &porque);
    // A negative total means the copy failed; the bar goes back to zero before the message.
    if (total < 0) {
        m_pbCopiaArquivos->setValue(0);
        // A damaged database is told as everywhere else: trying again
        // cannot help, the last copy is to be restored.
        if (porque.sourceDamaged) {
            // A damaged source is reported on its own, without the retry prompt.
            Dialogs::message(this, porque.text, Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
            return 0;
        }
        // Why, under the box's own words: a full disk is to be freed first.
        Dialogs::message(this,
                         QStringLiteral("Erro durante a copia...!, Tente novamente...\n\n") + porque.text,
                         Msg::OKOnly, QString());
        return 0;
    }
    // On success the message comes first, then the bar is reset, and the non-negative total is
    // returned.
    Dialogs::message(this,
                     QStringLiteral("Arquivo copiado com sucesso."), Msg::Information,
                     QStringLiteral("Copia com sucesso"));
    m_pbCopiaArquivos->setValue(0);
    return total;
}
