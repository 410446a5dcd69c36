#include "core/records/Registro.h"

#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"

namespace {

// A stored value as the condition of an alteration takes it: the bytes of
// a text read (a QByteArray) are compared with the column's bytes, a number
// read or a value that this record bound with the column itself (NULL-safe,
// IS).
QString comparacao(const QString &coluna, const QVariant &lido)
{
    return lido.typeId() == QMetaType::QByteArray ? QStringLiteral("CAST(%1 AS BLOB) IS ?").arg(coluna)
                                                  : QStringLiteral("%1 IS ?").arg(coluna);
}

// A text read from bytes that are not valid UTF-8 (an older program's or
// another tool's), which the driver read with replacement characters:
// what the member holds when it was not changed since.
bool textoIlegivel(const QVariant &lido, const QVariant &gravado)
{
    if (lido.typeId() != QMetaType::QByteArray || gravado.typeId() != QMetaType::QString)
        return false;
    const QByteArray bytes = lido.toByteArray();
    return !bytes.isValidUtf8() && gravado.toString() == QString::fromUtf8(bytes);
}

// What a column read with SelecaoLeitura is compared with: a text's stored
// bytes, or the value as the driver read it (a number exactly, NULL, a
// blob). An empty text's bytes come back as a null array, which would be
// bound as NULL; it is made an empty one.
QVariant comparavel(const QVariant &valor, const QVariant &bytesDoTexto)
{
    if (bytesDoTexto.isNull())
        return valor;
    if (bytesDoTexto.toByteArray().isNull())
        return QVariant(QByteArray(""));
    return bytesDoTexto;
}

}  // namespace

void Explica_Exclusao_Recusada()
{
    if (Err::constraint() == Err::Constraint::ForeignKey)
        Err::raise(Err::number(),
                   QStringLiteral("O registro não pode ser excluído porque tem algum outro cadastro ligado a ele."),
                   Err::source());
}

Registro::Registro(QString tabela, QString colunaChave, Numeracao numeracao)
    : m_tabela(std::move(tabela))
    , m_colunaChave(std::move(colunaChave))
    , m_numeracao(numeracao)
{
}

Registro::~Registro() = default;

QStringList Registro::Colunas() const
{
    QStringList out;
    for (const Ligacao &l : m_ligacoes)
        out << l.coluna;
    return out;
}

