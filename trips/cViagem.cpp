/*
 * Stores and lists trips under an advance, in table Viagem. The constructor binds each member to
 * its column, and Grava_Registro, Le and Exclui_Registro work through those bindings. A trip is
 * stored only under an advance that is there, and a new trip is numbered within its advance by its
 * own insert. The lists show an advance's trips, or one trip's expense lines from PrestContas with
 * their total. Save_viagem and Envia_dados put the members back when a save is declined or fails,
 * or when a trip is not found.
 */
#include "trips/cViagem.h"

#include "advances/accounting/cPrestContas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Listas.h"
#include "core/routines/AppContext.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/CursorEspera.h"

#include <QComboBox>
#include <QSqlQuery>

cViagem::cViagem()
    : Registro(QStringLiteral("Viagem"), QStringLiteral("ITEM"), Numeracao::PeloBanco)
{
    LigaChave(&Item);
    Liga(QStringLiteral("PLANILHA"), &Planilha);
    Liga(QStringLiteral("DISTANCIA"), &Distancia);
    Liga(QStringLiteral("PROCESSO"), &processo);
    Liga(QStringLiteral("DATA_SAIDA"), &Data_saida);
    Liga(QStringLiteral("DATA_CHEGADA"), &Data_chegada);
    Liga(QStringLiteral("UF"), &Uf);
    Liga(QStringLiteral("DESTINO"), &Destino);
    Liga(QStringLiteral("LOCALIDADE"), &Locali);
    Liga(QStringLiteral("VEICULO"), &Veiculo);
    Liga(QStringLiteral("PLACA"), &Placa);
    Liga(QStringLiteral("HSAIDA"), &HSAIDA);
    Liga(QStringLiteral("HCHEGADA"), &HCHEGADA);
    Liga(QStringLiteral("MOTORISTA"), &Motorista);
    // The member Acompanhante is stored in column PARTICIPANTES, not in a column of its own name.
    Liga(QStringLiteral("PARTICIPANTES"), &Acompanhante);
    Liga(QStringLiteral("MOTIVO"), &Motivo);
    Liga(QStringLiteral("OBS"), &Obs);
    Liga(QStringLiteral("ORGAO"), &Orgao);
}

Registro::Exigencia cViagem::ExigenciaGravacao() const
{
    return cAdiantamento::Exigencia_Empenho(processo);
}

// Worked example: an advance whose trips have PLANILHA 1 and 3 gives the new trip 4. An advance
// without trips gets MAX NULL, which COALESCE turns to 0, so the trip is numbered 1.
Registro::NumeroNovo cViagem::NumeracaoGravacao() const
{
    // Taken by the insert itself: two trips stored at once get two numbers.
    return {QStringLiteral("PLANILHA"), QStringLiteral("SELECT COALESCE(MAX(PLANILHA), 0) + 1 FROM Viagem WHERE PROCESSO = ?"), {Sql::numero(processo)}};
}

FormaLista cViagem::formaViagens()
{
    // The "ORDEM" column shows the row key ITEM, so trips are listed in the order they were keyed
    // (ORDER BY ITEM), not by date.
    return {{ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("ITEM"), 4),
             ColunaLista::data(QStringLiteral("DATA"), 90, QStringLiteral("DATA_SAIDA")).alinhada(Qt::AlignCenter),
             ColunaLista::texto(QStringLiteral("DESTINO"), 260, QStringLiteral("DESTINO"))},
            QString()};
}

bool cViagem::Lista_Viagem(ListView *lista, qint64 empenho)
{
    if (Preenche_Lista(lista, formaViagens(),
                       QStringLiteral("SELECT ITEM, DATA_SAIDA, DESTINO FROM Viagem WHERE PROCESSO = ? ORDER BY ITEM"),
                       {Sql::numero(empenho)}))
        return true;
    // Not this routine's name: kept on purpose.
    Mostra_Erro(lista, QStringLiteral("Função Lista_Viagem2"));
    return false;
}

bool cViagem::Save_viagem(QWidget *janela, Gravacao modo)
{
    // What the record holds now, for a save that is declined or fails.
    const Copia antes = Guarda();

    // Trimming happens before the store, so Restaura also brings back the untrimmed texts when the
    // save is declined or fails.
    for (QString *t : {&Destino, &Locali, &Veiculo, &Placa, &Motorista, &Acompanhante, &Motivo, &Obs})
        *t = t->trimmed();
    if (Grava_Registro(janela, *this, modo))
        return true;
    Restaura(antes);
    return false;
}

