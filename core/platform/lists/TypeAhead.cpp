#include "core/platform/lists/TypeAhead.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"

#include <QHash>

#include <sqlite3.h>

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr char32_t MaiorLetra = 0x10FFFF;
// Below this every letter is a plain one (no mark folds away there), and
// their folds are kept in a table.
constexpr char32_t PrimeiraMarca = 0x300;
// More look-ups than any real column needs: past them the statement that
// reads every row answers instead.
constexpr int MaisLeituras = 20000;

// What a letter (a code point) of a value becomes when folded.
struct Dobra
{
    enum Tipo {
        Letra,
        Marca,
        Varias
    } tipo = Varias;     // one letter, nothing (an accent), or several
    char32_t letra = 0;  // the (first) letter
};

Dobra dobraDe(char32_t c)
{
    const QString f = Database::fold(QString::fromUcs4(&c, 1));
    if (f.isEmpty())
        return {Dobra::Marca, 0};
    const QList<uint> u = f.toUcs4();
    return {u.size() == 1 ? Dobra::Letra : Dobra::Varias, char32_t(u.first())};
}

const std::array<Dobra, PrimeiraMarca> &dobrasBaixas()
{
    static const std::array<Dobra, PrimeiraMarca> tabela = [] {
        std::array<Dobra, PrimeiraMarca> t{};
        for (char32_t c = 0; c < PrimeiraMarca; ++c)
            t[c] = dobraDe(c);
        return t;
    }();
    return tabela;
}

Dobra dobra(char32_t c, QHash<char32_t, Dobra> &vistas)
{
    if (c < PrimeiraMarca)
        return dobrasBaixas()[c];
    auto it = vistas.find(c);
    if (it == vistas.end())
        it = vistas.insert(c, dobraDe(c));
    return *it;
}

// The order of folded letters in the order of Database::compareText (UTF-16 units).
bool antes(char32_t a, char32_t b)
{
    const auto unidades = [](char32_t c) {
        return c < 0x10000 ? std::array<char16_t, 2>{char16_t(c), 0}
                           : std::array<char16_t, 2>{QChar::highSurrogate(c), QChar::lowSurrogate(c)};
    };
    return unidades(a) < unidades(b);
}

