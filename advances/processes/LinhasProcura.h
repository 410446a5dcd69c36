#pragma once

#include "core/platform/lists/ListRows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <deque>
#include <limits>

// The rows of the advance picker's list (cTodos::formaProcura): each
// advance in a few plain fields, its servant's name, type and post as
// places in one table of names, 48 bytes a row, formatted only when the
// list shows it. The advances of a decades-old database (a hundred
// thousand closed ones) are listed as quickly as the main window's list.
class LinhasProcura : public ListRows
{
public:
    // The columns, in the order of cTodos::formaProcura.
    enum Coluna {
        ColEmpenho,
        ColNome,
        ColTipo,
        ColValor,
        ColRetirada,
        ColFecharEm,
        ColAbertura,
        ColCargo,
        ColProcesso
    };

    // Reads the rows of a statement whose columns are, in order, EMPENHO,
    // NOME1, TIPO, VALOR, RETIRADA, FECHAR_EM, ABERTURA, CARGO, PROCESSO,
    // and puts them in the picker's order: by name (Portuguese order, as
    // ORDER BY NOME1 COLLATE PTBR), then by empenho. False with the
    // failure in Err; the rows read before it stay.
    bool Le(const QString &sql, const QVariantList &valores);

    int count() const override { return int(m_linhas.size()); }
    QVariant data(int linha, int coluna, int papel) const override;
    std::optional<qint64> key(int linha) const override { return m_linhas[size_t(linha)].empenho; }
    void sortKeys(int coluna, std::vector<qint64> &chaves) const override;

private:
    static constexpr qint32 Vazio = std::numeric_limits<qint32>::min();

    struct Linha
    {
        qint64 empenho = 0;
        qint64 valor = 0;  // Money units
        qint64 processo = 0;
        qint32 retirada = Vazio, fecharEm = Vazio, abertura = Vazio;
        quint32 nome = 0, tipo = 0, cargo = 0;  // places in m_nomes
    };
    static_assert(sizeof(Linha) <= 48);

    QString texto(const Linha &l, int coluna) const;
    QVariant valorOrdem(const Linha &l, int coluna) const;
    // The names as the list shows them (on one line).
    QStringList nomesMostrados() const;

    std::deque<Linha> m_linhas;
    QStringList m_nomes{QString()};
};
