#include "core/routines/Avisos.h"

#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"

#include <QDir>

QString Texto_Falha_Gravacao(const QString &arquivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1. Verifique se a pasta existe e se "
                          "você tem permissão para gravar nela.")
        .arg(QDir::toNativeSeparators(arquivo));
}

QString Texto_Arquivo_Ilegivel(const QString &arquivo, const QString &porque)
{
    return QStringLiteral("O arquivo %1 existe, mas não pode ser lido (%2). Peça ao responsável pela informática "
                          "que devolva ao seu usuário a permissão de ler esse arquivo ou que o restaure de uma "
                          "cópia.")
        .arg(QDir::toNativeSeparators(arquivo), porque);
}

void Avisa_Falha_Gravacao(QWidget *janela, const QString &arquivo)
{
    const QString texto = Err::pending() ? Err::description() : Texto_Falha_Gravacao(arquivo);
    Err::clear();
    Dialogs::message(janela, texto, Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
}