Resultado cViagem::Envia_dados(qint64 item)
{
    CursorEspera espera;
    // A trip that is not there leaves the members as they were.
    const Copia antes = Guarda();
    // Only NaoEncontrado restores the members. Feito and Falhou leave whatever Le left in them.
    const Resultado r = Le(item);
    if (r == Resultado::NaoEncontrado)
        Restaura(antes);
    return r;
}

bool cViagem::Del_viagem(QWidget *janela)
{
    return Exclui_Registro(janela, *this);
}

FormaLista cViagem::formaNotas()
{
    // The expense lines as the engine lists them, without the running total.
    FormaLista forma = cPrestContas::formaLista({QStringLiteral("SEQ"), QStringLiteral("DATA"),
                                                 QStringLiteral("Nº DOC. FISCAL"), QStringLiteral("RAZÃO SOCIAL"),
                                                 QStringLiteral("VALOR")},
                                                {53, 80, 100, 250, 90});
    // Dropping the last column makes VALOR the last one, and Lista_Transp relies on that to find
    // the column it sums.
    forma.colunas.removeLast();
    return forma;
}

Money cViagem::Lista_Transp(ListView *lista, qint64 empenho, qint64 viagem)
{
    const FormaLista forma = formaNotas();
    if (!Preenche_Lista(lista, forma,
                        QStringLiteral("SELECT SEQ, DATA, ORDEM, HISTORICO, DESPESAS FROM PrestContas "
                                       "WHERE PROCESSO = ? AND ID_VIAGEM = ? ORDER BY DATA, SEQ"),
                        {Sql::numero(empenho), Sql::numero(viagem)})) {
        Mostra_Erro(lista, QStringLiteral("Função Lista_Transp"));
        return Money();
    }
    // The sum is taken over the last column. With the five columns left by formaNotas, this is
    // index 4, which holds DESPESAS.
    const Money total = Soma_Coluna(lista, int(forma.colunas.size()) - 1);
    if (total.isOverflow())
        Mostra_Erro(lista, QStringLiteral("Função Lista_Transp"));
    return total;
}

Resultado cViagem::Le_Adiantamento(qint64 empenho, AdiantamentoViagem *adiantamento)
{
    QSqlQuery q = Sql::query();
    // The LEFT JOINs keep the row for an advance that has no request, or whose request has no
    // matching Tomador or Tipos row. The missing fields then reach Sql::text as nulls.
    if (!Sql::exec(q,
                   QStringLiteral("SELECT Tomador.NOME1, Tipos.TIPO, Adiantamento.RETIRADA, Adiantamento.FECHAR_EM "
                                  "FROM Adiantamento "
                                  "LEFT JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
                                  "LEFT JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR "
                                  "LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
                                  "WHERE Adiantamento.EMPENHO = ?"),
                   {Sql::numero(empenho)}))
        return Resultado::Falhou;
    // When no advance has this empenho, *adiantamento is left untouched.
    if (!q.next())
        return Resultado::NaoEncontrado;
    *adiantamento = {Sql::text(q.value(0)), Sql::text(q.value(1)), Fmt::fromIso(Sql::text(q.value(2))),
                     Fmt::fromIso(Sql::text(q.value(3)))};
    return Resultado::Feito;
}

void cViagem::Carrega_Ufs(QComboBox *combo)
{
    Carrega_Combo(combo, QStringLiteral("Sel_Uf"));
}

void cViagem::Carrega_Cidades(QComboBox *combo, const QString &uf)
{
    // The state is passed as a bound value, and the names are sorted with the PTBR collation.
    Carrega_Controles(combo, QStringLiteral("SELECT DISTINCT id, nome FROM Cidades WHERE uf = ? ORDER BY nome COLLATE PTBR"),
                      QStringLiteral("nome"), QStringLiteral("id"), Carga::Instrucao, {uf});
}

qint64 cViagem::Distancia_Cidade(qint64 id)
{
    return Consulta_Valor(nullptr, QStringLiteral("SELECT distancia FROM Cidades WHERE id = ?"), {Sql::numero(id)});
}

QString cViagem::Completa_Cidade(const QString &texto)
{
    return Completa_Texto(QStringLiteral("Cidades"), texto, QStringLiteral("nome"));
}

cViagem &gViagem()
{
    return AppContext::instance<cViagem>();
}
