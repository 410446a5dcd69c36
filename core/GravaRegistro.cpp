#include "core/GravaRegistro.h"

#include "core/Rotinas.h"
#include "core/Status.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Formats.h"

namespace {
const QString Aviso = QStringLiteral("Aviso");
}

bool Grava_Registro(Registro &registro, Gravacao modo)
{
    const bool inclui = modo == Gravacao::Inclui;
    const int resposta = Dialogs::message(inclui ? QStringLiteral("Confirma inclusão do novo registro?")
                                                 : QStringLiteral("Confirma alteração do registro?"),
                                          Msg::YesNo | Msg::Question, Aviso);
    if (resposta != Msg::Yes)
        return false;
    if (inclui ? !registro.Insere() : !registro.Atualiza()) {
        Mostra_Erro_Gravacao();
        return false;
    }
    Dialogs::message(inclui ? QStringLiteral("Registro Salvo!") : QStringLiteral("Registro Alterado!"),
                     Msg::Information, Aviso);
    return true;
}

bool Exclui_Registro(Registro &registro)
{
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
    return false;
}

void Avisa_Nao_Encontrado(qint64 chave)
{
    Dialogs::message(QStringLiteral("O registro %1 não foi encontrado: ele pode ter sido excluído.")
                         .arg(Fmt::zeros(chave, 4)),
                     Msg::Exclamation, Aviso);
}