const Registro::Ligacao *Registro::ligacao(const QString &coluna) const
{
    for (const Ligacao &l : m_ligacoes) {
        if (l.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

QVariant Registro::ValorDe(const QString &coluna) const
{
    const Ligacao *l = ligacao(coluna);
    if (!l)
        return QVariant();
    const Membro &m = l->membro;
    if (auto *n = std::get_if<qint64 *>(&m))
        return Sql::numero(**n);
    if (auto *s = std::get_if<QString *>(&m))
        return **s;
    if (auto *b = std::get_if<bool *>(&m))
        return QVariant(**b);
    if (auto *d = std::get_if<QDate *>(&m))
        return QVariant(**d);
    if (auto *t = std::get_if<QTime *>(&m))
        return QVariant(**t);
    return QVariant::fromValue(*std::get<Money *>(m));
}

bool Registro::DefineValor(const QString &coluna, const QVariant &v)
{
    const Ligacao *l = ligacao(coluna);
    if (!l)
        return false;
    atribui(l->membro, v);
    return true;
}

void Registro::atribui(const Membro &m, const QVariant &v)
{
    if (auto *n = std::get_if<qint64 *>(&m))
        **n = v.isNull() ? 0 : v.toLongLong();
    else if (auto *s = std::get_if<QString *>(&m))
        **s = Sql::text(v);
    else if (auto *b = std::get_if<bool *>(&m))
        **b = !v.isNull() && v.toLongLong() != 0;
    else if (auto *d = std::get_if<QDate *>(&m))
        **d = v.typeId() == QMetaType::QDate ? v.toDate() : Fmt::fromIso(Sql::text(v));
    else if (auto *t = std::get_if<QTime *>(&m))
        **t = v.typeId() == QMetaType::QTime ? v.toTime() : Fmt::parseTime(Sql::text(v));
    else
        *std::get<Money *>(m) = Money::fromStored(v);
}

std::optional<QVariantList> Registro::valoresGravados(bool alteracao) const
{
    QVariantList out;
    for (const Ligacao &l : m_ligacoes) {
        const Membro &m = l.membro;
        if (auto *n = std::get_if<qint64 *>(&m))
            out << Sql::numero(**n);
        else if (auto *s = std::get_if<QString *>(&m))
            out << **s;
        else if (auto *b = std::get_if<bool *>(&m))
            out << (**b ? 1 : 0);
        else if (auto *d = std::get_if<QDate *>(&m))
            out << Sql::nullIfEmpty(Fmt::isoDate(**d));
        else if (auto *t = std::get_if<QTime *>(&m))
            out << Sql::nullIfEmpty(Fmt::time(**t));
        else if (const Money v = *std::get<Money *>(m); v.isAmount())
            out << Sql::numero(v.units());
        else if (v.isUnreadable() && alteracao)
            out << QVariant();  // Atualiza keeps the value as stored, or refuses it
        else {
            recusaValor(l.coluna, v);
            return std::nullopt;
        }
    }
    return out;
}

void Registro::recusaValor(const QString &coluna, Money valor)
{
    if (valor.isUnreadable())
        Err::raise(ErrorNumber::TypeMismatch,
                   QStringLiteral("O valor de %1 não é uma quantia: nada foi gravado.").arg(coluna));
    else
        Err::raise(ErrorNumber::Overflow, QStringLiteral("O valor de %1 passa do que o programa pode somar "
                                                         "e guardar: nada foi gravado.")
                                              .arg(coluna));
}

Registro::Copia Registro::Guarda() const
{
    Copia c;
    c.chave = Chave();
    for (const Ligacao &l : m_ligacoes)
        c.valores << ValorDe(l.coluna);
    return c;
}

void Registro::Restaura(const Copia &copia)
{
    DefineChave(copia.chave);
    for (qsizetype i = 0; i < m_ligacoes.size() && i < copia.valores.size(); ++i)
        atribui(m_ligacoes[i].membro, copia.valores[i]);
}

void Registro::Limpa()
{
    for (const Ligacao &l : m_ligacoes)
        atribui(l.membro, QVariant());
}

QString Registro::SelecaoLeitura() const
{
    QStringList selecao = Colunas();
    selecao.prepend(m_colunaChave);
    // A number's own text would round a real: only texts are read as bytes.
    for (const Ligacao &l : m_ligacoes)
        selecao << QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN CAST(%1 AS BLOB) END").arg(l.coluna);
    return selecao.join(QStringLiteral(", "));
}

Resultado Registro::Le(qint64 chave)
{
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(SelecaoLeitura(), m_tabela, m_colunaChave),
                   {Sql::numero(chave)}))
        return Resultado::Falhou;
    if (!q.next()) {
        Limpa();
        m_lidos.remove(chave);
        return Resultado::NaoEncontrado;
    }
    const int n = int(m_ligacoes.size());
    QVariantList linha;
    linha.reserve(2 * n + 1);
    for (int i = 0; i <= 2 * n; ++i)
        linha << q.value(i);
    for (int i = 0; i < n; ++i)
        atribui(m_ligacoes[i].membro, linha.at(i + 1));
    *m_chave = chave;
    DefineLido(linha);
    return Resultado::Feito;
}

std::optional<qint64> Registro::Insere()
{
    QStringList colunas = Colunas();
    std::optional<QVariantList> gravados = valoresGravados();
    if (!gravados)
        return std::nullopt;
    // A number taken where the row is stored: the statement computes it.
    const NumeroNovo numero = NumeracaoGravacao();
    const Ligacao *numerada = numero.coluna.isEmpty() ? nullptr : ligacao(numero.coluna);
    QStringList marcas;
    QVariantList valores;
    if (m_numeracao == Numeracao::Informada) {
        colunas.prepend(m_colunaChave);
        marcas << QStringLiteral("?");
        valores << Sql::numero(Chave());
    }
    for (qsizetype i = 0; i < m_ligacoes.size(); ++i) {
        if (m_ligacoes.constData() + i == numerada) {
            marcas << QStringLiteral("(") + numero.sql + u')';
            valores += numero.valores;
        } else {
            marcas << QStringLiteral("?");
            valores << gravados->at(i);
        }
    }
    // With a requirement the row goes in only where it holds, in the same
    // statement, so nothing can change in between (in a run of inserts the
    // caller's transaction has checked it).
    const Exigencia exigencia = m_serie ? Exigencia() : ExigenciaGravacao();
    QString sql;
    if (colunas.isEmpty())
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tabela);
    else if (exigencia.sql.isEmpty())
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    else
        sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE %4")
                  .arg(m_tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")), exigencia.sql);
    const bool exige = !colunas.isEmpty() && !exigencia.sql.isEmpty();
    if (exige)
        valores += exigencia.valores;
    std::optional<QSqlQuery> avulsa;
    QSqlQuery *q = nullptr;
    if (m_serie) {
        // The statement of the run, prepared at its first row.
        if (!m_insercaoSerie || m_sqlSerie != sql) {
            m_insercaoSerie = std::make_unique<QSqlQuery>(Sql::query());
            m_sqlSerie.clear();
            if (!Sql::prepare(*m_insercaoSerie, sql))
                return std::nullopt;
            m_sqlSerie = sql;
        }
        q = m_insercaoSerie.get();
        if (!Sql::execPrepared(*q, valores))
            return std::nullopt;
    } else {
        q = &avulsa.emplace(Sql::query());
        if (!Sql::exec(*q, sql, valores))
            return std::nullopt;
    }
    if (exige && q->numRowsAffected() == 0) {
        Err::raise(ErrorNumber::RelatedRecordRequired, exigencia.recusa);
        return std::nullopt;
    }
    if (m_numeracao == Numeracao::PeloBanco)
        *m_chave = q->lastInsertId().toLongLong();
    if (numerada) {
        // The number the statement gave the row (0 for a row that another
        // computer deleted at once).
        bool ok = false;
        const QVariant dado = Sql::scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(numerada->coluna, m_tabela, m_colunaChave),
            {Sql::numero(Chave())}, &ok);
        if (!ok)
            return std::nullopt;
        atribui(numerada->membro, dado);
        (*gravados)[numerada - m_ligacoes.constData()] = Sql::numero(dado.toLongLong());
    }
    if (!m_serie)
        m_lidos.insert(Chave(), *gravados);
    Alterado();
    return Chave();
}

