#include "core/routines/Avisos.h"

#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"

#include <QDir>
#include <QLineEdit>

void Avisa(QWidget *janela, const QString &texto, int flags, QWidget *foco, Seleciona selecao)
{
    Dialogs::message(janela, texto, flags, QStringLiteral("Aviso"));
    if (!foco)
        return;
    foco->setFocus(Qt::OtherFocusReason);
    if (selecao == Seleciona::Texto)
        if (auto *linha = qobject_cast<QLineEdit *>(foco))
            linha->selectAll();
}

void Avisa_Nao_Encontrado(QWidget *janela, qint64 chave)
{
    Avisa(janela,
          QStringLiteral("O registro %1 não foi encontrado: ele pode ter sido excluído.").arg(Fmt::zeros(chave, 4)),
          Msg::Exclamation);
}

bool Avisa_Banco_Indisponivel(QWidget *janela)
{
    if (!Err::is(ErrorNumber::DatabaseInUse) && !Err::is(ErrorNumber::DatabaseReadOnly)
        && !Err::is(ErrorNumber::RecordChanged) && !Err::is(ErrorNumber::RelatedRecordRequired)
        && !Err::is(ErrorNumber::DuplicateKey) && !Err::is(ErrorNumber::DiskFull))
        return false;
    Avisa(janela, Err::description(), Msg::OKOnly | Msg::Exclamation);
    Err::clear();
    return true;
}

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

QString Texto_Arquivo_Danificado(const QString &arquivo, const QString &porque)
{
    return QStringLiteral("O arquivo %1 pode ser lido, mas está incompleto ou danificado (%2). Peça ao responsável "
                          "pela informática que o restaure de uma cópia.")
        .arg(QDir::toNativeSeparators(arquivo), porque);
}

void Avisa_Falha_Gravacao(QWidget *janela, const QString &arquivo)
{
    const QString texto = Err::pending() ? Err::description() : Texto_Falha_Gravacao(arquivo);
    Err::clear();
    Avisa(janela, texto, Msg::OKOnly | Msg::Exclamation);
}
