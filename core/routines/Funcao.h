#pragma once

#include "core/platform/base/Money.h"

#include <QDate>
#include <QString>

class QWidget;

// The bank bar-code text and the amount in words of the printed documents.

// The 44 digits of the refund voucher's bank bar code: bank (3 digits),
// currency (1), the general check digit, the due-date factor (4), the value
// in cents (10 digits), `parte1` in 8 digits and `parte2` in 17. A field
// that does not fit (a due date before 03/07/2000, a value above ten
// digits, a part too long or not of digits) shows the error box of the
// routine over `janela` and gives an empty text, so the voucher prints no
// bar code.
QString Monta_barras(QWidget *janela, const QString &banco, const QString &moeda, qint64 valor, const QDate &vencimento,
                     const QString &parte1, const QString &parte2);

// The amount in Portuguese words, as "mil duzentos e trinta e quatro reais
// e cinquenta e seis centavos". `valor` is the amount as the documents
// print it, "#,##0.00" ("1.234,56"; "1234,56" and "1234" are read too). A
// text that is not such an amount shows a box over `janela` saying so and
// gives "".
QString Valor_Extenso(QWidget *janela, const QString &valor);
QString Valor_Extenso(QWidget *janela, Money valor);
