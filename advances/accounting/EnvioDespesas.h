#pragma once

#include "advances/accounting/ArquivoDespesas.h"

#include <QList>

class QProgressBar;
class QWidget;

// The two ways a window sends many expense lines on, with its boxes:
// into a text file, or into an advance's accounting in place of its lines.
// Each takes first the window that sends them: its boxes open over it.

// Writes `linhas` to the expense-line text file `caminho` (whole or not at
// all, its folder made when it is missing), with the progress on `pbr`
// (may be null; shown meanwhile, hidden again if it was). Then "Exportado
// com sucesso!!", or on a failure the box "Erro ao exportar registro! "
// with the reason (title "Erro n.º " and the error's number), the file as
// it was. True when written.
bool Exporta_Despesas(QWidget *janela, const QString &caminho, const QList<LinhaArquivo> &linhas,
                      QProgressBar *pbr);

// Stores `linhas` as the expense lines of the advance `empenho` in place of
// the lines it has, as the import and the transport sheet's posting do
// (the lines belong to no trip; their keys in the writer's list are not
// stored). An advance that is not there (deleted on another computer) is
// told first, in the words "O empenho 01012/26 não está cadastrado. Nada
// foi gravado.", and nothing is asked; so is a line whose amount no line
// may carry (cPrestContas::Valor_Aceito), by its key. Then, when the
// advance has lines, the question "Já existe Registros Gravados
// com este Empenho. Deseja apagar os dados já exitentes e atualizar com
// estes?" (title "Abortar Processo") comes first, and "Não" changes
// nothing. Then, under the wait cursor and with the progress on `pbr`
// (shown meanwhile), the old lines are deleted and the new ones stored in
// one transaction (cPrestContas::Substitui_Prest): all or nothing. After a
// deletion its progress window shows. A failure shows the "Erro n°" box
// and says that the advance keeps the lines it had; an advance deleted on
// another computer while the question was read is told in those words
// alone.
//
// True only when the lines are stored (committed): the caller then says
// so in its own words. `pbr` (may be null) ends at 0, hidden again if it was.
bool Substitui_Despesas(QWidget *janela, qint64 empenho, const QList<LinhaArquivo> &linhas, QProgressBar *pbr);
