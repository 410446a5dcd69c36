/*
 * Builds the documents window: a top-level window showing only a title and a close button, fixed
 * at a size given in twips, centred on screen and deleted when closed.
 */
#include "core/frmPDF.h"

#include "core/platform/WindowPlacement.h"


frmPDF::frmPDF(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPDF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Documentos"));
    setFixedSizeTwips(this, 9870, 6795);
    centreOnScreen(this);
}

frmPDF::~frmPDF() = default;
