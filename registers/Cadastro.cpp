/*
 * Keeps how a register is listed and which member it searches, and turns them into the list's SQL
 * on each Lista call. Saving, deleting and loading pass on to the record routines. Listagem and
 * LigaPesquisa must run before PreparaLista or Lista, which read what they store.
 */
#include "registers/Cadastro.h"

#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/CursorEspera.h"

Cadastro::Cadastro(QString tabela, QString chave)
    : Registro(std::move(tabela), std::move(chave))
{
}

void Cadastro::Listagem(const QString &selectLista, const QString &ordemLista, const QList<ColunaLista> &colunas,
                        const QString &colunaAtivo)
{
    m_descricao.selectLista = selectLista;
    m_descricao.ordemLista = ordemLista;
    m_descricao.colunas = colunas;
    m_descricao.colunaAtivo = colunaAtivo;
}

void Cadastro::LigaPesquisa(const QString &coluna, QString *membro)
{
    m_descricao.colunaPesquisa = coluna;
    // Only the pointer is kept, so Lista searches for whatever the member holds when it runs. A
    // later LigaPesquisa replaces this one.
    m_pesquisa = membro;
}

void Cadastro::LigaPesquisa(const QString &coluna, qint64 *membro)
{
    m_descricao.colunaPesquisa = coluna;
    m_pesquisa = membro;
}

void Cadastro::DefinePesquisa(const QVariant &valor)
{
    // The value is converted to the bound member's type, e.g. a QVariant holding "12" gives 12 to
    // a qint64 member. With no search bound, the value is dropped.
    if (auto *s = std::get_if<QString *>(&m_pesquisa))
        **s = valor.toString();
    else if (auto *n = std::get_if<qint64 *>(&m_pesquisa))
        **n = valor.toLongLong();
}

bool Cadastro::Grava(QWidget *janela, Gravacao modo)
{
    return Grava_Registro(janela, *this, modo);
}

bool Cadastro::Exclui(QWidget *janela)
{
    return Exclui_Registro(janela, *this);
}

void Cadastro::PreparaLista(ListView *lista) const
{
    Prepara_Lista(lista, m_descricao.forma());
}

bool Cadastro::Lista(ListView *lista, ModoLista modo)
{
    QString sql = m_descricao.selectLista;
    QVariantList valores;
    if (modo == ModoLista::Pesquisa) {
        if (QString *const *texto = std::get_if<QString *>(&m_pesquisa)) {
            // The column name is spliced into the statement and only the searched text is bound.
            // The backslash is LIKE's escape character for the pattern Database::likeContains
            // builds.
            sql += QStringLiteral(" WHERE sem_acento(%1) LIKE ? ESCAPE '\\'").arg(m_descricao.colunaPesquisa);
            valores << Database::likeContains(**texto);
        } else if (qint64 *const *numero = std::get_if<qint64 *>(&m_pesquisa)) {
            sql += QStringLiteral(" WHERE %1 = ?").arg(m_descricao.colunaPesquisa);
            valores << QVariant::fromValue<qint64>(**numero);
        }
    }
    // ORDER BY must come after any WHERE. With no search bound, Pesquisa adds no WHERE and lists
    // every row.
    if (!m_descricao.ordemLista.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_descricao.ordemLista;
    if (!Preenche_Lista(lista, m_descricao.forma(), sql, valores)) {
        // Every register's list says so, whatever its name: kept on purpose.
        Mostra_Erro(lista, QStringLiteral("Função Lista_Adiantamento"));
        return false;
    }
    return true;
}

Resultado Cadastro::Carrega(qint64 chave)
{
    // The wait cursor lasts until Le returns, as espera leaves scope.
    CursorEspera espera;
    return Le(chave);
}

bool Cadastro::CarregaAvisando(QWidget *janela, qint64 chave, const QString &origem)
{
    return Avisa_Leitura(janela, Carrega(chave), chave, origem);
}
