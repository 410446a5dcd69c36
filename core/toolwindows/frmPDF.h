#pragma once

#include <QWidget>

// The document window opened by the document chooser: an empty window
// titled "Documentos". It deletes itself when closed.
class frmPDF : public QWidget
{
    Q_OBJECT
public:
    explicit frmPDF(QWidget *parent = nullptr);
    ~frmPDF() override;
};
