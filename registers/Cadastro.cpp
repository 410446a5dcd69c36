#include "registers/Cadastro.h"

#include "core/Rotinas.h"
#include "core/Status.h"
#include "core/platform/Database.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"
#include "core/platform/Formats.h"
#include "core/platform/ListView.h"

#include <QApplication>
#include <QSqlRecord>

namespace {

// The hourglass while a register reads the database.
class CursorEspera
{
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

const QString Aviso = QStringLiteral("Aviso");

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

Cadastro::Cadastro(DescricaoCadastro descricao)
    : m_descricao(std::move(descricao))
{
}

Cadastro::~Cadastro() = default;

void Cadastro::Liga(const QString &coluna, qint64 *membro)
{
    m_ligacoes.append({coluna, membro});
}

void Cadastro::Liga(const QString &coluna, QString *membro)
{
    m_ligacoes.append({coluna, membro});
}

void Cadastro::Liga(const QString &coluna, bool *membro)
{
    m_ligacoes.append({coluna, membro});
}

QStringList Cadastro::Colunas() const
{
    QStringList out;
    for (const Ligacao &l : m_ligacoes)
        out << l.coluna;
    return out;
}

const Cadastro::Ligacao *Cadastro::ligacao(const QString &coluna) const
{
    for (const Ligacao &l : m_ligacoes) {
        if (l.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

QVariant Cadastro::ler(const Membro &m)
{
    if (auto *n = std::get_if<qint64 *>(&m))
        return QVariant::fromValue<qint64>(**n);
    if (auto *s = std::get_if<QString *>(&m))
        return **s;
    return QVariant(*std::get<bool *>(m));
}

void Cadastro::escrever(const Membro &m, const QVariant &v)
{
    if (auto *n = std::get_if<qint64 *>(&m))
        **n = v.isNull() ? 0 : v.toLongLong();
    else if (auto *s = std::get_if<QString *>(&m))
        **s = texto(v);
    else
        *std::get<bool *>(m) = !v.isNull() && v.toLongLong() != 0;
}

QVariant Cadastro::Valor(const QString &coluna) const
{
    const Ligacao *l = ligacao(coluna);
    return l ? ler(l->membro) : QVariant();
}

bool Cadastro::DefineValor(const QString &coluna, const QVariant &valor)
{
    const Ligacao *l = ligacao(coluna);
    if (!l)
        return false;
    if (auto *b = std::get_if<bool *>(&l->membro))
        **b = valor.toBool();
    else
        escrever(l->membro, valor);
    return true;
}

void Cadastro::DefinePesquisa(const QVariant &valor)
{
    if (auto *s = std::get_if<QString *>(&m_pesquisa))
        **s = valor.toString();
    else if (auto *n = std::get_if<qint64 *>(&m_pesquisa))
        **n = valor.toLongLong();
}

void Cadastro::Limpa()
{
    for (const Ligacao &l : m_ligacoes)
        escrever(l.membro, QVariant());
}

QVariantList Cadastro::valores() const
{
    QVariantList out;
    for (const Ligacao &l : m_ligacoes) {
        if (auto *b = std::get_if<bool *>(&l.membro))
            out << (**b ? 1 : 0);
        else
            out << ler(l.membro);
    }
    return out;
}

bool Cadastro::Grava(int op)
{
    const bool inclui = op == 1;
    const int resposta = Dialogs::message(inclui ? QStringLiteral("Confirma inclusão do novo registro?")
                                                 : QStringLiteral("Confirma alteração do registro?"),
                                          Msg::YesNo | Msg::Question, Aviso);
    if (resposta != Msg::Yes)
        return false;

    const QStringList colunas = Colunas();
    QSqlQuery q = Sql::query();
    bool ok = false;
    if (inclui) {
        const QString marcas = QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        ok = Sql::exec(q,
                       QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(m_descricao.tabela, colunas.join(QStringLiteral(", ")), marcas),
                       valores());
    } else {
        QStringList sets;
        for (const QString &c : colunas)
            sets << c + QStringLiteral(" = ?");
        QVariantList v = valores();
        v << QVariant::fromValue<qint64>(Chave());
        ok = Sql::exec(q,
                       QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(m_descricao.tabela, sets.join(QStringLiteral(", ")), m_descricao.chave),
                       v);
        if (ok && q.numRowsAffected() == 0) {
            Err::raise(ErrorNumber::NoCurrentRecord, QStringLiteral("Não há registro com a chave %1: ele pode ter sido excluído.")
                                 .arg(Fmt::zeros(Chave(), 4)));
            ok = false;
        }
    }
    if (!ok) {
        Mostra_Erro_Gravacao();
        return false;
    }
    Dialogs::message(inclui ? QStringLiteral("Registro Salvo!") : QStringLiteral("Registro Alterado!"),
                     Msg::Information, Aviso);
    return true;
}

bool Cadastro::Exclui()
{
    Transaction transacao;
    if (!transacao.active()) {
        Mostra_Erro_Gravacao();
        return false;
    }
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_descricao.tabela, m_descricao.chave),
                   {QVariant::fromValue<qint64>(Chave())})) {
        transacao.rollback();
        Mostra_Erro_Exclusao();
        return false;
    }
    if (q.numRowsAffected() == 0) {
        transacao.rollback();
        AvisaNaoEncontrado(Chave());
        return false;
    }
    if (!transacao.commit()) {
        Mostra_Erro_Gravacao();
        return false;
    }
    Mostra_Exclusao();
    Mostra_Exclusao_Concluida();
    return true;
}

void Cadastro::PreparaLista(ListView *lista) const
{
    QList<ListView::Column> colunas;
    for (const ColunaLista &c : m_descricao.colunas)
        colunas.append({c.titulo, c.largura});
    lista->setColumns(colunas);
    // The check mark shows the stored flag; a click on it would change nothing stored.
    lista->setCheckBoxes(!m_descricao.colunaAtivo.isEmpty(), false);
}

bool Cadastro::Lista(ListView *lista, int modo)
{
    CursorEspera espera;
    QString sql = m_descricao.selectLista;
    QVariantList valores;
    if (modo == 1 && m_descricao.pesquisa == DescricaoCadastro::Pesquisa::Contem) {
        const QString *texto = std::holds_alternative<QString *>(m_pesquisa) ? std::get<QString *>(m_pesquisa) : nullptr;
        sql += QStringLiteral(" WHERE sem_acento(%1) LIKE ? ESCAPE '\\'").arg(m_descricao.colunaPesquisa);
        valores << Database::likeContains(texto ? *texto : QString());
    } else if (modo == 1 && m_descricao.pesquisa == DescricaoCadastro::Pesquisa::Igual) {
        const qint64 *numero = std::holds_alternative<qint64 *>(m_pesquisa) ? std::get<qint64 *>(m_pesquisa) : nullptr;
        sql += QStringLiteral(" WHERE %1 = ?").arg(m_descricao.colunaPesquisa);
        valores << QVariant::fromValue<qint64>(numero ? *numero : 0);
    }
    if (!m_descricao.ordemLista.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_descricao.ordemLista;

    lista->clear();
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, sql, valores)) {
        Mostra_Erro(QStringLiteral("Função Lista_Adiantamento"));
        return false;
    }
    const QSqlRecord rec = q.record();
    const int iAtivo = m_descricao.colunaAtivo.isEmpty() ? -1 : rec.indexOf(m_descricao.colunaAtivo);
    while (q.next()) {
        auto *item = new ListItem;
        for (int c = 0; c < m_descricao.colunas.size(); ++c) {
            const ColunaLista &col = m_descricao.colunas[c];
            const QVariant v = q.value(col.campo);
            switch (col.tipo) {
            case ColunaLista::Tipo::Chave:
                item->setNumber(c, v.toLongLong(), col.digitos);
                item->setKey(v.toLongLong());
                break;
            case ColunaLista::Tipo::Referencia:
                item->setValue(c,
                               Fmt::zeros(v.toLongLong(), col.digitos) + QStringLiteral(" - ")
                                   + texto(q.value(col.campoNome)),
                               QVariant());
                break;
            case ColunaLista::Tipo::Numero:
                if (v.isNull())
                    item->setValue(c, QString(), QVariant());
                else
                    item->setNumber(c, v.toLongLong());
                break;
            case ColunaLista::Tipo::Texto:
                // Texts of several lines show on one line of the list.
                item->setText(c, texto(v).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' '));
                break;
            }
        }
        if (iAtivo >= 0)
            item->setChecked(q.value(iAtivo).toLongLong() != 0);
        lista->add(item);
    }
    return true;
}

Cadastro::Leitura Cadastro::Carrega(qint64 chave, const QString &origem)
{
    CursorEspera espera;
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q,
                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                       .arg(Colunas().join(QStringLiteral(", ")), m_descricao.tabela, m_descricao.chave),
                   {QVariant::fromValue<qint64>(chave)})) {
        Mostra_Erro(origem);
        return Leitura::Falhou;
    }
    if (!q.next()) {
        Limpa();
        return Leitura::NaoEncontrado;
    }
    for (int i = 0; i < m_ligacoes.size(); ++i)
        escrever(m_ligacoes[i].membro, q.value(i));
    *m_chave = chave;
    return Leitura::Lido;
}

bool Cadastro::CarregaAvisando(qint64 chave, const QString &origem)
{
    const Leitura r = Carrega(chave, origem);
    if (r == Leitura::NaoEncontrado)
        AvisaNaoEncontrado(chave);
    return r == Leitura::Lido;
}

void Cadastro::AvisaNaoEncontrado(qint64 chave)
{
    Dialogs::message(QStringLiteral("O registro %1 não foi encontrado: ele pode ter sido excluído.")
                         .arg(Fmt::zeros(chave, 4)),
                     Msg::Exclamation, Aviso);
}