void Registro::DefineLido(const QVariantList &linha)
{
    const qsizetype n = m_ligacoes.size();
    QVariantList lidos;
    lidos.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        lidos << comparavel(linha.value(i + 1), linha.value(n + i + 1));
    m_lidos.insert(linha.value(0).toLongLong(), lidos);
}

Registro::Serie::Serie(Registro &registro)
    : m_registro(registro)
{
    m_registro.m_serie = true;
}

Registro::Serie::~Serie()
{
    m_registro.m_serie = false;
    m_registro.m_insercaoSerie.reset();
    m_registro.m_sqlSerie.clear();
}

QString Registro::Texto_Alterado()
{
    return QStringLiteral("O registro foi alterado em outra janela ou em outro computador depois de aberto aqui. "
                          "Nada foi gravado; abra-o de novo para ver os dados atuais.");
}

bool Registro::Atualiza()
{
    return Atualiza(Colunas());
}

// The row is written only where it still holds what this record read:
// every bound column compared with IS (NULL-safe), its stored bytes with
// the bytes read, or the column with the value exactly as it was bound, so
// that no conversion can make an unchanged row look changed.
bool Registro::Atualiza(const QStringList &colunas)
{
    const std::optional<QVariantList> gravados = valoresGravados(true);
    if (!gravados)
        return false;
    const auto lido = m_lidos.constFind(Chave());
    const bool temLido = lido != m_lidos.constEnd();
    QList<qsizetype> indices;
    QStringList sets;
    QVariantList valores;
    for (const QString &c : colunas) {
        const Ligacao *l = ligacao(c);
        if (!l) {
            Err::raise(ErrorNumber::ItemNotFound, QStringLiteral("A coluna %1 não pertence a %2.").arg(c, m_tabela));
            return false;
        }
        const qsizetype i = l - m_ligacoes.constData();
        // A text not valid as read, unchanged here, keeps its stored bytes
        // (the condition below requires them still).
        if (temLido && i < lido->size() && textoIlegivel(lido->at(i), gravados->at(i)))
            continue;
        // An amount that could not be read, never given another value
        // here, stays as stored: the condition below requires it still.
        // One this record did not read from the row is not written.
        if (const auto *v = std::get_if<Money *>(&m_ligacoes[i].membro); v && (*v)->isUnreadable()) {
            if (temLido && i < lido->size() && Money::fromStored(lido->at(i)).isUnreadable())
                continue;
            recusaValor(m_ligacoes[i].coluna, **v);
            return false;
        }
        indices << i;
        sets << m_ligacoes[i].coluna + QStringLiteral(" = ?");
        valores << gravados->at(i);
    }
    if (sets.isEmpty())
        sets << m_colunaChave + QStringLiteral(" = ") + m_colunaChave;
    QString condicao = m_colunaChave + QStringLiteral(" = ?");
    valores << Sql::numero(Chave());
    if (temLido) {
        for (qsizetype i = 0; i < m_ligacoes.size() && i < lido->size(); ++i) {
            condicao += QStringLiteral(" AND ") + comparacao(m_ligacoes[i].coluna, lido->at(i));
            valores << lido->at(i);
        }
    }
    const Exigencia exigencia = ExigenciaGravacao();
    if (!exigencia.sql.isEmpty()) {
        condicao += QStringLiteral(" AND ") + exigencia.sql;
        valores += exigencia.valores;
    }
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q,
                   QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(m_tabela, sets.join(QStringLiteral(", ")), condicao),
                   valores))
        return false;
    if (q.numRowsAffected() == 0) {
        recusada(exigencia);
        return false;
    }
    if (temLido) {
        QVariantList agora = *lido;
        for (qsizetype i : std::as_const(indices))
            agora[i] = gravados->at(i);
        m_lidos.insert(Chave(), agora);
    } else if (indices.size() == m_ligacoes.size()) {
        m_lidos.insert(Chave(), *gravados);
    }
    Alterado();
    return true;
}

