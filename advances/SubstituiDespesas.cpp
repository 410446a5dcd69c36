/*
 * Replaces every stored expense line of an empenho with the lines of a read file, in one write
 * through the shared gPrestContas() record. It asks first when the empenho already has lines.
 * During the write it shows progress on the page's bar under a wait cursor, then puts the bar back
 * as it was.
 */
#include "advances/SubstituiDespesas.h"

#include "advances/cPrestContas.h"
#include "core/CursorEspera.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/Status.h"
#include "core/platform/Dialogs.h"

#include <QProgressBar>

bool Substitui_Despesas(qint64 empenho, const QList<LinhaArquivo> &linhas, QProgressBar *pbr, QWidget *janela)
{
    QList<LinhaDespesa> despesas;
    despesas.reserve(linhas.size());
    for (const LinhaArquivo &l : linhas)
        despesas.append({l.data, l.ordem, l.historico, l.valor, 0});
    cPrestContas &p = gPrestContas();
    p.processo = empenho;
    const std::optional<bool> tinha = p.Verifica_Prest();
    if (!tinha)
        return false;  // told
    // Lines already stored are overwritten only after an explicit Yes.
    if (*tinha
        && Dialogs::message(QStringLiteral("Já existe Registros Gravados com este Empenho. Deseja apagar os dados já "
                                           "exitentes e atualizar com estes?"),
                            Msg::YesNo | Msg::Question, QStringLiteral("Abortar Processo"), janela)
            != Msg::Yes)
        return false;
    // Remembered so that the bar is shown only during the write and then goes back to its former
    // visibility.
    const bool oculta = pbr->isHidden();
    pbr->setRange(0, int(linhas.size()));
    pbr->setValue(0);
    pbr->show();
    bool ok = false;
    {
        // The wait cursor lasts only for the write, so it is gone before any box appears.
        CursorEspera espera;
        ok = p.Substitui_Prest(empenho, despesas, [pbr](int feitas) { pbr->setValue(feitas); });
    }
    pbr->setValue(0);
    pbr->setHidden(oculta);
    if (!ok) {
        // When the write fails, the empenho keeps its old lines, as the second box tells the user.
        Mostra_Erro_Gravacao();
        Dialogs::message(QStringLiteral("Nenhuma linha foi gravada: o empenho %1 continua com as linhas que tinha.")
                             .arg(Formata_Empenho(empenho)),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"), janela);
        return false;
    }
    // Reports the deletion only when old lines were actually replaced.
    if (*tinha)
        Mostra_Exclusao();
    return true;
}
