#pragma once

#include "core/platform/base/Money.h"
#include "core/records/Navegador.h"
#include "core/records/PreencheLista.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class ListView;
class QWidget;

// The transport sheet ("planilha de transporte"): a dated sheet of one
// vehicle journey made under an advance, in table IdentificaTransp (date,
// destination, vehicle, plate, odometer readings at departure and arrival,
// driver, companions, remarks, reason), with its expense lines in table
// ItensTransp (document date, supplier, document number, amount). The
// sheets of an advance are numbered 1, 2, 3 ... within it (PLANILHA).
//
// The record steps through the sheets of one advance, newest first, as
// every record of Navegador does: set `processo`, then Inicia_class,
// Move_proximo, Move_anterior. It holds one sheet and one line in its
// members. The sheet's date (Data) and a line's document date (DataDoc)
// are two members. Deleting a sheet leaves its lines in ItensTransp, still
// found by the old sheet's ITEM. An operation that shows a box takes first
// the window that asked for it.
class cTransporte : public Navegador
{
public:
    cTransporte();
    ~cTransporte() override;

    // The sheet.
    qint64 Item = 0;       // ITEM, numbered by the database
    qint64 Planilha = 0;   // PLANILHA, the sheet's number within its advance
    qint64 processo = 0;   // PROCESSO: the advance's empenho, the sheets stepped through
    QDate Data;            // DATA, the sheet's date
    QString Destino;       // DESTINO, the city
    QString Locali;        // LOCALIDADE, the place
    QString Veiculo;       // VEÍCULO
    QString Placa;         // PLACA
    qint64 HSAIDA = 0;     // odometer at departure, km
    qint64 HCHEGADA = 0;   // odometer at arrival, km
    QString Motorista;     // MOTORISTA
    QString Acompanhante;  // ACOMPANHANTE, companions with their posts
    QString Motivo;        // MOTIVO
    QString Obs;           // OBS

    // One line of a sheet.
    qint64 Identifica = 0;    // IDENTIFICA, numbered by the database
    qint64 Ident_transp = 0;  // IDENT_TRANSP: the sheet's ITEM
    QDate DataDoc;            // DATADOC, the document's date
    QString Razao;            // RAZAO, the supplier
    QString Documento;        // DOCUMENTO, the document's number
    Money Valor;              // VALOR

    // Stores the sheet: Inclui asks "Confirma inclusão do novo registro?"
    // and inserts it, numbered within its advance by the statement that
    // stores it (Planilha then holds its number, Item its key: a sheet
    // stored meanwhile by another computer keeps its own number); Altera asks "Confirma alteração do registro?" and
    // updates the sheet Item. Texts are stored trimmed. "Registro Salvo!" /
    // "Registro Alterado!". True only when it was stored: "Não" or a
    // failure (the "Erro n°" box) leave the record as it was.
    bool Save_IdentificaTransp(QWidget *janela, Gravacao modo);
    // Deletes the sheet Item (its lines stay) with the deletion progress and
    // the closing message; the caller asks first. True when deleted.
    bool Del_transporte(QWidget *janela);

    // Stores the line: Inclui inserts it without a question ("Registro
    // Salvo!"; Identifica then holds its key); Altera asks "Confirma
    // alteração do registro?" and updates the line Identifica. True only
    // when it was stored.
    bool Save_ItensTransp(QWidget *janela, Gravacao modo);
    // Deletes the line Identifica, as Del_transporte does.
    bool Del_ItensTransp(QWidget *janela);
    // Loads the line `identifica` into the line's members: NaoEncontrado
    // (members as they were) or Falhou (members as they were, the error
    // pending in Err). Shows nothing: the window tells the user (origin
    // "Função Envia_item").
    Resultado Envia_item(qint64 identifica);

    // The number the next sheet of the advance would get now: its highest
    // PLANILHA plus one, 1 for an advance without sheets; nullopt with the
    // error pending in Err. The store takes the number again.
    static std::optional<qint64> ProximoNumero(qint64 empenho);

    // The columns of a list of lines: "SEQ" (IDENTIFICA, the row's key),
    // "DATA", "RAZÃO SOCIAL", the document number's title, "VALOR".
    static FormaLista formaItens(const QString &tituloDocumento);
    // Where those columns show each field of a line.
    static constexpr int ColunaData = 1;
    static constexpr int ColunaRazao = 2;
    static constexpr int ColunaDocumento = 3;
    static constexpr int ColunaValor = 4;

    // Whose lines Lista_Transp lists: one sheet's (its ITEM) or those of
    // every sheet of an advance (its empenho).
    enum class Itens {
        DaPlanilha,
        DoEmpenho
    };
    // Fills the list with those lines by document date, then key, and
    // returns their total rounded to the cent. A failure shows the error
    // box ("Função Lista_Adiantamento"): the rows read stay, 0,00 returned.
    static Money Lista_Transp(ListView *lista, Itens quais, qint64 chave);

protected:
    Condicao CondicaoNavegacao() const override;
    // A sheet is stored only under an advance that is there.
    Exigencia ExigenciaGravacao() const override;
    // A new sheet's number within its advance, taken by its insert.
    NumeroNovo NumeracaoGravacao() const override;

private:
    class ItensTransp;
    std::unique_ptr<ItensTransp> m_itens;
};

cTransporte &gTransporte();
