/*
 * Builds the bar-code digits and the amount in words for the printed documents. Monta_barras
 * checks each of its inputs before it hands them to BankBarcode::compose. Valor_Extenso parses the
 * text into Money and then asks AmountInWords::reais for the words. Every failure raises its error
 * in Err, shows a box over janela, clears Err and returns an empty string, so callers only need to
 * test for empty text.
 */
#include "core/routines/Funcao.h"

#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/report/AmountInWords.h"
#include "core/platform/report/BankBarcode.h"

namespace {

// Only ASCII 0 to 9 pass, and an empty text passes too: an empty part is later padded to all
// zeros.
bool soDigitos(const QString &s)
{
    for (const QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString montaBarrasErro(QWidget *janela, ErrorNumber numero, const QString &descricao)
{
    Err::raise(numero, descricao);
    // Built after Err::raise, so the box shows the number and description that were just raised.
    const QString texto = QStringLiteral("Error %1 (%2) in procedure Monta_barras of Formulário frmMain")
                              .arg(Err::number())
                              .arg(Err::description());
    Dialogs::message(janela, texto, Msg::OKOnly);
    Err::clear();
    return QString();
}

QString extensoErro(QWidget *janela, const QString &descricao)
{
    Err::raise(ErrorNumber::TypeMismatch, descricao);
    Dialogs::message(janela, Err::description(), Msg::OKOnly);
    Err::clear();
    return QString();
}

}  // namespace

QString Monta_barras(QWidget *janela, const QString &banco, const QString &moeda, qint64 valor, const QDate &vencimento,
                     const QString &parte1, const QString &parte2)
{
    if (!vencimento.isValid())
        return montaBarrasErro(janela, ErrorNumber::TypeMismatch, QStringLiteral("Data de vencimento inválida"));
    // Gives no factor for a due date before the base date named in the message below.
    const auto fator = BankBarcode::dueDateFactor(vencimento);
    if (!fator)
        return montaBarrasErro(janela,
                               ErrorNumber::InvalidCall,
                               QStringLiteral("Data de vencimento anterior a 03/07/2000: %1")
                                   .arg(Fmt::date(vencimento)));
    // Ten digits of cents: 9999999999 is 99.999.999,99 reais, the largest value the field holds.
    if (valor < 0 || valor > Q_INT64_C(9999999999))
        return montaBarrasErro(janela,
                               ErrorNumber::Overflow,
                               QStringLiteral("Valor fora da faixa do código de barras: %1").arg(valor));
    if (!soDigitos(parte1) || !soDigitos(parte2) || parte1.size() > 8 || parte2.size() > 17)
        return montaBarrasErro(janela,
                               ErrorNumber::InvalidCall,
                               QStringLiteral("Campo livre inválido: \"%1\" e \"%2\"").arg(parte1, parte2));
    // For example, parte1 "123" becomes "00000123"; together with the 17-digit parte2 this gives
    // the 25-digit free field.
    const QString campoLivre = parte1.rightJustified(8, u'0') + parte2.rightJustified(17, u'0');
    QString porque;
    // On failure compose fills porque, and that text becomes the message of the box.
    const auto barras = BankBarcode::compose(banco, moeda, *fator, valor, campoLivre, &porque);
    if (!barras)
        return montaBarrasErro(janela, ErrorNumber::InvalidCall, porque);
    return *barras;
}

QString Valor_Extenso(QWidget *janela, const QString &valor)
{
    // An amount that does not fall on a whole number of cents is refused here, before any words
    // are asked for.
    const auto quantia = Money::parse(valor);
    // The documents print whole cents; a third decimal is not an amount of theirs.
    if (!quantia || quantia->units() % 100 != 0)
        return extensoErro(janela,
                           QStringLiteral("O valor \"%1\" não pode ser escrito por extenso: "
                                          "não é um valor em reais.")
                               .arg(valor));
    // Delegates to the Money overload, so both overloads report a failure of AmountInWords the
    // same way.
    return Valor_Extenso(janela, *quantia);
}

QString Valor_Extenso(QWidget *janela, Money valor)
{
    // No result here means the Portuguese number rules are not available, and the box below tells
    // the user so.
    const auto texto = AmountInWords::reais(valor);
    if (!texto)
        return extensoErro(janela,
                           QStringLiteral("Não foi possível escrever o valor por extenso: "
                                          "faltam as regras de números em português."));
    return *texto;
}
