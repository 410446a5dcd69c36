#pragma once

#include "core/platform/base/Money.h"
#include "core/records/PreencheLista.h"
#include "core/records/Registro.h"

#include <QDate>
#include <QString>
#include <QTime>

class ListView;
class QComboBox;
class QWidget;

// The advance a trip belongs to, as the trip log shows it beside the
// empenho: the servant and the type, and the dates between which the
// trip's expense lines must lie.
struct AdiantamentoViagem
{
    QString nome;    // the responsible servant (Tomador.NOME1)
    QString tipo;    // the advance type (Tipos.TIPO)
    QDate retirada;  // withdrawal date
    QDate fecharEm;  // accounting deadline
};

// One official trip of an advance, table Viagem: who travelled, where,
// when, in which vehicle and why. The trip's costs are not columns of the
// trip: they are expense lines of its advance (PrestContas) whose
// ID_VIAGEM is the trip's ITEM, stored through the expense-line engine.
// Deleting a trip leaves its lines, which keep counting in the advance's
// accounting.
//
// The one instance gViagem() carries a trip between the trip log and the
// table: Envia_dados loads it, the window copies its fields in, and
// Save_viagem stores it. The plain operations (Le, Insere, Atualiza,
// Apaga, Existe) come from the record layer. An operation that shows a
// box takes first the window that asked for it.
class cViagem : public Registro
{
public:
    cViagem();

    // The distances the trip log admits, in whole km.
    static constexpr qint64 DistanciaMinima = 1;
    static constexpr qint64 DistanciaMaxima = 32767;

    qint64 Item = 0;       // ITEM, the trip's number (numbered by the database)
    qint64 Planilha = 0;   // PLANILHA: the trip's number within its advance, 1, 2, 3 ...
    qint64 Distancia = 0;  // DISTANCIA, km
    qint64 processo = 0;   // PROCESSO: the empenho of the advance
    QDate Data_saida;      // DATA_SAIDA
    QDate Data_chegada;    // DATA_CHEGADA
    QString Uf;            // UF, the destination's state
    QString Destino;       // DESTINO, the city
    QString Locali;        // LOCALIDADE, the place visited
    QString Veiculo;       // VEICULO
    QString Placa;         // PLACA
    QTime HSAIDA;          // HSAIDA, "hh:mm"
    QTime HCHEGADA;        // HCHEGADA
    QString Motorista;     // MOTORISTA
    QString Acompanhante;  // PARTICIPANTES, companions separated by "/"
    QString Motivo;        // MOTIVO
    QString Obs;           // OBS
    QString Orgao;         // ORGAO, the body or unit served

    // The columns of the list of trips: "ORDEM" (the trip's number, the
    // row's key), "DATA" (departure), "DESTINO".
    static FormaLista formaViagens();
    // Fills the list with the trips of the advance `empenho`, in the order
    // they were entered. False after the error box ("Função Lista_Viagem2");
    // the rows read stay.
    static bool Lista_Viagem(ListView *lista, qint64 empenho);

    // Stores the members: Inclui asks "Confirma inclusão do novo registro?"
    // and inserts a new trip, numbered by the database (Item) and within
    // its advance (Planilha: the next number there when it is stored, so
    // that two trips stored at once on two computers get two); Altera asks "Confirma alteração do registro?"
    // and updates the trip Item. Texts are stored trimmed, the state and
    // the body as they are. Confirms "Registro Salvo!" / "Registro
    // Alterado!". True only when the row was written: No or a failure (the
    // "Erro n°" box) give false and leave the record as it was.
    bool Save_viagem(QWidget *janela, Gravacao modo);

    // Loads the trip `item` into the members. NaoEncontrado (the members as
    // they were) when there is no such trip; Falhou with the error pending
    // in Err (the members as they were). Shows nothing: the window tells
    // the user (Avisa_Leitura, origin "Função Envia_dados").
    Resultado Envia_dados(qint64 item);

    // Deletes the trip Item (its expense lines stay), then shows the
    // deletion progress and the closing message; a trip already gone is
    // told. The caller asks first. True when it was deleted.
    bool Del_viagem(QWidget *janela);

    // The columns of a trip's expense lines: "SEQ" (the row's key),
    // "DATA", "Nº DOC. FISCAL", "RAZÃO SOCIAL", "VALOR".
    static FormaLista formaNotas();
    // Fills the list with the expense lines of the trip `viagem` of the
    // advance `empenho` (lines of the same trip number under another
    // advance are not its lines), by document date, then key, and returns
    // their total rounded to the cent. A failure shows the error box
    // ("Função Lista_Transp"): the rows read stay and 0,00 is returned.
    static Money Lista_Transp(ListView *lista, qint64 empenho, qint64 viagem);

    // The advance of an empenho: NaoEncontrado when there is none, Falhou
    // with the error pending in Err.
    static Resultado Le_Adiantamento(qint64 empenho, AdiantamentoViagem *adiantamento);

    // The state codes offered for a destination (the saved query Sel_Uf).
    static void Carrega_Ufs(QComboBox *combo);
    // The cities of a state, by name, each with its id as item data.
    static void Carrega_Cidades(QComboBox *combo, const QString &uf);
    // The distance of the city `id` in km; 0 when there is no such city.
    static qint64 Distancia_Cidade(qint64 id);
    // The first city, in alphabetical order and of any state, whose name
    // begins with `texto` (the city box's type-ahead); `texto` when none
    // does, also on a failure, which stays pending in Err for the
    // type-ahead to tell.
    static QString Completa_Cidade(const QString &texto);

protected:
    // A trip is stored only under an advance that is there.
    Exigencia ExigenciaGravacao() const override;
    // A new trip's number within its advance is its advance's highest plus
    // one, taken by the statement that stores it.
    NumeroNovo NumeracaoGravacao() const override;
};

cViagem &gViagem();
