/*
 * Only gives the empty document window its name, caption and size.
 */
#include "core/toolwindows/frmPDF.h"

#include "core/widgets/Janelas.h"

frmPDF::frmPDF(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    Prepara_Janela(this, QStringLiteral("frmPDF"), QStringLiteral("Documentos"), 9870, 6795);
}

frmPDF::~frmPDF() = default;
