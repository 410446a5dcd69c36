/*
 * Builds the document chooser: a list of three entries with none chosen and an "Exibir" button.
 * The button maps the chosen index to a file in the program's folder, stores that path in the
 * shared gCaminhoDocumento, opens the document window and accepts the dialog.
 */
#include "core/toolwindows/frmDoc.h"

#include "core/routines/AbreBD.h"
#include "core/routines/ProgramFolder.h"
#include "core/toolwindows/frmPDF.h"
#include "core/widgets/Janelas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmDoc::frmDoc(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmDoc"), QStringLiteral("Exibir Documento"), 4680, 1230);

    auto *frame = new QGroupBox(QStringLiteral("Selecione um item"), this);
    frame->setObjectName(QStringLiteral("Frame"));
    m_combo = new QComboBox(frame);
    m_combo->setObjectName(QStringLiteral("Combo"));
    m_combo->addItems({QStringLiteral("ESTOQUE"), QStringLiteral("SERVIÇOS"), QStringLiteral("TRANSPORTE")});
    // Starts with no entry selected, so pressing "Exibir" at once finds index -1.
    m_combo->setCurrentIndex(-1);
    QPushButton *exibir = Botao_Padrao(frame, QStringLiteral("Command"), QStringLiteral("Exibir"));
    exibir->setMinimumWidth(90);

    auto *linha = new QHBoxLayout(frame);
    linha->addWidget(m_combo, 1);
    linha->addWidget(exibir);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 4, 8, 8);
    raiz->addWidget(frame);

    connect(exibir, &QPushButton::clicked, this, &frmDoc::Command_Click);
}

frmDoc::~frmDoc() = default;

QString frmDoc::documento(int index)
{
    // The cases follow the order of the items added to the combo; for example, index 1 is
    // "SERVIÇOS" and gives "Serviços.pdf". Any index outside 0 to 2 gives an empty string.
    switch (index) {
    case 0: return ProgramFolder::file(QStringLiteral("Estoque.pdf"));
    case 1: return ProgramFolder::file(QStringLiteral("Serviços.pdf"));
    case 2: return ProgramFolder::file(QStringLiteral("Transporte.pdf"));
    default: return QString();
    }
}

void frmDoc::Command_Click()
{
    // With nothing chosen (index -1) the stored path keeps its earlier value, yet the document
    // window still opens.
    if (m_combo->currentIndex() >= 0)
        gCaminhoDocumento() = documento(m_combo->currentIndex());
    (new frmPDF)->show();
    accept();
}
