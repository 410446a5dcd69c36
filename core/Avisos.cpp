/*
 * Builds and shows the warning that a file could not be written, giving the path with the
 * platform's native separators (backslashes on Windows).
 */
#include "core/Avisos.h"

#include "core/platform/Dialogs.h"

#include <QDir>

QString Texto_Falha_Gravacao(const QString &arquivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1. Verifique se a pasta existe e se "
                          "você tem permissão para gravar nela.")
        .arg(QDir::toNativeSeparators(arquivo));
}

void Avisa_Falha_Gravacao(const QString &arquivo, QWidget *parent)
{
    Dialogs::message(Texto_Falha_Gravacao(arquivo), Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"),
                     parent);
}
