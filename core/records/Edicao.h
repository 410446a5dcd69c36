#pragma once

#include "core/records/Registro.h"

#include <optional>

// What a window that enters and alters records is doing: browsing (nothing
// to store), entering a new record, or altering the record of one key.
// The window holds one, derives from it which of its commands and fields
// it offers, and stores as it says: Modo() is the save mode of "Gravar",
// Chave() the row that an alteration writes into, taken when "Alterar"
// loaded it (never read back from a box).
//
//     m_edicao = Edicao::Alteracao(*escolhida);   // "Alterar"
//     ...
//     registro.DefineChave(m_edicao.Chave());     // "Gravar"
//     if (registro.Grava(this, *m_edicao.Modo()))
//         m_edicao = Edicao();                     // stored: browsing
class Edicao
{
public:
    Edicao() = default;  // browsing
    static Edicao Inclusao() { return Edicao(Gravacao::Inclui, 0); }
    static Edicao Alteracao(qint64 chave) { return Edicao(Gravacao::Altera, chave); }

    bool Navegando() const { return !m_modo; }
    bool Editando() const { return m_modo.has_value(); }
    bool Incluindo() const { return m_modo == Gravacao::Inclui; }
    bool Alterando() const { return m_modo == Gravacao::Altera; }

    // The save mode of "Gravar"; nullopt while browsing.
    std::optional<Gravacao> Modo() const { return m_modo; }
    // The key of the record being altered; 0 unless altering.
    qint64 Chave() const { return m_chave; }

    friend bool operator==(const Edicao &, const Edicao &) = default;

private:
    Edicao(Gravacao modo, qint64 chave)
        : m_modo(modo)
        , m_chave(chave)
    {
    }

    std::optional<Gravacao> m_modo;
    qint64 m_chave = 0;
};
