#include "core/widgets/Mascaras.h"

#include "core/platform/lists/TypingFilter.h"

#include <QDate>
#include <QLineEdit>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Lets digits and Backspace through; before a digit goes into a text whose
// length is one of `lengths`, appends the separator and moves the caret to
// the end, where the digit then lands. A digit typed over a selection
// replaces it: the length that counts is what is left without it.
void filtra(QLineEdit *caixa, int &codigo, QChar separador, std::initializer_list<int> lengths)
{
    if (codigo == TypingFilter::Backspace)
        return;
    if (codigo < '0' || codigo > '9') {
        codigo = 0;
        return;
    }
    if (caixa->hasSelectedText())
        caixa->del();
    const qsizetype n = caixa->text().size();
    for (const int len : lengths) {
        if (n == len) {
            caixa->end(false);
            caixa->insert(QString(separador));
            return;
        }
    }
}

}  // namespace

void Filtra_Data(QLineEdit *caixa, int &codigo)
{
    filtra(caixa, codigo, u'/', {2, 5});
}

void Filtra_Hora(QLineEdit *caixa, int &codigo)
{
    filtra(caixa, codigo, u':', {2});
}

void Formata_Data(QLineEdit *caixa)
{
    const QString texto = caixa->text();
    const int caret = caixa->cursorPosition();

    // The characters other than "/" among the first n, n being the length
    // of the text without its surrounding blanks.
    QString chars;
    const qsizetype n = texto.trimmed().size();
    for (qsizetype i = 0; i < n; ++i) {
        if (texto.at(i) != u'/')
            chars += texto.at(i);
    }
    const qsizetype len = chars.trimmed().size();
    QString novo;
    if (len < 3)
        novo = chars;
    else if (len < 5)
        novo = chars.mid(0, 2) + u'/' + chars.mid(2, 2);
    else
        novo = chars.mid(0, 2) + u'/' + chars.mid(2, 2) + u'/' + chars.mid(4, 4);

    // Our own change comes back here once and finds nothing to do.
    if (novo == texto)
        return;
    caixa->setText(novo);
    int pos = caret;
    if (caret == 3)
        pos = 4;
    else if (caret == 6)
        pos = 7;
    caixa->setCursorPosition(pos);
}

bool Valida_Data(const QString &texto)
{
    if (texto.size() != 10)
        return false;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isAsciiDigit(texto.at(i)))
            return false;
    }
    if (texto.at(2) != u'/' || texto.at(5) != u'/')
        return false;
    const int dia = texto.mid(0, 2).toInt();
    const int mes = texto.mid(3, 2).toInt();
    const int ano = texto.mid(6, 4).toInt();
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12)
        return false;
    return ano >= 1 && QDate(ano, mes, dia).isValid();
}

void Instala_Filtra_Data(QLineEdit *caixa)
{
    TypingFilter::install(caixa, &Filtra_Data);
}

void Instala_Filtra_Hora(QLineEdit *caixa)
{
    TypingFilter::install(caixa, &Filtra_Hora);
}

void Instala_Formata_Data(QLineEdit *caixa)
{
    static const char *const installed = "verbalia_formata_data";
    if (caixa->property(installed).toBool())
        return;
    caixa->setProperty(installed, true);
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa] { Formata_Data(caixa); });
}
