#include "core/frmPDF.h"

#include "core/platform/Twips.h"
#include "core/platform/WindowPlacement.h"


frmPDF::frmPDF(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPDF"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Documentos"));
    const QSize size(Twips::toPixels(9870), Twips::toPixels(6795));
    setFixedSize(size);
    centreOnScreen(this);
}

frmPDF::~frmPDF() = default;
