/*
 * Wraps a record's insert, update and delete with the message boxes the user sees around them. All
 * three save routines run through grava, differing only in whether the question is asked and how a
 * new row goes in. The deletion and the read report map each of Resultado's three outcomes to a
 * box or to silence.
 */
#include "core/records/GravaRegistro.h"

#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Status.h"

namespace {
const QString Aviso = QStringLiteral("Aviso");
}

namespace {

bool grava(QWidget *janela, Registro &registro, Gravacao modo, bool pergunta,
           const std::function<bool()> &insere = {})
{
    const bool inclui = modo == Gravacao::Inclui;
    // Any answer but Yes stops here, and nothing is written.
    if (pergunta
        && Dialogs::message(janela,
                            inclui ? QStringLiteral("Confirma inclusão do novo registro?")
                                   : QStringLiteral("Confirma alteração do registro?"),
                            Msg::YesNo | Msg::Question, Aviso)
            != Msg::Yes)
        return false;
    // Altera calls Atualiza; Inclui runs insere when one is given, otherwise Insere, whose result
    // counts as success when it holds a value.
    const bool gravado = !inclui ? registro.Atualiza() : insere ? insere()
                                                                : registro.Insere().has_value();
    if (!gravado) {
        // A failure shows the error box and no success box.
        Mostra_Erro_Gravacao(janela);
        return false;
    }
    Dialogs::message(janela,
                     inclui ? QStringLiteral("Registro Salvo!") : QStringLiteral("Registro Alterado!"),
                     Msg::Information, Aviso);
    return true;
}

}  // namespace

bool Grava_Registro(QWidget *janela, Registro &registro, Gravacao modo)
{
    return grava(janela, registro, modo, true);
}

bool Grava_Registro(QWidget *janela, Registro &registro, Gravacao modo, const std::function<bool()> &insere)
{
    return grava(janela, registro, modo, true, insere);
}

bool Grava_Linha(QWidget *janela, Registro &registro, Gravacao modo)
{
    // The question is asked only for an alteration.
    return grava(janela, registro, modo, modo == Gravacao::Altera);
}

bool Exclui_Registro(QWidget *janela, Registro &registro)
{
    switch (registro.Apaga()) {
    case Resultado::Feito:
        Mostra_Exclusao(janela);
        // Both boxes are shown only after the row has been deleted.
        Mostra_Exclusao_Concluida(janela);
        return true;
    case Resultado::NaoEncontrado:
        Avisa_Nao_Encontrado(janela, registro.Chave());
        return false;
    case Resultado::Falhou:
        Mostra_Erro_Exclusao(janela);
        return false;
    }
    // Reached only by a value outside the three outcomes.
    return false;
}

void Mostra_Erro_Exclusao(QWidget *janela)
{
    // The explanation comes first, then the error box.
    Explica_Exclusao_Recusada();
    Mostra_Erro_Gravacao(janela);
}

bool Avisa_Leitura(QWidget *janela, Resultado lido, qint64 chave, const QString &origem)
{
    switch (lido) {
    case Resultado::Feito:
        return true;
    case Resultado::NaoEncontrado:
        Avisa_Nao_Encontrado(janela, chave);
        return false;
    case Resultado::Falhou:
        Mostra_Erro(janela, origem);
        return false;
    }
    return false;
}
