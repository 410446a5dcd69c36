/*
 * Steps a record through the rows of its table, which are read once into memory, newest first.
 * Inicia_class reads the rows with the record's reading selection. mostra copies one row into the
 * bound members and registers it as read, so that a later alteration is conditioned on it. passo
 * loads the rows again before it moves whenever Grava, Exclui or Termina_class has cleared
 * m_percorrendo.
 */
#include "core/records/Navegador.h"

#include "core/platform/database/Database.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/records/GravaRegistro.h"
#include "core/routines/Rotinas.h"

Navegador::Navegador(QString tabela, QString colunaChave, Numeracao numeracao)
    : Registro(std::move(tabela), std::move(colunaChave), numeracao)
{
}

bool Navegador::Inicia_class()
{
    QStringList colunas = Colunas();
    colunas.prepend(ColunaChave());
    const Condicao condicao = CondicaoNavegacao();
    // Each row's values, then the stored bytes of its columns.
    const int lidos = int(2 * colunas.size() - 1);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(SelecaoLeitura(), Tabela());
    if (!condicao.sql.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicao.sql;
    sql += QStringLiteral(" ORDER BY %1 DESC").arg(ColunaChave());
    QSqlQuery q = Sql::query();
    q.setForwardOnly(true);
    if (!Sql::exec(q, sql, condicao.valores))
        return false;
    QList<QVariantList> linhas;
    while (q.next()) {
        QVariantList valores;
        valores.reserve(lidos);
        for (int i = 0; i < lidos; ++i)
            valores << q.value(i);
        linhas << valores;
    }
    // The state changes only after the statement ran, so a failed statement leaves the previous
    // rows and position in place.
    m_colunas = colunas;
    m_linhas = std::move(linhas);
    m_percorrendo = true;
    m_regTem = !m_linhas.isEmpty();
    m_posicao = -1;
    if (m_regTem)
        mostra(0);
    return true;
}

void Navegador::mostra(qsizetype linha)
{
    const QVariantList &valores = m_linhas.at(linha);
    // Index 0 holds the key and indexes 1..n hold the values in binding order; the byte columns
    // after them serve only DefineLido.
    DefineChave(valores.at(0).toLongLong());
    for (qsizetype i = 1; i < m_colunas.size(); ++i)
        DefineValor(m_colunas.at(i), valores.at(i));
    // An alteration of the row shown requires it to be still as read here.
    DefineLido(valores);
    m_posicao = linha;
}

void Navegador::Move_proximo(QWidget *janela)
{
    passo(janela, -1, QStringLiteral("Você chegou no inicio do arquivo"), QStringLiteral("Função Move_proximo"));
}

void Navegador::Move_anterior(QWidget *janela)
{
    passo(janela, +1, QStringLiteral("Você chegou ao fim do arquivo"), QStringLiteral("Função Move_anterior"));
}

// The rows are newest first: a step towards the newer rows goes up the
// list, towards the older ones down.
void Navegador::passo(QWidget *janela, int direcao, const QString &aviso, const QString &origem)
{
    if (!m_percorrendo && !Inicia_class()) {
        Mostra_Erro(janela, origem);
        return;
    }
    // After a save, the reload shows row 0 first. Move_anterior then lands on row 1, the second
    // newest, and Move_proximo gets -1 and shows the notice.
    const qsizetype alvo = m_posicao + direcao;
    if (m_linhas.isEmpty() || alvo < 0 || alvo >= m_linhas.size()) {
        Dialogs::message(janela, aviso, Msg::OKOnly);
        return;
    }
    mostra(alvo);
}

void Navegador::Termina_class()
{
    m_linhas.clear();
    m_colunas.clear();
    m_posicao = -1;
    m_percorrendo = false;
}

bool Navegador::Grava(QWidget *janela, Gravacao modo)
{
    if (!Grava_Registro(janela, *this, modo))
        return false;
    m_percorrendo = false;
    return true;
}

bool Navegador::Exclui(QWidget *janela)
{
    if (!Exclui_Registro(janela, *this))
        return false;
    m_percorrendo = false;
    return true;
}
