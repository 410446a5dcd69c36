#include "trips/cTransporte.h"

#include "advances/advance/cAdiantamento.h"
#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/routines/AppContext.h"
#include "core/routines/Rotinas.h"

// The line of a sheet, table ItensTransp, over the line's members of the
// sheet's record.
class cTransporte::ItensTransp : public Registro
{
public:
    explicit ItensTransp(cTransporte &t)
        : Registro(QStringLiteral("ItensTransp"), QStringLiteral("IDENTIFICA"), Numeracao::PeloBanco)
        , m_t(t)
    {
        LigaChave(&t.Identifica);
        Liga(QStringLiteral("IDENT_TRANSP"), &t.Ident_transp);
        Liga(QStringLiteral("DATADOC"), &t.DataDoc);
        Liga(QStringLiteral("RAZAO"), &t.Razao);
        Liga(QStringLiteral("DOCUMENTO"), &t.Documento);
        Liga(QStringLiteral("VALOR"), &t.Valor);
    }

protected:
    // A line is stored only on a sheet whose advance is there (the sheet's
    // record holds the advance of the sheets shown).
    Exigencia ExigenciaGravacao() const override
    {
        Exigencia e = cAdiantamento::Exigencia_Empenho(m_t.processo);
        e.sql = QStringLiteral("EXISTS (SELECT 1 FROM IdentificaTransp INNER JOIN Adiantamento "
                               "ON Adiantamento.EMPENHO = IdentificaTransp.PROCESSO WHERE IdentificaTransp.ITEM = ?)");
        e.valores = {Sql::numero(m_t.Ident_transp)};
        return e;
    }

private:
    const cTransporte &m_t;
};

cTransporte::cTransporte()
    : Navegador(QStringLiteral("IdentificaTransp"), QStringLiteral("ITEM"))
    , m_itens(std::make_unique<ItensTransp>(*this))
{
    LigaChave(&Item);
    Liga(QStringLiteral("PLANILHA"), &Planilha);
    Liga(QStringLiteral("PROCESSO"), &processo);
    Liga(QStringLiteral("DATA"), &Data);
    Liga(QStringLiteral("DESTINO"), &Destino);
    Liga(QStringLiteral("LOCALIDADE"), &Locali);
    Liga(QStringLiteral("VEÍCULO"), &Veiculo);
    Liga(QStringLiteral("PLACA"), &Placa);
    Liga(QStringLiteral("HSAIDA"), &HSAIDA);
    Liga(QStringLiteral("HCHEGADA"), &HCHEGADA);
    Liga(QStringLiteral("MOTORISTA"), &Motorista);
    Liga(QStringLiteral("ACOMPANHANTE"), &Acompanhante);
    Liga(QStringLiteral("OBS"), &Obs);
    Liga(QStringLiteral("MOTIVO"), &Motivo);
}

cTransporte::~cTransporte() = default;

Navegador::Condicao cTransporte::CondicaoNavegacao() const
{
    return {QStringLiteral("PROCESSO = ?"), {Sql::numero(processo)}};
}

Registro::Exigencia cTransporte::ExigenciaGravacao() const
{
    return cAdiantamento::Exigencia_Empenho(processo);
}

namespace {

// The next sheet number of the advance bound to its one value.
const QString ProximaPlanilha =
    QStringLiteral("SELECT COALESCE(MAX(PLANILHA), 0) + 1 FROM IdentificaTransp WHERE PROCESSO = ?");

}  // namespace

Registro::NumeroNovo cTransporte::NumeracaoGravacao() const
{
    // Taken by the insert itself: two sheets stored at once get two numbers.
    return {QStringLiteral("PLANILHA"), ProximaPlanilha, {Sql::numero(processo)}};
}

std::optional<qint64> cTransporte::ProximoNumero(qint64 empenho)
{
    bool ok = false;
    const QVariant proximo = Sql::scalar(ProximaPlanilha, {Sql::numero(empenho)}, &ok);
    if (!ok)
        return std::nullopt;
    return proximo.toLongLong();
}

bool cTransporte::Save_IdentificaTransp(QWidget *janela, Gravacao modo)
{
    // What the record holds now, for a save that is declined or fails.
    const Copia antes = Guarda();
    for (QString *t : {&Destino, &Locali, &Veiculo, &Placa, &Motorista, &Acompanhante, &Obs, &Motivo})
        *t = t->trimmed();
    if (Grava(janela, modo))
        return true;
    Restaura(antes);
    return false;
}

bool cTransporte::Del_transporte(QWidget *janela)
{
    return Exclui(janela);
}

bool cTransporte::Save_ItensTransp(QWidget *janela, Gravacao modo)
{
    return Grava_Linha(janela, *m_itens, modo);
}

bool cTransporte::Del_ItensTransp(QWidget *janela)
{
    return Exclui_Registro(janela, *m_itens);
}

Resultado cTransporte::Envia_item(qint64 identifica)
{
    // A line that is not there leaves the line's members as they were.
    const Registro::Copia antes = m_itens->Guarda();
    const Resultado r = m_itens->Le(identifica);
    if (r == Resultado::NaoEncontrado)
        m_itens->Restaura(antes);
    return r;
}

FormaLista cTransporte::formaItens(const QString &tituloDocumento)
{
    return {{ColunaLista::chave(QStringLiteral("SEQ"), 53, QStringLiteral("IDENTIFICA"), 4),
             ColunaLista::data(QStringLiteral("DATA"), 80, QStringLiteral("DATADOC")).alinhada(Qt::AlignCenter),
             ColunaLista::texto(QStringLiteral("RAZÃO SOCIAL"), 240, QStringLiteral("RAZAO")),
             ColunaLista::texto(tituloDocumento, 150, QStringLiteral("DOCUMENTO")),
             ColunaLista::dinheiro(QStringLiteral("VALOR"), 90, QStringLiteral("VALOR"))},
            QString()};
}

Money cTransporte::Lista_Transp(ListView *lista, Itens quais, qint64 chave)
{
    const QString sql = quais == Itens::DaPlanilha
        ? QStringLiteral("SELECT IDENTIFICA, DATADOC, RAZAO, DOCUMENTO, VALOR FROM ItensTransp "
                         "WHERE IDENT_TRANSP = ? ORDER BY DATADOC, IDENTIFICA")
        : QStringLiteral("SELECT ItensTransp.IDENTIFICA, ItensTransp.DATADOC, ItensTransp.RAZAO, "
                         "ItensTransp.DOCUMENTO, ItensTransp.VALOR "
                         "FROM IdentificaTransp INNER JOIN ItensTransp ON IdentificaTransp.ITEM = ItensTransp.IDENT_TRANSP "
                         "WHERE IdentificaTransp.PROCESSO = ? ORDER BY ItensTransp.DATADOC, ItensTransp.IDENTIFICA");
    // The titles do not matter to the rows.
    if (!Preenche_Lista(lista, formaItens(QString()), sql, {Sql::numero(chave)})) {
        // The list routines' shared origin (both failures here), not this
        // routine's name: kept on purpose.
        Mostra_Erro(lista, QStringLiteral("Função Lista_Adiantamento"));
        return Money();
    }
    const Money total = Soma_Coluna(lista, ColunaValor);
    if (total.isOverflow())
        Mostra_Erro(lista, QStringLiteral("Função Lista_Adiantamento"));
    return total;
}

cTransporte &gTransporte()
{
    return AppContext::instance<cTransporte>();
}