void Registro::recusada(const Exigencia &exigencia) const
{
    const std::optional<bool> existe = Existe(Chave());
    if (!existe)
        return;
    if (!*existe) {
        Err::raise(ErrorNumber::NoCurrentRecord,
                   QStringLiteral("Não há registro com a chave %1: ele pode ter sido excluído.")
                       .arg(Fmt::zeros(Chave(), 4)));
        return;
    }
    const std::optional<bool> cumprida = Cumprida(exigencia);
    if (!cumprida)
        return;
    if (!*cumprida) {
        Err::raise(ErrorNumber::RelatedRecordRequired, exigencia.recusa);
        return;
    }
    Err::raise(ErrorNumber::RecordChanged, Texto_Alterado());
}

std::optional<bool> Registro::Cumprida(const Exigencia &exigencia)
{
    if (exigencia.sql.isEmpty())
        return true;
    bool ok = false;
    const QVariant cumprida = Sql::scalar(QStringLiteral("SELECT ") + exigencia.sql, exigencia.valores, &ok);
    if (!ok)
        return std::nullopt;
    return cumprida.toLongLong() != 0;
}

Resultado Registro::Apaga()
{
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabela, m_colunaChave),
                   {Sql::numero(Chave())})) {
        Explica_Exclusao_Recusada();
        return Resultado::Falhou;
    }
    m_lidos.remove(Chave());
    if (q.numRowsAffected() == 0)
        return Resultado::NaoEncontrado;
    Alterado();
    return Resultado::Feito;
}

std::optional<bool> Registro::Existe(qint64 chave) const
{
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(m_tabela, m_colunaChave),
                   {Sql::numero(chave)}))
        return std::nullopt;
    return q.next();
}
