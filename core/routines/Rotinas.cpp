/*
 * Wraps INI reads and writes, builds and shows the program's error boxes, and strips accents.
 * Mostra_Erro and Mostra_Erro_Gravacao consult jaDito, which uses the action counter kept by
 * UmaAcao's constructor and destructor and the list of faults already told, so a fault repeated
 * inside one action is cleared without a box. Both routines hand a fault to
 * Avisa_Banco_Indisponivel before showing their own box.
 */
#include "core/routines/Rotinas.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/files/IniFile.h"
#include "core/routines/Avisos.h"

#include <QFileInfo>
#include <QList>

#include <utility>

QString Ler_INI(const QString &secao, const QString &chave, const QString &arquivo)
{
    return IniFile::read(arquivo, secao, chave);
}

bool Grava_INI(const QString &secao, const QString &chave, const QString &valor, const QString &arquivo)
{
    return Grava_INI(arquivo, {{secao, chave, valor}});
}

bool Grava_INI(const QString &arquivo, const QList<IniFile::Entry> &valores)
{
    const QString name = QFileInfo(arquivo).fileName();
    // The check uses the file name only, whatever the folder or case, so "set.DAT" in any folder
    // is also created owner-only.
    const bool privateFile = name.compare(QStringLiteral("Config.ini"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("Set.dat"), Qt::CaseInsensitive) == 0;
    WholeFile::Failure falha;
    if (IniFile::write(arquivo, valores, privateFile ? IniFile::NewFile::OwnerOnly : IniFile::NewFile::Shared,
                       &falha))
        return true;
    // Puts the write's failure, with the file and the cause, into Err for the caller's box.
    falha.raise();
    return false;
}

QString Texto_Erro(const QString &origem)
{
    return QStringLiteral("Houve um erro interno:\n\n")
        + QStringLiteral("Número do erro:") + QString::number(Err::number()) + u'\n'
        + QStringLiteral("Descrição :") + Err::description() + u'\n'
        + QStringLiteral("Origem :") + Err::source() + QStringLiteral(" / ") + origem;
}

namespace {

// The actions under way (UmaAcao), and the faults told in them.
int g_acoes = 0;
QList<std::pair<int, QString>> g_ditos;

// Whether the pending fault was told already in the action under way;
// otherwise it counts as told from now on.
bool jaDito()
{
    // Outside any UmaAcao, or with no pending error, every fault is shown.
    if (g_acoes == 0 || !Err::pending())
        return false;
    // Two faults are the same only when both number and description match; the same number with
    // another description is told again.
    const std::pair<int, QString> falha{Err::number(), Err::description()};
    if (g_ditos.contains(falha))
        return true;
    g_ditos.append(falha);
    return false;
}

}  // namespace

UmaAcao::UmaAcao()
{
    ++g_acoes;
}

UmaAcao::~UmaAcao()
{
    // Only the end of the outermost action forgets the faults told, so nested actions share one
    // list.
    if (--g_acoes == 0)
        g_ditos.clear();
}

void Mostra_Erro(QWidget *janela, const QString &origem)
{
    if (jaDito()) {
        Err::clear();
        return;
    }
    // When that routine tells the fault, it returns true and this box is not shown.
    if (Avisa_Banco_Indisponivel(janela))
        return;
    const QString text = Texto_Erro(origem);
    Dialogs::message(janela, text, Msg::OKOnly | Msg::Exclamation);
    Err::clear();
}

void Mostra_Erro(QWidget *janela, ErrorNumber numero, const QString &descricao, const QString &origem)
{
    Err::raise(numero, descricao);
    Mostra_Erro(janela, origem);
}

void Mostra_Erro_Gravacao(QWidget *janela)
{
    if (jaDito()) {
        Err::clear();
        return;
    }
    if (Avisa_Banco_Indisponivel(janela))
        return;
    Dialogs::message(janela,
                     QStringLiteral("Erro n°: ") + QString::number(Err::number()) + QStringLiteral(" Descrição: ")
                         + Err::description(),
                     Msg::OKOnly | Msg::Critical);
    Err::clear();
}

void Mostra_Exclusao_Concluida(QWidget *janela)
{
    Dialogs::message(janela,
                     QStringLiteral("Se o registro não for excluido da listagem,\n"
                                    "será porque tem algum outro cadastro\n"
                                    "ligado a ele. Operação concluida !!!!!!"),
                     Msg::OKOnly | Msg::Information, QStringLiteral("Aviso"));
}

QString Remove_Acentos(const QString &texto)
{
    static const QString acentuadas = QStringLiteral("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜàáâãäåçèéêëìíîïòóôõöùúûü");
    static const QString simples = QStringLiteral("AAAAAACEEEEIIIIOOOOOUUUUaaaaaaceeeeiiiiooooouuuu");
    QString out = texto;
    // Each character is looked up in the accented table and replaced by the letter at the same
    // position in the plain one, so "Ação" becomes "Acao".
    for (qsizetype i = 0; i < out.size(); ++i) {
        const qsizetype p = acentuadas.indexOf(out.at(i));
        if (p >= 0)
            out[i] = simples.at(p);
    }
    return out;
}
