#pragma once

#include "core/platform/report/Report.h"
#include "core/platform/report/ReportData.h"

#include <QDate>

#include <memory>
#include <optional>

// The period listing: the advances opened between two dates, open and
// closed alike, with their servant, element, dates and the days from the
// withdrawal to the closing.
class arListagem
{
public:
    enum class Ordem {
        Nome,      // by the servant's name, then the opening date
        Processo,  // by the process number, then the name
        Abertura,  // by the opening date
    };

    // Rows of the advances opened from `inicio` to `fim`, both days
    // included; columns SEQ, NOME1, ELEMENTO, ABERTURA, EMPENHO, RETIRADA,
    // FECHAR_EM, FECHAMENTO, DIAS (empty while the advance is open).
    // nullopt with the error pending in Err when the statement fails.
    static std::optional<ReportData> consulta(const QDate &inicio, const QDate &fim, Ordem ordem);

    // The listing ready to preview; nullptr with the error pending in Err.
    static std::unique_ptr<Report> criar(const QDate &inicio, const QDate &fim, Ordem ordem);
};
