#include "core/widgets/LimiteTexto.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void Limita_Texto(QPlainTextEdit *caixa, int maximo)
{
    QObject::connect(caixa, &QPlainTextEdit::textChanged, caixa, [caixa, maximo] {
        const int tamanho = caixa->document()->characterCount() - 1;  // without the closing paragraph mark
        const int excesso = tamanho - maximo;
        if (excesso <= 0)
            return;
        QTextCursor c = caixa->textCursor();
        const int pos = c.position();
        // Typed or pasted text stands just before the cursor; otherwise the end goes.
        const int inicio = pos >= excesso ? pos - excesso : maximo;
        c.setPosition(inicio);
        c.setPosition(inicio + excesso, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        caixa->setTextCursor(c);
    });
}
