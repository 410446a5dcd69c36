#include "advances/processes/Imagens.h"

#include "ribbon/VexoImageList.h"

#include <QCoreApplication>

#include <array>

namespace {

// Picture of each button number, from the icons in resources/icons/24x24.
// Numbers 6, 7, 8, 25, 26 and 27 belong to no button of the bar.
constexpr std::array<const char *, Imagens::Botoes> NomesBotoes = {
    "document-new",             // 1  Incluir Requisição
    "accessories-text-editor",  // 2  Alterar Requisição
    "edit-delete",              // 3  Excluir Requisição
    "system-search",            // 4  Localizar Requisição
    "x-office-spreadsheet",     // 5  Planilha de Transporte
    "edit-find",                // 6
    "view-refresh",             // 7
    "help-browser",             // 8
    "contact-new",              // 9  Ordenador de Despesas
    "accessories-calculator",   // 10 Fontes de Recursos
    "application-certificate",  // 11 Tipos de Processos
    "edit-paste",               // 12 Tipos de Adiantamentos
    "dialog-warning",           // 13 Processos em Alerta
    "media-floppy",             // 14 Backup de Dados
    "document-print-preview",   // 15 Listagem Processos
    "system-lock-screen",       // 16 Troca de Senha
    "format-indent-more",       // 17 Importação de Dados
    "folder-open",              // 18 Abertos (c/Empenho)
    "text-x-generic",           // 19 Iniciados (só Requisição)
    "system-file-manager",      // 20 Encerrados (Arquivo)
    "edit-select-all",          // 21 Todos os Processos
    "document-open",            // 22 Iniciados e Abertos
    "preferences-system",       // 23 Configurações do Sistema
    "document-print",           // 24 Imprimir Documentos
    "dialog-information",       // 25
    "list-add",                 // 26
    "x-office-calendar",        // 27
    "system-users",             // 28 Responsáveis pelos Recursos
    "go-home",                  // 29 Secretarias Orgão
    "x-office-document",        // 30 Requisição Avulso
};

constexpr std::array<const char *, 3> NomesEstados = {
    "folder-open",          // 1 advance open
    "system-file-manager",  // 2 advance closed (archived)
    "text-x-generic",       // 3 requisition only
};

}  // namespace

namespace Imagens {

QPixmap botao(int numero)
{
    if (numero < 1 || numero > Botoes)
        return QPixmap();
    return QPixmap(QStringLiteral(":/icons/24x24/%1.png").arg(QLatin1String(NomesBotoes[size_t(numero - 1)])));
}

void carregaBotoes(VexoImageList *lista)
{
    for (int i = 1; i <= Botoes; ++i)
        lista->add(botao(i));
}

QIcon estado(int numero)
{
    // Built once and shared by every row of the list; dropped before the
    // application goes, as icons hold pixmaps.
    static std::array<QIcon, 3> icones;
    static bool carregados = false;
    if (numero < 1 || numero > 3)
        return QIcon();
    if (!carregados) {
        carregados = true;
        for (size_t i = 0; i < icones.size(); ++i)
            icones[i] = QIcon(QStringLiteral(":/icons/16x16/%1.png").arg(QLatin1String(NomesEstados[i])));
        qAddPostRoutine([] {
            icones = {};
            carregados = false;
        });
    }
    return icones[size_t(numero - 1)];
}

QPixmap alerta()
{
    return QPixmap(QStringLiteral(":/icons/32x32/dialog-warning.png"));
}

}  // namespace Imagens
