#pragma once

#include "core/platform/report/Report.h"
#include "core/platform/report/ReportData.h"

#include <QString>

#include <memory>
#include <optional>

// What the goods sheet and the services sheet share: the row of one
// requisition, and the head of the sheet (the municipality's arms and
// name, and a box with the sheet's title over the requester, the place
// and the justification). The requisition's key and date are not printed.
namespace FolhaPedido {

// The requisition with that key from `tabela` (Produtos, Servicos), its
// columns by their names; no row when it is not there; nullopt with the
// error pending in Err when the statement fails.
std::optional<ReportData> consulta(const QString &tabela, qint64 item);

// A sheet with the head, titled, over the rows of `dados`; the caller adds
// the detail and the footer.
std::unique_ptr<Report> cria(const QString &titulo, ReportData dados);

}  // namespace FolhaPedido
