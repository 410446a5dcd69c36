#pragma once

#include "core/platform/report/Report.h"
#include "core/platform/report/ReportData.h"

#include <memory>
#include <optional>

class QWidget;

// The printed requisition ("REQUISIÇÃO DE ADIANTAMENTO"): the paper that
// the responsible servant and the expense authoriser sign and the finance
// office authorises. It shows the requisition with both people's
// documents, the amount in figures and in words, the type's legal basis,
// the justification and the allocation; at the foot of the page (of the
// next page when a long justification leaves no room) the signatures, the
// opening authorisation with its signer (Config.ini [Financas]) and,
// when asked for, the place and date line and the process number filled in.
class arRequisicao2
{
public:
    // Whose form is printed.
    enum class Fonte {
        Requisicao,  // a requisition of a process (Sel_Print_req), by process number
        Avulso,      // a stand-alone requisition (Sel_Print_reqavulso), by its code
    };

    // The form's row of the requisition `chave` (none when there is no such
    // requisition): SEQ, DATA, ORGAO, NOME1, RG1, CPF1, CARGO, NOME, RG,
    // CPF, FUNCAO, VALOR, TIPO, LEI, MATERIAIS, PRAZO, ELEMENTO,
    // JUSTIFICATIVA, FICHA. nullopt with the error pending in Err when the
    // statement fails.
    static std::optional<ReportData> consulta(Fonte fonte, qint64 chave);

    // The form over those rows. With `mostraNumero` the process number
    // ("0005 / 14") and the requisition's date on the place line are
    // printed; without, their blanks are left for handwriting. A box of
    // the print (the amount in words) opens over `janela`.
    static std::unique_ptr<Report> criar(QWidget *janela, const ReportData &dados, bool mostraNumero);

    // The print of both requisition windows: reads the requisition, asks
    // once whether to show the process number and the date when Config.ini
    // says so ([Requisicao] valor), and shows the preview ("Requisição
    // 100%"). True once the preview was shown (the window then closes);
    // false after a box that tells why nothing was printed.
    static bool imprime(QWidget *janela, Fonte fonte, qint64 chave);
};