// The code point at `i` of UTF-8 bytes and its length; 0 for bytes that are
// not valid UTF-8.
int decodifica(const QByteArray &b, qsizetype i, char32_t *c)
{
    const auto byte = [&](qsizetype k) { return k < b.size() ? uchar(b[k]) : 0; };
    const uchar b0 = byte(i);
    int n = 0;
    char32_t v = 0;
    if (b0 < 0x80) {
        *c = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        v = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        v = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        v = b0 & 0x07;
    } else {
        return 0;
    }
    for (int k = 1; k < n; ++k) {
        const uchar bk = byte(i + k);
        if ((bk & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (bk & 0x3F);
    }
    const char32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < menor[n] || v > MaiorLetra || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    *c = v;
    return n;
}

QByteArray comLetra(const QByteArray &prefixo, char32_t c)
{
    return prefixo + QString::fromUcs4(&c, 1).toUtf8();
}

// The next code point after c (none after the last).
std::optional<char32_t> seguinte(char32_t c)
{
    if (c >= MaiorLetra)
        return std::nullopt;
    return c + 1 == 0xD800 ? char32_t(0xE000) : c + 1;
}

// The look-ups of the column's index: the first value at or after a text.
class Indice
{
public:
    ~Indice()
    {
        sqlite3_finalize(m_apos);
        sqlite3_finalize(m_desde);
    }

    bool prepara(const QString &tabela, const QString &coluna)
    {
        m_h = Database::handle();
        if (!m_h) {
            Err::raise(ErrorNumber::ObjectClosed, QStringLiteral("A operação não é permitida quando o objeto está fechado."));
            return false;
        }
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 %3 ? ORDER BY %1 LIMIT 1");
        return prepara(sql.arg(coluna, tabela, QStringLiteral(">=")), &m_desde)
            && prepara(sql.arg(coluna, tabela, QStringLiteral(">")), &m_apos);
    }

    enum class Leitura {
        Valor,
        Fim,
        Falhou
    };
    // The first value at `limite` or after it (only after it when `depois`).
    Leitura busca(const QByteArray &limite, bool depois, QByteArray *valor)
    {
        ++leituras;
        sqlite3_stmt *st = depois ? m_apos : m_desde;
        sqlite3_reset(st);
        if (sqlite3_bind_text(st, 1, limite.constData(), int(limite.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            return falha();
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            return Leitura::Fim;
        if (rc != SQLITE_ROW)
            return falha();
        // Blobs sort after every text: none of them is a text to complete.
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT)
            return Leitura::Fim;
        *valor = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
        return Leitura::Valor;
    }

    int leituras = 0;

private:
    bool prepara(const QString &sql, sqlite3_stmt **st)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(m_h, utf8.constData(), int(utf8.size()), st, nullptr) == SQLITE_OK)
            return true;
        falha();
        return false;
    }
    Leitura falha()
    {
        Err::raiseSqlite(sqlite3_extended_errcode(m_h), QString::fromUtf8(sqlite3_errmsg(m_h)));
        return Leitura::Falhou;
    }

    sqlite3 *m_h = nullptr;
    sqlite3_stmt *m_desde = nullptr;
    sqlite3_stmt *m_apos = nullptr;
};

// The walk down the index. Each step holds the spellings (raw prefixes of
// values) whose fold is the folded text so far.
class Caminho
{
public:
    enum class Fim {
        Achado,
        Nenhum,
        Falhou,
        Varredura
    };

    Fim percorre(const QString &tabela, const QString &coluna, const QString &digitado, QString *valor)
    {
        const QString dobrado = Database::fold(digitado);
        // A half of a surrogate pair has no letter to walk by.
        for (qsizetype i = 0; i < dobrado.size(); ++i) {
            const QChar ch = dobrado.at(i);
            if (ch.isHighSurrogate() && i + 1 < dobrado.size() && dobrado.at(i + 1).isLowSurrogate())
                ++i;
            else if (ch.isSurrogate())
                return Fim::Varredura;
        }
        m_alvo = dobrado.toUcs4();
        if (!m_indice.prepara(tabela, coluna))
            return Fim::Falhou;
        std::vector<QByteArray> grafias{QByteArray()};
        for (qsizetype passo = 0;; ++passo) {
            m_passo = passo;
            m_inteiros.clear();
            m_seguintes.clear();
            m_menor.reset();
            m_primeiraDeVarias.reset();
            std::vector<QByteArray> pendentes = grafias;
            while (!pendentes.empty()) {
                const QByteArray v = pendentes.back();
                pendentes.pop_back();
                if (const std::optional<Fim> f = letrasApos(v, pendentes))
                    return f.value();
            }
            const bool casa = passo >= m_alvo.size();
            if (casa && m_primeiraDeVarias && m_inteiros.empty()
                && (!m_menor || !antes(*m_menor, *m_primeiraDeVarias)))
                return Fim::Varredura;
            if (casa && !m_inteiros.empty()) {
                // Values whose fold is the text so far come first; among
                // them the one that sorts first as written.
                QString melhor = QString::fromUtf8(m_inteiros.front());
                for (const QByteArray &i : m_inteiros) {
                    const QString s = QString::fromUtf8(i);
                    if (s.compare(melhor) < 0)
                        melhor = s;
                }
                *valor = melhor;
                return Fim::Achado;
            }
            if (m_seguintes.empty())
                return Fim::Nenhum;
            grafias.swap(m_seguintes);
        }
    }

private:
    // Every letter that follows the spelling `v` in the column, one look-up
    // each: spellings that go on with the letter the step wants (or, past
    // the typed text, with the smallest) go to the next step, those that go
    // on with an accent alone to `pendentes` of this step. An end of the
    // walk (a failure, or the walk left to the statement), else nothing.
    std::optional<Fim> letrasApos(const QByteArray &v, std::vector<QByteArray> &pendentes)
    {
        const bool casa = m_passo >= m_alvo.size();
        const char32_t quer = casa ? 0 : char32_t(m_alvo.at(m_passo));
        QByteArray limite = v;
        bool depois = false;
        for (;;) {
            if (m_indice.leituras > MaisLeituras)
                return Fim::Varredura;
            QByteArray h;
            const Indice::Leitura l = m_indice.busca(limite, depois, &h);
            if (l == Indice::Leitura::Falhou)
                return Fim::Falhou;
            if (l == Indice::Leitura::Fim || !h.startsWith(v))
                return std::nullopt;
            if (h.size() == v.size()) {
                m_inteiros.push_back(v);
                depois = true;
                continue;
            }
            char32_t c = 0;
            if (decodifica(h, v.size(), &c) == 0)
                return Fim::Varredura;
            const Dobra d = dobra(c, m_vistas);
            if (d.tipo == Dobra::Varias) {
                // A letter that folds into several (a Hangul syllable) is
                // left to the statement where it may take part.
                if (casa ? !m_primeiraDeVarias || antes(d.letra, *m_primeiraDeVarias) : d.letra == quer)
                    m_primeiraDeVarias = d.letra;
                if (!casa && d.letra == quer)
                    return Fim::Varredura;
            } else if (d.tipo == Dobra::Marca) {
                pendentes.push_back(comLetra(v, c));
            } else if (!casa) {
                if (d.letra == quer)
                    m_seguintes.push_back(comLetra(v, c));
            } else if (!m_menor || antes(d.letra, *m_menor)) {
                m_menor = d.letra;
                m_seguintes = {comLetra(v, c)};
            } else if (d.letra == *m_menor) {
                m_seguintes.push_back(comLetra(v, c));
            }
            std::optional<char32_t> proxima = seguinte(c);
            if (proxima && !casa)
                proxima = candidata(*proxima, quer);
            if (!proxima)
                return std::nullopt;
            limite = comLetra(v, *proxima);
            depois = false;
        }
    }

    // From c on, the first letter that may fold to `quer` or to nothing:
    // below the first accent the table says which.
    static char32_t candidata(char32_t c, char32_t quer)
    {
        const auto &baixas = dobrasBaixas();
        for (; c < PrimeiraMarca; ++c) {
            const Dobra &d = baixas[c];
            if (d.tipo != Dobra::Letra || d.letra == quer)
                return c;
        }
        return c;
    }

    Indice m_indice;
    QList<uint> m_alvo;
    qsizetype m_passo = 0;
    std::vector<QByteArray> m_inteiros;
    std::vector<QByteArray> m_seguintes;
    std::optional<char32_t> m_menor;
    std::optional<char32_t> m_primeiraDeVarias;  // the smallest first letter of those that fold into several
    QHash<char32_t, Dobra> m_vistas;
};

}  // namespace

TypeAhead::Result TypeAhead::first(const QString &table, const QString &column, const QString &typed, QString *value)
{
    Caminho caminho;
    switch (caminho.percorre(table, column, typed, value)) {
    case Caminho::Fim::Achado: return Result::Found;
    case Caminho::Fim::Nenhum: return Result::None;
    case Caminho::Fim::Falhou: return Result::Failed;
    case Caminho::Fim::Varredura: break;
    }
    return firstByScan(table, column, typed, value);
}

TypeAhead::Result TypeAhead::firstByScan(const QString &table, const QString &column, const QString &typed,
                                         QString *value)
{
    QSqlQuery q = Sql::query();
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE sem_acento(%1) LIKE ? ESCAPE '\\' "
                                       "ORDER BY %1 COLLATE PTBR ASC LIMIT 1")
                            .arg(column, table);
    if (!Sql::exec(q, sql, {Database::likePrefix(typed)}))
        return Result::Failed;
    if (!q.next())
        return Result::None;
    *value = Sql::text(q.value(0));
    return Result::Found;
}
