/*
 * Saves, alters or deletes a Registro with the program's usual confirmation and result boxes. The
 * three saving entry points differ only in whether they ask first and in how a new record is
 * inserted, and all of them go through grava.
 */
#include "core/GravaRegistro.h"

#include "core/Rotinas.h"
#include "core/Status.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Formats.h"

namespace {
const QString Aviso = QStringLiteral("Aviso");
}

namespace {

// Asks first when `pergunta` is set, then writes, then reports. A declined question returns false
// with nothing written. A failed write shows the recording error and returns false. Success shows
// "Registro Salvo!" or "Registro Alterado!".
bool grava(Registro &registro, Gravacao modo, bool pergunta, const std::function<bool()> &insere = {})
{
    const bool inclui = modo == Gravacao::Inclui;
    if (pergunta
        && Dialogs::message(inclui ? QStringLiteral("Confirma inclusão do novo registro?")
                                   : QStringLiteral("Confirma alteração do registro?"),
                            Msg::YesNo | Msg::Question, Aviso)
            != Msg::Yes)
        return false;
    // Altering always calls Atualiza. Inserting calls `insere` when one is given, otherwise
    // Registro::Insere, and an empty optional from Insere counts as a failure.
    const bool gravado = !inclui ? registro.Atualiza() : insere ? insere() : registro.Insere().has_value();
    if (!gravado) {
        Mostra_Erro_Gravacao();
        return false;
    }
    Dialogs::message(inclui ? QStringLiteral("Registro Salvo!") : QStringLiteral("Registro Alterado!"),
                     Msg::Information, Aviso);
    return true;
}

} // namespace

bool Grava_Registro(Registro &registro, Gravacao modo)
{
    return grava(registro, modo, true);
}

bool Grava_Registro(Registro &registro, Gravacao modo, const std::function<bool()> &insere)
{
    return grava(registro, modo, true, insere);
}

bool Grava_Linha(Registro &registro, Gravacao modo)
{
    // Lines are inserted without a question; the confirmation is asked only when a line is
    // altered.
    return grava(registro, modo, modo == Gravacao::Altera);
}

bool Exclui_Registro(Registro &registro)
{
    // Each outcome of Apaga gets its own box, and only Feito returns true.
    switch (registro.Apaga()) {
    case Resultado::Feito:
        Mostra_Exclusao();
        Mostra_Exclusao_Concluida();
        return true;
    case Resultado::NaoEncontrado:
        Avisa_Nao_Encontrado(registro.Chave());
        return false;
    case Resultado::Falhou:
        Mostra_Erro_Exclusao();
        return false;
    }
    // Reached only by a Resultado value outside the three cases above.
    return false;
}

void Avisa_Nao_Encontrado(qint64 chave)
{
    Dialogs::message(QStringLiteral("O registro %1 não foi encontrado: ele pode ter sido excluído.")
                         .arg(Fmt::zeros(chave, 4)),
                     Msg::Exclamation, Aviso);
}
